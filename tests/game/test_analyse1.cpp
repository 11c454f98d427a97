// Level 1 ("Force 1") on the worked 8 x 8 positions: scores, flags, saved
// windows and the reply.

#include "banc_partie.h"
#include "etat_partie.h"

#include <gtest/gtest.h>

namespace quintarel {
namespace {

using test::Jeu;
using test::SourceScriptee;

TEST(Analyse1, SingleCrossRepliesAmongTheThreeBestCells) {
  struct Cas {
    std::int32_t tirage;
    Case coup;
  };
  // Never replacing keeps the first of the three; always replacing the last.
  for (const Cas c : {Cas{0, 29}, Cas{1, 37}}) {
    Jeu j(8, SourceScriptee::toujours(c.tirage));
    j.croix({28});
    EXPECT_EQ(j.u.analyse1(), Niveau::Force1);
    EXPECT_EQ(j.u.cinq_joueur(), FAUX);
    EXPECT_EQ(j.u.quatre_ordi(), FAUX);
    EXPECT_EQ(j.u.gain_possible(), VRAI);
    EXPECT_EQ(j.meilleures(), (std::vector<Case>{29, 36, 37}));
    EXPECT_EQ(j.score(29), 27);
    EXPECT_EQ(j.u.coup_ordi(), c.coup);
    EXPECT_EQ(j.source.resemences, 1);
    EXPECT_EQ(
        j.source.nb_tirages(),
        test::choix_reference(std::vector<std::int32_t>(j.scores.begin(), j.scores.begin() + 65),
                              std::vector<std::int32_t>(64, c.tirage))
            .nb_tirages);
  }
}

TEST(Analyse1, BlocksTheOpenEndOfFourCrosses) {
  Jeu j(8);
  j.croix({26, 27, 28, 29});
  j.u.analyse1();
  EXPECT_EQ(j.score(30), 1378);
  EXPECT_EQ(j.score(25), 1126);
  EXPECT_EQ(j.meilleures(), std::vector<Case>{30});
  EXPECT_EQ(j.u.coup_ordi(), 30);
  EXPECT_EQ(j.u.cinq_joueur(), FAUX);
  EXPECT_EQ(j.u.gain_possible(), VRAI);
}

TEST(Analyse1, FiveCrossesEndTheEvaluationWithoutAMove) {
  Jeu j(8);
  j.croix({25, 26, 27, 28, 29});
  test::change_etat(j.u, [&](EtatPartie &e) {
    e.coup_ordi = 12;
    e.fenetre_quatre = {1, 2, 3, 4, 5};
  });
  j.scores.fill(7);
  j.u.analyse1();
  EXPECT_EQ(j.u.cinq_joueur(), VRAI);
  EXPECT_EQ(j.u.fenetre_cinq(), (std::array<Case, 5>{25, 26, 27, 28, 29}));
  EXPECT_EQ(j.u.coup_ordi(), 12);
  EXPECT_EQ(j.u.quatre_ordi(), FAUX);
  EXPECT_EQ(j.u.fenetre_quatre(), (std::array<Case, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(j.source.nb_tirages(), 0U);
  EXPECT_EQ(j.source.resemences, 0);
  EXPECT_EQ(j.score(1), 7) << "an interrupted evaluation reports no scores";
}

TEST(Analyse1, FourCirclesWithAnEmptyCellWin) {
  Jeu j(8);
  j.ronds({26, 27, 28, 29});
  j.croix({30});
  j.u.analyse1();
  EXPECT_EQ(j.u.quatre_ordi(), VRAI);
  EXPECT_EQ(j.u.fenetre_quatre(), (std::array<Case, 5>{25, 26, 27, 28, 29}));
  EXPECT_EQ(j.score(25), 358);
  EXPECT_EQ(j.meilleures(), std::vector<Case>{25});
  EXPECT_EQ(j.u.coup_ordi(), 25);
  EXPECT_EQ(j.u.cinq_joueur(), FAUX);
}

// Scores never go below 0 on an empty cell and are exactly -32768 on an
// occupied one, whatever stones surround them.
TEST(Analyse1, OccupiedCellsScoreExactlyTheFloor) {
  Jeu j(8);
  j.dessine({"XO.X....", ".XOO.X..", "..X.O...", "O..XX...", "...OO.O.", "........", "XXX.OOO.",
             "........"});
  j.u.analyse1();
  for (Case k = 1; k <= 64; ++k) {
    if (j.u.plateau()[k] == VIDE) {
      EXPECT_GE(j.score(k), 0) << k;
    } else {
      EXPECT_EQ(j.score(k), -32768) << k;
    }
  }
}

// On 17 x 17 a cross adds N div 2 = 8, not 8.5 rounded, to each empty cell of
// a line it shares with only empty cells: its right neighbour lies on four
// such rows, each worth 8 instead of the empty line's 1.
TEST(Analyse1, OddSizeWeightRoundsDown) {
  Jeu vide(17);
  vide.u.analyse1();
  Jeu j(17);
  j.croix({145});
  j.u.analyse1();
  EXPECT_EQ(j.score(146) - vide.score(146), 4 * (8 - 1));
}

} // namespace
} // namespace quintarel
