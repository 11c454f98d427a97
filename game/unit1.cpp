#include "unit1.h"

namespace quintarel {

Unit1::Unit1(const Edition &ed, SourceHasard &source)
    : edition(ed), voisins(ed.CASES_MAX), plateau(ed.CASES_MAX), historique(ed.CASES_MAX),
      source_(source) {}

std::int32_t Unit1::hasard(std::int32_t n) {
  return source_.tirer(n) + 1;
}

void Unit1::resemer() {
  source_.resemer_horloge();
}

void Unit1::releve(const TableScores &scores) {
  if (releve_scores != nullptr) {
    *releve_scores = scores;
  }
}

} // namespace quintarel
