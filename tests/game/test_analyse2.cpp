// Level 2 ("Force 2") on the worked 8 x 8 positions: pattern bonuses, the
// direct reply and when it is dropped.

#include "banc_partie.h"
#include "etat_partie.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quintarel {
namespace {

using test::Jeu;
using test::SourceScriptee;

TEST(Analyse2, SingleCrossRepliesAmongTheThreeBestCells) {
  for (const std::int32_t tirage : {0, 1}) {
    Jeu j(8, SourceScriptee::toujours(tirage));
    j.croix({28});
    EXPECT_EQ(j.u.analyse(), Niveau::Force2);
    EXPECT_EQ(j.meilleures(), (std::vector<Case>{29, 36, 37}));
    EXPECT_EQ(j.score(29), 171);
    EXPECT_EQ(j.u.coup_ordi(), tirage == 0 ? 29 : 37);
    EXPECT_EQ(j.u.gain_possible(), VRAI);
    EXPECT_EQ(j.source.resemences, 1);
  }
}

// A three of circles that can become an open four is played at once: no
// reseed and no draw.
TEST(Analyse2, DirectReplyMakesTheOpenFour) {
  struct Cas {
    std::initializer_list<Case> ronds;
    Case coup;
  };
  const Cas cas[] = {
      {{27, 28, 29}, 30}, // targets 26, then 30 and 26, then 30: the last wins
      {{26, 27, 29}, 28}, // fills the gap
      {{3, 4, 5}, 6},     // the last window in scan order, A3..A7, wants A6
  };
  for (const Cas &c : cas) {
    Jeu j(8);
    j.pose(c.ronds, ROND);
    j.croix({44});
    test::change_etat(j.u, [&](EtatPartie &e) { e.coup_ordi = 0; });
    j.u.analyse();
    EXPECT_EQ(j.u.coup_ordi(), c.coup);
    EXPECT_EQ(j.source.nb_tirages(), 0U);
    EXPECT_EQ(j.source.resemences, 0);
    EXPECT_EQ(j.u.quatre_ordi(), FAUX);
    EXPECT_EQ(j.u.gain_possible(), VRAI);
  }
}

TEST(Analyse2, FourCrossesCancelTheDirectReply) {
  Jeu j(8);
  j.ronds({27, 28, 29});
  j.croix({44, 49, 50, 51, 52});
  j.u.analyse();
  EXPECT_EQ(j.score(53), 2978);
  EXPECT_EQ(j.meilleures(), std::vector<Case>{53});
  EXPECT_EQ(j.u.coup_ordi(), 53);
  EXPECT_EQ(j.source.resemences, 1);
}

TEST(Analyse2, FourCirclesWinAndCancelTheDirectReply) {
  Jeu j(8);
  j.ronds({3, 4, 5, 26, 27, 28, 29});
  j.croix({30});
  j.u.analyse();
  EXPECT_EQ(j.u.quatre_ordi(), VRAI);
  EXPECT_EQ(j.u.fenetre_quatre(), (std::array<Case, 5>{25, 26, 27, 28, 29}));
  EXPECT_EQ(j.source.resemences, 1) << "the move choice ran";
  EXPECT_THAT(j.meilleures(), ::testing::Contains(j.u.coup_ordi()));
}

TEST(Analyse2, BlocksTheOpenEndOfFourCrosses) {
  Jeu j(8);
  j.croix({26, 27, 28, 29});
  j.u.analyse();
  EXPECT_EQ(j.score(30), 2770);
  EXPECT_EQ(j.score(25), 2566);
  EXPECT_EQ(j.meilleures(), std::vector<Case>{30});
  EXPECT_EQ(j.u.coup_ordi(), 30);
}

// The open three of circles on the top row comes first in scan order; the
// five still ends the evaluation without a move.
TEST(Analyse2, FiveCrossesWinOverAnEarlierDirectReply) {
  Jeu j(8);
  j.ronds({3, 4, 5});
  j.croix({25, 26, 27, 28, 29});
  test::change_etat(j.u, [&](EtatPartie &e) { e.coup_ordi = 12; });
  j.u.analyse();
  EXPECT_EQ(j.u.cinq_joueur(), VRAI);
  EXPECT_EQ(j.u.fenetre_cinq(), (std::array<Case, 5>{25, 26, 27, 28, 29}));
  EXPECT_EQ(j.u.coup_ordi(), 12);
  EXPECT_EQ(j.source.nb_tirages(), 0U);
  EXPECT_EQ(j.source.resemences, 0);
}

// Circles on A1 and A2 sit at positions 0 and 1 of the row window A1..A5,
// whose cell before A1 is off the board: A3 gets no bonus from it.
// A3 = 12 N (that window) + 6 N (A2..A6) + 1 (A3..A7) + 1 + 1 (its column and
// diagonal lines) = 147.
TEST(Analyse2, NoTwoStoneBonusAgainstTheEdge) {
  Jeu j(8);
  j.ronds({1, 2});
  j.u.analyse();
  EXPECT_EQ(j.score(3), 147);
}

// A three against an edge cannot become an open four: no direct reply, yet
// its two empty cells still get 33 N from that window.
TEST(Analyse2, ThreeAgainstAnEdgeGivesNoDirectReply) {
  struct Cas {
    std::initializer_list<Case> ronds;
    Case vide;
    std::int32_t score;
  };
  // A4 = 33 N + 12 N (A2..A6) + 6 N (A3..A7) + 1 (A4..A8) + 1 + 1 = 411.
  const Cas cas[] = {
      {{1, 2, 3}, 4, 411},
      {{6, 7, 8}, 5, 411},
      {{1, 9, 17}, 25, 411},
      {{48, 56, 64}, 40, 411},
  };
  for (const Cas &c : cas) {
    Jeu j(8, SourceScriptee::toujours(1));
    j.pose(c.ronds, ROND);
    j.u.analyse();
    EXPECT_EQ(j.source.resemences, 1) << "the move choice ran, cell " << c.vide;
    EXPECT_EQ(j.score(c.vide), c.score) << c.vide;
    const std::vector<Case> meilleures = j.meilleures();
    EXPECT_EQ(meilleures.back(), j.u.coup_ordi());
  }
}

TEST(Analyse2, OddSizeWeightOfOneCross) {
  Jeu vide(17);
  vide.u.analyse();
  Jeu j(17);
  j.croix({145});
  j.u.analyse();
  EXPECT_EQ(j.score(146) - vide.score(146), 4 * (5 * 17 - 1));
}

} // namespace
} // namespace quintarel
