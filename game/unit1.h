#pragma once

#include "coordonnee.h"
#include "edition.h"
#include "historique.h"
#include "source_hasard.h"
#include "tableau_cases.h"

#include <array>
#include <cstdint>
#include <string>

namespace quintarel {

// Flags are 32-bit integers: false is 0, true is stored as -1 and any
// non-zero value reads as true.
using Drapeau = std::int32_t;
inline constexpr Drapeau VRAI = -1;
inline constexpr Drapeau FAUX = 0;

// Cell values held in `plateau`.
inline constexpr std::int32_t CROIX = 1; // the player's cross
inline constexpr std::int32_t ROND = -1; // the computer's circle
inline constexpr std::int32_t VIDE = 0;

// The level an evaluation played at; the window paints its indicator from it.
enum class Niveau { Force1, Force2, Force3 };

// What a click on a cell comes to, as the rules decide it. The first four
// are refusals, in the order the rules test them: a click after the end of
// the game, a cell that is not on the board in play, a cell that holds a
// stone, and a turn already being shown (`occupe`).
enum class Issue : std::uint8_t {
  partie_finie, // refused; `partie_en_cours` is now false
  hors_plateau, // refused without a sign
  case_occupee, // refused
  occupe,       // refused without a sign
  cinq_joueur,  // the player's five, in `fenetre`: the game is over
  quatre_ordi,  // the computer's four in `fenetre`: the game is over
  reponse,      // the computer replies on `case_ordi`
  plus_de_case, // no cell for the computer; this alone does not end the game
};

// The outcome of the player's cross.
struct CoupJoueur {
  Issue issue;
  // The five cells to highlight, in window order, after a five or a four.
  std::array<Case, 5> fenetre{};
  // The computer's reply; after its four, the empty cell it wins on, which
  // stays empty on the board.
  Case case_ordi = 0;
  // The player's cross, once accepted.
  Case croix = 0;

  bool refuse() const { return issue <= Issue::occupe; }
};

// How a turn ends, once the player has seen its outcome.
enum class Suite : std::uint8_t {
  a_vous,    // the player is to move
  terminee,  // the game ended on a five or a four: no game under way any more
  sans_gain, // no line can be completed any more: the game is over
};

// One score per cell. Sized for the largest edition so that an evaluation
// never allocates; only cells 1 .. nb_cases are used.
using TableScores = std::array<std::int32_t, CASES_MAX_TOUTES_EDITIONS + 1>;

// The game's shared state: the board model, the game state and the computer
// player. One object per game, so a test may run as many games as it likes.
// The window reads and writes these members directly, as its handlers do.
class Unit1 : private EtatPartie {
public:
  Unit1(const Edition &edition, SourceHasard &source);

  const Edition &edition;

  // Board size and what derives from it; only fixe_taille changes them.
  std::int32_t taille = 0;
  std::int32_t nb_cases = 0;

  void fixe_taille(std::int32_t n);
  // The size the start-up restore builds from the stored tag.
  std::int32_t taille_demarrage(std::int32_t tag) const;
  // "H8": row letter then column number, for the current size (Coordonnee).
  std::string coord_case(Case k) const;

  // Neighbour table, cell x direction 0..7 clockwise from up.
  TableauCases<std::array<Case, 8>> voisins;
  // The current line window, overwritten by every prend_fenetre.
  std::array<Case, 5> fenetre{};
  Case case_avant = 0;
  Case case_apres = 0;

  void limites_cadre();
  // Inline: the evaluations take one window per cell and axis, 1,936 of them
  // on the largest board, and a call each would cost as much as the work.
  void prend_fenetre(Case k, std::uint8_t axe);

