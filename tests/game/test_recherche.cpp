// Force 3, the searching level: positions with the moves that are right,
// the moves it may never make, its node budget, and the same answer for the
// same random draws.

#include "banc_partie.h"
#include "menaces.h"
#include "recherche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace quintarel {
namespace {

using test::Jeu;
using test::SourceScriptee;

// A drawing put on the board from row `ligne`, column `colonne` (from 0):
// '.' leaves the cell empty, 'X' a cross, 'O' a circle.
void place(Unit1 &u, std::int32_t ligne, std::int32_t colonne,
           const std::vector<std::string_view> &dessin) {
  for (std::size_t l = 0; l < dessin.size(); ++l) {
    for (std::size_t c = 0; c < dessin[l].size(); ++c) {
      const char v = dessin[l][c];
      if (v != '.') {
        u.pose((ligne + static_cast<std::int32_t>(l)) * u.taille() + colonne +
                   static_cast<std::int32_t>(c) + 1,
               v == 'X' ? CROIX : ROND);
      }
    }
  }
}

// The search's own view of the game's board, the circles as side 0, to ask
// it what threatens.
void copie_dans(menaces::Plateau &vue, const Unit1 &u) {
  vue.vide(u.taille());
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    if (u.plateau()[k] != VIDE) {
      vue.joue(vue.cellule((k - 1) / u.taille(), (k - 1) % u.taille()),
               u.plateau()[k] == ROND ? 0 : 1);
    }
  }
}

struct Position {
  const char *nom;
  std::int32_t taille;
  std::int32_t ligne, colonne;
  std::vector<std::string_view> dessin;
  std::vector<std::string> justes; // the circles' right moves
};

// The circles are to move in each; every right move is listed.
const Position POSITIONS[] = {
    {"a split four to block, 8 x 8",
     8,
     0,
     0,
     {"........", ".XX.XX..", "........", "..O.....", ".O......"},
     {"B4"}},
    {"a four along the top edge, into the corner",
     8,
     0,
     0,
     {"XXXX....", "O.......", ".O......", "........", "..O....."},
     {"A5"}},
    {"a diagonal four into the corner, 22 x 22",
     22,
     0,
     0,
     {"......", ".X....", "..X..O", "...X..", "....X.", ".....O", "..O..."},
     {"A1"}},
    {"an open three to close at one of its ends",
     15,
     5,
     2,
     {"..XXX....", ".........", ".O.......", "O........"},
     {"F4", "F8"}},
    {"an open three on the last column, 22 x 22",
     22,
     10,
     18,
     {"...X", "...X", "...X", "....", "O...", ".O.."},
     {"J22", "N22"}},
    {"a double open three to make",
     15,
     4,
     4,
     {"........", "...O....", "........", ".OO.....", "...O....", "........", "X......X",
      "....X..."},
     {"H8"}},
    {"an open four to make on the last column, 8 x 8",
     8,
     3,
     3,
     {".....", "X...O", "....O", "....O", "XOOO."},
     {"D8"}},
    {"our five before their four", 22, 8, 8, {"XXXX.", ".....", "OOOO.", "....."}, {"K13"}},
    // Two open threes: every move loses to perfect play, and all lose alike;
    // blocking one still leaves a weaker opponent the other to see, where a
    // move far away hands it the win.
    {"two open threes, lost anyway: block one",
     15,
     3,
     0,
     {".....XXX.......", "...............", "...............", "...........X...", "...........X...",
      "...........X...", "...............", "...............", "..O............", "...............",
      ".........O....."},
     {"D4", "D5", "D9", "D10", "E12", "F12", "J12", "K12"}},
    // From a game Force 3 lost on the ladder, the crosses' threes gathering:
    // the search on 20,000 nodes played K11, after which the crosses win by
    // force; the moves listed are those after which a search of a million
    // nodes finds them no such win.
    {"the crosses' threats gathering: the whole budget to meet them",
     15,
     6,
     7,
     {"X..O", ".O..", "XXO.", ".XXO"},
     {"G7", "H8", "H11", "I11", "K12", "L13"}},
    // Two more from games Force 3 lost on the ladder, 20 x 20, where it
    // played a move after which a search of a million nodes finds the
    // crosses a win by force (M8 in the first, H12 in the second); the moves
    // listed are those after which it finds them none.
    {"the crosses' threes knotted in the centre, 20 x 20",
     20,
     7,
     7,
     {"...O...", ".OOXO.X", ".O.XXXO", "XOXXXO.", ".X.OX..", "....O..", ".O....."},
     {"F9", "F12", "F13", "G8", "G9", "G10", "G11", "G12", "H7", "H8", "H9", "H10", "H12", "J7",
      "J10", "L10", "M9", "M10", "N11"}},
    {"the crosses' stones gathering on two lines, 20 x 20",
     20,
     8,
     8,
     {"...X.", "..OXX", "...X.", ".....", ".....", "OOOX."},
     {"L12", "N7", "N8"}},
};

