// Fuzz target for the engine's command reader: the input is what a manager
// could write on the engine's standard input, cut into reads of varying
// sizes. Whatever it holds, after each line:
// - the answer is at most two lines, each ending with LF and each one of
//   OK, ERROR ..., UNKNOWN ..., MESSAGE ..., the ABOUT line, or a move;
// - a move is on the board, on a cell that was empty, which now holds the
//   engine's stone, and it adds that one stone;
// - the board holds only the three cell values, within the board's size;
// - END stops the reading: no line after it is looked at.

#include "exiger.h"
#include "lignes.h"
#include "protocole.h"

#include <cstdint>
#include <string_view>

namespace quintarel {
namespace {

// Draws that depend on nothing but their order, so that a failing input
// fails again.
class SourceCompteur final : public SourceHasard {
public:
  void resemer_horloge() override { n_ = 0; }
  std::int32_t tirer(std::int32_t n) override { return static_cast<std::int32_t>(n_++ % n); }

private:
  std::uint32_t n_ = 0;
};

using Plateau = std::array<std::int32_t, CASES_MAX_TOUTES_EDITIONS + 1>;

Plateau copie(const Unit1 &u) {
  Plateau p{};
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    p[static_cast<std::size_t>(k)] = u.plateau()[k];
  }
  return p;
}

// "x,y" on the board: the cell, else 0.
Case coup_lu(std::string_view l, std::int32_t n) {
  std::int32_t v[2] = {-1, -1};
  std::size_t i = 0;
  for (const char c : l) {
    if (c == ',' && i == 0) {
      i = 1;
    } else if (c >= '0' && c <= '9' && v[i] < 1000) {
      v[i] = (v[i] < 0 ? 0 : v[i] * 10) + (c - '0');
    } else {
      return 0;
    }
  }
  if (i != 1 || v[0] < 0 || v[1] < 0 || v[0] >= n || v[1] >= n) {
    return 0;
  }
  return v[1] * n + v[0] + 1;
}

bool commence_par(std::string_view l, std::string_view debut) {
  return l.substr(0, debut.size()) == debut;
}

// `avant` is the board before the line; `remplace` when the line ended a
// BOARD, whose position replaced it.
void verifier(const Unit1 &u, const Plateau &avant, std::int32_t taille_avant, bool remplace,
              std::string_view reponse) {
  EXIGER(u.taille() == 0 || (u.taille() >= pbrain::TAILLE_MIN && u.taille() <= pbrain::TAILLE_MAX));
  EXIGER(reponse.empty() || reponse.back() == '\n');
  std::size_t lignes = 0;
  Case joue = 0;
  while (!reponse.empty()) {
    const auto saut = reponse.find('\n');
    const std::string_view l = reponse.substr(0, saut);
    reponse.remove_prefix(saut + 1);
    ++lignes;
    if (l == "OK" || commence_par(l, "ERROR ") || commence_par(l, "UNKNOWN ") ||
        commence_par(l, "MESSAGE ") || commence_par(l, "name=\"Quintarel\"")) {
      continue;
    }
    joue = coup_lu(l, u.taille());
    EXIGER(joue != 0);
  }
  EXIGER(lignes <= 2);
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    EXIGER(u.plateau()[k] == VIDE || u.plateau()[k] == CROIX || u.plateau()[k] == ROND);
  }
  if (joue != 0) {
    EXIGER(u.taille() == taille_avant);
    EXIGER(u.plateau()[joue] == ROND);
    EXIGER(remplace || avant[static_cast<std::size_t>(joue)] == VIDE);
  }
}

} // namespace
} // namespace quintarel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
  using namespace quintarel;
  std::string_view octets = octets_fuzz(donnees, taille);
  SourceCompteur source;
  pbrain::Protocole protocole(Niveau::Force2, source, "0");
  pbrain::DecoupeLignes lignes;
  pbrain::Reponse reponse;
  bool fini = false;
  const auto une_ligne = [&](std::string_view ligne, bool coupee) {
    EXIGER(!fini);
    const Plateau avant = copie(protocole.jeu());
    const std::int32_t taille_avant = protocole.jeu().taille();
    const bool dans_board = protocole.dans_board();
    const bool encore = protocole.traite(ligne, coupee, reponse);
    EXIGER(ligne.size() <= pbrain::DecoupeLignes::LONGUEUR_MAX);
    verifier(protocole.jeu(), avant, taille_avant, dans_board, reponse.texte());
    fini = !encore;
    return encore;
  };
  // The reads' sizes come from the input too, so that lines are cut across
  // reads in every way.
  std::size_t pas = octets.empty() ? 1 : static_cast<std::uint8_t>(octets.front()) % 64 + 1;
  while (!octets.empty() && !fini) {
    const std::size_t n = std::min(pas, octets.size());
    if (!lignes.pousse(octets.substr(0, n), une_ligne)) {
      break;
    }
    octets.remove_prefix(n);
    pas = pas % 61 + 3;
  }
  if (!fini) {
    lignes.termine(une_ligne);
  }
  return 0;
}
