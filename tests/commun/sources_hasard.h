#pragma once

// The random sources that tests, benchmarks and autojeu/partie_auto give the
// game in place of the clock-seeded one, each named after what it does.

#include "source_hasard.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace quintarel::test {

// Draws written in advance: each draw takes the next of `tirages`; once they
// are spent, `ensuite` for ever, or, when it is not set, a fault. A scripted
// value outside 0 .. n - 1 is a fault too: the game never sees it. Records
// what the game asked: every bound it drew with and every reseed.
class SourceScriptee final : public SourceHasard {
public:
  // How a fault is told; each test program sets its framework's failure. By
  // default the program stops, so that no fault passes unseen.
  static inline void (*signale_faute)(const std::string &message) = nullptr;

  explicit SourceScriptee(std::vector<std::int32_t> script = {})
      : tirages(script.begin(), script.end()) {}

  // Draws `valeur` for ever.
  static SourceScriptee toujours(std::int32_t valeur) {
    SourceScriptee source;
    source.ensuite = valeur;
    return source;
  }

  void resemer_horloge() override {
    ++resemences;
    journal += 'R';
  }

  std::int32_t tirer(std::int32_t n) override {
    bornes.push_back(n);
    journal += 'D';
    std::int32_t valeur = 0;
    if (!tirages.empty()) {
      valeur = tirages.front();
      tirages.pop_front();
    } else if (ensuite) {
      valeur = *ensuite;
    } else {
      faute("draw " + std::to_string(bornes.size()) + " is beyond the script");
      return 0;
    }
    if (valeur < 0 || valeur >= n) {
      faute("scripted draw " + std::to_string(valeur) + " for n = " + std::to_string(n));
      return 0;
    }
    return valeur;
  }

  std::size_t nb_tirages() const { return bornes.size(); }

  std::deque<std::int32_t> tirages;    // the draws still to come
  std::optional<std::int32_t> ensuite; // drawn once they are spent
  int resemences = 0;
  std::vector<std::int32_t> bornes; // n of each draw, in order
  std::string journal;              // 'R' for a reseed, 'D' for a draw, in order

private:
  static void faute(const std::string &message) {
    if (signale_faute != nullptr) {
      signale_faute(message);
      return;
    }
    std::fprintf(stderr, "SourceScriptee: %s\n", message.c_str());
    std::abort();
  }
};

// Draws from a generator seeded once and never reseeded, so that a seed
// replays the same run whatever the clock says.
template <class Generateur = SplitMix64> class SourceGraine final : public SourceHasard {
public:
  explicit SourceGraine(typename Generateur::result_type graine) : generateur_(graine) {}
  void resemer_horloge() override {}
  std::int32_t tirer(std::int32_t n) override {
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generateur_);
  }
  Generateur &generateur() { return generateur_; }

private:
  Generateur generateur_;
};

// The program's own generator and draws, but every reseed restarts the same
// sequence, so that each move choice breaks its ties the same way. Counts
// the reseeds and the draws.
class SourceRecommencee final : public SourceHasard {
public:
  explicit SourceRecommencee(SourceHorloge::Generateur::result_type graine)
      : graine_(graine), generateur_(graine) {}
  void resemer_horloge() override {
    ++resemences;
    generateur_.seed(graine_);
  }
  std::int32_t tirer(std::int32_t n) override {
    ++tirages;
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generateur_);
  }

  long resemences = 0;
  long tirages = 0;

private:
  SourceHorloge::Generateur::result_type graine_;
  SourceHorloge::Generateur generateur_;
};

} // namespace quintarel::test
