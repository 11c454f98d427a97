#include "touche_tenue.h"

#include "platform/gestionnaire_fiches.h"

#include <QKeyEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>

FluxTouches::FluxTouches(const QWidget &fiche) : fiche_(&fiche) {}

bool FluxTouches::nativeEventFilter(const QByteArray &type, void *message, qintptr *) {
  if (type != "xcb_generic_event_t" || fiche_ == nullptr) {
    return false;
  }
  const auto *evenement = static_cast<const xcb_generic_event_t *>(message);
  const std::uint8_t genre = evenement->response_type & 0x7f;
  if (genre != XCB_KEY_PRESS && genre != XCB_KEY_RELEASE) {
    return false;
  }
  // Press and release have the same layout.
  const auto *touche = static_cast<const xcb_key_press_event_t *>(message);
  if (touche->event != fiche_->internalWinId()) {
    return false;
  }
  if (genre == XCB_KEY_RELEASE) {
    lachee_a_[touche->detail] = touche->time;
    return false;
  }
  std::deque<bool> &pressions = pressions_[touche->detail];
  pressions.push_back(touche->time == lachee_a_[touche->detail]);
  // A press the reader kept for itself never comes back: an old one is
  // dropped rather than taken for a newer one's.
  if (pressions.size() > 32) {
    pressions.pop_front();
  }
  return false;
}

std::optional<bool> FluxTouches::repetition(quint32 code) {
  if (code > 255 || pressions_[code].empty()) {
    return std::nullopt;
  }
  const bool repetee = pressions_[code].front();
  pressions_[code].pop_front();
  return repetee;
}

void FluxTouches::oublie(quint32 code) {
  if (code <= 255) {
    pressions_[code].clear();
  }
}

bool ToucheTenue::repetition(const QKeyEvent &touche) {
  const int cle = touche.key();
  const quint32 code = touche.nativeScanCode();
  if (flux != nullptr && touche.timestamp() != 0) {
    flux->oublie(code);
  } else if (flux != nullptr && code != 0) {
    // A copy: the server's event says what the keyboard did then, which
    // asking the keyboard now cannot.
    if (const std::optional<bool> repetee = flux->repetition(code)) {
      cle_ = cle;
      repetee_ = false;
      return *repetee || touche.isAutoRepeat();
    }
  }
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
