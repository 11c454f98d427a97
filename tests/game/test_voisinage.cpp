// The neighbour table and the line windows, checked against plain row and
// column geometry for every size of both editions, plus the worked cases.

#include "banc_partie.h"
#include "unit1.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace quintarel {
namespace {

using test::SourceScriptee;

struct Pas {
  std::int32_t dr, dc;
};
// Directions 0 to 7, clockwise from up.
constexpr std::array<Pas, 8> DIRECTIONS{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
// Axes 0 to 3 as the forward step: down, right, down-right, down-left.
constexpr std::array<Pas, 4> AXES{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

// The board as rows and columns from 0, independent of the table.
struct Geometrie {
  std::int32_t n;
  bool sur(std::int32_t r, std::int32_t c) const { return r >= 0 && r < n && c >= 0 && c < n; }
  Case numero(std::int32_t r, std::int32_t c) const { return sur(r, c) ? r * n + c + 1 : 0; }
};

struct Plateau {
  explicit Plateau(const Edition &e, std::int32_t n)
      : source(SourceScriptee::toujours(0)), u(e, source) {
    u.fixe_taille(n);
    u.limites_cadre();
  }
  SourceScriptee source;
  Unit1 u;
};

class TailleVoisinage : public ::testing::TestWithParam<test::Taille> {};

TEST_P(TailleVoisinage, EveryNeighbourIsTheGeometricOneOrZero) {
  Plateau p(*GetParam().edition, GetParam().n);
  const Geometrie g{GetParam().n};
  for (std::int32_t r = 0; r < g.n; ++r) {
    for (std::int32_t c = 0; c < g.n; ++c) {
      const Case k = g.numero(r, c);
      for (std::size_t d = 0; d < 8; ++d) {
        EXPECT_EQ(p.u.voisins()[k][d], g.numero(r + DIRECTIONS[d].dr, c + DIRECTIONS[d].dc))
            << "cell " << k << " direction " << d;
      }
    }
  }
}

// Every window against geometry. An invalid window writes 0 in position 0
// and leaves positions 1 to 4 as they were; `avant` is kept only when the
// backward side was whole.
TEST_P(TailleVoisinage, EveryWindowIsItsFiveCellsOrInvalid) {
  Plateau p(*GetParam().edition, GetParam().n);
  Unit1 &u = p.u;
  const Geometrie g{GetParam().n};
  const std::array<Case, 5> temoin{-1, -2, -3, -4, -5};
  std::int32_t valides = 0;
  std::set<std::array<Case, 5>> lignes;
  for (std::int32_t r = 0; r < g.n; ++r) {
    for (std::int32_t c = 0; c < g.n; ++c) {
      for (std::uint8_t axe = 0; axe < 4; ++axe) {
        const auto [dr, dc] = AXES[axe];
        const Case k = g.numero(r, c);
        Fenetre f{temoin, -9, -9};
        u.prend_fenetre(k, axe, f);
        const bool arriere = g.sur(r - dr, c - dc) && g.sur(r - 2 * dr, c - 2 * dc);
        const bool avant = g.sur(r + dr, c + dc) && g.sur(r + 2 * dr, c + 2 * dc);
        const Case au_dela_arriere = arriere ? g.numero(r - 3 * dr, c - 3 * dc) : 0;
        SCOPED_TRACE("cell " + std::to_string(k) + " axis " + std::to_string(axe));
        EXPECT_EQ(f.avant, au_dela_arriere);
        if (arriere && avant) {
          ++valides;
          const std::array<Case, 5> attendu{g.numero(r - 2 * dr, c - 2 * dc),
                                            g.numero(r - dr, c - dc), k, g.numero(r + dr, c + dc),
                                            g.numero(r + 2 * dr, c + 2 * dc)};
          EXPECT_EQ(f.cases, attendu);
          EXPECT_EQ(f.apres, g.numero(r + 3 * dr, c + 3 * dc));
          lignes.insert(attendu);
        } else {
          EXPECT_EQ(f.cases[0], 0);
          EXPECT_EQ(f.cases[1], temoin[1]);
          EXPECT_EQ(f.cases[2], temoin[2]);
          EXPECT_EQ(f.cases[3], temoin[3]);
          EXPECT_EQ(f.cases[4], temoin[4]);
          EXPECT_EQ(f.apres, 0);
        }
      }
    }
  }
  const std::int32_t n = g.n;
  EXPECT_EQ(valides, 2 * n * (n - 4) + 2 * (n - 4) * (n - 4));
  EXPECT_EQ(lignes.size(), static_cast<std::size_t>(valides)) << "a line seen twice";
}

INSTANTIATE_TEST_SUITE_P(DeuxEditions, TailleVoisinage,
                         ::testing::ValuesIn(test::toutes_les_tailles()), test::nom_taille);

std::int32_t compte_fenetres_valides(const Unit1 &u) {
  std::int32_t n = 0;
  Fenetre f;
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    for (std::uint8_t axe = 0; axe < 4; ++axe) {
      u.prend_fenetre(k, axe, f);
      n += f.cases[0] != 0;
    }
  }
  return n;
}

TEST(Fenetres, ListedCountsPerSize) {
  const std::array<std::array<std::int32_t, 2>, 8> attendus{
      {{8, 96}, {10, 192}, {12, 320}, {14, 480}, {16, 672}, {18, 896}, {20, 1152}, {22, 1440}}};
  for (const auto &[n, nombre] : attendus) {
    Plateau p(n <= 14 ? EDITION_14 : EDITION_22, n);
    EXPECT_EQ(compte_fenetres_valides(p.u), nombre) << n;
  }
}

TEST(Voisins, SixteenBoardCornersAndWorkedCells) {
  Plateau p(EDITION_22, 16);
  struct Cas {
    Case k;
    std::array<Case, 8> voisins;
  };
  const Cas cas[] = {
      {1, {0, 0, 2, 18, 17, 0, 0, 0}},        {16, {0, 0, 0, 0, 32, 31, 15, 0}},
      {241, {225, 226, 242, 0, 0, 0, 0, 0}},  {256, {240, 0, 0, 0, 0, 0, 255, 239}},
      {35, {19, 20, 36, 52, 51, 50, 34, 18}}, {17, {1, 2, 18, 34, 33, 0, 0, 0}},
  };
  for (const Cas &c : cas) {
    EXPECT_EQ(p.u.voisins()[c.k], c.voisins) << "cell " << c.k;
  }
}

struct FenetreAttendue {
  std::int32_t n;
  Case k;
  std::uint8_t axe;
  std::array<Case, 5> fenetre;
  Case avant, apres;
};

TEST(Fenetres, WorkedValidWindows) {
  const FenetreAttendue cas[] = {
      {16, 35, 0, {3, 19, 35, 51, 67}, 0, 83}, {16, 35, 1, {33, 34, 35, 36, 37}, 0, 38},
      {16, 35, 2, {1, 18, 35, 52, 69}, 0, 86}, {16, 35, 3, {5, 20, 35, 50, 65}, 0, 0},
      {8, 11, 1, {9, 10, 11, 12, 13}, 0, 14},  {8, 12, 1, {10, 11, 12, 13, 14}, 9, 15},
  };
  for (const FenetreAttendue &c : cas) {
    Plateau p(c.n <= 14 ? EDITION_14 : EDITION_22, c.n);
    Fenetre f;
    p.u.prend_fenetre(c.k, c.axe, f);
    SCOPED_TRACE("cell " + std::to_string(c.k) + " axis " + std::to_string(c.axe));
    EXPECT_EQ(f.cases, c.fenetre);
    EXPECT_EQ(f.avant, c.avant);
    EXPECT_EQ(f.apres, c.apres);
  }
}

// After the window of cell 35 on the row (33 to 37), an invalid window keeps
// 34 to 37 in positions 1 to 4; where it failed decides `avant`.
TEST(Fenetres, InvalidWindowWritesOnlyWhatItReached) {
  struct Cas {
    Case k;
    std::uint8_t axe;
    Case avant;
  };
  const Cas cas[] = {
      {34, 1, 0},  // one cell to the left: fails going backward
      {33, 1, 0},  // none to the left
      {47, 1, 44}, // one cell to the right: the backward side was whole
      {48, 1, 45}, // none to the right
      {1, 0, 0},   {1, 1, 0}, {1, 2, 0}, {1, 3, 0},
  };
  for (const Cas &c : cas) {
    Plateau p(EDITION_22, 16);
    Fenetre f;
    p.u.prend_fenetre(35, 1, f);
    p.u.prend_fenetre(c.k, c.axe, f);
    SCOPED_TRACE("cell " + std::to_string(c.k) + " axis " + std::to_string(c.axe));
    EXPECT_EQ(f.cases, (std::array<Case, 5>{0, 34, 35, 36, 37}));
    EXPECT_EQ(f.avant, c.avant);
    EXPECT_EQ(f.apres, 0);
  }
}

TEST(Voisins, ShrinkingAndGrowingBackGivesTheSameTable) {
  Plateau une_fois(EDITION_22, 22);
  Plateau aller_retour(EDITION_22, 22);
  aller_retour.u.fixe_taille(16);
  aller_retour.u.limites_cadre();
  aller_retour.u.fixe_taille(22);
  aller_retour.u.limites_cadre();
  for (Case k = 1; k <= EDITION_22.CASES_MAX; ++k) {
    EXPECT_EQ(aller_retour.u.voisins()[k], une_fois.u.voisins()[k]) << "cell " << k;
  }
}

// A smaller board uses the first nb_cases entries of each per-cell array;
// what a larger board left above them stays as it was, through a new table,
// a game reset and both evaluations.
TEST(Voisins, ShrinkingLeavesEntriesAboveTheBoardUntouched) {
  for (const Edition *e : {&EDITION_22, &EDITION_14}) {
    Plateau p(*e, e->taille_max());
    Unit1 &u = p.u;
    for (Case k = 1; k <= e->CASES_MAX; ++k) {
      u.pose(k, k % 3 == 0 ? CROIX : k % 3 == 1 ? ROND : VIDE);
    }
    std::vector<std::array<Case, 8>> voisins;
    std::vector<std::int32_t> plateau;
    for (Case k = 0; k <= e->CASES_MAX; ++k) {
      voisins.push_back(u.voisins()[k]);
      plateau.push_back(u.plateau()[k]);
    }
    u.fixe_taille(e->taille_min());
    u.limites_cadre();
    u.reinitialise_partie();
    u.pose(5, CROIX);
    u.analyse1();
    u.analyse();
    for (Case k = u.nb_cases() + 1; k <= e->CASES_MAX; ++k) {
      const auto i = static_cast<std::size_t>(k);
      EXPECT_EQ(u.voisins()[k], voisins[i]) << e->programme << " cell " << k;
      EXPECT_EQ(u.plateau()[k], plateau[i]) << e->programme << " cell " << k;
    }
  }
}

} // namespace
} // namespace quintarel
