#pragma once

#include "edition.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>

namespace quintarel {

// A per-cell array: room for `capacite` cells, indexed from 1, allocated once
// when the game is created and never resized, whatever board size is chosen.
// Entry 0 exists so that "no cell" can be looked at without harm.
template <typename T> class TableauCases {
public:
  explicit TableauCases(std::int32_t capacite)
      : capacite_(capacite), cases_(std::make_unique<T[]>(static_cast<std::size_t>(capacite) + 1)) {
  }

  T &operator[](std::int32_t k) {
    assert(k >= 0 && k <= capacite_);
    return cases_[static_cast<std::size_t>(k)];
  }
  const T &operator[](std::int32_t k) const {
    assert(k >= 0 && k <= capacite_);
    return cases_[static_cast<std::size_t>(k)];
  }
  std::int32_t capacite() const { return capacite_; }

private:
  std::int32_t capacite_;
  std::unique_ptr<T[]> cases_;
};

// One score per cell. Sized for the largest edition so that an evaluation
// never allocates; only cells 1 .. nb_cases are used.
using TableScores = std::array<std::int32_t, CASES_MAX_TOUTES_EDITIONS + 1>;

} // namespace quintarel