// A case is named by its description in the test's output.
void PrintTo(const Position &p, std::ostream *os) {
  *os << p.nom;
}

class Positions : public ::testing::TestWithParam<Position> {};

TEST_P(Positions, TheMoveIsOneOfTheRightOnes) {
  const Position &p = GetParam();
  Jeu j(p.taille);
  place(j.u, p.ligne, p.colonne, p.dessin);
  EXPECT_EQ(j.u.evalue(Niveau::Force3), Niveau::Force3);
  // The game itself declares the circles' four a win: its empty cell is the
  // move.
  Case coup = j.u.coup_ordi();
  if (j.u.quatre_ordi()) {
    for (const Case c : j.u.fenetre_quatre()) {
      coup = j.u.plateau()[c] == VIDE ? c : coup;
    }
  }
  const std::string joue = j.u.coord_case(coup);
  EXPECT_NE(std::find(p.justes.begin(), p.justes.end(), joue), p.justes.end()) << joue;
}

std::string nom_position(const ::testing::TestParamInfo<Position> &info) {
  std::string nom;
  for (const char *c = info.param.nom; *c != '\0'; ++c) {
    const bool lettre =
        (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
    if (lettre) {
      nom += *c;
    } else if (!nom.empty() && nom.back() != '_') {
      nom += '_';
    }
  }
  return nom;
}

INSTANTIATE_TEST_SUITE_P(Recherche, Positions, ::testing::ValuesIn(POSITIONS), nom_position);

// A circles' win by fours: each of their moves is a four, the crosses block
// its five each time, and the circles make five within a few moves.
TEST(Recherche, FindsAWinByFoursAndPlaysItOut) {
  Jeu j(15);
  place(j.u, 3, 3,
        {".........", ".XOOO....", ".........", "...O.....", "...O.....", "...X.....", ".....OO.X",
         ".........", "........X"});
  Recherche recherche;
  for (int coup = 0; coup < 10; ++coup) {
    const Recherche::Resultat r =
        recherche.choisit(j.u.plateau(), j.u.taille(), j.source, nullptr, BUDGET_FENETRE);
    ASSERT_TRUE(r.gain_force) << "move " << coup;
    ASSERT_EQ(j.u.plateau()[r.coup], VIDE);
    j.u.pose(r.coup, ROND);
    // The crosses' best: block the circles' five, if there is one cell for it.
    menaces::Plateau vue;
    copie_dans(vue, j.u);
    if (vue.nombre(0, menaces::cinq_aligne) != 1) {
      // Two cells make five, or none because the circles' threat is an open
      // three the crosses cannot stop: either way the circles win.
      SUCCEED();
      return;
    }
    for (Case k = 1; k <= j.u.nb_cases(); ++k) {
      if (j.u.plateau()[k] == VIDE &&
          vue.menace(0, vue.cellule((k - 1) / j.u.taille(), (k - 1) % j.u.taille())) ==
              menaces::cinq_aligne) {
        j.u.pose(k, CROIX);
        break;
      }
    }
  }
  FAIL() << "no five after ten moves";
}

// A quiet position: the search may not call it won, for either side.
TEST(Recherche, ClaimsNoWinWhereThereIsNone) {
  for (const std::int32_t taille : {8, 16, 22}) {
    Jeu j(taille);
    place(j.u, taille / 2 - 3, taille / 2 - 3, {"X....", ".O...", "...X.", ".....", ".O..."});
    Recherche recherche;
    const Recherche::Resultat r =
        recherche.choisit(j.u.plateau(), j.u.taille(), j.source, nullptr, BUDGET_FENETRE);
    EXPECT_FALSE(r.gain_force);
    EXPECT_LT(r.valeur, Recherche::GAIN - 1000);
    EXPECT_GT(r.valeur, -(Recherche::GAIN - 1000));
  }
}

// Random positions on every size: a stone on an empty cell of the board,
// never more nodes than the budget, and the same answer for the same draws,
// whatever the search did before.
TEST(Recherche, RandomPositionsStayOnTheBoardWithinBudgetAndRepeat) {
  std::mt19937 g(20261217);
  Recherche recherche;
  Recherche autre;
  for (const test::Taille t : test::toutes_les_tailles()) {
    for (int essai = 0; essai < 3; ++essai) {
      Jeu j(t.n);
      const auto pour_cent = static_cast<std::uint32_t>(5 + g() % 60);
      for (Case k = 1; k <= j.u.nb_cases(); ++k) {
        if (g() % 100 < pour_cent) {
          j.u.pose(k, g() % 2 == 0 ? CROIX : ROND);
        }
      }
      j.u.pose(1 + static_cast<Case>(g() % static_cast<std::uint32_t>(j.u.nb_cases())), VIDE);
      const std::int64_t budget = std::int64_t{50} + g() % 3000;
      const std::uint64_t graine = g();
      test::SourceGraine<> source(graine);
      const Recherche::Resultat r = recherche.choisit(j.u.plateau(), t.n, source, nullptr, budget);
      SCOPED_TRACE(test::nom_de_taille(t.n) + " budget " + std::to_string(budget));
      ASSERT_GE(r.coup, 1);
      ASSERT_LE(r.coup, j.u.nb_cases());
      EXPECT_EQ(j.u.plateau()[r.coup], VIDE);
      EXPECT_LE(r.noeuds, budget);
      // Another search in between, then the same draws: the same move.
      autre.choisit(j.u.plateau(), t.n, source, nullptr, budget / 2 + 1);
      test::SourceGraine<> meme(graine);
      const Recherche::Resultat r2 = recherche.choisit(j.u.plateau(), t.n, meme, nullptr, budget);
      EXPECT_EQ(r2.coup, r.coup);
      EXPECT_EQ(r2.noeuds, r.noeuds);
    }
  }
}

// Through the game's own entry: the game's results are those of Force 2
// (the player's five, the computer's four, whether a line can still be
// completed), and the reply is an empty cell.
TEST(Recherche, Force3LeavesForce2sResultsInTheGame) {
  std::mt19937 g(27);
  for (const std::int32_t taille : {8, 11, 16, 22}) {
    for (int essai = 0; essai < 6; ++essai) {
      Jeu j3(taille);
      Jeu j2(taille);
      for (Case k = 1; k <= j3.u.nb_cases(); ++k) {
        const std::uint32_t tirage = g() % 100;
        const std::int32_t v = tirage < 12 ? CROIX : tirage < 24 ? ROND : VIDE;
        j3.u.pose(k, v);
        j2.u.pose(k, v);
      }
      j3.u.fixe_budget_recherche(500);
      j3.u.evalue(Niveau::Force3);
      j2.u.evalue(Niveau::Force2);
      EXPECT_EQ(j3.u.cinq_joueur(), j2.u.cinq_joueur());
      EXPECT_EQ(j3.u.quatre_ordi(), j2.u.quatre_ordi());
      EXPECT_EQ(j3.u.gain_possible(), j2.u.gain_possible());
      EXPECT_EQ(j3.scores, j2.scores) << "the scores a test reads are Force 2's";
      if (j2.u.cinq_joueur()) {
        EXPECT_EQ(j3.u.fenetre_cinq(), j2.u.fenetre_cinq());
      } else if (j2.u.quatre_ordi()) {
        EXPECT_EQ(j3.u.fenetre_quatre(), j2.u.fenetre_quatre());
      } else {
        ASSERT_NE(j3.u.coup_ordi(), 0);
        EXPECT_EQ(j3.u.plateau()[j3.u.coup_ordi()], VIDE);
        EXPECT_LE(j3.u.noeuds_recherche(), 500);
      }
    }
  }
}

// Where the nodes go in a position where the crosses threaten nothing: the
// opening, where the second player's game is lost against chained threes,
// gets the whole budget; later a quiet position gets a share of it.
TEST(Recherche, SpendsTheWholeBudgetOnAQuietOpeningOnly) {
  constexpr std::int64_t budget = 30000;
  struct Cas {
    const char *nom;
    std::int32_t taille;
    std::vector<std::string_view> dessin;
    bool tout;
  };
  const Cas cas[] = {
      {"an opening of five stones", 15, {"X...O", ".....", "..X..", "O....", "...X."}, true},
      // The crosses five cells apart: none of their cells makes a three.
      {"twelve stones, quiet",
       20,
       {"X....X....X", "..O........", "...........", "...........", "...........", "X....X....X",
        "......O....", "...........", "...........", "...........", "X....X....X....",
        "...........O..."},
       false},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    Jeu j(c.taille);
    place(j.u, 2, 2, c.dessin);
    menaces::Plateau vue;
    copie_dans(vue, j.u);
    ASSERT_EQ(vue.nombre(1, menaces::trois_trois) + vue.nombre(1, menaces::quatre_trois) +
                  vue.nombre(1, menaces::quatre_gagnant),
              0);
    Recherche recherche;
    const Recherche::Resultat r =
        recherche.choisit(j.u.plateau(), j.u.taille(), j.source, nullptr, budget);
    EXPECT_FALSE(r.gain_force);
    if (c.tout) {
      EXPECT_GT(r.noeuds, budget / PART_CALME);
    } else {
      EXPECT_LE(r.noeuds, budget / PART_CALME);
    }
  }
}

// The tables and the whole search stay within their memory.
TEST(Recherche, HoldsUnderSixteenMegabytes) {
  EXPECT_LT(Recherche::memoire(), std::size_t{16} << 20);
}

} // namespace
} // namespace quintarel
