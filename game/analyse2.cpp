#include "evaluation.h"

namespace quintarel {

using namespace evaluation;

namespace {

enum class Au_dela : std::uint8_t { aucune, avant, apres };

// A pattern looks at two positions of a window and possibly at one of the
// cells beyond it; `cible` is the position it rewards.
struct Motif {
  std::uint8_t a, b;
  Au_dela libre;
  std::uint8_t cible;
};

// Two stones of one side at `a` and `b`: `cible` makes them an open three.
constexpr std::array<Motif, 9> MOTIFS_DEUX{{
    {0, 1, Au_dela::avant, 2},
    {0, 2, Au_dela::avant, 1},
    {1, 2, Au_dela::avant, 0},
    {1, 2, Au_dela::aucune, 3},
    {1, 3, Au_dela::aucune, 2},
    {2, 3, Au_dela::apres, 4},
    {2, 3, Au_dela::aucune, 1},
    {2, 4, Au_dela::apres, 3},
    {3, 4, Au_dela::apres, 2},
}};

// Three stones of one side, the window's two empty cells at `a` and `b`:
// `cible` makes them an open four.
constexpr std::array<Motif, 8> MOTIFS_TROIS{{
    {0, 1, Au_dela::apres, 1},
    {0, 2, Au_dela::apres, 2},
    {0, 3, Au_dela::apres, 3},
    {0, 4, Au_dela::apres, 4},
    {0, 4, Au_dela::avant, 0},
    {1, 4, Au_dela::avant, 1},
    {2, 4, Au_dela::avant, 2},
    {3, 4, Au_dela::avant, 3},
}};

// What the patterns do to a window with stones of one side only is fixed by
// its code and by which of its two beyond-cells are free, so it is worked
// out for every case beforehand: how many patterns reward each position
// (two bits per position, position 0 lowest), and the target of the last
// pattern in table order that matches (position + 1, 0 for none). Two-stone
// windows record it too; it is read only for three circles, where it is the
// direct reply.
struct Effet {
  std::uint16_t primes = 0;
  std::uint8_t derniere_cible = 0;
};

// Index of the beyond-cells' state: bit 0 the cell before the window free,
// bit 1 the cell after it.
constexpr bool au_dela_libre(Au_dela quel, std::uint32_t libres) {
  switch (quel) {
  case Au_dela::avant:
    return (libres & 1U) != 0;
  case Au_dela::apres:
    return (libres & 2U) != 0;
  case Au_dela::aucune:
    break;
  }
  return true;
}

// Two stones: the rows whose two positions hold them. Three stones: the rows
// whose two positions are the window's empty cells.
template <std::size_t T>
constexpr Effet effet(const std::array<Motif, T> &motifs, bool pierres,
                      const std::array<std::int32_t, 5> &valeurs, std::uint32_t libres) {
  Effet e;
  for (const Motif &m : motifs) {
    const bool a_vide = valeurs[m.a] == VIDE;
    const bool b_vide = valeurs[m.b] == VIDE;
    const bool tient = pierres ? !a_vide && !b_vide : a_vide && b_vide;
    if (tient && au_dela_libre(m.libre, libres)) {
      e.primes = static_cast<std::uint16_t>(e.primes + (1U << (2 * m.cible)));
      e.derniere_cible = static_cast<std::uint8_t>(m.cible + 1);
    }
  }
  return e;
}

constexpr std::array<std::array<Effet, 4>, NB_CODES> EFFETS = [] {
  std::array<std::array<Effet, 4>, NB_CODES> t{};
  pour_chaque_contenu([&t](Code code, const std::array<std::int32_t, 5> &valeurs) {
    std::int32_t pierres = 0;
    for (const std::int32_t v : valeurs) {
      pierres += v != VIDE;
    }
    for (std::uint32_t libres = 0; libres < 4; ++libres) {
      if (pierres == 2) {
        t[code][libres] = effet(MOTIFS_DEUX, true, valeurs, libres);
      } else if (pierres == 3) {
        t[code][libres] = effet(MOTIFS_TROIS, false, valeurs, libres);
      }
    }
  });
  return t;
}();

// The windows that need a closer look at level 2: those that end the game
// or cancel the direct reply, and those of one side that a pattern may match
// for some state of the beyond-cells.
constexpr std::array<bool, NB_CODES> A_EXAMINER = [] {
  std::array<bool, NB_CODES> t{};
  for (Code code = 0; code < NB_CODES; ++code) {
    const Contenu &c = CONTENUS[code];
    bool motif = false;
    for (const Effet &e : EFFETS[code]) {
      motif = motif || e.primes != 0;
    }
    t[code] = c.decisif || (c.libre && motif);
  }
  return t;
}();

const Effet &effet_des_motifs(const Unit1 &u, const Vue &v) {
  const std::uint32_t libres =
      (est_libre(u, v.avant) ? 1U : 0U) | (est_libre(u, v.apres) ? 2U : 0U);
  return EFFETS[v.code][libres];
}

// The window rules of level 2 that add to every empty cell, in their order;
// the pattern bonuses come on top.
TablePoids poids_force2(std::int32_t N) {
  return poids_des_fenetres([N](std::int32_t croix, std::int32_t ronds, std::int32_t vides) {
    std::int32_t p = 0;
    if (ronds == 3) {
      p += 15 * N;
    }
    if (ronds >= 1) {
      p += 6 * N * ronds;
    }
    if (croix >= 1) {
      p += 5 * N * croix;
    }
    if (croix == 4 && vides == 1) {
      p += 300 * N;
    }
    return p;
  });
}

// The pattern rules and the flags of a window with stones of one side only. `prime` is what one
// pattern gives its target for this window's counts (0 where the patterns give no points).
void examine(const Unit1 &u, EtatPartie &etat, const Vue &v, std::int32_t prime,
             TableScores &scores, Case &reponse_directe, bool &annule_reponse) {
  const Effet &e = effet_des_motifs(u, v);
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) {
    const auto n = static_cast<std::int32_t>((e.primes >> (2 * i)) & 3U);
    scores[static_cast<std::size_t>(v.cases[i])] += n * prime;
  }
  if (v.contenu.ronds == 3 && e.derniere_cible != 0) {
    reponse_directe = v.cases[e.derniere_cible - 1U];
  }
  if (v.contenu.ronds == 4) {
    etat.quatre_ordi = VRAI;
    annule_reponse = true;
    etat.fenetre_quatre = v.cases;
  }
  if (v.contenu.croix == 4 && v.contenu.vides == 1) {
    annule_reponse = true;
  }
}

// What one matching pattern adds to its target, by counts: N div 2 for two
// circles, N div 4 for two crosses, 100 x N for three crosses; the
// circles' three-stone patterns give the direct reply instead of points.
TablePoids primes_force2(std::int32_t N) {
  return somme_des_regles([N](std::int32_t croix, std::int32_t ronds, std::int32_t) {
    if (ronds == 2 && croix == 0) {
      return N / 2;
    }
    if (croix == 2 && ronds == 0) {
      return N / 4;
    }
    if (croix == 3 && ronds == 0) {
      return 100 * N;
    }
    return 0;
  });
}

} // namespace

