// Plays many games between the computer's levels and a random player, at
// every board size of both programs, and prints how each level fares.
//
//   build/partie_auto [games per row, default 200] [seed, default 1]
//                     [--force3] [--taille N] [--centre]
//
// --force3 plays Force 3 against Force 2, each side in turn, and against the
// random player, instead of the two older levels; --taille keeps one size;
// --centre has the crosses open on one of the computer's opening cells, at
// the centre, as a match manager's BEGIN does, instead of where their level
// puts its first stone.

#include "edition.h"
#include "sources_hasard.h"
#include "unit1.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

namespace {

using namespace quintarel;

enum class Joueur { Hasard, Force1, Force2, Force3 };

const char *nom(Joueur j) {
  switch (j) {
  case Joueur::Hasard:
    return "hasard";
  case Joueur::Force1:
    return "Force 1";
  case Joueur::Force2:
    return "Force 2";
  case Joueur::Force3:
    return "Force 3";
  }
  return "?";
}

enum class Fin { Croix, Ronds, SansGain, Plein };

struct Bilan {
  int croix = 0, ronds = 0, sans_gain = 0, plein = 0;
  long coups = 0;
};

Niveau niveau_de(Joueur j) {
  switch (j) {
  case Joueur::Force2:
    return Niveau::Force2;
  case Joueur::Force3:
    return Niveau::Force3;
  default:
    return Niveau::Force1;
  }
}

// The evaluation always answers for the circles; to let a level play the
// crosses, swap the stones, ask it, and swap them back.
void inverse(Unit1 &u) {
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    u.pose(k, -u.plateau()[k]);
  }
}

Case coup_au_hasard(Unit1 &u, SourceHasard &source) {
  std::vector<Case> libres;
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    if (u.plateau()[k] == VIDE) {
      libres.push_back(k);
    }
  }
  if (libres.empty()) {
    return 0;
  }
  return libres[static_cast<std::size_t>(source.tirer(static_cast<std::int32_t>(libres.size())))];
}

Case coup_des_croix(Unit1 &u, Joueur croix, SourceHasard &source) {
  if (croix == Joueur::Hasard) {
    return coup_au_hasard(u, source);
  }
  inverse(u);
  u.evalue(niveau_de(croix));
  inverse(u);
  if (u.quatre_ordi()) {
    // The program ends the game on the computer's four; a level playing the
    // crosses completes its four instead, whatever the scores say.
    if (const Case c = u.case_du_quatre(); c != 0) {
      return c;
    }
  }
  return u.coup_ordi();
}

// One game: the crosses move first, the circles answer through the game's
// own turn, exactly as a click in the program plays it.
// The computer's opening cells: the 2 x 2 block at the centre of an even
// board, drawn as the game draws them.
Case ouverture_au_centre(const Unit1 &u, SourceHasard &source) {
  const Case base = u.taille() % 2 != 0 ? u.nb_cases() / 2 : u.nb_cases() / 2 - u.taille() / 2;
  const std::array<Case, 4> cases{base, base + 1, base + u.taille(), base + u.taille() + 1};
  return cases[static_cast<std::size_t>(source.tirer(4))];
}

bool au_centre = false;

Fin partie(Unit1 &u, Joueur croix, Joueur ronds, SourceHasard &source, long &coups) {
  u.reinitialise_partie();
  for (bool premier = true;; premier = false) {
    const Case k = premier && au_centre && croix != Joueur::Hasard
                       ? ouverture_au_centre(u, source)
                       : coup_des_croix(u, croix, source);
    const CoupJoueur coup = u.joue_croix(k, niveau_de(ronds));
    if (coup.refuse()) {
      return Fin::Plein;
    }
    ++coups;
    const Suite suite = u.termine_tour(coup);
    switch (coup.issue) {
    case Issue::cinq_joueur:
      return Fin::Croix;
    case Issue::quatre_ordi:
      return Fin::Ronds;
    case Issue::plus_de_case:
      return Fin::Plein;
    default:
      ++coups;
      break;
    }
    if (suite == Suite::sans_gain) {
      return Fin::SansGain;
    }
  }
}

Bilan serie(const Edition &edition, std::int32_t taille, Joueur croix, Joueur ronds, int parties,
            std::uint32_t graine) {
  // Seeded from the command line and never from the clock, so that a seed
  // replays the same games.
  test::SourceGraine<std::mt19937> source(graine);
  Unit1 u(edition, source);
  u.fixe_taille(taille);
  u.limites_cadre();
  Bilan b;
  for (int i = 0; i < parties; ++i) {
    switch (partie(u, croix, ronds, source, b.coups)) {
    case Fin::Croix:
      ++b.croix;
      break;
    case Fin::Ronds:
      ++b.ronds;
      break;
    case Fin::SansGain:
      ++b.sans_gain;
      break;
    case Fin::Plein:
      ++b.plein;
      break;
    }
  }
  return b;
}

} // namespace

int main(int argc, char **argv) {
  int parties = 200;
  std::uint32_t graine = 1;
  bool force3 = false;
  std::int32_t seule_taille = 0;
  int rang = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--force3") {
      force3 = true;
    } else if (a == "--centre") {
      au_centre = true;
    } else if (a == "--taille" && i + 1 < argc) {
      seule_taille = std::atoi(argv[++i]);
    } else if (rang++ == 0) {
      parties = std::max(1, std::atoi(argv[i]));
    } else {
      graine = static_cast<std::uint32_t>(std::atoi(argv[i]));
    }
  }
  struct Rencontre {
    Joueur croix, ronds;
  };
  const std::vector<Rencontre> rencontres =
      force3 ? std::vector<Rencontre>{{Joueur::Hasard, Joueur::Force3},
                                      {Joueur::Force2, Joueur::Force3},
                                      {Joueur::Force3, Joueur::Force2}}
             : std::vector<Rencontre>{{Joueur::Hasard, Joueur::Force1},
                                      {Joueur::Hasard, Joueur::Force2},
                                      {Joueur::Force1, Joueur::Force2},
                                      {Joueur::Force2, Joueur::Force1}};
  std::printf("| taille | croix | ronds | parties | croix gagnent | ronds gagnent | sans gain "
              "possible | plateau plein | coups par partie |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (const Edition *edition : {&EDITION_14, &EDITION_22}) {
    for (const std::int32_t taille : edition->TAILLES) {
      if (seule_taille != 0 && taille != seule_taille) {
        continue;
      }
      for (const Rencontre &r : rencontres) {
        const Bilan b = serie(*edition, taille, r.croix, r.ronds, parties, graine);
        std::printf("| %d | %s | %s | %d | %d | %d | %d | %d | %.1f |\n", taille, nom(r.croix),
                    nom(r.ronds), parties, b.croix, b.ronds, b.sans_gain, b.plein,
                    static_cast<double>(b.coups) / parties);
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
