/*
 * Readies the board and game state for a new game, either emptying the history as well or first
 * putting the current board aside in it.
 */
#include "unit1.h"

namespace quintarel {

void Unit1::vide_plateau() {
  for (Case k = 1; k <= nb_cases_; ++k) {
    plateau_[k] = VIDE;
  }
  etat_.partie_finie = FAUX;
  etat_.partie_en_cours = FAUX;
  etat_.quatre_ordi = FAUX;
  etat_.cinq_joueur = FAUX;
  etat_.gain_possible = VRAI;
  etat_.nb_coups = 0;
  etat_.derniere_croix = 0;
  etat_.dernier_rond = 0;
}

void Unit1::reinitialise_partie() {
  vide_plateau();
  historique_.vide(etat_);
}

void Unit1::met_partie_de_cote() {
  // Must precede vide_plateau, which erases the cells passed here.
  historique_.met_de_cote(plateau_, nb_cases_);
  vide_plateau();
  historique_.recommence(etat_);
}

} // namespace quintarel
