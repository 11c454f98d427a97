#include "evaluation.h"

namespace quintarel {

using namespace evaluation;

Niveau Unit1::analyse1() {
  const std::int32_t N = taille;
  quatre_ordi = FAUX;
  cinq_joueur = FAUX;
  gain_possible = FAUX;
  TableScores scores;
  initialise_scores(*this, scores);

  for (Case k = 1; k <= derniere_case; ++k) {
    for (std::uint8_t axe = 0; axe < 4; ++axe) {
      prend_fenetre(k, axe);
      if (fenetre[0] == 0) {
        continue;
      }
      const Comptes n = compte_fenetre(*this);
      if (n.croix == 5) {
        cinq_joueur = VRAI;
        fenetre_cinq = fenetre;
        return Niveau::Force1;
      }
      if (n.vides == 5) {
        ajoute_aux_vides(*this, scores, 1);
        gain_possible = VRAI;
        continue;
      }
      if (n.vides == 1) {
        ajoute_aux_vides(*this, scores, 1);
      }
      if (n.croix >= 1 && n.ronds >= 1) {
        continue; // nobody can complete this line any more
      }
      gain_possible = VRAI;
      if (n.ronds == 1 || n.ronds == 2) {
        ajoute_aux_vides(*this, scores, N * n.ronds);
      }
      if (n.ronds >= 3) {
        if (n.ronds == 4) {
          quatre_ordi = VRAI;
          fenetre_quatre = fenetre;
        }
        ajoute_aux_vides(*this, scores, 11 * N * n.ronds);
      }
      if (n.croix == 1 || n.croix == 2) {
        ajoute_aux_vides(*this, scores, (N / 2) * n.croix);
      }
      if (n.croix >= 3) {
        ajoute_aux_vides(*this, scores, 10 * N * n.croix);
      }
      if (n.croix == 4 && n.vides == 1) {
        ajoute_aux_vides(*this, scores, 100 * N);
      }
    }
  }
  releve(scores);
  choisit_coup(scores.data());
  return Niveau::Force1;
}

} // namespace quintarel
