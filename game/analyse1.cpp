#include "evaluation.h"

namespace quintarel {

using namespace evaluation;

namespace {

// The window rules of level 1 that add to empty cells, in their order: what
// a window with these counts adds to each of its empty cells.
TablePoids poids_force1(std::int32_t N) {
  return poids_des_fenetres([N](std::int32_t croix, std::int32_t ronds, std::int32_t vides) {
    std::int32_t p = 0;
    if (ronds == 1 || ronds == 2) {
      p += N * ronds;
    }
    if (ronds >= 3) {
      p += 11 * N * ronds;
    }
    if (croix == 1 || croix == 2) {
      p += (N / 2) * croix;
    }
    if (croix >= 3) {
      p += 10 * N * croix;
    }
    if (croix == 4 && vides == 1) {
      p += 100 * N;
    }
    return p;
  });
}

} // namespace

Niveau Unit1::analyse1() {
  const TablePoids table = poids_force1(taille_);
  etat_.quatre_ordi = FAUX;
  etat_.cinq_joueur = FAUX;
  bool gain = false; // the member would be stored at every window: the board might alias it
  TableScores scores{};
  Fenetre f;

  for (Case k = 1; k <= nb_cases_; ++k) {
#pragma GCC unroll 4
    for (std::uint8_t axe = 0; axe < 4; ++axe) {
      prend_fenetre(k, axe, f);
      if (f.cases[0] == 0) {
        continue;
      }
      const Vue v = lit_fenetre(*this, f);
      if (v.contenu.decisif) {
        if (v.contenu.croix == 5) {
          etat_.cinq_joueur = VRAI;
          etat_.fenetre_cinq = v.cases;
          etat_.gain_possible = gain ? VRAI : FAUX;
          return Niveau::Force1;
        }
        if (v.contenu.ronds == 4) {
          etat_.quatre_ordi = VRAI;
          etat_.fenetre_quatre = v.cases;
        }
      }
      ajoute_a_la_fenetre(v, scores, poids(table, v));
      gain = gain || v.contenu.libre;
    }
  }
  etat_.gain_possible = gain ? VRAI : FAUX;
  marque_occupees(*this, scores);
  releve(scores);
  choisit_coup(scores.data());
  return Niveau::Force1;
}

} // namespace quintarel
