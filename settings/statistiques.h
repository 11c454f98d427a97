#pragma once

#include "fichier_ini.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace quintarel {

// The tally of the player's games, level by level, kept in the settings
// file in a section of its own: the window's section is never touched, and
// a file from before the tally simply has none.

inline constexpr std::string_view SECTION_STATISTIQUES = "Statistiques";

struct CompteNiveau {
  std::int32_t gagnees = 0;
  std::int32_t perdues = 0;
  std::int32_t sans_gain = 0; // ended with no line left to complete
  friend bool operator==(const CompteNiveau &, const CompteNiveau &) = default;
};

enum class FinPartie : std::uint8_t { gagnee, perdue, sans_gain };

// The levels counted: "Force 1", "Force 2" and "Force 3".
inline constexpr std::size_t NOMBRE_NIVEAUX = 3;

struct Statistiques {
  // Level 1 ("Force 1") first; level n at n - 1.
  std::array<CompteNiveau, NOMBRE_NIVEAUX> niveaux{};
  friend bool operator==(const Statistiques &, const Statistiques &) = default;

  // One more game at `force` (1 to 3; below counts as 1, above as 3); a
  // count stops at its largest value.
  void compte(int force, FinPartie fin);
};

// The counts of the section. A section whose keys are not all whole counts
// (a negative, a word, an overflow) is damaged: it counts from zero, and
// the rest of the file is read as usual. Missing keys count zero.
Statistiques lire_statistiques(const FichierIni &ini);
// Writes every count of the section; the other sections stay as they are.
bool ecrire_statistiques(FichierIni &ini, const Statistiques &statistiques);

// The settings file read again, the section changed, and the file written
// back in one step, so that another window's settings or tally written
// meanwhile is kept. A file that cannot be read as settings is left alone:
// false, and nothing written.
bool compter_partie(const std::filesystem::path &fichier, int force, FinPartie fin);
bool remettre_a_zero(const std::filesystem::path &fichier);
// Zero counts when the file is missing or cannot be read.
Statistiques statistiques_du_fichier(const std::filesystem::path &fichier);

} // namespace quintarel
