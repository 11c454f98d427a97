#pragma once

#include "edition.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// A game kept as a record, to go on with it later or to study it in another
// program: the board, the stones in the order they were played and who
// played them. Records come in two formats, SGF and the PSQ text of the
// tournament manager; both go through this one type.

// Black is whoever moved first, as both formats have it.
enum class Camp : std::uint8_t { noir, blanc };
constexpr Camp autre_camp(Camp camp) {
  return camp == Camp::noir ? Camp::blanc : Camp::noir;
}

// One stone, columns from the left and rows from the top, both from 1.
struct Pierre {
  std::int32_t colonne = 0;
  std::int32_t ligne = 0;
  Camp camp = Camp::noir;
  friend bool operator==(const Pierre &, const Pierre &) = default;
};

enum class Resultat : std::uint8_t { aucun, noir_gagne, blanc_gagne, nul };

struct Enregistrement {
  std::int32_t taille = 0; // cells a side; records of other shapes are refused
  std::vector<Pierre> coups;
  Resultat resultat = Resultat::aucun;
  std::string nom_noir;
  std::string nom_blanc;
  std::string date; // "YYYY-MM-DD", or empty
  friend bool operator==(const Enregistrement &, const Enregistrement &) = default;
};

// A name that another program wrote may be anything; this much is kept.
inline constexpr std::size_t NOM_MAX = 100;
// The computer is named so in the records this program writes, which is
// how it knows its own side when it opens one again.
inline constexpr std::string_view NOM_ORDI = "Quintarel Force ";
std::string nom_ordi(int force);

// What came of reading a record: the record, or why it cannot be played.
struct LecturePartie {
  std::optional<Enregistrement> partie;
  std::string refus; // French, for the player; empty when read
};

// No record this program writes or reads is larger; a bigger file is not
// read at all.
inline constexpr std::size_t TAILLE_FICHIER_MAX = 1024 * 1024;

// Reads SGF or PSQ, whichever the bytes are, and checks that the record can
// be played on this program's boards: a size of the edition, every stone on
// the board on an empty cell, the sides in turn, nothing after a five.
LecturePartie lire_enregistrement(std::string_view octets, const Edition &edition);

// The checks above, for a record however it was made: the refusal, or
// nothing when it can be played.
std::optional<std::string> refus_enregistrement(const Enregistrement &partie,
                                                const Edition &edition);

// "16 x 16, 18 x 18, 20 x 20 ou 22 x 22"
std::string tailles_du_programme(const Edition &edition);

// The five cells of a line of five or more the last stone made, in line
// order; nothing when it made none. Other stones never do: a record that
// goes on after a five is refused.
std::optional<std::array<Pierre, 5>> cinq_final(const Enregistrement &partie);

// Whose turn it is after the record's last stone.
Camp camp_au_trait(const Enregistrement &partie);

// The computer's side: in a record this program wrote, the side named after
// it; in any other, the side that did not move last, so that the player goes
// on with the side to move next.
Camp camp_ordi(const Enregistrement &partie);

enum class FormatPartie : std::uint8_t { sgf, psq };
// PSQ for a name ending in ".psq", in any case; SGF for any other.
FormatPartie format_pour(std::string_view nom_fichier);

// The record's text in the format chosen. `programme` and `version` name the
// program that wrote it.
std::string ecrire_enregistrement(const Enregistrement &partie, FormatPartie format,
                                  std::string_view programme, std::string_view version);

// A game of this program as a record. `valeurs` hold, for each stone played,
// its cell number and CROIX or ROND; black is the value of the first stone.
struct CoupJoue {
  std::int32_t k = 0;
  std::int32_t valeur = 0;
};
// The result is the side of a five the last stone made, else a draw when
// `sans_gain` (no line can be completed any more), else none.
Enregistrement enregistrement_de(std::int32_t taille, std::span<const CoupJoue> coups,
                                 bool sans_gain, std::string_view nom_joueur,
                                 std::string_view nom_de_l_ordi);
// The stones of a record as this program plays them: the computer's side
// becomes ROND, the other CROIX.
std::vector<CoupJoue> coups_de(const Enregistrement &partie);

} // namespace quintarel