  // Game state: the board, and the rest as one value (EtatPartie), under
  // the names it has always had here. `derniere_croix` and `dernier_rond`
  // are the last cross accepted and the computer's last stone, laid or drawn
  // only on its winning four, since the last reset; 0 for none.
  TableauCases<std::int32_t> plateau;
  using EtatPartie::cinq_joueur;
  using EtatPartie::coup_ordi;
  using EtatPartie::dernier_rond;
  using EtatPartie::derniere_croix;
  using EtatPartie::fenetre_cinq;
  using EtatPartie::fenetre_quatre;
  using EtatPartie::gain_possible;
  using EtatPartie::nb_coups;
  using EtatPartie::partie_en_cours;
  using EtatPartie::partie_finie;
  using EtatPartie::quatre_ordi;
  const EtatPartie &etat() const { return *this; }
  Drapeau occupe = FAUX;
  Drapeau demarrage = FAUX;
  // The empty cell of the computer's four in `fenetre_quatre`, where its
  // winning stone goes; 0 when there is none.
  Case case_du_quatre() const;

  // The turns of this game, written by the reset, termine_tour and
  // choisit_ouverture, to take them back and put them back.
  Historique historique;

  // The game reset: empty board, counters and flags back to a new game.
  // `occupe` and `demarrage` are left to the callers that own them.
  void reinitialise_partie();
  // The same reset for "Nouveau jeu": the game under way is set aside in the
  // history, and the first taking back brings it back.
  void met_partie_de_cote();

  // A turn. The window owns `occupe`: it raises it once a cross or an
  // opening is accepted and lowers it when the player has seen the whole
  // turn, flash and message boxes included; the rules only read it.
  //
  // The player's cross on cell k, the position then evaluated at `niveau`:
  // on acceptance the cross is on the board, the game under way and the move
  // counted, and a five or a four has ended the game. The computer's reply
  // is chosen, not yet laid.
  CoupJoueur joue_croix(Case k, Niveau niveau);
  // What joue_croix would refuse on cell k, in the rules' order, or
  // Issue::reponse when it would accept it; changes nothing, so that a
  // screen reader can say why before the click is made.
  Issue refus_croix(Case k) const;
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
  // the turns: a position the engine is given, or one of its stones taken
  // back. The history is not told.
  void pose(Case k, std::int32_t valeur);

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
  std::int64_t budget_recherche = 0;
  // The nodes its last move took, for the engine to measure its speed.
  std::int64_t noeuds_recherche = 0;

  // When set, every evaluation that scans the whole board copies its final
  // scores here before it picks its reply, so that a test can check them.
  // The program leaves it null.
  TableScores *releve_scores = nullptr;

  // 1 .. n, each equally likely; does not reseed.
  std::int32_t hasard(std::int32_t n);
  // Reseeds the random source from the clock.
  void resemer();

private:
  // Gives the state back whole.
  friend struct EtatPartie;

  void vide_plateau();
  Suite acheve_tour(const CoupJoueur &coup);
  // The computer's stone on `coup_ordi`, an empty cell.
  void place_rond();
  void releve(const TableScores &scores);
  void choisit_coup(const std::int32_t *scores);

  SourceHasard &source_;
};

// Backward and forward direction of each axis.
inline constexpr std::array<std::uint8_t, 4> AXE_ARRIERE{0, 6, 7, 1};
inline constexpr std::array<std::uint8_t, 4> AXE_AVANT{4, 2, 3, 5};

// Each of `case_avant`, `case_apres` and `fenetre` is written once per call:
// the board and the neighbour table are plain integers too, which a store to
// these members might change as far as the compiler knows, so it cannot drop
// a store that is overwritten later.
inline void Unit1::prend_fenetre(Case k, std::uint8_t axe) {
  const std::size_t b = AXE_ARRIERE[axe];
  const std::size_t f = AXE_AVANT[axe];
  const Case b1 = voisins[k][b];
  const Case b2 = b1 != 0 ? voisins[b1][b] : 0;
  if (b2 == 0) {
    case_avant = 0;
    case_apres = 0;
    fenetre[0] = 0;
    return;
  }
  case_avant = voisins[b2][b];
  const Case f1 = voisins[k][f];
  const Case f2 = f1 != 0 ? voisins[f1][f] : 0;
  if (f2 == 0) {
    case_apres = 0;
    fenetre[0] = 0;
    return;
  }
  case_apres = voisins[f2][f];
  fenetre = {b2, b1, k, f1, f2};
}

} // namespace quintarel
