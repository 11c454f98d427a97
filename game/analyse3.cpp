#include "recherche.h"

namespace quintarel {

namespace {

// One search per thread, allocated at its first move and kept: its tables
// are large, and a game must not allocate at each move. Each search starts
// afresh, so sharing it between games changes no answer.
Recherche &recherche_du_fil() {
  thread_local const std::unique_ptr<Recherche> recherche = std::make_unique<Recherche>();
  return *recherche;
}

} // namespace

// Force 2's evaluation gives the game's results (the player's five, the
// computer's four, whether a line can still be completed); the search then
// chooses the reply, Force 2's scores ordering its first moves.
Niveau Unit1::analyse3() {
  TableScores *releve_demande = releve_scores;
  TableScores scores{};
  scores.fill(0);
  releve_scores = &scores;
  analyse();
  releve_scores = releve_demande;
  noeuds_recherche = 0;
  if (releve_demande != nullptr) {
    *releve_demande = scores;
  }
  if (cinq_joueur || quatre_ordi || coup_ordi == 0) {
    return Niveau::Force3;
  }
  const std::int64_t budget = budget_recherche > 0 ? budget_recherche : BUDGET_FENETRE;
  const Recherche::Resultat r = recherche_du_fil().choisit(*this, &scores, budget);
  noeuds_recherche = r.noeuds;
  if (r.coup >= 1 && r.coup <= nb_cases && plateau[r.coup] == VIDE) {
    coup_ordi = r.coup;
  }
  return Niveau::Force3;
}

} // namespace quintarel
