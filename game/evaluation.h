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
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    if (u.plateau()[k] != VIDE) {
      scores[static_cast<std::size_t>(k)] = SCORE_OCCUPEE;
    }
  }
}

// A window's five values as one number, v0 + 4 v1 + 16 v2 + 64 v3 + 256 v4
// moved up by 341 so that it starts at 0: with values -1, 0 and 1 every
// content of a window has a code of its own, below 683. Everything the rules
// ask about a window (its counts, which pattern matches) then comes from
// tables indexed by this code and built at compile time. The arithmetic is
// unsigned and the code masked, so that no value at all can take it outside
// the tables.
using Code = std::uint32_t;
inline constexpr Code NB_CODES = 1024;

inline constexpr Code code_de(const std::array<std::int32_t, 5> &valeurs) {
  Code code = 341;
  for (std::size_t i = 0; i < 5; ++i) {
    code += static_cast<Code>(valeurs[i]) << (2 * i);
  }
  return code & (NB_CODES - 1);
}

// Calls `f(code, valeurs)` for each of the 243 contents a window can have.
template <typename F> constexpr void pour_chaque_contenu(F &&f) {
  for (std::int32_t n = 0; n < 243; ++n) {
    std::array<std::int32_t, 5> valeurs{};
    for (std::int32_t i = 0, reste = n; i < 5; ++i, reste /= 3) {
      valeurs[static_cast<std::size_t>(i)] = reste % 3 - 1;
    }
    f(code_de(valeurs), valeurs);
  }
}

// The counts of a window, and what the scan needs to know at a glance.
struct alignas(8) Contenu { // eight bytes, so that indexing is a plain scaled load
  std::uint8_t croix = 0;
  std::uint8_t ronds = 0;
  std::uint8_t vides = 0;
  std::uint8_t classe = 0; // croix * 6 + ronds
  // Stones of at most one side: the line can still be completed.
  bool libre = false;
  // Five crosses, or four stones of one side and an empty cell: the windows
  // that end the game or cancel level 2's direct reply.
  bool decisif = false;
};

inline constexpr std::array<Contenu, NB_CODES> CONTENUS = [] {
  std::array<Contenu, NB_CODES> t{};
  pour_chaque_contenu([&t](Code code, const std::array<std::int32_t, 5> &valeurs) {
    Contenu &c = t[code];
    for (const std::int32_t v : valeurs) {
      c.croix += v == CROIX;
      c.ronds += v == ROND;
      c.vides += v == VIDE;
    }
    c.classe = static_cast<std::uint8_t>(c.croix * 6 + c.ronds);
    c.libre = c.croix == 0 || c.ronds == 0;
    c.decisif = c.croix == 5 || (c.libre && (c.croix == 4 || c.ronds == 4));
  });
  return t;
}();

// The current window, read once: its cells stay where prend_fenetre put
// them, its values are packed into `code`.
struct Vue {
  const std::array<Case, 5> &cases;
  Code code;
  const Contenu &contenu;
  // The cells beyond its ends.
  Case avant;
  Case apres;
};

inline Code code_fenetre(const Unit1 &u, const Fenetre &f) {
  const auto valeur = [&u, &f](std::size_t i) {
    return static_cast<Code>(u.plateau()[f.cases[i]]);
  };
  return (341 + valeur(0) + 4 * valeur(1) + 16 * valeur(2) + 64 * valeur(3) + 256 * valeur(4)) &
         (NB_CODES - 1);
}

inline Vue lit_fenetre(const Unit1 &u, const Fenetre &f) {
  const Code code = code_fenetre(u, f);
  return Vue{f.cases, code, CONTENUS[code], f.avant, f.apres};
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

// The rules both levels open with: an empty window gives 1 to each cell, a
// window with one empty cell gives it 1 whatever else it holds, and a window
// holding both sides gives nothing more. `un_camp` adds the level's own
// weights for a window with stones of at most one side.
template <typename Regles> TablePoids poids_des_fenetres(Regles &&un_camp) {
  return somme_des_regles([&un_camp](std::int32_t croix, std::int32_t ronds, std::int32_t vides) {
    if (vides == 5) {
      return 1;
    }
    const std::int32_t p = vides == 1 ? 1 : 0;
    if (croix >= 1 && ronds >= 1) {
      return p; // nobody can complete this line any more
    }
    return p + un_camp(croix, ronds, vides);
  });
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
  return c != 0 && u.plateau()[c] == VIDE;
}

} // namespace quintarel::evaluation
