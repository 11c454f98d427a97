// The game state at program start and the game reset.

#include "etat_partie.h"
#include "source_scriptee.h"
#include "unit1.h"

#include <gtest/gtest.h>

namespace quintarel {
namespace {

using test::SourceScriptee;

// No size is set here, so the board has no cells in play, yet its arrays already have the
// edition's full capacity.
TEST(Partie, EverythingIsZeroAtProgramStart) {
  for (const Edition *e : {&EDITION_22, &EDITION_14}) {
    SourceScriptee source;
    const Unit1 u(*e, source);
    EXPECT_EQ(u.taille(), 0);
    EXPECT_EQ(u.nb_cases(), 0);
    EXPECT_EQ(u.nb_coups(), 0);
    EXPECT_EQ(u.partie_finie(), FAUX);
    EXPECT_EQ(u.partie_en_cours(), FAUX);
    EXPECT_EQ(u.gain_possible(), FAUX);
    EXPECT_EQ(u.quatre_ordi(), FAUX);
    EXPECT_EQ(u.cinq_joueur(), FAUX);
    EXPECT_EQ(u.coup_ordi(), 0);
    EXPECT_EQ(u.plateau().capacite(), e->CASES_MAX);
    EXPECT_EQ(u.voisins().capacite(), e->CASES_MAX);
    // Cells are numbered from 1; index 0 is read too and must be VIDE.
    for (Case k = 0; k <= e->CASES_MAX; ++k) {
      EXPECT_EQ(u.plateau()[k], VIDE) << k;
    }
  }
}

TEST(Partie, ResetClearsTheBoardCountersAndFlags) {
  SourceScriptee source;
  Unit1 u(EDITION_22, source);
  u.fixe_taille(22);
  // Even cells get a cross and odd ones a circle, so the stone expected in a cell follows from its
  // number alone.
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    u.pose(k, k % 2 == 0 ? CROIX : ROND);
  }
  u.fixe_taille(18);
  // Each flag is set to the opposite of what the reset must leave, so a flag it skipped would
  // show.
  test::change_etat(u, [&](EtatPartie &e) {
    e.nb_coups = 41;
    e.partie_finie = e.partie_en_cours = e.quatre_ordi = e.cinq_joueur = VRAI;
    e.gain_possible = FAUX;
    e.coup_ordi = 77;
    e.fenetre_quatre = {1, 2, 3, 4, 5};
    e.fenetre_cinq = {6, 7, 8, 9, 10};
  });

  u.reinitialise_partie();

  for (Case k = 1; k <= 18 * 18; ++k) {
    EXPECT_EQ(u.plateau()[k], VIDE) << k;
  }
  // The reset clears only the current size's cells, 1 to 324; cells 325 to 484 keep the larger
  // board's stones, 325 a circle and 326 a cross.
  for (Case k = 18 * 18 + 1; k <= 22 * 22; ++k) {
    EXPECT_EQ(u.plateau()[k], k % 2 == 0 ? CROIX : ROND) << "beyond the board, cell " << k;
  }
  EXPECT_EQ(u.nb_coups(), 0);
  EXPECT_EQ(u.partie_finie(), FAUX);
  EXPECT_EQ(u.partie_en_cours(), FAUX);
  EXPECT_EQ(u.quatre_ordi(), FAUX);
  EXPECT_EQ(u.cinq_joueur(), FAUX);
  EXPECT_EQ(u.gain_possible(), VRAI);
  // Meaningful only right after an evaluation.
  EXPECT_EQ(u.coup_ordi(), 77);
  EXPECT_EQ(u.fenetre_quatre(), (std::array<Case, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(u.fenetre_cinq(), (std::array<Case, 5>{6, 7, 8, 9, 10}));
  EXPECT_EQ(u.taille(), 18);
  // Resetting neither reseeds the random source nor draws from it.
  EXPECT_EQ(source.resemences, 0);
  EXPECT_EQ(source.nb_tirages(), 0U);
}

} // namespace
} // namespace quintarel
