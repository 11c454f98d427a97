// The rules of a turn without a window: every outcome of the player's cross,
// the end of the turn, and the computer's opening.

#include "banc_partie.h"
#include "etat_partie.h"
#include "plateaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintarel {
namespace {

using test::Jeu;
using test::SourceScriptee;

// The shared board on which nobody can win any more.
void remplit_sans_gain(Jeu &j) {
  // The filler leaves no cell empty, so a test that needs room empties the cells it wants
  // afterwards.
  test::remplit_sans_gain(j.u.taille(), [&](Case k, std::int32_t pierre) { j.u.pose(k, pierre); });
}

// Copies the cells so that a later move cannot alter the result. Cells are numbered from 1 and
// entry 0 is skipped, so cell k lands at index k - 1.
std::vector<std::int32_t> plateau_de(const Unit1 &u) {
  std::vector<std::int32_t> cases;
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    cases.push_back(u.plateau()[k]);
  }
  return cases;
}

// The state a refusal must leave alone, partie_en_cours apart.
struct Instantane {
  explicit Instantane(const Unit1 &u)
      : plateau(plateau_de(u)), nb_coups(u.nb_coups()), partie_finie(u.partie_finie()),
        coup_ordi(u.coup_ordi()), gain_possible(u.gain_possible()) {}
  // The defaulted comparison covers each member, so a field added to the struct joins the check by
  // itself.
  bool operator==(const Instantane &) const = default;

  std::vector<std::int32_t> plateau;
  std::int32_t nb_coups;
  Drapeau partie_finie;
  Case coup_ordi;
  Drapeau gain_possible;
};

TEST(Tour, RefusalsComeInTheRulesOrderAndChangeNothing) {
  struct Cas {
    const char *nom;
    Drapeau partie_finie;
    Drapeau occupe;
    Case k; // H8 is 78 on a board of 10, taken by a circle below
    Issue attendue;
  };
  // Several rows break more than one rule, which pins the order: game over, off the board, taken
  // cell, turn under way. The second row breaks three of them at once and must report the first.
  const Cas cas[] = {
      {"game over, empty cell", VRAI, FAUX, 45, Issue::partie_finie},
      {"game over, taken cell, turn under way", VRAI, VRAI, 78, Issue::partie_finie},
      {"game over, off the board", VRAI, FAUX, 0, Issue::partie_finie},
      {"no cell 0", FAUX, FAUX, 0, Issue::hors_plateau},
      {"no cell past the last", FAUX, FAUX, 101, Issue::hors_plateau},
      {"no negative cell", FAUX, VRAI, -3, Issue::hors_plateau},
      {"taken cell", FAUX, FAUX, 78, Issue::case_occupee},
      {"taken cell while a turn is shown", FAUX, VRAI, 78, Issue::case_occupee},
      {"empty cell while a turn is shown", FAUX, VRAI, 45, Issue::occupe},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    Jeu j(10);
    j.ronds({78});
    j.croix({77});
    // The count and the computer's move are not zero, so a refusal that cleared them would show.
    // partie_en_cours starts at VRAI so that its drop after the end of the game is visible.
    test::change_etat(j.u, [&](EtatPartie &e) {
      e.nb_coups = 1;
      e.partie_en_cours = VRAI;
      e.partie_finie = c.partie_finie;
      e.coup_ordi = 78;
    });
    // Taken before both calls, so the comparison further down covers refus_croix as well as
    // joue_croix.
    const Instantane avant(j.u);
    // Asked beforehand, the game names the same refusal.
    EXPECT_EQ(j.u.refus_croix(c.k, c.occupe != FAUX), c.attendue);

    const CoupJoueur coup = j.u.joue_croix(c.k, Niveau::Force2, c.occupe != FAUX);

    EXPECT_EQ(coup.issue, c.attendue);
    EXPECT_TRUE(coup.refuse());
    EXPECT_TRUE(Instantane(j.u) == avant);
    // Only a click after the end gives the computer's opening back.
    EXPECT_EQ(j.u.partie_en_cours(), c.attendue == Issue::partie_finie ? FAUX : VRAI);
    // A refused click must leave the random source where it was, with no draw and no reseed.
    EXPECT_EQ(j.source.nb_tirages(), 0U);
    EXPECT_EQ(j.source.resemences, 0);
  }
}