Niveau Unit1::analyse() {
  const std::int32_t N = taille_;
  const TablePoids table = poids_force2(N);
  const TablePoids primes = primes_force2(N);
  Case reponse_directe = 0;
  bool annule_reponse = false;
  etat_.quatre_ordi = FAUX;
  etat_.cinq_joueur = FAUX;
  bool gain = false; // the member would be stored at every window: the board might alias it
  TableScores scores{};
  Fenetre f;

  for (Case k = 1; k <= nb_cases_; ++k) {
#pragma GCC unroll 4
    for (std::uint8_t axe = 0; axe < 4; ++axe) {
      prend_fenetre(k, axe, f);
      if (f.cases[0] == 0) {
        continue;
      }
      const Vue v = lit_fenetre(*this, f);
      if (A_EXAMINER[v.code]) {
        if (v.contenu.croix == 5) {
          etat_.cinq_joueur = VRAI;
          etat_.fenetre_cinq = v.cases;
          etat_.gain_possible = gain ? VRAI : FAUX;
          return Niveau::Force2;
        }
        examine(*this, etat_, v, poids(primes, v), scores, reponse_directe, annule_reponse);
      }
      ajoute_a_la_fenetre(v, scores, poids(table, v));
      gain = gain || v.contenu.libre;
    }
  }
  etat_.gain_possible = gain ? VRAI : FAUX;
  marque_occupees(*this, scores);
  releve(scores);
  if (annule_reponse) {
    reponse_directe = 0;
  }
  if (reponse_directe != 0) {
    etat_.coup_ordi = reponse_directe; // the open four, without a draw
    return Niveau::Force2;
  }
  choisit_coup(scores.data());
  return Niveau::Force2;
}

} // namespace quintarel
