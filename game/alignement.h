#pragma once

#include "coordonnee.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quintarel {

// Five in a row, found the one way: the stone on cell k and those of the same
// value next to it, along the row, the column, the diagonal down and the
// diagonal up, in that order. The first axis holding five or more gives the
// first five cells of its line, from the end nearer the top left (the left
// end for the diagonal up). `plateau[c]` is the value on cell c of a board
// of `taille` cells a side, 0 for an empty cell; an empty k has no line.
template <class Plateau>
std::optional<std::array<Case, 5>> cinq_par(const Plateau &plateau, std::int32_t taille, Case k) {
  static constexpr std::array<std::array<std::int32_t, 2>, 4> AXES{
      {{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
  const Coordonnee p = Coordonnee::de(k, taille);
  const auto valeur = plateau[k];
  if (valeur == 0) {
    return std::nullopt;
  }
  const auto tient = [&](std::int32_t colonne, std::int32_t ligne) {
    return colonne >= 1 && colonne <= taille && ligne >= 1 && ligne <= taille &&
           plateau[Coordonnee::en(ligne, colonne, taille).numero] == valeur;
  };
  for (const auto &[dc, dl] : AXES) {
    std::int32_t debut = 0;
    while (tient(p.colonne - (debut + 1) * dc, p.ligne - (debut + 1) * dl)) {
      ++debut;
    }
    std::int32_t fin = 0;
    while (tient(p.colonne + (fin + 1) * dc, p.ligne + (fin + 1) * dl)) {
      ++fin;
    }
    if (debut + fin + 1 >= 5) {
      std::array<Case, 5> ligne{};
      for (std::int32_t i = 0; i < 5; ++i) {
        ligne[static_cast<std::size_t>(i)] =
            Coordonnee::en(p.ligne + (i - debut) * dl, p.colonne + (i - debut) * dc, taille).numero;
      }
      return ligne;
    }
  }
  return std::nullopt;
}

} // namespace quintarel
