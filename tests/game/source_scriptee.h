#pragma once

#include "source_hasard.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quintarel::test {

// A random source whose draws are written in advance, and which records what
// the game asked of it: every bound it drew with and every reseed.
class SourceScriptee final : public SourceHasard {
public:
  // Draws `script` in order; one draw too many is a test failure.
  explicit SourceScriptee(std::vector<std::int32_t> script = {}) : script_(std::move(script)) {}

  // Draws `valeur` for ever.
  static SourceScriptee always(std::int32_t valeur) {
    SourceScriptee source;
    source.toujours_ = valeur;
    source.repete_ = true;
    return source;
  }

  void resemer_horloge() override {
    ++reseeds;
    journal += 'R';
  }

  std::int32_t tirer(std::int32_t n) override {
    bounds.push_back(n);
    journal += 'D';
    std::int32_t valeur = toujours_;
    if (!repete_) {
      if (suivant_ >= script_.size()) {
        ADD_FAILURE() << "draw " << suivant_ + 1 << " is beyond the script";
        return 0;
      }
      valeur = script_[suivant_++];
    }
    EXPECT_TRUE(valeur >= 0 && valeur < n) << "scripted draw " << valeur << " for n = " << n;
    return valeur;
  }

  std::size_t draws() const { return bounds.size(); }

  int reseeds = 0;
  std::vector<std::int32_t> bounds; // n of each draw, in order
  std::string journal;              // 'R' for a reseed, 'D' for a draw, in order

private:
  std::vector<std::int32_t> script_;
  std::size_t suivant_ = 0;
  std::int32_t toujours_ = 0;
  bool repete_ = false;
};

} // namespace quintarel::test
