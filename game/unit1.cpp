/*
 * Ties a game to its edition and random source, whose draws from 0 become draws from 1.
 */
#include "unit1.h"

namespace quintarel {

// Both arguments are held by reference and must outlive the game.
Unit1::Unit1(const Edition &ed, SourceHasard &source)
    : edition(ed), source_(source), voisins_(ed.CASES_MAX), plateau_(ed.CASES_MAX),
      historique_(ed.CASES_MAX) {}

std::int32_t Unit1::hasard(std::int32_t n) {
  return source_.tirer(n) + 1;
}

void Unit1::resemer() {
  source_.resemer_horloge();
}

void Unit1::releve(const TableScores &scores) {
  if (releve_scores_ != nullptr) {
    *releve_scores_ = scores;
  }
}

} // namespace quintarel
