#include "unit1.h"

namespace quintarel {

void Unit1::vide_plateau() {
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

void Unit1::reinitialise_partie() {
  vide_plateau();
  historique.vide(*this);
}

void Unit1::met_partie_de_cote() {
  historique.met_de_cote(*this);
  vide_plateau();
  historique.recommence(*this);
}

} // namespace quintarel
