#pragma once

#include "historique.h"
#include "unit1.h"

namespace quintarel::test {

// A position's game state as a test needs it (a game under way, over, a
// move count): changed on a copy and handed back whole, as a take-back
// hands it, so that the test writes no field of the game.
template <typename Change> void change_etat(Unit1 &u, Change &&change) {
  EtatPartie e = u.etat();
  change(e);
  u.prend_etat(e);
}

} // namespace quintarel::test
