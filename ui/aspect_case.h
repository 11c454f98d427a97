#pragma once

#include <cstdint>

// What a cell of the board shows. The window keeps one per cell and writes
// it only where it paints that cell (`TForm1::montre_case`); the painter, the
// screen reader, the keyboard's cursor and the tests read it, never the
// picture on the screen.
enum class Aspect : std::uint8_t {
  vide,           // the empty cell
  rond,           // the computer's stone
  croix,          // the player's stone
  rond_gagnant,   // a stone of the computer's winning line
  croix_gagnante, // a stone of the player's winning line
  eclair,         // the computer's move on its way
  // The computer's winning stone, drawn only, as a stone of its winning
  // line: the game ended on its four and its cell stays empty on the board.
  rond_dessine,
};

// The number of the cell template an aspect is painted from: the aspects
// above are numbered as the templates are, and a stone drawn only borrows the
// winning circle's.
constexpr int numero_modele(Aspect aspect) {
  return aspect == Aspect::rond_dessine ? 3 : static_cast<int>(aspect);
}
