#pragma once

// The searching level's search: the forced replies, a search of fours alone
// for both sides, then an alpha-beta with principal variation, iterative
// deepening and a transposition table, bounded by a number of nodes rather
// than the clock, so that one position and one random source give one move.

#include "menaces.h"
#include "regles.h"
#include "source_hasard.h"
#include "tableau_cases.h"

#include <array>
#include <cstdint>
#include <memory>

namespace quintarel {

// The window's budget: the most nodes a move may take, chosen so that a move
// on the largest board comes well within the computer's flash (see
// bench/banc_recherche).
inline constexpr std::int64_t BUDGET_FENETRE = 60000;
// A quiet position, where the crosses threaten nothing yet, searches this
// share of the budget (1 / PART_CALME): the answers of most moves stay quick,
// and the nodes go where games are lost.
inline constexpr std::int64_t PART_CALME = 3;
// Until the board holds this many stones every move gets the whole budget:
// the second player's game is lost in its first few moves, to chained threes
// built from the opening, long before they show as threats. On the ladder
// against Force 2 (1,200 games a size) the share of games lost went from
// 5.6 % to 5.2 % at 15 x 15 and from 6.8 % to 4.9 % at 20 x 20; going on to
// 16 stones slows the median answer past the benchmark's target.
inline constexpr std::int32_t OUVERTURE = 10;
// Fewer nodes than this and the search is not worth starting: the engine
// plays the forced replies and the best-ordered move.
inline constexpr std::int64_t BUDGET_MIN = 200;

class Recherche {
public:
  // Allocates everything the search will ever use, once.
  Recherche();
  ~Recherche();
  Recherche(const Recherche &) = delete;
  Recherche &operator=(const Recherche &) = delete;

  struct Resultat {
    Case coup = 0;
    std::int32_t valeur = 0;
    std::int32_t profondeur = 0; // the deepest iteration completed
    std::int64_t noeuds = 0;
    bool gain_force = false; // a win found for the circles, whatever the crosses do
  };

  // The circles' move on `plateau` (cells 1 .. taille x taille, row by row,
  // as the game holds them), the circles to play. `force2`, when given,
  // holds Force 2's scores of the same board, to order the first moves.
  // Among moves of equal value, `hasard` chooses. Never more than `budget`
  // nodes, a third of it where the crosses threaten nothing past the opening.
  Resultat choisit(const TableauCases<std::int32_t> &plateau, std::int32_t taille,
                   SourceHasard &hasard, const TableScores *force2, std::int64_t budget);

  // The memory the search holds, in bytes.
  static std::size_t memoire();

  static constexpr std::int32_t GAIN = 100000000;

private:
  struct Coup {
    std::int32_t p;
    std::int32_t ordre;
  };
  struct Entree;

  std::int32_t pvs(std::int32_t profondeur, std::int32_t alpha, std::int32_t beta,
                   std::int32_t ply);
  bool vcf(std::int32_t ply, std::int32_t ply_max);
  std::int32_t evalue() const;
  // The moves of the side to play at `ply`, forced replies only when there are
  // some, best first; their number.
  std::int32_t genere(std::int32_t ply, Coup *coups, std::int32_t p_table);
  std::int32_t ordre(std::int32_t p) const;
  void joue(std::int32_t p);
  void retire();
  bool compte_noeud();
  // The opponent of the side to play has a search of fours that wins.
  bool vcf_adverse(std::int64_t plafond);
  bool vcf_cherche(std::int64_t plafond);

  Entree *sonde(std::uint64_t empreinte);
  void range(std::uint64_t empreinte, std::int32_t profondeur, std::int32_t valeur,
             std::uint8_t borne, std::int32_t coup, std::int32_t ply);

  menaces::Plateau plateau_;
  int trait_ = 0; // the side to play: 0 the circles, 1 the crosses
  // Boards up to this side are small: the leaves favour attack there.
  static constexpr std::int32_t PETIT_PLATEAU = 14;
  bool petit_plateau_ = false;
  // Boards from this side are large: the opponent's threats weigh less
  // at the leaves than on a middle board.
  static constexpr std::int32_t GRAND_PLATEAU = 18;
  bool grand_plateau_ = false;
  std::int64_t noeuds_ = 0;
  std::int64_t budget_ = 0;
  bool arret_ = false;
  // The last search of fours ran out of nodes.
  bool epuise_ = false;
  std::int32_t premier_vcf_ = 0;
  std::uint16_t generation_ = 0;

  static constexpr std::int32_t PLY_MAX = 64;
  static constexpr std::int32_t COUPS_MAX = menaces::Plateau::COUPS_MAX;
  std::unique_ptr<std::array<std::array<Coup, COUPS_MAX>, PLY_MAX + 1>> coups_;
  std::unique_ptr<Entree[]> table_;
  std::unique_ptr<std::uint64_t[]> echecs_;
};

} // namespace quintarel
