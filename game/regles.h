#pragma once

// The words of the rules that the game, its history and the search share:
// what a cell holds, a flag, what a click comes to and how a turn ends.

#include "coordonnee.h"

#include <array>
#include <cstdint>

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

// What a click on a cell comes to, as the rules decide it. The first four
// are refusals, in the order the rules test them: a click after the end of
// the game, a cell that is not on the board in play, a cell that holds a
// stone, and a turn the window is still showing.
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

} // namespace quintarel
