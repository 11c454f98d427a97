#pragma once

// A second, deliberately plain evaluation of both levels, written from the
// window rules with row and column arithmetic only: no neighbour table, no
// prend_fenetre, no pattern tables. The tests compare the game's evaluation
// with it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quintarel::test {

// A square board as rows and columns counted from 0; cell (r, c) holds
// 1 (cross), -1 (circle) or 0 (empty).
struct Position {
  std::int32_t N = 0;
  std::vector<std::int32_t> cases; // N * N values, row by row

  explicit Position(std::int32_t n) : N(n), cases(static_cast<std::size_t>(n * n), 0) {}
  bool sur_plateau(std::int32_t r, std::int32_t c) const {
    return r >= 0 && r < N && c >= 0 && c < N;
  }
  std::int32_t &at(std::int32_t r, std::int32_t c) {
    return cases[static_cast<std::size_t>(r * N + c)];
  }
  std::int32_t at(std::int32_t r, std::int32_t c) const {
    return cases[static_cast<std::size_t>(r * N + c)];
  }
  // The game's cell number of (r, c).
  std::int32_t numero(std::int32_t r, std::int32_t c) const { return r * N + c + 1; }
};

struct Attendu {
  std::vector<std::int32_t> scores; // by cell number, entry 0 unused
  bool cinq = false;
  std::array<std::int32_t, 5> fenetre_cinq{};
  bool quatre = false;
  std::array<std::int32_t, 5> fenetre_quatre{};
  bool gain = false;
  // Level 2: the last open-four target of the circles in scan order, and
  // whether a four of either side with one empty cell cancels it.
  std::int32_t cible_ouverte = 0;
  bool annule = false;
  std::int32_t reponse_directe() const { return annule ? 0 : cible_ouverte; }
};

Attendu evalue_niveau1(const Position &p);
Attendu evalue_niveau2(const Position &p);

// The move choice over `scores` (cells 1 .. nb), the n = 2 draws taken in
// order from `tirages` (each 0 or 1, a 1 meaning the coin said 2).
struct Choix {
  std::int32_t coup = 0;
  std::size_t nb_tirages = 0;
};
Choix choix_reference(const std::vector<std::int32_t> &scores,
                      const std::vector<std::int32_t> &tirages);

} // namespace quintarel::test
