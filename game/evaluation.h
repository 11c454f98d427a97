#pragma once

// The frame that both levels of the computer player share: the score table,
// the counts of a window and the additions to its empty cells.

#include "unit1.h"

namespace quintarel::evaluation {

inline constexpr std::int32_t SCORE_OCCUPEE = -32768;

inline void initialise_scores(const Unit1 &u, TableScores &scores) {
  for (Case k = 1; k <= u.nb_cases; ++k) {
    scores[static_cast<std::size_t>(k)] = u.plateau[k] != VIDE ? SCORE_OCCUPEE : 0;
  }
}

struct Comptes {
  std::int32_t croix = 0;
  std::int32_t ronds = 0;
  std::int32_t vides = 0;
};

inline Comptes compte_fenetre(const Unit1 &u) {
  Comptes n;
  for (const Case c : u.fenetre) {
    const std::int32_t valeur = u.plateau[c];
    n.croix += valeur == CROIX;
    n.ronds += valeur == ROND;
    n.vides += valeur == VIDE;
  }
  return n;
}

inline void ajoute_aux_vides(const Unit1 &u, TableScores &scores, std::int32_t poids) {
  for (const Case c : u.fenetre) {
    if (u.plateau[c] == VIDE) {
      scores[static_cast<std::size_t>(c)] += poids;
    }
  }
}

inline bool est_libre(const Unit1 &u, Case c) {
  return c != 0 && u.plateau[c] == VIDE;
}

} // namespace quintarel::evaluation
