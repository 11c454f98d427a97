// The hint for the player's next cross.
#include "conseil.h"

namespace quintarel {

Conseil::Conseil(const Edition &edition) : copie_(edition, source_) {}

Case Conseil::pour_les_croix(const Unit1 &jeu) {
  if (jeu.partie_finie() || jeu.nb_cases() < 1 || jeu.nb_cases() > copie_.edition.CASES_MAX) {
    return 0;
  }
  if (copie_.taille() != jeu.taille()) {
    copie_.fixe_taille(jeu.taille());
    copie_.limites_cadre();
  }
  for (Case k = 1; k <= jeu.nb_cases(); ++k) {
    copie_.pose(k, -jeu.plateau()[k]);
  }
  copie_.analyse3();
  if (copie_.cinq_joueur()) {
    // Five circles: the game is over, whatever its flags say.
    return 0;
  }
  if (copie_.quatre_ordi()) {
    // The crosses' four, seen as the computer's: its empty cell wins.
    if (const Case c = copie_.case_du_quatre(); c != 0) {
      return c;
    }
  }
  if (copie_.coup_ordi() != 0 && copie_.plateau()[copie_.coup_ordi()] == VIDE) {
    return copie_.coup_ordi();
  }
  return 0;
}

} // namespace quintarel
