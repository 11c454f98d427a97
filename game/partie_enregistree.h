#pragma once

#include "enregistrement.h"
#include "unit1.h"

#include <string>
#include <string_view>

namespace quintarel {

// The game under way and a record, both ways, through the game's history.

// The turns in play as a record: each turn's cross, then the computer's
// stone, its opening first when it opened. After the computer's four the
// cell it wins on is written too: the game draws it as the computer's move,
// and so the record shows the five another program expects.
Enregistrement enregistrement_de(const Unit1 &u, std::string_view nom_joueur, int force);

// What came of replaying a record.
struct PartieRejouee {
  std::string refus; // empty when the whole record was replayed
  // The last turn as the rules played it, to show it as any turn: its line
  // after a five or a four; nothing when the record has no cross.
  std::optional<CoupJoueur> dernier;
  Suite suite = Suite::a_vous;
};

// A new game on `u`, which must already have the record's size and its
// neighbour table, then the record's stones turn by turn through the rules,
// as the player and the computer would have played them (coups_de says
// whose they are): the history then holds the record's turns. Each cross is
// evaluated at `niveau`; the computer's stones are the record's, not its
// own choice, except after a last cross that the record leaves unanswered,
// which the computer answers now.
//
// A record that the rules here end earlier than it does is refused: the
// computer's four left open, or a board on which no line can be completed
// any more. On a refusal `u` holds part of the record: a caller that must
// keep its game replays on a copy first.
PartieRejouee rejoue_enregistrement(Unit1 &u, const Enregistrement &partie, Niveau niveau);

} // namespace quintarel
