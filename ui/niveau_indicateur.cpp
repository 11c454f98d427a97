// The level: which one the selector holds, its name, and the indicator's
// colour for it.
#include "form1.h"
#include "platform/forme.h"
#include "platform/groupe_radio.h"

#include <QCoreApplication>

using namespace quintarel;

// Index 1 gives Force2 and 2 gives Force3; any other index, 0 included, falls back to Force1.
Niveau TForm1::niveau_choisi() const {
  switch (niveau->ItemIndex()) {
  case 1:
    return Niveau::Force2;
  case 2:
    return Niveau::Force3;
  default:
    return Niveau::Force1;
  }
}

QColor couleur_niveau(Niveau force) {
  switch (force) {
  case Niveau::Force2:
    return {0x00, 0x00, 0xFF};
  case Niveau::Force3:
    return {0xFF, 0x00, 0x00};
  case Niveau::Force1:
    // Force1 leaves the switch for the final return, which also serves a value outside the
    // enumerators.
    break;
  }
  return {0x80, 0x80, 0x00};
}

QString nom_niveau(Niveau force) {
  switch (force) {
  case Niveau::Force2:
    return QCoreApplication::translate("accessibilite", "Force 2");
  case Niveau::Force3:
    return QCoreApplication::translate("accessibilite", "Force 3");
  case Niveau::Force1:
    break;
  }
  return QCoreApplication::translate("accessibilite", "Force 1");
}

// Paints the level passed in, which need not be the one the selector holds.
void TForm1::peint_niveau(Niveau force) {
  top_niveau->setBrushColor(couleur_niveau(force));
}
