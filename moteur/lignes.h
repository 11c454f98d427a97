#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quintarel::pbrain {

// Cuts the bytes read from a manager into lines, whatever the size of the
// reads: LF ends a line, a CR just before it is dropped. A line longer than
// LONGUEUR_MAX keeps its first LONGUEUR_MAX bytes and is marked as cut, and
// the rest of it is skipped, so that no input can make the engine hold more
// than one bounded line.
class DecoupeLignes {
public:
  // A BOARD line is a dozen bytes and a folder path of INFO a few hundred.
  static constexpr std::size_t LONGUEUR_MAX = 1024;

  // Calls f(ligne, coupee) for each line completed by `octets`; the view is
  // valid during the call only. f returns false to stop at once (END): the
  // bytes after that line are not looked at.
  template <typename F> bool pousse(std::string_view octets, F &&f) {
    for (const char c : octets) {
      if (c == '\n') {
        if (!rend(f)) {
          return false;
        }
      } else if (longueur_ < LONGUEUR_MAX) {
        tampon_[longueur_++] = c;
      } else {
        coupee_ = true;
      }
    }
    return true;
  }

  // The last line when the input ends without a line feed.
  template <typename F> bool termine(F &&f) {
    if (longueur_ == 0 && !coupee_) {
      return true;
    }
    return rend(f);
  }

private:
  template <typename F> bool rend(F &f) {
    std::string_view ligne(tampon_.data(), longueur_);
    if (!coupee_ && !ligne.empty() && ligne.back() == '\r') {
      ligne.remove_suffix(1);
    }
    const bool coupee = coupee_;
    longueur_ = 0;
    coupee_ = false;
    return f(ligne, coupee);
  }

  std::array<char, LONGUEUR_MAX> tampon_{};
  std::size_t longueur_ = 0;
  bool coupee_ = false;
};

} // namespace quintarel::pbrain
