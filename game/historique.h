#pragma once

#include "regles.h"
#include "tableau_cases.h"

#include <array>
#include <cstdint>

namespace quintarel {

// Everything of the game state that a turn changes and that the next click,
// or the window showing the game, reads: taking a turn back puts this back
// as it was after the turn before, and putting it back as it was after it.
// The game holds its state as this one value, so that the history keeps and
// gives back all of it: a field added here is taken back with the rest.
struct EtatPartie {
  std::int32_t nb_coups = 0;
  Drapeau partie_finie = 0;
  Drapeau partie_en_cours = 0;
  Drapeau gain_possible = 0;
  Drapeau quatre_ordi = 0;
  Drapeau cinq_joueur = 0;
  Case coup_ordi = 0;
  Case derniere_croix = 0;
  Case dernier_rond = 0;
  std::array<Case, 5> fenetre_quatre{};
  std::array<Case, 5> fenetre_cinq{};

  bool operator==(const EtatPartie &) const = default;
};

// One turn as it was played.
struct Tour {
  // The player's cross; 0 for the computer's opening, which is the only
  // turn without one.
  Case croix = 0;
  // The computer's stone: its reply, or its opening; after its four, the
  // cell it wins on, which is drawn but never laid on the board; 0 when it
  // did not play.
  Case rond = 0;
  // How the turn came out, as the rules said it; the computer's opening
  // counts as a reply.
  Issue issue{};
  Suite suite{};
  EtatPartie apres;

  bool ouverture() const { return croix == 0; }
  // Whether `rond` is on the board, and not only drawn.
  bool rond_pose() const;
};

// The turns of the game under way, from its reset, and those taken back
// that can still be put back. Room for one turn per cell is taken once,
// when the game is created: every turn lays at least one stone, so a game
// never has more, and as much for a game set aside by "Nouveau jeu".
// Nothing is allocated afterwards.
class Historique {
public:
  // The board as the history lays and lifts its stones: cells 1 .. nb_cases.
  struct Plateau {
    TableauCases<std::int32_t> &cases;
    std::int32_t nb_cases;
  };

  explicit Historique(std::int32_t capacite) : tours_(capacite), de_cote_(capacite) {}

  // Turns 1 .. nombre() have been played and are on the board; turns
  // nombre() + 1 .. total() were taken back and can be put back, in order.
  std::int32_t nombre() const { return fait_; }
  std::int32_t total() const { return total_; }
  const Tour &tour(std::int32_t i) const { return tours_[i]; }
  // The game's first stone was the computer's ("Ordi joue...").
  bool ordi_commence() const { return total_ > 0 && tours_[1].ouverture(); }

  // Hooks of the rules (Unit1): a reset forgets every turn and keeps the
  // fresh state; a finished turn, or the computer's opening once its stone
  // is laid, is written after the turns in play, with the state it left, and
  // drops what could be put back.
  void vide(const EtatPartie &depart);
  // Before a reset that sets the game aside ("Nouveau jeu"): the board and
  // every turn of the game under way are kept, to be brought back by the
  // next taking back from the fresh board. A game without a turn keeps the
  // one set aside before it.
  void met_de_cote(const TableauCases<std::int32_t> &plateau, std::int32_t nb_cases);
  // After that reset: the fresh state, the game set aside kept.
  void recommence(const EtatPartie &depart);
  // Whether a game set aside waits to be brought back.
  bool a_partie_de_cote() const { return de_cote_.existe; }
  void note_tour(const EtatPartie &apres, Case croix, Case rond, Issue issue, Suite suite);

  // Whether a turn can be taken back or put back. While the window shows a
  // turn its own rule for commands holds these back.
  bool peut_reprendre() const { return fait_ > 0 || de_cote_.existe; }
  bool peut_rejouer() const { return fait_ < total_; }
  // Takes the last turn in play off the board and gives `etat` back as it
  // was after the turn before; returns that turn, or nullptr.
  const Tour *reprend(Plateau plateau, EtatPartie &etat);
  // From the fresh board of a game begun by "Nouveau jeu": the game set
  // aside comes back as it was, its turns and those it could put back
  // included, and the fresh game is forgotten. False when there is none.
  bool rend_partie_de_cote(Plateau plateau, EtatPartie &etat);
  // Lays the next turn taken back as it was played, the computer not being
  // asked again, and gives `etat` back as it left it; returns it, or nullptr.
  const Tour *rejoue(Plateau plateau, EtatPartie &etat);

  // Bytes held, whatever the game: the capacity for the largest board.
  std::size_t memoire() const;

private:
  // A game set aside: its board and its turns, in room taken with the
  // history's own so that setting aside allocates nothing.
  struct PartieDeCote {
    explicit PartieDeCote(std::int32_t capacite) : tours(capacite), plateau(capacite) {}
    TableauCases<Tour> tours;
    TableauCases<std::int32_t> plateau;
    std::int32_t fait = 0;
    std::int32_t total = 0;
    EtatPartie depart;
    bool existe = false;
  };

  TableauCases<Tour> tours_;
  std::int32_t fait_ = 0;
  std::int32_t total_ = 0;
  EtatPartie depart_;
  PartieDeCote de_cote_;
};

} // namespace quintarel
