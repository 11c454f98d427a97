#include "unit1.h"

namespace quintarel {

void Unit1::choisit_coup(const std::int32_t *scores) {
  etat_.coup_ordi = 0;
  std::int32_t meilleur = 0;
  resemer();
  bool un_score_positif = false;
  for (Case k = 1; k <= nb_cases_; ++k) {
    un_score_positif = un_score_positif || scores[k] > 0;
  }
  if (!un_score_positif) {
    // Every empty cell scores 0: no line through it can be completed any more.
    // The computer still takes one of them, the first when it is reached and
    // each later one on a coin flip, rather than claim the board is full.
    for (Case k = 1; k <= nb_cases_; ++k) {
      if (scores[k] == 0 && (etat_.coup_ordi == 0 || hasard(2) == 2)) {
        etat_.coup_ordi = k;
      }
    }
    return;
  }
  for (Case k = 1; k <= nb_cases_; ++k) {
    if (scores[k] > meilleur) {
      meilleur = scores[k];
      etat_.coup_ordi = k;
    } else if (scores[k] == meilleur && hasard(2) == 2) {
      etat_.coup_ordi = k;
    }
  }
}

} // namespace quintarel