// The cross is laid and counted, the position evaluated at the level asked
// for, and the reply chosen but left for the end of the turn.
TEST(Tour, CrossIsEvaluatedAtTheGivenLevelAndTheReplyLaidAtTheEndOfTheTurn) {
  const std::vector<std::string_view> position = {
      "..........", "..........", "...O......", "...XX.....", "....XO....",
      "...O......", "..........", "..........", "..........", "..........",
  };
  const Case k = 56; // F6, the third cross of a diagonal
  std::vector<TableScores> scores_par_niveau;
  for (const Niveau niveau : {Niveau::Force1, Niveau::Force2}) {
    SCOPED_TRACE(niveau == Niveau::Force1 ? "Force 1" : "Force 2");
    // The same evaluation run by hand on a twin game.
    Jeu temoin(10);
    temoin.dessine(position);
    // The twin goes round joue_croix: the cross is laid directly and the evaluation called by
    // hand, which gives independent scores and a reply to compare with.
    temoin.u.pose(k, CROIX);
    temoin.u.evalue(niveau);

    Jeu j(10);
    j.dessine(position);
    // The count starts from 6, so the 7 expected below stands for exactly one step, the cross.
    test::change_etat(j.u, [&](EtatPartie &e) { e.nb_coups = 6; });
    // When nothing stands in the way, refus_croix answers Issue::reponse, not a separate value for
    // "allowed".
    EXPECT_EQ(j.u.refus_croix(k), Issue::reponse);
    const CoupJoueur coup = j.u.joue_croix(k, niveau);

    ASSERT_EQ(coup.issue, Issue::reponse);
    EXPECT_FALSE(coup.refuse());
    EXPECT_EQ(j.u.plateau()[k], CROIX);
    EXPECT_EQ(j.u.nb_coups(), 7);
    EXPECT_EQ(j.u.partie_en_cours(), VRAI);
    EXPECT_EQ(j.u.partie_finie(), FAUX);
    EXPECT_EQ(j.scores, temoin.scores);
    EXPECT_EQ(coup.case_ordi, temoin.u.coup_ordi());
    EXPECT_EQ(j.u.coup_ordi(), coup.case_ordi);
    EXPECT_EQ(j.u.plateau()[coup.case_ordi], VIDE) << "shown flashing before it is laid";
    // Copied here because j ends with this pass of the loop, while the two levels are compared
    // after it.
    scores_par_niveau.push_back(j.scores);

    EXPECT_EQ(j.u.termine_tour(coup), Suite::a_vous);
    EXPECT_EQ(j.u.plateau()[coup.case_ordi], ROND);
    EXPECT_EQ(j.u.nb_coups(), 7) << "the reply is not counted";
    EXPECT_EQ(j.u.partie_en_cours(), VRAI);
    EXPECT_EQ(j.u.partie_finie(), FAUX);
  }
  // If the evaluation ignored the level, game and twin would still agree in both passes; this line
  // is what would catch it.
  EXPECT_NE(scores_par_niveau[0], scores_par_niveau[1]) << "the levels score this alike";
}

TEST(Tour, FiveCrossesEndTheGameWithoutAReply) {
  for (const Niveau niveau : {Niveau::Force1, Niveau::Force2}) {
    Jeu j(10);
    // The computer has four too: the player's five comes first.
    j.croix({42, 43, 45, 46});
    j.ronds({11, 12, 13, 14});
    test::change_etat(j.u, [&](EtatPartie &e) { e.partie_en_cours = VRAI; });
    // Cell 44 fills the gap between 43 and 45 and completes 42 to 46 on the fifth row.
    const CoupJoueur coup = j.u.joue_croix(44, niveau);

    EXPECT_EQ(coup.issue, Issue::cinq_joueur);
    // The computer's four is still detected and flagged; it just doesn't decide the issue.
    EXPECT_EQ(j.u.quatre_ordi(), VRAI);
    EXPECT_EQ(coup.fenetre, (std::array<Case, 5>{42, 43, 44, 45, 46}));
    EXPECT_EQ(j.u.partie_finie(), VRAI);
    EXPECT_EQ(j.u.partie_en_cours(), VRAI) << "until the player has seen the five";
    EXPECT_EQ(j.u.nb_coups(), 1);
    // Taken once the cross is down, so the later comparison shows what termine_tour alone does to
    // the board.
    const auto plateau = plateau_de(j.u);

    EXPECT_EQ(j.u.termine_tour(coup), Suite::terminee);
    EXPECT_EQ(j.u.partie_en_cours(), FAUX);
    EXPECT_EQ(plateau_de(j.u), plateau) << "no circle after the five";
    EXPECT_EQ(j.u.joue_croix(1, niveau).issue, Issue::partie_finie);
  }
}

