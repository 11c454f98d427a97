// The reader of the manager's lines: whatever the reads, the same lines.

#include "lignes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintarel::pbrain {
namespace {

struct Lue {
  std::string texte;
  bool coupee;
  // gtest compares whole vectors of lines with this, so both the text and the cut flag must match.
  bool operator==(const Lue &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Lue &l) {
  return os << '"' << l.texte << '"' << (l.coupee ? " (cut)" : "");
}

// The lines of `octets` read `par` bytes at a time, then the end of input.
std::vector<Lue> lit(std::string_view octets, std::size_t par) {
  DecoupeLignes d;
  std::vector<Lue> lues;
  // Keeps a copy of each line, since the view is only lent for the call. The answer false after
  // END makes pousse return false, and lit then returns without calling termine.
  const auto garde = [&lues](std::string_view l, bool coupee) {
    lues.push_back({std::string(l), coupee});
    return l != "END";
  };
  while (!octets.empty()) {
    const std::size_t n = std::min(par, octets.size());
    if (!d.pousse(octets.substr(0, n), garde)) {
      return lues;
    }
    octets.remove_prefix(n);
  }
  d.termine(garde);
  return lues;
}

TEST(DecoupeLignes, SameLinesWhateverTheReads) {
  // Mixes CR LF and bare LF, an empty line, a CR inside a line and a last line without its line
  // feed. With reads of 1 or 3 bytes, the first CR and its LF arrive in separate reads.
  const std::string entree = "START 20\r\nBEGIN\nTURN 1,2\r\n\r\nINFO folder a\rb\nABOUT";
  const std::vector<Lue> attendues = {{"START 20", false},         {"BEGIN", false},
                                      {"TURN 1,2", false},         {"", false},
                                      {"INFO folder a\rb", false}, {"ABOUT", false}};
  for (const std::size_t par : {1U, 2U, 3U, 7U, 4096U}) {
    EXPECT_EQ(lit(entree, par), attendues) << "reads of " << par;
  }
}

TEST(DecoupeLignes, LongLineKeptShortAndMarked) {
  // The excess must not come out as further lines: three lines in all, and B after it is whole
  // again.
  const std::string longue(3 * DecoupeLignes::LONGUEUR_MAX, 'x');
  const auto lues = lit("A\n" + longue + "\r\nB\n", 100);
  ASSERT_EQ(lues.size(), 3U);
  EXPECT_EQ(lues[0], (Lue{"A", false}));
  EXPECT_EQ(lues[1].texte, longue.substr(0, DecoupeLignes::LONGUEUR_MAX));
  EXPECT_TRUE(lues[1].coupee);
  EXPECT_EQ(lues[2], (Lue{"B", false}));
}

TEST(DecoupeLignes, LineOfExactlyTheLimitIsWhole) {
  const std::string pile(DecoupeLignes::LONGUEUR_MAX, 'y');
  EXPECT_EQ(lit(pile + "\n", 5), (std::vector<Lue>{{pile, false}}));
}

TEST(DecoupeLignes, StopsAtTheLineThatSaysSo) {
  // All 8 bytes arrive in one read, so B is already there when END stops the reading.
  EXPECT_EQ(lit("A\nEND\nB\n", 64), (std::vector<Lue>{{"A", false}, {"END", false}}));
}

TEST(DecoupeLignes, NothingAtTheEndOfAnEmptyInput) {
  // Only termine runs here. It must not invent an empty line, nor add one after a final line feed.
  EXPECT_TRUE(lit("", 1).empty());
  EXPECT_EQ(lit("A\n", 1), (std::vector<Lue>{{"A", false}}));
}

} // namespace
} // namespace quintarel::pbrain
