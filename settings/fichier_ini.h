#pragma once

#include "fichier_disque.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// An INI text kept as its lines, so that writing one key leaves every other
// byte of the file as it was: other sections, keys, comments, blank lines,
// their order and the line endings.
//
// Reading follows the usual INI rules:
// - "[name]" starts a section; a line starting with '[' but without ']' is
//   not a header and is ignored;
// - "key=value" splits at the first '='; spaces and tabs around the key and
//   the value are dropped; quotes and backslashes are ordinary characters, so
//   a key such as "NormPos(1024x768)" is read and written literally;
// - lines starting with ';' or '#' are comments; any other line is ignored;
// - section names and keys compare without regard to ASCII case;
// - lines before the first header belong to no section and are never found;
// - when a key appears twice, in one section or in two sections of the same
//   name, the first one counts, for reading and for writing alike.
//
// Any bytes parse, NUL bytes and invalid UTF-8 included. No function throws;
// only texte() may run out of memory like any std::string.
class FichierIni {
public:
  // A settings file holds a few hundred bytes; anything larger than this is
  // not a settings file and is neither read nor written.
  static constexpr std::size_t TAILLE_MAX = 1024 * 1024;

  // What came of reading the file: as lire_fichier_borne says, and
  // `illisible` too when the text could not be kept.
  using Chargement = LectureFichier;

  // Replaces the contents with `texte`. A text larger than TAILLE_MAX leaves
  // the store empty and gives false.
  bool analyser(std::string_view texte) noexcept;

  // Replaces the contents with the file's; on anything but `lu` the store is
  // left empty, as for a first start.
  Chargement charger(const std::filesystem::path &chemin) noexcept;

  // Writes the whole text to a temporary file beside `chemin`, then renames
  // it over `chemin`: the old file stays whole if the save fails half-way.
  // False when the file cannot be written, and when the text is larger than
  // TAILLE_MAX, as charger would not read it back. ecrire_fichier_atomique
  // (fichier_disque.h) says how links, protected files and a folder that
  // takes no new file are met.
  bool enregistrer(const std::filesystem::path &chemin,
                   EcritureSurPlace sur_place = EcritureSurPlace::refusee) const noexcept;

  // The text as it would be saved: the bytes read, with the changes made.
  // Lines added use the line ending of the text's first line break; a text
  // without one (a new file) gets "\n".
  std::string texte() const;

  // The value of a key, or nothing when the section or the key is missing.
  // A key present with nothing after its '=' gives "".
  std::optional<std::string> lire(std::string_view section, std::string_view cle) const noexcept;
  std::string lire_texte(std::string_view section, std::string_view cle,
                         std::string_view defaut) const noexcept;

  // A missing key, or a value that is not a whole decimal 32-bit integer,
  // gives `defaut`.
  std::int32_t lire_entier(std::string_view section, std::string_view cle,
                           std::int32_t defaut) const noexcept;
  // A missing key gives `defaut`; a value that is not a whole decimal 32-bit
  // integer (empty, "abc", "12abc", "1e3", an overflowing number) gives 0.
  std::int32_t lire_entier_ou_zero(std::string_view section, std::string_view cle,
                                   std::int32_t defaut) const noexcept;

  // Replaces the value of the key's first line in the section, or adds a
  // "key=value" line after the section's last key line, or adds the section
  // at the end of the text. Refused (false, nothing changed) when the text
  // could not be read back as written: a section name with ']', a key with
  // '=' or starting with '[', ';' or '#', a line break anywhere, an empty
  // section name or key, spaces around any of them.
  bool ecrire(std::string_view section, std::string_view cle, std::string_view valeur) noexcept;
  bool ecrire_entier(std::string_view section, std::string_view cle, std::int32_t valeur) noexcept;

private:
  enum class FinDeLigne : std::uint8_t { aucune, lf, crlf };
  struct Ligne {
    std::string texte; // without its line ending
    FinDeLigne fin;
  };

  // Index of the key's line, or of the first header of the section when the
  // key is missing from it; nothing when the section is missing.
  struct Position {
    std::optional<std::size_t> ligne_cle;
    std::optional<std::size_t> entete;
  };
  Position trouver(std::string_view section, std::string_view cle) const noexcept;
  std::optional<std::string_view> valeur(std::string_view section,
                                         std::string_view cle) const noexcept;
  std::string_view texte_de(std::size_t ligne) const noexcept;
  std::size_t apres_derniere_cle(std::size_t entete) const noexcept;
  void remplacer_valeur(std::size_t ligne, std::string_view valeur);
  void ajouter_cle(std::size_t entete, std::string_view cle, std::string_view valeur);
  void ajouter_section(std::string_view section, std::string_view cle, std::string_view valeur);
  void inserer(std::size_t position, std::vector<std::string> textes);

  std::vector<Ligne> lignes_;
  FinDeLigne fin_nouvelles_ = FinDeLigne::lf;
};

// The text without the spaces, tabs and other blanks around it, as keys,
// values and section names are read.
std::string_view rogner(std::string_view texte) noexcept;

// The whole text as a decimal 32-bit integer with an optional sign: "-12",
// "+7", "0". Nothing for anything else, including overflow and spaces.
std::optional<std::int32_t> entier_decimal(std::string_view texte) noexcept;

} // namespace quintarel
