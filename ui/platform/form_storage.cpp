#include "form_storage.h"

#include <QEvent>
#include <QWidget>

FormStorage::FormStorage(QWidget &fenetre) : QObject(&fenetre), fenetre_(fenetre) {
  setObjectName(QStringLiteral("FormStorage1"));
  fenetre_.installEventFilter(this);
}

bool FormStorage::eventFilter(QObject *objet, QEvent *evenement) {
  // Qt sends the show event before the window is mapped, so whatever the
  // restore changes is in place for the first paint.
  if (objet == &fenetre_ && evenement->type() == QEvent::Show && !restaure_) {
    restaure();
  }
  return false;
}

void FormStorage::restaure() {
  restaure_ = true;
  // Reading IniFileName goes here: placement, show state, then the stored
  // properties (RadioGroup1.Tag, RadioGroup1.ItemIndex, niveau.ItemIndex).
  // With no file every value keeps its design value.
  emit OnRestorePlacement(this);
}

void FormStorage::sauve_a_la_destruction() {
  if (restaure_ && !sauve_) {
    sauve();
  }
}

void FormStorage::sauve() {
  sauve_ = true;
  // Writing IniFileName goes here: placement keys, then the stored
  // properties, in the order they are read.
}
