#include "unit1.h"

namespace quintarel {

void Unit1::limites_cadre() {
  const Case montant = taille_ - 1;    // one row up, one column right
  const Case descendant = taille_ + 1; // one row down, one column right
  const std::array<Case, 8> pas{-taille_, -montant, 1,  descendant,
                                taille_,  montant,  -1, -descendant};
  for (Case k = 1; k <= nb_cases_; ++k) {
    for (std::size_t d = 0; d < 8; ++d) {
      voisins_[k][d] = k + pas[d];
    }
  }
  // The raw steps wrap round the edges; clear every step that leaves the board.
  for (Case k = 1; k <= taille_; ++k) {
    voisins_[k][7] = voisins_[k][0] = voisins_[k][1] = 0;
  }
  for (Case k = nb_cases_ - montant; k <= nb_cases_; ++k) {
    voisins_[k][5] = voisins_[k][4] = voisins_[k][3] = 0;
  }
  for (std::int32_t r = 0; r < taille_; ++r) {
    const Case gauche = 1 + r * taille_;
    voisins_[gauche][7] = voisins_[gauche][6] = voisins_[gauche][5] = 0;
    const Case droite = (r + 1) * taille_;
    voisins_[droite][3] = voisins_[droite][2] = voisins_[droite][1] = 0;
  }
}

} // namespace quintarel
