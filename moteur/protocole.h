#pragma once

// The engine's side of the Gomocup brain protocol (version 2): one command
// line in, the answer lines out. It plays the computer's stones with the
// game's own turn (`Unit1::joue_croix`, `termine_tour`, `choisit_ouverture`),
// the manager's moves being the player's crosses.

#include "unit1.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quintarel::pbrain {

// The sizes the evaluation plays: a line of five needs five cells, and the
// score table holds the largest edition's board.
inline constexpr std::int32_t TAILLE_MIN = 5;
inline constexpr std::int32_t TAILLE_MAX = EDITION_22.taille_max();

// The lines answering one command, in a buffer of fixed size: answering
// never allocates. Each line ends with LF, which every manager takes.
class Reponse {
public:
  static constexpr std::size_t CAPACITE = 512;

  void ajoute(std::string_view texte);
  void ajoute_entier(std::int32_t n);
  void fin_de_ligne() { ajoute("\n"); }
  void vide() { taille_ = 0; }
  std::string_view texte() const { return {octets_.data(), taille_}; }

private:
  std::array<char, CAPACITE> octets_{};
  std::size_t taille_ = 0;
};

// What the manager said in INFO that the engine keeps. Force 1 and Force 2
// answer in well under a millisecond; Force 3 fits its search into
// timeout_turn and time_left (see Protocole::budget_selon_temps).
struct Informations {
  std::int64_t timeout_turn = 0;
  std::int64_t timeout_match = 0;
  std::int64_t time_left = 0;
  std::int64_t max_memory = 0;
  std::int64_t game_type = 0;
  std::int64_t rule = 0;
};

class Protocole {
public:
  // `version` is the project's, said by ABOUT; it must outlive the engine.
  Protocole(Niveau niveau, SourceHasard &source, std::string_view version);

  // One input line, without its line ending; `coupee` when it was longer
  // than the reader keeps. The answer goes to `reponse` (emptied first).
  // Returns false on END: the engine must stop at once.
  bool traite(std::string_view ligne, bool coupee, Reponse &reponse);

  // For tests: the game as the engine holds it (the engine's stones are
  // ROND, the manager's CROIX); size 0 before START.
  const Unit1 &jeu() const { return jeu_; }
  bool dans_board() const { return dans_board_; }
  const Informations &informations() const { return infos_; }

private:
  // A command word and what obeys it; no action for END, which traite obeys.
  using Action = void (Protocole::*)(std::string_view args, Reponse &r);
  struct Verbe {
    std::string_view mot;
    Action action;
  };
  // The command the word names, in any case; nothing for an unknown word.
  static const Verbe *verbe(std::string_view mot);

  void commande(std::string_view ligne, Reponse &r);
  void start(std::string_view args, Reponse &r);
  void rectstart(std::string_view args, Reponse &r);
  void restart(std::string_view args, Reponse &r);
  void begin(std::string_view args, Reponse &r);
  void turn(std::string_view args, Reponse &r);
  void takeback(std::string_view args, Reponse &r);
  void board(std::string_view args, Reponse &r);
  void done_sans_board(std::string_view args, Reponse &r);
  void info(std::string_view args, Reponse &r);
  void about(std::string_view args, Reponse &r);
  void entree_board(std::string_view ligne);
  void done(Reponse &r);

  bool partie_prete(Reponse &r) const;
  // The cell of "x,y" on the current board, or 0 after an ERROR answer.
  Case lit_case(std::string_view args, Reponse &r) const;
  // The engine's move after the manager's stone on k, by the game's turn;
  // false after an ERROR answer, the stone taken off again.
  bool repond_a(Case k, Reponse &r);
  void ouvre(Reponse &r);
  void ecrit_coup(Case k, Reponse &r) const;
  bool plateau_plein() const;
  // Force 3's node budget for the next move: the window's, or fewer when the
  // manager's time limits, at the speed measured so far, allow fewer.
  std::int64_t budget_selon_temps() const;
  void mesure_vitesse(std::int64_t noeuds, double millisecondes);
  bool cinq_sur_le_plateau() const;

  Unit1 jeu_;
  Niveau niveau_;
  // Some line of five is on the board: the game is over. Kept up to date
  // by every change of the board, so that a TURN need not look for one.
  bool cinq_ = false;
  std::string_view version_;
  Informations infos_;
  // Force 3's nodes per millisecond, as measured on its own searches; it
  // starts low and rises at most twofold a move, so that an estimate taken on
  // a quick search never makes a later one late. The start, a quarter of
  // what one core of the development machine does, still leaves a match's
  // first moves their whole budget at a second a move.
  double vitesse_ = VITESSE_DEPART;
  static constexpr double VITESSE_DEPART = 300.0;

  // A BOARD being received: its cells, apart from the game until DONE.
  bool dans_board_ = false;
  std::array<std::int8_t, CASES_MAX_TOUTES_EDITIONS + 1> board_{};
  Case derniere_croix_board_ = 0;
  const char *erreur_board_ = nullptr;
};

} // namespace quintarel::pbrain
