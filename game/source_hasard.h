#pragma once

#include <cstdint>
#include <random>

namespace quintarel {

// Every random draw of the game goes through one of these, so that a test can
// script the draws and count the reseeds.
class SourceHasard {
public:
  virtual ~SourceHasard() = default;
  // Reseeds from the time of day, to the millisecond.
  virtual void resemer_horloge() = 0;
  // A uniformly drawn integer from 0 to n - 1 (n >= 1).
  virtual std::int32_t tirer(std::int32_t n) = 0;
};

// SplitMix64: one word of state, so reseeding costs nothing, and a full
// 64-bit range, for which the standard distributions draw without dividing.
// The game reseeds at every move choice and may flip a coin for every cell;
// a Mersenne twister would rebuild 624 words of state at each reseed, and a
// generator of smaller range costs a division or two per draw.
class SplitMix64 {
public:
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT64_MAX; }

  explicit SplitMix64(result_type graine = 0) : etat_(graine) {}
  void seed(result_type graine) { etat_ = graine; }
  result_type operator()() {
    std::uint64_t z = (etat_ += 0x9e3779b97f4a7c15U);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31);
  }

private:
  std::uint64_t etat_;
};

// Never random: every draw is 0 and a reseed changes nothing, so a tie goes
// to the first of the cells of equal value, the same way every time. For
// what must not depend on chance: the hint, a record's trial replay, and
// runs of any length that keep nothing.
class SourceFixe final : public SourceHasard {
public:
  void resemer_horloge() override {}
  std::int32_t tirer(std::int32_t) override { return 0; }
};

class SourceHorloge final : public SourceHasard {
public:
  using Generateur = SplitMix64;

  void resemer_horloge() override;
  std::int32_t tirer(std::int32_t n) override;

private:
  Generateur generateur_{};
};

} // namespace quintarel
