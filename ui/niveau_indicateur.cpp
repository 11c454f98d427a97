// The game's routines as the window runs them: the evaluations also paint the
// level indicator in the colour of the level that played.
#include "form1.h"
#include "platform/forme.h"

using namespace quintarel;

void TForm1::limites_cadre() {
  jeu.limites_cadre();
}

void TForm1::analyse1() {
  peint_niveau(jeu.analyse1());
}

void TForm1::analyse() {
  peint_niveau(jeu.analyse());
}

void TForm1::peint_niveau(Niveau force) {
  top_niveau->setBrushColor(force == Niveau::Force2 ? QColor(0x00, 0x00, 0xFF)
                                                    : QColor(0x80, 0x80, 0x00));
}
