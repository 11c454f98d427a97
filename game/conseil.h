#pragma once

#include "unit1.h"

namespace quintarel {

// The hint: the cell the strongest level would choose for the crosses. It is
// worked out on a game of its own, with the colours swapped, so that the
// evaluation plays for the player; the game asked about is not touched, nor
// its random draws, and equal cells are decided the same way every time.
class Conseil {
public:
  explicit Conseil(const Edition &edition);

  // The cell that completes the player's five, where there is one; else the
  // cell Force 3 would choose for the crosses, at the window's node budget;
  // 0 when the game is over or no cell is left.
  Case pour_les_croix(const Unit1 &jeu);

private:
  SourceFixe source_;
  Unit1 copie_;
};

} // namespace quintarel
