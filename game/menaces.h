#pragma once

// The threats of the searching level: what one more stone on an empty cell
// would make, line by line and over its four lines together, read from a
// table built once and kept up to date stone by stone, so that a node of the
// search never looks at the whole board again.

#include <array>
#include <cstddef>
#include <cstdint>

namespace quintarel::menaces {

// What one stone added on an empty cell makes along one line, weakest first.
// An open four has two cells left that make five (a straight four, or two
// fours on one line); an open three is one stone away from an open four.
enum Classe : std::uint8_t {
  morte,         // no five can ever run through the cell on this line
  un,            // room for five, nothing more
  deux,          // one stone away from a three
  deux_ouvert,   // one stone away from an open three
  trois,         // one stone away from a four
  trois_ouvert,  // one stone away from an open four
  quatre,        // one cell left that makes five
  quatre_ouvert, // two cells left that make five
  cinq,          // five or more in a line
  NB_CLASSES
};

// What a stone on an empty cell makes over its four lines: the strongest
// threat it would create, for the order of moves and the forced replies.
// Every level from `quatre` up makes a four at least.
enum Menace : std::uint8_t {
  aucune,
  faible,         // twos and threes that leave time
  trois_simple,   // one open three
  trois_trois,    // two open threes
  quatre_simple,  // one four, nothing else forcing
  quatre_trois,   // a four and an open three
  quatre_gagnant, // an open four, or two fours: the opponent cannot stop both
  cinq_aligne,    // a line of five or more: the game is won
  NB_MENACES
};

// The contents of a cell, two bits each in a line's key. The sides are
// numbered 0 and 1; a wall is what lies beyond the board's edge.
inline constexpr std::uint8_t VIDE = 0;
inline constexpr std::uint8_t MUR = 3;
inline constexpr std::uint8_t pierre(int camp) {
  return static_cast<std::uint8_t>(camp + 1);
}

// A line's key: the eight cells around a centre on one line, four before it
// (two bits each, from the farthest) and four after it. The table gives the
// class for each side of a stone put on the centre.
using Cle = std::uint16_t;
inline constexpr std::int32_t NB_CLES = 1 << 16;
Classe classe(Cle cle, int camp);
// The memory of the tables shared by every board, in bytes.
std::size_t memoire_tables();

// The board of the search. Cells are numbered on a square of side PAS with
// a border of walls BORD wide, so that a line read four cells out from any
// cell of the board stays in the array and meets walls beyond the edge.
class Plateau {
public:
  static constexpr std::int32_t BORD = 4;
  static constexpr std::int32_t COTE_MAX = 22;
  static constexpr std::int32_t PAS = COTE_MAX + 2 * BORD;
  static constexpr std::int32_t NB = PAS * PAS;
  static constexpr std::int32_t COUPS_MAX = COTE_MAX * COTE_MAX;
  // The step of each line: across, down, down-right, down-left.
  static constexpr std::array<std::int32_t, 4> DIRECTIONS{1, PAS, PAS + 1, PAS - 1};

  // An empty board of side `cote` (5 .. COTE_MAX).
  void vide(std::int32_t cote);
  void joue(std::int32_t p, int camp);
  void retire();

  std::int32_t cote() const { return cote_; }
  std::int32_t cellule(std::int32_t ligne, std::int32_t colonne) const {
    return (ligne + BORD) * PAS + colonne + BORD;
  }
  std::int32_t ligne_de(std::int32_t p) const { return p / PAS - BORD; }
  std::int32_t colonne_de(std::int32_t p) const { return p % PAS - BORD; }
  bool libre(std::int32_t p) const { return contenu_[static_cast<std::size_t>(p)] == VIDE; }
  std::uint8_t contenu(std::int32_t p) const { return contenu_[static_cast<std::size_t>(p)]; }
  Menace menace(int camp, std::int32_t p) const {
    return static_cast<Menace>(
        menace_[static_cast<std::size_t>(camp)][static_cast<std::size_t>(p)]);
  }
  std::int32_t potentiel(int camp, std::int32_t p) const {
    return potentiel_[static_cast<std::size_t>(camp)][static_cast<std::size_t>(p)];
  }
  // Empty cells where `camp` would make `m`.
  std::int32_t nombre(int camp, Menace m) const {
    return nombre_[static_cast<std::size_t>(camp)][m];
  }
  // Empty cells where `camp` would make a four at least.
  std::int32_t nombre_quatres(int camp) const {
    const auto &n = nombre_[static_cast<std::size_t>(camp)];
    return n[quatre_simple] + n[quatre_trois] + n[quatre_gagnant] + n[cinq_aligne];
  }
  // The sum of the potentials of the empty cells, for one side.
  std::int32_t somme(int camp) const { return somme_[static_cast<std::size_t>(camp)]; }
  // Stones within two cells (in the 5 x 5 square round the cell).
  bool voisine(std::int32_t p) const { return proches_[static_cast<std::size_t>(p)] != 0; }
  std::uint64_t empreinte() const { return empreinte_; }
  std::int32_t nb_pierres() const { return nb_coups_; }

  // The rectangle of rows and columns that may hold a cell next to a stone:
  // the stones' own, widened by two and kept on the board.
  struct Cadre {
    std::int32_t ligne_min, ligne_max, colonne_min, colonne_max;
  };
  Cadre cadre_voisin() const;

  // The empty cell where `camp` makes five on one of the lines through p,
  // or 0.
  std::int32_t cinq_autour(std::int32_t p, int camp) const;

private:
  void actualise(std::int32_t q, std::size_t d);
  void resume(std::int32_t q);
  void change_voisinage(std::int32_t p, int delta);

  struct Trace {
    std::int32_t p;
    Cadre pierres;
  };

  std::int32_t cote_ = 0;
  std::array<std::uint8_t, NB> contenu_{};
  std::array<std::array<Cle, 4>, NB> cles_{};
  // The class of each line of each empty cell, for each side, from its key.
  std::array<std::array<std::array<std::uint8_t, 4>, NB>, 2> classes_{};
  std::array<std::array<std::uint8_t, NB>, 2> menace_{};
  std::array<std::array<std::int32_t, NB>, 2> potentiel_{};
  std::array<std::array<std::int32_t, NB_MENACES>, 2> nombre_{};
  std::array<std::int32_t, 2> somme_{};
  std::array<std::uint8_t, NB> proches_{};
  std::uint64_t empreinte_ = 0;
  // The rectangle holding the stones; empty when ligne_min > ligne_max.
  Cadre pierres_{};
  std::array<Trace, COUPS_MAX> traces_{};
  std::int32_t nb_coups_ = 0;
};

} // namespace quintarel::menaces
