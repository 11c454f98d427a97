// The random routine and the move choice that ends both evaluations: one
// reseed per choice, one coin flip per tie and none otherwise, and a move
// even when every empty cell scores 0.

#include "banc_partie.h"
#include "etat_partie.h"
#include "source_hasard.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace quintarel {
namespace {

using test::Jeu;
using test::SourceScriptee;

TEST(Hasard, IsOneDrawPlusOneWithoutReseeding) {
  SourceScriptee source({0, 3, 1, 0});
  Unit1 u(EDITION_14, source);
  EXPECT_EQ(u.hasard(4), 1);
  EXPECT_EQ(u.hasard(4), 4);
  EXPECT_EQ(u.hasard(2), 2);
  EXPECT_EQ(u.hasard(1), 1);
  EXPECT_EQ(source.bornes, (std::vector<std::int32_t>{4, 4, 2, 1}));
  EXPECT_EQ(source.resemences, 0);
  u.resemer();
  EXPECT_EQ(source.resemences, 1);
}

TEST(Hasard, ClockSourceDrawsEveryValueInRange) {
  SourceHorloge source;
  Unit1 u(EDITION_22, source);
  u.resemer();
  for (const std::int32_t n : {1, 2, 4}) {
    std::set<std::int32_t> vus;
    for (int i = 0; i < 400; ++i) {
      const std::int32_t r = u.hasard(n);
      ASSERT_GE(r, 1);
      ASSERT_LE(r, n);
      vus.insert(r);
    }
    EXPECT_EQ(vus.size(), static_cast<std::size_t>(n));
  }
}

// Every line through an empty cell holds both crosses and circles and at
// least two empty cells: the 16 empty cells all score 0 and nobody can win.
const std::vector<std::string_view> SANS_ISSUE{
    ".X.O.X.O", "XXXOXXOO", ".O.X.O.O", "OXOOOXXX", ".O.X.O.O", "XXXOXXOO", ".X.O.X.O", "XOXOXOXO",
};
const std::vector<Case> VIDES_SANS_ISSUE{1,  3,  5,  7,  17, 19, 21, 23,
                                         33, 35, 37, 39, 49, 51, 53, 55};

class ChaqueNiveau : public ::testing::TestWithParam<Niveau> {};

TEST_P(ChaqueNiveau, AllZeroScoresStillGiveAMoveWithTheSameTieBreak) {
  std::vector<std::int32_t> un_seul(15, 0);
  un_seul[4] = 1; // the draw for the sixth empty cell, 19
  struct Cas {
    SourceScriptee source;
    Case coup;
  };
  std::vector<Cas> cas;
  cas.push_back({SourceScriptee::toujours(0), 1});  // the first is kept
  cas.push_back({SourceScriptee::toujours(1), 55}); // every later one replaces it
  cas.push_back({SourceScriptee(un_seul), 19});
  for (Cas &c : cas) {
    Jeu j(8, std::move(c.source));
    j.dessine(SANS_ISSUE);
    j.u.evalue(GetParam());
    for (Case k = 1; k <= 64; ++k) {
      const bool vide = j.u.plateau()[k] == VIDE;
      EXPECT_EQ(j.score(k), vide ? 0 : -32768) << k;
    }
    EXPECT_EQ(j.u.gain_possible(), FAUX);
    EXPECT_EQ(j.u.coup_ordi(), c.coup);
    // The first empty cell is taken without a draw, the 15 others on one each.
    EXPECT_EQ(j.source.bornes, std::vector<std::int32_t>(15, 2));
    EXPECT_EQ(j.source.journal, "R" + std::string(15, 'D'));
  }
}

// The same board with H8 emptied: H8 scores 2 from two lines with a single
// empty cell, so the ordinary choice applies. Each empty cell before it ties
// with the starting best of 0 and costs a draw; H8 then wins outright.
TEST_P(ChaqueNiveau, OnePositiveScoreKeepsTheOrdinaryChoice) {
  for (const std::int32_t tirage : {0, 1}) {
    Jeu j(8, SourceScriptee::toujours(tirage));
    j.dessine(SANS_ISSUE);
    j.u.pose(64, VIDE);
    j.u.evalue(GetParam());
    EXPECT_EQ(j.score(64), 2);
    for (const Case k : VIDES_SANS_ISSUE) {
      EXPECT_EQ(j.score(k), 0) << k;
    }
    EXPECT_EQ(j.u.coup_ordi(), 64);
    EXPECT_EQ(j.source.journal, "R" + std::string(16, 'D'));
    EXPECT_EQ(j.u.gain_possible(), FAUX);
  }
}

TEST_P(ChaqueNiveau, FullBoardGivesNoMove) {
  Jeu j(8, SourceScriptee::toujours(1));
  j.dessine({"XXOOXXOO", "OOXXOOXX", "XXOOXXOO", "OOXXOOXX", "XXOOXXOO", "OOXXOOXX", "XXOOXXOO",
             "OOXXOOXX"});
  test::change_etat(j.u, [&](EtatPartie &e) { e.coup_ordi = 12; });
  j.u.evalue(GetParam());
  EXPECT_EQ(j.u.cinq_joueur(), FAUX);
  EXPECT_EQ(j.u.quatre_ordi(), FAUX);
  EXPECT_EQ(j.u.gain_possible(), FAUX);
  EXPECT_EQ(j.u.coup_ordi(), 0);
  EXPECT_EQ(j.source.nb_tirages(), 0U);
  EXPECT_EQ(j.source.resemences, 1);
}

INSTANTIATE_TEST_SUITE_P(DeuxNiveaux, ChaqueNiveau,
                         ::testing::Values(Niveau::Force1, Niveau::Force2), [](const auto &info) {
                           return info.param == Niveau::Force1 ? "Force1" : "Force2";
                         });

} // namespace
} // namespace quintarel