TEST(Tour, TheComputersFourEndsTheGameWithItsStoneOnlyDrawn) {
  for (const Niveau niveau : {Niveau::Force1, Niveau::Force2}) {
    Jeu j(10);
    j.ronds({23, 24, 25, 26});
    // The cross on 22 closes the left end of the four, so 27 is the one cell that can complete it.
    // The player's move on 89 is far away and blocks nothing.
    j.croix({22});
    const CoupJoueur coup = j.u.joue_croix(89, niveau);

    EXPECT_EQ(coup.issue, Issue::quatre_ordi);
    EXPECT_EQ(coup.fenetre, (std::array<Case, 5>{23, 24, 25, 26, 27}));
    EXPECT_EQ(coup.case_ordi, 27);
    EXPECT_EQ(j.u.partie_finie(), VRAI);
    EXPECT_EQ(j.u.nb_coups(), 1);

    EXPECT_EQ(j.u.termine_tour(coup), Suite::terminee);
    EXPECT_EQ(j.u.partie_en_cours(), FAUX);
    // The winning cell is named in case_ordi but stays empty on the board, unlike an ordinary
    // reply, which termine_tour lays.
    EXPECT_EQ(j.u.plateau()[27], VIDE);
    EXPECT_EQ(j.u.plateau()[89], CROIX);
  }
}

TEST(Tour, AReplyThatLeavesNoLineEndsTheGameWhileItStaysUnderWay) {
  Jeu j(10);
  remplit_sans_gain(j);
  // Two empty cells too far apart to share a line.
  j.u.pose(1, VIDE);
  // Cells 1 and 100 are opposite corners, nine steps apart on the same diagonal, while a window
  // spans four steps. Once the cross is on 1, the reply can only be 100.
  j.u.pose(100, VIDE);
  test::change_etat(j.u, [&](EtatPartie &e) { e.partie_en_cours = VRAI; });
  const CoupJoueur coup = j.u.joue_croix(1, Niveau::Force2);

  ASSERT_EQ(coup.issue, Issue::reponse);
  EXPECT_EQ(coup.case_ordi, 100);
  EXPECT_EQ(j.u.partie_finie(), FAUX) << "not before the reply is shown";

  // Laying the circle on 100 fills the board, and only then is the game marked finished.
  EXPECT_EQ(j.u.termine_tour(coup), Suite::sans_gain);
  EXPECT_EQ(j.u.plateau()[100], ROND);
  EXPECT_EQ(j.u.partie_finie(), VRAI);
  EXPECT_EQ(j.u.partie_en_cours(), VRAI);

  // Cell 1 holds a cross by now, yet the end of the game is reported first. This click, not
  // termine_tour, is what clears partie_en_cours.
  EXPECT_EQ(j.u.joue_croix(1, Niveau::Force2).issue, Issue::partie_finie);
  EXPECT_EQ(j.u.partie_en_cours(), FAUX);
}

