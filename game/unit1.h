#pragma once

#include "coordonnee.h"
#include "edition.h"
#include "historique.h"
#include "regles.h"
#include "source_hasard.h"
#include "tableau_cases.h"

#include <array>
#include <cstdint>
#include <string>

namespace quintarel {

// The level an evaluation played at; the window paints its indicator from it.
enum class Niveau { Force1, Force2, Force3 };

// One line window of five cells, in window order, and the cells just beyond
// its two ends (0 off the board). Where a window runs off the board only
// `cases[0]` is cleared, which marks it as none, and the rest stays as the
// window before left it.
struct Fenetre {
  std::array<Case, 5> cases{};
  Case avant = 0;
  Case apres = 0;
};

// The game's shared state: the board model, the game state and the computer
// player. One object per game, so a test may run as many games as it likes.
// Views, records, the engine and tests read its state through the readers
// below and change the game only through its operations (the turns, pose,
// the resets, taking back and putting back); a test gives it a state
// whole, as a take-back does. The readers are inline: the evaluations and
// the search read the board through them cell by cell.
class Unit1 {
public:
  Unit1(const Edition &edition, SourceHasard &source);

  const Edition &edition;

  // Board size and what derives from it; only fixe_taille changes them.
  std::int32_t taille() const { return taille_; }
  std::int32_t nb_cases() const { return nb_cases_; }

  void fixe_taille(std::int32_t n);
  // The size the start-up restore builds from the stored tag.
  std::int32_t taille_demarrage(std::int32_t tag) const;
  // "H8": row letter then column number, for the current size (Coordonnee).
  std::string coord_case(Case k) const;

  // Neighbour table, cell x direction 0..7 clockwise from up.
  const TableauCases<std::array<Case, 8>> &voisins() const { return voisins_; }

  void limites_cadre();
  // The window of five cells centred on k along axe, and the cells beyond
  // its ends, into `f`, which the evaluation holds: reading the board never
  // writes the game. Inline: the evaluations take one window per cell and
  // axis, 1,936 of them on the largest board, and a call each would cost as
  // much as the work.
  void prend_fenetre(Case k, std::uint8_t axe, Fenetre &f) const;

  // Game state: the board, and the rest as one value (EtatPartie), under
  // the names it has always had here. `derniere_croix` and `dernier_rond`
  // are the last cross accepted and the computer's last stone, laid or drawn
  // only on its winning four, since the last reset; 0 for none.
  const TableauCases<std::int32_t> &plateau() const { return plateau_; }
  std::int32_t nb_coups() const { return etat_.nb_coups; }
  Drapeau partie_finie() const { return etat_.partie_finie; }
  Drapeau partie_en_cours() const { return etat_.partie_en_cours; }
  Drapeau gain_possible() const { return etat_.gain_possible; }
  Drapeau quatre_ordi() const { return etat_.quatre_ordi; }
  Drapeau cinq_joueur() const { return etat_.cinq_joueur; }
  Case coup_ordi() const { return etat_.coup_ordi; }
  Case derniere_croix() const { return etat_.derniere_croix; }
  Case dernier_rond() const { return etat_.dernier_rond; }
  const std::array<Case, 5> &fenetre_quatre() const { return etat_.fenetre_quatre; }
  const std::array<Case, 5> &fenetre_cinq() const { return etat_.fenetre_cinq; }
  const EtatPartie &etat() const { return etat_; }
  // The empty cell of the computer's four in `fenetre_quatre`, where its
  // winning stone goes; 0 when there is none.
  Case case_du_quatre() const;

  // The turns of this game, written by the reset, termine_tour and
  // choisit_ouverture, to take them back and put them back.
  const Historique &historique() const { return historique_; }
  // Taking back and putting back, as Historique describes them: the last
  // turn in play, the game set aside by "Nouveau jeu", the next turn taken
  // back. The turn, or nullptr / false when there is none.
  const Tour *reprend() { return historique_.reprend({plateau_, nb_cases_}, etat_); }
  bool rend_partie_de_cote() {
    return historique_.rend_partie_de_cote({plateau_, nb_cases_}, etat_);
  }
  const Tour *rejoue() { return historique_.rejoue({plateau_, nb_cases_}, etat_); }
  // The state given whole, as a take-back gives it: a position set up stone
  // by stone, then given its flags and move count.
  void prend_etat(const EtatPartie &etat) { etat_ = etat; }
  // The position as it stands becomes the start of the history, the turns
  // before it forgotten: a position set up stone by stone, then played on.
  void oublie_les_tours() { historique_.vide(etat_); }
  // A turn whose stones were laid with pose and whose state was given
  // whole, noted as the computer's reply so that it can be taken back: the
  // benchmarks' longest history, built without asking the rules.
  void note_tour(Case croix, Case rond) {
    historique_.note_tour(etat_, croix, rond, Issue::reponse, Suite::a_vous);
  }

  // The game reset: empty board, counters and flags back to a new game.
  void reinitialise_partie();
  // The same reset for "Nouveau jeu": the game under way is set aside in the
  // history, and the first taking back brings it back.
  void met_partie_de_cote();

