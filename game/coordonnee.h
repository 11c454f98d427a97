#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintarel {

using Case = std::int32_t; // a cell number, 1 .. nb_cases; 0 is no cell at all

// Where a cell stands on a square board: its number, counted row by row from
// the top left; its row, lettered from A at the top; its column, numbered
// from 1 at the left. "H8" is row H, column 8. Everything that turns a cell
// into its row, column or name, or back, goes through here.
struct Coordonnee {
  Case numero = 0;
  std::int32_t ligne = 0;   // 1 for A
  std::int32_t colonne = 0; // from 1

  // Cell k of a board of `taille` cells a side.
  static constexpr Coordonnee de(Case k, std::int32_t taille) {
    std::int32_t q = k / taille;
    std::int32_t c = k % taille;
    if (c == 0) {
      c = taille;
      q -= 1;
    }
    return {k, q + 1, c};
  }
  // The cell at that row and column, both from 1.
  static constexpr Coordonnee en(std::int32_t ligne, std::int32_t colonne, std::int32_t taille) {
    return {(ligne - 1) * taille + colonne, ligne, colonne};
  }
  // "H8" read for a board of `taille` cells a side: a capital letter, then
  // the column's number without a leading zero; nothing when that names no
  // cell of the board.
  static std::optional<Coordonnee> lue(std::string_view nom, std::int32_t taille);

  // The letter of a row, 'A' for row 1.
  static constexpr char lettre(std::int32_t ligne) { return static_cast<char>('A' + ligne - 1); }
  // "H8".
  std::string nom() const { return lettre(ligne) + std::to_string(colonne); }

  bool operator==(const Coordonnee &) const = default;
};

} // namespace quintarel
