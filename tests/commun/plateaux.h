#pragma once

// Boards that tests of the game and of the window both set up.

#include "unit1.h"

#include <cstdint>

namespace quintarel::test {

// A full board of side n on which every line of five holds both stones:
// stripes two cells wide, shifted two cells from one row to the next.
// `pose(k, pierre)` lays each stone, so that a window can show it too.
template <class Pose> void remplit_sans_gain(std::int32_t n, Pose &&pose) {
  for (std::int32_t r = 0; r < n; ++r) {
    for (std::int32_t c = 0; c < n; ++c) {
      pose(r * n + c + 1, (c + 2 * r) % 4 < 2 ? CROIX : ROND);
    }
  }
}

} // namespace quintarel::test
