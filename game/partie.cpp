#include "unit1.h"

namespace quintarel {

void Unit1::reinitialise_partie() {
  for (Case k = 1; k <= nb_cases; ++k) {
    plateau[k] = VIDE;
  }
  partie_finie = FAUX;
  partie_en_cours = FAUX;
  quatre_ordi = FAUX;
  cinq_joueur = FAUX;
  gain_possible = VRAI;
  nb_coups = 0;
  derniere_croix = 0;
  dernier_rond = 0;
}

} // namespace quintarel
