#pragma once

#include <cstdint>

// What a cell of the board shows. The window keeps one per cell and writes
// it only where it paints that cell (`TForm1::montre_case`); the painter, the
// screen reader, the keyboard's cursor and the tests read it, never the
// picture on the screen.
enum class Aspect : std::uint8_t {
  vide,           // the empty cell, Image_0
  rond,           // the computer's stone, Image1
  croix,          // the player's stone, Image2
  rond_gagnant,   // a stone of the computer's winning line, Image3
  croix_gagnante, // a stone of the player's winning line, Image4
  eclair,         // the computer's move on its way, Image5
  // The computer's winning stone, drawn only (Image3): the game ended on its
  // four and its cell stays empty on the board.
  rond_dessine,
};

// The template an aspect is painted from: 0 for Image_0, 1 .. 5 for Image1 ..
// Image5.
constexpr int numero_modele(Aspect aspect) {
  return aspect == Aspect::rond_dessine ? 3 : static_cast<int>(aspect);
}