  // A turn. `tour_montre` says the window is still showing the turn before
  // (its `occupe`, held from an accepted cross or opening until the player
  // has seen the whole turn, flash and message boxes included): an empty
  // cell is refused then, after the rules' own refusals. The engine, the
  // records and the tests never show a turn.
  //
  // The player's cross on cell k, the position then evaluated at `niveau`:
  // on acceptance the cross is on the board, the game under way and the move
  // counted, and a five or a four has ended the game. The computer's reply
  // is chosen, not yet laid.
  CoupJoueur joue_croix(Case k, Niveau niveau, bool tour_montre = false);
  // What joue_croix would refuse on cell k, in the rules' order, or
  // Issue::reponse when it would accept it; changes nothing, so that a
  // screen reader can say why before the click is made.
  Issue refus_croix(Case k, bool tour_montre = false) const;
  // The rest of that turn, once its outcome is shown: the computer's stone
  // after a reply, then the end when no line can be completed any more; after
  // a five or a four, no game under way. Not for a refused cross.
  Suite termine_tour(const CoupJoueur &coup);
  // The computer's opening on a freshly reset board: one of the four centre
  // cells, drawn after a reseed, becomes `coup_ordi` and counts as a move.
  // The stone is laid by pose_rond.
  Case choisit_ouverture();
  // The same opening on cell k, given rather than drawn: a record's.
  void ouvre_sur(Case k);
  // A record's turn, between joue_croix and termine_tour, where the record
  // and the rules part: the computer's reply on `rond`, given rather than
  // chosen, after a reply or where the rules found no cell; or, after its
  // four, its winning stone on `rond` and the record's line of five, which
  // may be the other end of an open four.
  void repond_sur(CoupJoueur &coup, Case rond);
  void gagne_sur(CoupJoueur &coup, Case rond, const std::array<Case, 5> &cinq);
  // The opening's stone on `coup_ordi`, an empty cell; the opening is then
  // written to the history as a turn of its own.
  Case pose_rond();

  // The engine's game, which its manager ends, not the rules. Before each
  // stone of the manager's: the game is not over, and its moves are counted
  // from none.
  void rouvre();
  // After the computer's four, where the window shows the four and stops,
  // the engine lays its fifth stone on the four's empty cell; the turn is
  // written to the history with that stone laid.
  void pose_le_cinquieme(const CoupJoueur &coup);
  // A stone of either side laid on cell k, or VIDE to take it off, outside
  // the turns: a position the engine is given, one of its stones taken
  // back, the hint's board seen from the crosses, a test's position. The
  // history is not told. Inline: the benchmarks copy whole boards with it
  // between timed evaluations.
  void pose(Case k, std::int32_t valeur) { plateau_[k] = valeur; }

  // The computer player at `niveau`: one evaluation of `plateau`, its
  // results left in the game state; the result says which level ran. The
  // one place that picks the routine for a level.
  Niveau evalue(Niveau niveau);
  // The levels' own routines. analyse3 is the searching level: it leaves the
  // same results as analyse, its reply chosen by a search.
  Niveau analyse1();
  Niveau analyse();
  Niveau analyse3();

  // The searching level's node budget per move; 0 for the window's own,
  // fixed so that answers come at the flash's rhythm. The engine program
  // shrinks it to its time limits.
  std::int64_t budget_recherche() const { return budget_recherche_; }
  void fixe_budget_recherche(std::int64_t noeuds) { budget_recherche_ = noeuds; }
  // The nodes its last move took, for the engine to measure its speed.
  std::int64_t noeuds_recherche() const { return noeuds_recherche_; }

  // When set, every evaluation that scans the whole board copies its final
  // scores here before it picks its reply, so that a test can check them.
  // The program leaves it null.
  void releve_dans(TableScores *scores) { releve_scores_ = scores; }

  // 1 .. n, each equally likely; does not reseed.
  std::int32_t hasard(std::int32_t n);
  // Reseeds the random source from the clock.
  void resemer();

private:
  void vide_plateau();
  Suite acheve_tour(const CoupJoueur &coup);
  // The computer's stone on `coup_ordi`, an empty cell.
  void place_rond();
  void releve(const TableScores &scores);
  void choisit_coup(const std::int32_t *scores);

  SourceHasard &source_;

  std::int32_t taille_ = 0;
  std::int32_t nb_cases_ = 0;
  TableauCases<std::array<Case, 8>> voisins_;
  // The game state: the board, and the rest as one value, which the history
  // keeps and gives back whole.
  TableauCases<std::int32_t> plateau_;
  EtatPartie etat_;
  Historique historique_;
  std::int64_t budget_recherche_ = 0;
  std::int64_t noeuds_recherche_ = 0;
  TableScores *releve_scores_ = nullptr;
};

// Backward and forward direction of each axis.
inline constexpr std::array<std::uint8_t, 4> AXE_ARRIERE{0, 6, 7, 1};
inline constexpr std::array<std::uint8_t, 4> AXE_AVANT{4, 2, 3, 5};

inline void Unit1::prend_fenetre(Case k, std::uint8_t axe, Fenetre &f) const {
  const std::size_t b = AXE_ARRIERE[axe];
  const std::size_t a = AXE_AVANT[axe];
  const Case b1 = voisins_[k][b];
  const Case b2 = b1 != 0 ? voisins_[b1][b] : 0;
  if (b2 == 0) {
    f.avant = 0;
    f.apres = 0;
    f.cases[0] = 0;
    return;
  }
  f.avant = voisins_[b2][b];
  const Case a1 = voisins_[k][a];
  const Case a2 = a1 != 0 ? voisins_[a1][a] : 0;
  if (a2 == 0) {
    f.apres = 0;
    f.cases[0] = 0;
    return;
  }
  f.apres = voisins_[a2][a];
  f.cases = {b2, b1, k, a1, a2};
}

} // namespace quintarel
