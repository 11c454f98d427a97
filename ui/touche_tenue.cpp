#include "touche_tenue.h"

#include "platform/gestionnaire_fiches.h"

#include <QKeyEvent>

bool ToucheTenue::repetition(const QKeyEvent &touche) {
  const int cle = touche.key();
  // X gives a repeat's press the time of its release; a key let go and
  // pressed again at once, while the release was still waiting, has
  // another.
  if (cle == cle_ && repetee_ && touche.timestamp() == lachee_a_) {
    repetee_ = false;
    return true;
  }
  cle_ = cle;
  repetee_ = false;
  return touche.isAutoRepeat();
}

void ToucheTenue::lachee(const QKeyEvent &touche) {
  if (touche.isAutoRepeat() || touche.key() != cle_) {
    return;
  }
  // Still held: this release and the press that follows are a repeat.
  const quint32 code = touche.nativeScanCode();
  repetee_ = code != 0 && (enfoncee ? enfoncee(code) : touche_enfoncee_x11(code));
  lachee_a_ = touche.timestamp();
}

void ToucheTenue::oublie() {
  cle_ = 0;
  repetee_ = false;
  lachee_a_ = 0;
}

bool touche_agissante(const QKeyEvent &touche) {
  switch (touche.key()) {
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Home:
  case Qt::Key_End:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
  case Qt::Key_Shift:
  case Qt::Key_Control:
  case Qt::Key_Alt:
  case Qt::Key_Meta:
    return false;
  default:
    return true;
  }
}
