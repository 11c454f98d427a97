#pragma once

// A game on a board of a given size, set up for a test: a scripted random
// source, the neighbour table built, and the scores of every full
// evaluation recorded.

#include "evaluation_reference.h"
#include "source_scriptee.h"
#include "unit1.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel::test {

struct Taille {
  const Edition *edition;
  std::int32_t n;
};

// Every size that either edition's clamp range lets through, odd ones included.
inline std::vector<Taille> toutes_les_tailles() {
  std::vector<Taille> tailles;
  for (const Edition *e : {&EDITION_14, &EDITION_22}) {
    for (std::int32_t n = e->taille_min(); n <= e->taille_max(); ++n) {
      tailles.push_back({e, n});
    }
  }
  return tailles;
}

// Built by appending: g++ 12 at -O3 sees a false overlap in "N" + string.
inline std::string nom_de_taille(std::int32_t n) {
  std::string nom = "N";
  nom += std::to_string(n);
  return nom;
}

inline std::string nom_taille(const ::testing::TestParamInfo<Taille> &info) {
  return nom_de_taille(info.param.n);
}

inline const Edition &edition_de(std::int32_t taille) {
  return taille <= EDITION_14.taille_max() ? EDITION_14 : EDITION_22;
}

struct Jeu {
  explicit Jeu(std::int32_t taille, SourceScriptee s = SourceScriptee::toujours(0))
      : source(std::move(s)), u(edition_de(taille), source) {
    u.fixe_taille(taille);
    u.limites_cadre();
    u.reinitialise_partie();
    u.releve_dans(&scores);
  }

  void pose(std::initializer_list<Case> cases, std::int32_t valeur) {
    for (const Case k : cases) {
      u.pose(k, valeur);
    }
  }
  void croix(std::initializer_list<Case> cases) { pose(cases, CROIX); }
  void ronds(std::initializer_list<Case> cases) { pose(cases, ROND); }

  // One text line per row: '.' empty, 'X' cross, 'O' circle.
  void dessine(const std::vector<std::string_view> &lignes) {
    Case k = 1;
    for (const std::string_view ligne : lignes) {
      for (const char c : ligne) {
        u.pose(k++, c == 'X' ? CROIX : c == 'O' ? ROND : VIDE);
      }
    }
  }

  Position position() const {
    Position p(u.taille());
    for (std::int32_t k = 1; k <= u.nb_cases(); ++k) {
      p.cases[static_cast<std::size_t>(k - 1)] = u.plateau()[k];
    }
    return p;
  }

  std::int32_t score(Case k) const { return scores[static_cast<std::size_t>(k)]; }

  // The cells that share the highest score of the last full evaluation.
  std::vector<Case> meilleures() const {
    std::vector<Case> cases;
    std::int32_t meilleur = 0;
    for (Case k = 1; k <= u.nb_cases(); ++k) {
      if (score(k) > meilleur) {
        meilleur = score(k);
        cases.clear();
      }
      if (score(k) == meilleur && meilleur > 0) {
        cases.push_back(k);
      }
    }
    return cases;
  }

  SourceScriptee source;
  Unit1 u;
  TableScores scores{};
};

} // namespace quintarel::test