TEST(Tour, NoCellForTheComputerDoesNotEndTheGameByItself) {
  Jeu j(10);
  remplit_sans_gain(j);
  j.u.pose(1, VIDE);
  // The cross takes the last empty cell, so no reply can be chosen and case_ordi is 0.
  const CoupJoueur coup = j.u.joue_croix(1, Niveau::Force1);
  ASSERT_EQ(coup.issue, Issue::plus_de_case);
  EXPECT_EQ(coup.case_ordi, 0);
  EXPECT_EQ(j.u.partie_finie(), FAUX);
  const auto plateau = plateau_de(j.u);
  // Here the full board leaves no line either: that ends it.
  EXPECT_EQ(j.u.termine_tour(coup), Suite::sans_gain);
  EXPECT_EQ(j.u.partie_finie(), VRAI);
  EXPECT_EQ(plateau_de(j.u), plateau);

  // With a line still open the game goes on, the player to move.
  Jeu ouvert(10);
  // No cross is played on this board, so the flags are set by hand: a game under way with a line
  // still to be won.
  test::change_etat(ouvert.u, [&](EtatPartie &e) {
    e.partie_en_cours = VRAI;
    e.gain_possible = VRAI;
  });
  // Same issue as above, opposite outcome: the open line decides, not the absence of a reply.
  EXPECT_EQ(ouvert.u.termine_tour(CoupJoueur{Issue::plus_de_case}), Suite::a_vous);
  EXPECT_EQ(ouvert.u.partie_finie(), FAUX);
  EXPECT_EQ(ouvert.u.partie_en_cours(), VRAI);
  EXPECT_EQ(plateau_de(ouvert.u), std::vector<std::int32_t>(100, VIDE));
}

TEST(Tour, OpeningDrawsOneOfTheFourCentreCellsAfterAReseed) {
  struct Cas {
    std::int32_t taille;
    std::array<Case, 4> candidats;
  };
  // The first candidate is (n - 1) / 2 * n + n / 2 in whole-number division: 4 * 10 + 5 = 45 on a
  // board of 10, 4 * 9 + 4 = 40 on a board of 9. The others are its right neighbour and the two
  // cells below.
  const Cas cas[] = {
      {8, {28, 29, 36, 37}},
      {10, {45, 46, 55, 56}},
      {12, {66, 67, 78, 79}},
      {14, {91, 92, 105, 106}},
      {16, {120, 121, 136, 137}},
      {18, {153, 154, 171, 172}},
      {20, {190, 191, 210, 211}},
      {22, {231, 232, 253, 254}},
      // An odd board: the centre cell, the one left of it and the two below.
      {9, {40, 41, 49, 50}},
  };
  for (const Cas &c : cas) {
    for (std::int32_t tirage = 0; tirage < 4; ++tirage) {
      SCOPED_TRACE(testing::Message() << "size " << c.taille << ", draw " << tirage);
      // The scripted draw is the index into the candidates: draw 2 on a board of 10 opens on 55.
      Jeu j(c.taille, SourceScriptee({tirage}));
      const Case ouverture = j.u.choisit_ouverture();
      const Case attendue = c.candidats[static_cast<std::size_t>(tirage)];
      EXPECT_EQ(ouverture, attendue);
      EXPECT_EQ(j.u.coup_ordi(), attendue);
      // The order matters: the reseed comes first, then a single draw with bound 4.
      EXPECT_EQ(j.source.journal, "RD");
      EXPECT_EQ(j.source.bornes, std::vector<std::int32_t>{4});
      EXPECT_EQ(j.u.nb_coups(), 1);
      EXPECT_EQ(j.u.partie_en_cours(), VRAI);
      EXPECT_EQ(j.u.plateau()[attendue], VIDE) << "shown flashing before it is laid";

      EXPECT_EQ(j.u.pose_rond(), attendue);
      EXPECT_EQ(j.u.plateau()[attendue], ROND);
      // The opening is counted when it is chosen, so laying it must not count it again.
      EXPECT_EQ(j.u.nb_coups(), 1);
    }
  }
}

TEST(Tour, MovesCountFromTheOpening) {
  Jeu j(16, SourceScriptee::toujours(0));
  // This opening counts as move 1; each accepted cross then adds one and the reply between them
  // adds none, hence 2 and 3.
  j.u.choisit_ouverture();
  j.u.pose_rond();
  const CoupJoueur coup = j.u.joue_croix(1, Niveau::Force2);
  ASSERT_EQ(coup.issue, Issue::reponse);
  EXPECT_EQ(j.u.nb_coups(), 2);
  // Lays the pending reply before the next cross, as in a real turn.
  j.u.termine_tour(coup);
  EXPECT_EQ(j.u.joue_croix(250, Niveau::Force1).issue, Issue::reponse);
  EXPECT_EQ(j.u.nb_coups(), 3);
}

} // namespace
} // namespace quintarel
