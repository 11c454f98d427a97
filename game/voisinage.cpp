#include "unit1.h"

namespace quintarel {

void Unit1::limites_cadre() {
  const Case montant = taille - 1;    // one row up, one column right
  const Case descendant = taille + 1; // one row down, one column right
  const std::array<Case, 8> pas{-taille, -montant, 1, descendant, taille, montant, -1, -descendant};
  for (Case k = 1; k <= nb_cases; ++k) {
    for (std::size_t d = 0; d < 8; ++d) {
      voisins[k][d] = k + pas[d];
    }
  }
  // The raw steps wrap round the edges; clear every step that leaves the board.
  for (Case k = 1; k <= taille; ++k) {
    voisins[k][7] = voisins[k][0] = voisins[k][1] = 0;
  }
  for (Case k = nb_cases - montant; k <= nb_cases; ++k) {
    voisins[k][5] = voisins[k][4] = voisins[k][3] = 0;
  }
  for (std::int32_t r = 0; r < taille; ++r) {
    const Case gauche = 1 + r * taille;
    voisins[gauche][7] = voisins[gauche][6] = voisins[gauche][5] = 0;
    const Case droite = (r + 1) * taille;
    voisins[droite][3] = voisins[droite][2] = voisins[droite][1] = 0;
  }
}

} // namespace quintarel
