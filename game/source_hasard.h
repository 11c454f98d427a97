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

class SourceHorloge final : public SourceHasard {
public:
  void resemer_horloge() override;
  std::int32_t tirer(std::int32_t n) override;

private:
  std::mt19937 generateur_{};
};

} // namespace quintarel
