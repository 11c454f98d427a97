#include "recherche.h"
#include "unit1.h"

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
  TableScores *releve_demande = releve_scores_;
  TableScores scores{};
  scores.fill(0);
  releve_scores_ = &scores;
  analyse();
  releve_scores_ = releve_demande;
  noeuds_recherche_ = 0;
  if (releve_demande != nullptr) {
    *releve_demande = scores;
  }
  if (etat_.cinq_joueur || etat_.quatre_ordi || etat_.coup_ordi == 0) {
    return Niveau::Force3;
  }
  const std::int64_t budget = budget_recherche_ > 0 ? budget_recherche_ : BUDGET_FENETRE;
  const Recherche::Resultat r =
      recherche_du_fil().choisit(plateau_, taille_, source_, &scores, budget);
  noeuds_recherche_ = r.noeuds;
  if (r.coup >= 1 && r.coup <= nb_cases_ && plateau_[r.coup] == VIDE) {
    etat_.coup_ordi = r.coup;
  }
  return Niveau::Force3;
}

} // namespace quintarel
