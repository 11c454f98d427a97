// The level: which one the selector holds, and the indicator's colour for it.
#include "form1.h"
#include "platform/forme.h"
#include "platform/groupe_radio.h"

using namespace quintarel;

void TForm1::limites_cadre() {
  jeu.limites_cadre();
}

Niveau TForm1::niveau_choisi() const {
  return niveau->ItemIndex() == 1 ? Niveau::Force2 : Niveau::Force1;
}

QColor couleur_niveau(Niveau force) {
  return force == Niveau::Force2 ? QColor(0x00, 0x00, 0xFF) : QColor(0x80, 0x80, 0x00);
}

void TForm1::peint_niveau(Niveau force) {
  top_niveau->setBrushColor(couleur_niveau(force));
}
