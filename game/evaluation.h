#pragma once

// The frame that both levels of the computer player share: the score table,
// the window as read from the board, and the additions to its empty cells.

#include "unit1.h"

namespace quintarel::evaluation {

inline constexpr std::int32_t SCORE_OCCUPEE = -32768;

// Every window adds its weight to all five of its cells, occupied or not,
// which spares a test per cell: the table starts at 0 everywhere, and what
// the occupied cells gathered is overwritten at the end, so that they hold
// SCORE_OCCUPEE exactly and the empty cells what the rules gave them.
inline void marque_occupees(const Unit1 &u, TableScores &scores) {
  for (Case k = 1; k <= u.nb_cases; ++k) {
    if (u.plateau[k] != VIDE) {
      scores[static_cast<std::size_t>(k)] = SCORE_OCCUPEE;
    }
  }
}

// A window's five values packed two bits each, position 0 lowest. The digit
// of a cell is its value's two lowest bits: 0 for an empty cell, 1 for a
// cross, 3 for a circle (-1). Everything the rules ask about a window (its
// counts, which pattern matches) then comes from one number.
using Code = std::uint32_t;
inline constexpr Code CHIFFRE_VIDE = 0;
inline constexpr Code CHIFFRE_CROIX = 1;
inline constexpr Code CHIFFRE_ROND = 3;

inline constexpr Code chiffre(std::int32_t valeur) {
  return static_cast<Code>(valeur) & 3U;
}
inline constexpr Code chiffre_en(Code code, std::size_t position) {
  return (code >> (2 * position)) & 3U;
}
static_assert(chiffre(VIDE) == CHIFFRE_VIDE && chiffre(CROIX) == CHIFFRE_CROIX &&
              chiffre(ROND) == CHIFFRE_ROND);

// The counts of a window, and what the scan needs to know at a glance.
struct Contenu {
  std::uint8_t croix = 0;
  std::uint8_t ronds = 0;
  std::uint8_t vides = 0;
  std::uint8_t classe = 0; // croix * 6 + ronds
  // Stones of at most one side: the line can still be completed.
  bool libre = false;
  // Five crosses, or two to four stones of one side alone: the only windows
  // where a flag, a saved window or a pattern may come into play.
  bool a_examiner = false;
};

inline constexpr std::array<Contenu, 1024> CONTENUS = [] {
  std::array<Contenu, 1024> t{};
  for (Code code = 0; code < 1024; ++code) {
    Contenu &c = t[code];
    for (std::size_t i = 0; i < 5; ++i) {
      const Code d = chiffre_en(code, i);
      c.croix += d == CHIFFRE_CROIX;
      c.ronds += d == CHIFFRE_ROND;
      c.vides += d == CHIFFRE_VIDE;
    }
    c.classe = static_cast<std::uint8_t>(c.croix * 6 + c.ronds);
    c.libre = c.croix == 0 || c.ronds == 0;
    c.a_examiner = c.croix == 5 || (c.libre && (c.croix >= 2 || c.ronds >= 2));
  }
  return t;
}();

// The current window, read once: its cells stay where prend_fenetre put
// them, its values are packed into `code`.
struct Vue {
  const std::array<Case, 5> &cases;
  Code code;
  const Contenu &contenu;
};

inline Code code_fenetre(const Unit1 &u) {
  Code code = 0;
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) {
    code |= chiffre(u.plateau[u.fenetre[i]]) << (2 * i);
  }
  return code;
}

inline Vue lit_fenetre(const Unit1 &u) {
  const Code code = code_fenetre(u);
  return Vue{u.fenetre, code, CONTENUS[code]};
}

// What one window adds to each of its empty cells depends only on how many
// crosses and circles it holds, so each evaluation sums its rules once per
// pair of counts into this table, indexed by `classe`, instead of once per
// window.
using TablePoids = std::array<std::int32_t, 36>;

template <typename Regles> TablePoids somme_des_regles(Regles &&poids_de) {
  TablePoids t{};
  for (std::int32_t croix = 0; croix <= 5; ++croix) {
    for (std::int32_t ronds = 0; croix + ronds <= 5; ++ronds) {
      t[static_cast<std::size_t>(croix * 6 + ronds)] = poids_de(croix, ronds, 5 - croix - ronds);
    }
  }
  return t;
}

inline std::int32_t poids(const TablePoids &t, const Vue &v) {
  return t[v.contenu.classe];
}

// See marque_occupees: the occupied cells' share is thrown away at the end.
inline void ajoute_a_la_fenetre(const Vue &v, TableScores &scores, std::int32_t poids) {
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) {
    scores[static_cast<std::size_t>(v.cases[i])] += poids;
  }
}

inline bool est_libre(const Unit1 &u, Case c) {
  return c != 0 && u.plateau[c] == VIDE;
}

} // namespace quintarel::evaluation
