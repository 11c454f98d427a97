#pragma once

// What every fuzz target shares: an invariant that aborts with its place and
// text when broken, so that libFuzzer and the corpus replay under ctest both
// report it as a crash, and the input seen as bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define EXIGER(condition)                                                                          \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);       \
      std::abort();                                                                                \
    }                                                                                              \
  } while (false)

inline std::string_view octets_fuzz(const std::uint8_t *donnees, std::size_t taille) {
  return {reinterpret_cast<const char *>(donnees), taille};
}
