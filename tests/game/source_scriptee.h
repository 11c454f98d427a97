#pragma once

// The scripted random source, its faults told as GoogleTest failures, so
// that a test goes on and reports them all.

#include "sources_hasard.h"

#include <gtest/gtest.h>

#include <string>

namespace quintarel::test {

inline const bool faute_de_script_signalee = [] {
  SourceScriptee::signale_faute = [](const std::string &message) { ADD_FAILURE() << message; };
  return true;
}();

} // namespace quintarel::test
