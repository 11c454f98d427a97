#include "evaluation_reference.h"

#include <functional>

namespace quintarel::test {

namespace {

constexpr std::int32_t OCCUPEE = -32768;

// One line of five as the scan meets it: centre (r, c), step (dr, dc), and the
// cells one step beyond each end.
struct Ligne {
  std::array<std::int32_t, 5> r{}, c{};
  std::array<std::int32_t, 5> valeur{};
  std::array<std::int32_t, 5> numero{};
  bool avant_libre = false; // the cell before position 0 is on the board and empty
  bool apres_libre = false; // the same after position 4
  std::int32_t croix = 0, ronds = 0, vides = 0;
};

// Axes in scan order: down a column, along a row, down-right, down-left.
constexpr std::array<std::array<std::int32_t, 2>, 4> AXES{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

bool libre(const Position &p, std::int32_t r, std::int32_t c) {
  return p.sur_plateau(r, c) && p.at(r, c) == 0;
}

// Calls `regle` with every line of five, centres in reading order and the
// four axes in turn for each centre; stops when it returns false.
void parcourt(const Position &p, const std::function<bool(const Ligne &)> &regle) {
  for (std::int32_t r0 = 0; r0 < p.N; ++r0) {
    for (std::int32_t c0 = 0; c0 < p.N; ++c0) {
      for (const auto &[dr, dc] : AXES) {
        Ligne l;
        bool dedans = true;
        for (std::int32_t i = 0; i < 5; ++i) {
          const std::int32_t r = r0 + (i - 2) * dr;
          const std::int32_t c = c0 + (i - 2) * dc;
          dedans = dedans && p.sur_plateau(r, c);
          if (!dedans) {
            break;
          }
          const auto j = static_cast<std::size_t>(i);
          l.r[j] = r;
          l.c[j] = c;
          l.valeur[j] = p.at(r, c);
          l.numero[j] = p.numero(r, c);
          l.croix += l.valeur[j] == 1;
          l.ronds += l.valeur[j] == -1;
          l.vides += l.valeur[j] == 0;
        }
        if (!dedans) {
          continue;
        }
        l.avant_libre = libre(p, r0 - 3 * dr, c0 - 3 * dc);
        l.apres_libre = libre(p, r0 + 3 * dr, c0 + 3 * dc);
        if (!regle(l)) {
          return;
        }
      }
    }
  }
}

Attendu depart(const Position &p) {
  Attendu a;
  a.scores.assign(p.cases.size() + 1, 0);
  for (std::size_t i = 0; i < p.cases.size(); ++i) {
    a.scores[i + 1] = p.cases[i] != 0 ? OCCUPEE : 0;
  }
  return a;
}

void ajoute_aux_vides(Attendu &a, const Ligne &l, std::int32_t poids) {
  for (std::size_t i = 0; i < 5; ++i) {
    if (l.valeur[i] == 0) {
      a.scores[static_cast<std::size_t>(l.numero[i])] += poids;
    }
  }
}

// Position p of a line is free for the patterns: inside the line it must be
// empty, one step beyond either end it must be on the board and empty.
bool position_libre(const Ligne &l, std::int32_t pos) {
  if (pos == -1) {
    return l.avant_libre;
  }
  if (pos == 5) {
    return l.apres_libre;
  }
  return l.valeur[static_cast<std::size_t>(pos)] == 0;
}

// Two stones, three empty cells: every empty cell that would make three
// stones in a row with a free cell at both ends of the three.
std::vector<std::int32_t> cibles_trois(const Ligne &l, std::int32_t pierre) {
  std::vector<std::int32_t> cibles;
  for (std::int32_t t = 0; t < 5; ++t) {
    if (l.valeur[static_cast<std::size_t>(t)] != 0) {
      continue;
    }
    for (std::int32_t debut = t - 2; debut <= t; ++debut) {
      if (debut < 0 || debut + 2 > 4) {
        continue;
      }
      bool trois = true;
      for (std::int32_t i = debut; i <= debut + 2; ++i) {
        trois = trois && (i == t || l.valeur[static_cast<std::size_t>(i)] == pierre);
      }
      if (trois && position_libre(l, debut - 1) && position_libre(l, debut + 3)) {
        cibles.push_back(l.numero[static_cast<std::size_t>(t)]);
      }
    }
  }
  return cibles;
}

// Three stones, two empty cells: the empty cell that makes four in a row
// with a free cell at both ends, first for the four on positions 1 to 4,
// then for the four on positions 0 to 3.
std::vector<std::int32_t> cibles_quatre(const Ligne &l) {
  std::vector<std::int32_t> cibles;
  auto autre_vide = [&](std::size_t libre) {
    for (std::size_t i = 0; i < 5; ++i) {
      if (i != libre && l.valeur[i] == 0) {
        return l.numero[i];
      }
    }
    return 0;
  };
  if (l.valeur[0] == 0 && l.apres_libre) {
    cibles.push_back(autre_vide(0));
  }
  if (l.valeur[4] == 0 && l.avant_libre) {
    cibles.push_back(autre_vide(4));
  }
  return cibles;
}

std::array<std::int32_t, 5> cellules(const Ligne &l) {
  return l.numero;
}

} // namespace

Attendu evalue_niveau1(const Position &p) {
  const std::int32_t N = p.N;
  Attendu a = depart(p);
  parcourt(p, [&](const Ligne &l) {
    if (l.croix == 5) {
      a.cinq = true;
      a.fenetre_cinq = cellules(l);
      return false;
    }
    const bool melee = l.croix > 0 && l.ronds > 0;
    a.gain = a.gain || !melee;
    if (melee) {
      ajoute_aux_vides(a, l, l.vides == 1 ? 1 : 0);
      return true;
    }
    // One side only (or nobody): what each empty cell gains, by stone count.
    const std::array<std::int32_t, 5> par_ronds{1, N, 2 * N, 33 * N, 44 * N + 1};
    const std::array<std::int32_t, 5> par_croix{1, N / 2, 2 * (N / 2), 30 * N, 140 * N + 1};
    if (l.ronds > 0 && l.ronds < 5) {
      ajoute_aux_vides(a, l, par_ronds[static_cast<std::size_t>(l.ronds)]);
    } else if (l.ronds == 0) {
      ajoute_aux_vides(a, l, par_croix[static_cast<std::size_t>(l.croix)]);
    }
    if (l.ronds == 4) {
      a.quatre = true;
      a.fenetre_quatre = cellules(l);
    }
    return true;
  });
  return a;
}

Attendu evalue_niveau2(const Position &p) {
  const std::int32_t N = p.N;
  Attendu a = depart(p);
  parcourt(p, [&](const Ligne &l) {
    if (l.croix == 5) {
      a.cinq = true;
      a.fenetre_cinq = cellules(l);
      return false;
    }
    const bool melee = l.croix > 0 && l.ronds > 0;
    a.gain = a.gain || !melee;
    if ((l.croix == 4 || l.ronds == 4) && l.vides == 1) {
      a.annule = true;
    }
    if (melee) {
      ajoute_aux_vides(a, l, l.vides == 1 ? 1 : 0);
      return true;
    }
    const std::array<std::int32_t, 5> par_ronds{1, 6 * N, 12 * N, 33 * N, 24 * N + 1};
    const std::array<std::int32_t, 5> par_croix{1, 5 * N, 10 * N, 15 * N, 320 * N + 1};
    if (l.ronds > 0 && l.ronds < 5) {
      ajoute_aux_vides(a, l, par_ronds[static_cast<std::size_t>(l.ronds)]);
    } else if (l.ronds == 0) {
      ajoute_aux_vides(a, l, par_croix[static_cast<std::size_t>(l.croix)]);
    }
    if (l.ronds == 4) {
      a.quatre = true;
      a.fenetre_quatre = cellules(l);
    }
    const auto bonus = [&](const std::vector<std::int32_t> &cibles, std::int32_t poids) {
      for (const std::int32_t k : cibles) {
        a.scores[static_cast<std::size_t>(k)] += poids;
      }
    };
    if (l.ronds == 2) {
      bonus(cibles_trois(l, -1), N / 2);
    }
    if (l.croix == 2) {
      bonus(cibles_trois(l, 1), N / 4);
    }
    if (l.ronds == 3) {
      for (const std::int32_t k : cibles_quatre(l)) {
        a.cible_ouverte = k;
      }
    }
    if (l.croix == 3) {
      bonus(cibles_quatre(l), 100 * N);
    }
    return true;
  });
  return a;
}

Choix choix_reference(const std::vector<std::int32_t> &scores,
                      const std::vector<std::int32_t> &tirages) {
  Choix choix;
  auto pile = [&] { return tirages.at(choix.nb_tirages++) == 1; };
  bool positif = false;
  for (std::size_t k = 1; k < scores.size(); ++k) {
    positif = positif || scores[k] > 0;
  }
  std::int32_t meilleur = 0;
  for (std::size_t k = 1; k < scores.size(); ++k) {
    const auto numero = static_cast<std::int32_t>(k);
    if (!positif) {
      // Nothing to gain anywhere: still one of the empty cells, the first
      // one met unless a later coin flip replaces it.
      if (scores[k] == 0 && (choix.coup == 0 || pile())) {
        choix.coup = numero;
      }
    } else if (scores[k] > meilleur) {
      meilleur = scores[k];
      choix.coup = numero;
    } else if (scores[k] == meilleur && pile()) {
      choix.coup = numero;
    }
  }
  return choix;
}

} // namespace quintarel::test
