// Both evaluations against the plain reference of evaluation_reference.cpp
// on thousands of positions of every size: random boards from sparse to
// nearly full, boards with planted lines (twos, threes, fours and fives of
// either side, open or against an edge or a stone), and positions met in
// games where the circles follow the reference. Every score, flag, saved
// window, reply, draw and reseed must agree.

#include "banc_partie.h"
#include "etat_partie.h"
#include "evaluation_reference.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace quintarel {
namespace {

using test::Attendu;
using test::Jeu;
using test::Position;
using test::SourceScriptee;

constexpr Case TEMOIN_COUP = -7;
constexpr std::array<Case, 5> TEMOIN_FENETRE{-1, -2, -3, -4, -5};
constexpr std::int32_t TEMOIN_SCORE = 123456;

// What the positions exercised, so that a generator that stopped producing
// the interesting cases is noticed.
struct Bilan {
  int positions = 0;
  int cinq = 0;
  int quatre = 0;
  int directe = 0;
  int annulee = 0;
  int sans_gain = 0;
  int tout_a_zero = 0;
};

class Hasard {
public:
  explicit Hasard(std::uint32_t graine) : g_(graine) {}
  std::int32_t entier(std::int32_t n) {
    return static_cast<std::int32_t>(g_() % static_cast<std::uint32_t>(n));
  }
  bool chance(int pour_cent) { return entier(100) < pour_cent; }

private:
  std::mt19937 g_;
};

std::string dessin(const Position &p) {
  std::ostringstream s;
  for (std::int32_t r = 0; r < p.N; ++r) {
    for (std::int32_t c = 0; c < p.N; ++c) {
      const std::int32_t v = p.at(r, c);
      s << (v == 1 ? 'X' : v == -1 ? 'O' : '.');
    }
    s << '\n';
  }
  return s.str();
}

std::array<Case, 5> en_cases(const std::array<std::int32_t, 5> &f) {
  return f;
}

Drapeau drapeau(bool b) {
  return b ? VRAI : FAUX;
}

// Runs one level on `p` and compares everything with the reference.
void verifie(const Position &p, int niveau, Hasard &hasard, Bilan &bilan) {
  std::vector<std::int32_t> script(static_cast<std::size_t>(p.N * p.N + 1));
  for (std::int32_t &t : script) {
    t = hasard.entier(2);
  }
  Jeu j(p.N, SourceScriptee(script));
  for (std::int32_t k = 1; k <= p.N * p.N; ++k) {
    j.u.pose(k, p.cases[static_cast<std::size_t>(k - 1)]);
  }
  test::change_etat(j.u, [](EtatPartie &e) {
    e.coup_ordi = TEMOIN_COUP;
    e.fenetre_cinq = TEMOIN_FENETRE;
    e.fenetre_quatre = TEMOIN_FENETRE;
  });
  j.scores.fill(TEMOIN_SCORE);

  const Niveau joue = j.u.evalue(niveau == 1 ? Niveau::Force1 : Niveau::Force2);
  const Attendu a = niveau == 1 ? test::evalue_niveau1(p) : test::evalue_niveau2(p);

  SCOPED_TRACE("level " + std::to_string(niveau) + ", " + std::to_string(p.N) + " x " +
               std::to_string(p.N) + " board:\n" + dessin(p));
  ++bilan.positions;
  EXPECT_EQ(joue, niveau == 1 ? Niveau::Force1 : Niveau::Force2);
  for (std::int32_t k = 1; k <= p.N * p.N; ++k) {
    ASSERT_EQ(j.u.plateau()[k], p.cases[static_cast<std::size_t>(k - 1)]) << "board changed";
  }
  EXPECT_EQ(j.u.cinq_joueur(), drapeau(a.cinq));
  EXPECT_EQ(j.u.quatre_ordi(), drapeau(a.quatre));
  EXPECT_EQ(j.u.gain_possible(), drapeau(a.gain));
  EXPECT_EQ(j.u.fenetre_quatre(), a.quatre ? en_cases(a.fenetre_quatre) : TEMOIN_FENETRE);
  bilan.quatre += a.quatre;
  bilan.sans_gain += !a.gain;
  if (a.cinq) {
    ++bilan.cinq;
    EXPECT_EQ(j.u.fenetre_cinq(), en_cases(a.fenetre_cinq));
    EXPECT_EQ(j.u.coup_ordi(), TEMOIN_COUP);
    EXPECT_EQ(j.source.nb_tirages(), 0U);
    EXPECT_EQ(j.source.resemences, 0);
    return;
  }
  EXPECT_EQ(j.u.fenetre_cinq(), TEMOIN_FENETRE);
  for (std::int32_t k = 1; k <= p.N * p.N; ++k) {
    ASSERT_EQ(j.score(k), a.scores[static_cast<std::size_t>(k)])
        << "score of cell " << k << " (" << j.u.coord_case(k) << ")";
  }
  bilan.annulee += niveau == 2 && a.annule && a.cible_ouverte != 0;
  if (niveau == 2 && a.reponse_directe() != 0) {
    ++bilan.directe;
    EXPECT_EQ(j.u.coup_ordi(), a.reponse_directe());
    EXPECT_EQ(j.source.nb_tirages(), 0U);
    EXPECT_EQ(j.source.resemences, 0);
    return;
  }
  const test::Choix choix = test::choix_reference(a.scores, script);
  EXPECT_EQ(j.u.coup_ordi(), choix.coup);
  EXPECT_EQ(j.source.bornes, std::vector<std::int32_t>(choix.nb_tirages, 2));
  std::string reseme_puis_tire = "R";
  reseme_puis_tire.append(choix.nb_tirages, 'D');
  EXPECT_EQ(j.source.journal, reseme_puis_tire) << "reseed, then draw";

  // The reply is one of the best cells, an empty one when every score is 0,
  // and none only on a full board.
  std::int32_t meilleur = 0;
  bool vide = false;
  for (std::int32_t k = 1; k <= p.N * p.N; ++k) {
    meilleur = std::max(meilleur, a.scores[static_cast<std::size_t>(k)]);
    vide = vide || p.cases[static_cast<std::size_t>(k - 1)] == 0;
  }
  bilan.tout_a_zero += vide && meilleur == 0;
  if (!vide) {
    EXPECT_EQ(j.u.coup_ordi(), 0);
  } else {
    ASSERT_GE(j.u.coup_ordi(), 1);
    ASSERT_LE(j.u.coup_ordi(), p.N * p.N);
    EXPECT_EQ(j.u.plateau()[j.u.coup_ordi()], VIDE);
    EXPECT_EQ(a.scores[static_cast<std::size_t>(j.u.coup_ordi())], meilleur);
  }
}

// Stones of one side along a line: `longueur` stones, possibly with one gap,
// often against an edge, the cells just beyond its ends often cleared.
void plante(Position &p, Hasard &h, std::int32_t pierre, std::int32_t longueur) {
  constexpr std::array<std::array<std::int32_t, 2>, 4> AXES{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
  const auto [dr, dc] = AXES[static_cast<std::size_t>(h.entier(4))];
  const bool trou = longueur < 5 && h.chance(40);
  const std::int32_t etendue = longueur + (trou ? 1 : 0);
  const std::int32_t position_trou = trou ? 1 + h.entier(etendue - 2) : -1;
  for (int essai = 0; essai < 50; ++essai) {
    std::int32_t r = h.entier(p.N);
    std::int32_t c = h.entier(p.N);
    if (h.chance(30)) { // hug an edge
      if (h.chance(50)) {
        r = h.chance(50) ? 0 : p.N - 1;
      } else {
        c = h.chance(50) ? 0 : p.N - 1;
      }
    }
    const std::int32_t r_fin = r + (etendue - 1) * dr;
    const std::int32_t c_fin = c + (etendue - 1) * dc;
    if (!p.sur_plateau(r, c) || !p.sur_plateau(r_fin, c_fin)) {
      continue;
    }
    for (std::int32_t i = 0; i < etendue; ++i) {
      p.at(r + i * dr, c + i * dc) = i == position_trou ? 0 : pierre;
    }
    if (h.chance(60)) {
      for (const std::int32_t i : {-1, etendue}) {
        if (p.sur_plateau(r + i * dr, c + i * dc)) {
          p.at(r + i * dr, c + i * dc) = 0;
        }
      }
    }
    return;
  }
}

void remplit(Position &p, Hasard &h, int pour_cent) {
  for (std::int32_t &v : p.cases) {
    v = h.chance(pour_cent) ? (h.chance(50) ? 1 : -1) : 0;
  }
}

// Empty cells on every other cell of every other row, the others filled so
// that every line of five holds both sides and no line holds exactly one
// empty cell: nobody can win and every empty cell scores 0. Colours and
// the grid of empty cells are shifted at random.
void sans_issue(Position &p, Hasard &h) {
  const std::int32_t dr = h.entier(2);
  const std::int32_t dc = h.entier(2);
  const std::int32_t signe = h.chance(50) ? 1 : -1;
  for (std::int32_t r0 = 0; r0 < p.N; ++r0) {
    for (std::int32_t c0 = 0; c0 < p.N; ++c0) {
      const std::int32_t r = r0 + dr;
      const std::int32_t c = c0 + dc;
      std::int32_t v = 0;
      if (r % 2 == 0 && c % 2 == 1) {
        v = (c / 2) % 2 == 0 ? 1 : -1; // alternates along its row
      } else if (r % 2 == 1) {
        const std::int32_t rangee = (r / 2) % 2 == 0 ? 1 : -1; // alternates down the columns
        v = c % 2 == 1 ? rangee : -rangee;
      }
      p.at(r0, c0) = signe * v;
    }
  }
}

struct Genre {
  const char *nom;
  int densite;        // per cent of occupied cells before planting
  int lignes;         // planted lines
  int trois_ronds;    // planted threes of circles
  int cinq_pour_cent; // chance that a planted line of five is allowed
  int retouches;      // for a board where nobody can win: cells changed at random, or -1 for none
};

constexpr std::array<Genre, 9> GENRES{{
    {"sparse", 5, 0, 0, 0, -1},
    {"sparse with lines", 4, 4, 0, 15, -1},
    {"threes of circles", 3, 2, 2, 10, -1},
    {"middle", 30, 0, 0, 0, -1},
    {"middle with lines", 25, 3, 1, 15, -1},
    {"dense", 65, 1, 0, 10, -1},
    {"nearly full", 93, 0, 0, 0, -1},
    {"nobody can win", 0, 0, 0, 0, 0},
    {"nobody can win, retouched", 0, 0, 0, 0, 3},
}};

Position genere(std::int32_t N, const Genre &g, Hasard &h) {
  Position p(N);
  remplit(p, h, g.densite);
  if (g.retouches >= 0) {
    sans_issue(p, h);
    for (int i = 0; i < g.retouches; ++i) {
      p.at(h.entier(N), h.entier(N)) = h.entier(3) - 1;
    }
  }
  for (int i = 0; i < g.lignes; ++i) {
    const std::int32_t pierre = h.chance(50) ? 1 : -1;
    std::int32_t longueur = 2 + h.entier(3);
    if (h.chance(g.cinq_pour_cent)) {
      longueur = 5;
    }
    plante(p, h, pierre, longueur);
  }
  for (int i = 0; i < g.trois_ronds; ++i) {
    plante(p, h, -1, 3);
  }
  return p;
}

// A cross next to the stones already played (anywhere on an empty board).
std::int32_t coup_de_croix(const Position &p, Hasard &h) {
  std::vector<std::int32_t> proches, vides;
  for (std::int32_t r = 0; r < p.N; ++r) {
    for (std::int32_t c = 0; c < p.N; ++c) {
      if (p.at(r, c) != 0) {
        continue;
      }
      vides.push_back(r * p.N + c);
      bool pres = false;
      for (std::int32_t dr = -2; dr <= 2; ++dr) {
        for (std::int32_t dc = -2; dc <= 2; ++dc) {
          pres = pres || (p.sur_plateau(r + dr, c + dc) && p.at(r + dr, c + dc) != 0);
        }
      }
      if (pres) {
        proches.push_back(r * p.N + c);
      }
    }
  }
  const auto &choix = proches.empty() ? vides : proches;
  return choix.empty()
             ? -1
             : choix[static_cast<std::size_t>(h.entier(static_cast<std::int32_t>(choix.size())))];
}

std::vector<std::int32_t> pieces(std::size_t n, Hasard &h) {
  std::vector<std::int32_t> tirages(n);
  for (std::int32_t &t : tirages) {
    t = h.entier(2);
  }
  return tirages;
}

// The cell the reference would give the circles here.
std::int32_t reponse(const Position &p, int niveau, Hasard &h) {
  const Attendu a = niveau == 1 ? test::evalue_niveau1(p) : test::evalue_niveau2(p);
  if (a.cinq) {
    return 0;
  }
  if (niveau == 2 && a.reponse_directe() != 0) {
    return a.reponse_directe();
  }
  return test::choix_reference(a.scores, pieces(a.scores.size(), h)).coup;
}

// A game in which every position after a cross is checked. The circles
// answer as the reference would; the crosses mostly take the cell the
// circles want most, which keeps the game long and full of threats, and
// otherwise play next to the stones.
void partie(std::int32_t N, int niveau, Hasard &h, Bilan &bilan) {
  Position p(N);
  while (true) {
    std::int32_t croix = -1;
    if (h.chance(60)) {
      croix = reponse(p, niveau, h) - 1;
    }
    if (croix < 0) {
      croix = coup_de_croix(p, h);
    }
    if (croix < 0) {
      return;
    }
    p.cases[static_cast<std::size_t>(croix)] = 1;
    verifie(p, niveau, h, bilan);
    if (::testing::Test::HasFailure()) {
      return;
    }
    const std::int32_t rond = reponse(p, niveau, h);
    if (rond == 0) {
      return;
    }
    p.cases[static_cast<std::size_t>(rond - 1)] = -1;
  }
}

class TailleReference : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(TailleReference, RandomPositionsMatchTheReference) {
  const std::int32_t N = GetParam();
  constexpr int PAR_GENRE = 60;
  Bilan bilan;
  for (std::size_t g = 0; g < GENRES.size(); ++g) {
    for (int i = 0; i < PAR_GENRE; ++i) {
      Hasard h(static_cast<std::uint32_t>(N * 100000 + static_cast<int>(g) * 1000 + i));
      const Position p = genere(N, GENRES[g], h);
      for (const int niveau : {1, 2}) {
        SCOPED_TRACE(std::string(GENRES[g].nom) + " #" + std::to_string(i));
        verifie(p, niveau, h, bilan);
        if (HasFailure()) {
          return;
        }
      }
    }
  }
  EXPECT_EQ(bilan.positions, static_cast<int>(GENRES.size()) * PAR_GENRE * 2);
  EXPECT_GT(bilan.cinq, 0);
  EXPECT_GT(bilan.quatre, 0);
  EXPECT_GT(bilan.directe, 0);
  EXPECT_GT(bilan.annulee, 0);
  EXPECT_GT(bilan.sans_gain, 0);
  EXPECT_GE(bilan.tout_a_zero, PAR_GENRE);
}

TEST_P(TailleReference, GamePositionsMatchTheReference) {
  const std::int32_t N = GetParam();
  Bilan bilan;
  for (const int niveau : {1, 2}) {
    for (int i = 0; i < 3; ++i) {
      Hasard h(static_cast<std::uint32_t>(N * 7919 + niveau * 101 + i));
      SCOPED_TRACE("game " + std::to_string(i));
      partie(N, niveau, h, bilan);
      if (HasFailure()) {
        return;
      }
    }
  }
  EXPECT_GT(bilan.positions, 6 * N);
}

INSTANTIATE_TEST_SUITE_P(DeuxEditions, TailleReference,
                         ::testing::Values(8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22),
                         [](const auto &info) { return test::nom_de_taille(info.param); });

} // namespace
} // namespace quintarel
