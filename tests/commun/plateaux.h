#pragma once

// Boards that tests of the game and of the window both set up.

#include "etat_partie.h"
#include "unit1.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quintarel::test {

// A full board of side n on which every line of five holds both stones:
// stripes two cells wide, shifted two cells from one row to the next.
// `pose(k, pierre)` lays each stone, so that a window can show it too.
template <class Pose> void remplit_sans_gain(std::int32_t n, Pose &&pose) {
  for (std::int32_t r = 0; r < n; ++r) {
    for (std::int32_t c = 0; c < n; ++c) {
      pose(Coordonnee::en(r + 1, c + 1, n).numero, (c + 2 * r) % 4 < 2 ? CROIX : ROND);
    }
  }
}

// The board of `remplit_sans_gain`, laid by turns, a cross and its reply
// each, every turn noted in the history: the longest history a game of side
// `u.taille` can leave.
inline void remplit_par_tours(Unit1 &u) {
  std::vector<Case> croix;
  std::vector<Case> ronds;
  remplit_sans_gain(u.taille(), [&](Case k, std::int32_t pierre) {
    (pierre == CROIX ? croix : ronds).push_back(k);
  });
  change_etat(u, [](EtatPartie &e) { e.partie_en_cours = VRAI; });
  for (std::size_t i = 0; i < croix.size(); ++i) {
    u.pose(croix[i], CROIX);
    u.pose(ronds[i], ROND);
    change_etat(u, [&](EtatPartie &e) {
      e.coup_ordi = ronds[i];
      e.derniere_croix = croix[i];
      e.dernier_rond = ronds[i];
      ++e.nb_coups;
    });
    u.note_tour(croix[i], ronds[i]);
  }
}

} // namespace quintarel::test
