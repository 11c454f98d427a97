// Board size, the quantities derived from it, cell coordinates and the
// start-up clamp, for every size of both editions.

#include "banc_partie.h"
#include "unit1.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace quintarel {
namespace {

using test::SourceScriptee;

// Each parameter pairs an edition with one board size n. The fixture holds no state, so every test
// builds its own Unit1 and must call fixe_taille before it asks for anything that depends on the
// size.
class TailleGeometrie : public ::testing::TestWithParam<test::Taille> {};

TEST_P(TailleGeometrie, FixeTailleSetsEveryDerivedQuantity) {
  SourceScriptee source;
  Unit1 u(*GetParam().edition, source);
  const std::int32_t n = GetParam().n;
  u.fixe_taille(n);
  EXPECT_EQ(u.taille(), n);
  EXPECT_EQ(u.nb_cases(), n * n);
  // The cell count of a size must stay within the capacity its edition declares.
  EXPECT_LE(u.nb_cases(), u.edition.CASES_MAX);
}

TEST_P(TailleGeometrie, CoordCaseNamesRowLetterAndColumnOfEveryCell) {
  SourceScriptee source;
  Unit1 u(*GetParam().edition, source);
  const std::int32_t n = GetParam().n;
  u.fixe_taille(n);
  for (std::int32_t r = 0; r < n; ++r) {
    for (std::int32_t c = 0; c < n; ++c) {
      // Cells are numbered from 1, row by row, while r and c count from 0: on a board of 16, r = 1
      // and c = 0 give 17, which is B1.
      const Case k = r * n + c + 1;
      std::string attendu(1, static_cast<char>('A' + r));
      attendu += std::to_string(c + 1);
      const std::string nom = u.coord_case(k);
      EXPECT_EQ(nom, attendu);
      // The status line and the screen reader's cell names have room for three.
      EXPECT_LE(nom.size(), 3U) << nom;
      // Coordonnee counts rows and columns from 1, hence the + 1; de goes from number to row and
      // column, en the other way.
      EXPECT_EQ(Coordonnee::de(k, n), (Coordonnee{k, r + 1, c + 1}));
      EXPECT_EQ(Coordonnee::en(r + 1, c + 1, n).numero, k);
      // Reading the name gives the cell back.
      EXPECT_EQ(Coordonnee::lue(nom, n), Coordonnee::de(k, n)) << nom;
    }
  }
}

// A row letter then a number, built up as the program's names are.
std::string nom_de(char lettre, std::int32_t colonne) {
  // The parentheses matter: they ask for one copy of the letter, where braces would make a string
  // of two characters.
  std::string nom(1, lettre);
  nom += std::to_string(colonne);
  return nom;
}

TEST_P(TailleGeometrie, ReadingANameOffTheBoardGivesNoCell) {
  const std::int32_t n = GetParam().n;
  const char derniere = static_cast<char>('A' + n - 1);
  // Several of these would land on a real cell if only the arithmetic were done. On a board of 8,
  // A9 would give 9, which is B1, and H0 would give 56, which is G8. So the column has to be
  // checked against 1 and n, not just the resulting number. A01 is refused too, which leaves A1 as
  // the one accepted spelling.
  const std::string refuses[] = {"",
                                 "A",
                                 "1",
                                 "A0",
                                 "A01",
                                 nom_de(static_cast<char>('A' + n), 1),
                                 "a1",
                                 "A1x",
                                 "@1",
                                 "A-1",
                                 " A1",
                                 "A123",
                                 nom_de('A', n + 1),
                                 nom_de(derniere, n + 1),
                                 nom_de(derniere, 0)};
  for (const std::string &nom : refuses) {
    EXPECT_FALSE(Coordonnee::lue(nom, n).has_value()) << '"' << nom << "\" on " << n;
  }
  // The last corner, just inside both limits, must still be read, so a reader that refused
  // everything would fail here.
  EXPECT_EQ(Coordonnee::lue(nom_de(derniere, n), n)->numero, n * n);
}

TEST_P(TailleGeometrie, SizeWithinTheClampRangeIsKept) {
  SourceScriptee source;
  Unit1 u(*GetParam().edition, source);
  EXPECT_EQ(u.taille_demarrage(GetParam().n), GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(DeuxEditions, TailleGeometrie,
                         ::testing::ValuesIn(test::toutes_les_tailles()), test::nom_taille);

TEST(Geometrie, SixteenBoardQuantities) {
  SourceScriptee source;
  Unit1 u(EDITION_22, source);
  u.fixe_taille(16);
  EXPECT_EQ(u.nb_cases(), 256);
  // The diagonal steps: B1's neighbour up and right is A2, down and right C2.
  u.limites_cadre();
  // Cell 17 is B1: 17 - 16 + 1 = 2 going up and right, 17 + 16 + 1 = 34 going down and right.
  EXPECT_EQ(u.voisins()[17][1], 2);
  EXPECT_EQ(u.voisins()[17][3], 34);
}

TEST(Geometrie, CoordCaseWorkedExamples) {
  struct Cas {
    const Edition *edition;
    std::int32_t n;
    Case k;
    const char *texte;
  };
  // The last cell of an n board is n * n, for example 9 * 10 + 10 = 100 for J10. No letter is
  // skipped: the ninth row is I.
  const Cas cas[] = {
      {&EDITION_22, 16, 1, "A1"},    {&EDITION_22, 16, 16, "A16"},  {&EDITION_22, 16, 17, "B1"},
      {&EDITION_14, 8, 8, "A8"},     {&EDITION_14, 8, 9, "B1"},     {&EDITION_14, 8, 64, "H8"},
      {&EDITION_14, 10, 100, "J10"}, {&EDITION_14, 12, 144, "L12"}, {&EDITION_14, 14, 196, "N14"},
      {&EDITION_22, 16, 256, "P16"}, {&EDITION_22, 18, 324, "R18"}, {&EDITION_22, 20, 400, "T20"},
      {&EDITION_22, 22, 484, "V22"}, {&EDITION_22, 17, 289, "Q17"}, {&EDITION_14, 9, 81, "I9"},
  };
  for (const Cas &c : cas) {
    SourceScriptee source;
    Unit1 u(*c.edition, source);
    u.fixe_taille(c.n);
    EXPECT_EQ(u.coord_case(c.k), c.texte) << "cell " << c.k << " on " << c.n;
  }
}

TEST(Geometrie, StartupClampOutsideTheRange) {
  struct Cas {
    const Edition *edition;
    std::int32_t tag;
    std::int32_t taille;
  };
  // A tag below the range gives the edition's smallest size, one above it the largest: 16 to 22
  // for EDITION_22, 8 to 14 for EDITION_14. The same tag can therefore differ by edition, as 16
  // becomes 14 in the smaller one. Zero, negative and extreme int values follow the same rule.
  const Cas cas[] = {
      {&EDITION_22, 0, 16},       {&EDITION_22, -1, 16},     {&EDITION_22, INT_MIN, 16},
      {&EDITION_22, 15, 16},      {&EDITION_22, 23, 22},     {&EDITION_22, 99, 22},
      {&EDITION_22, INT_MAX, 22}, {&EDITION_22, 17, 17},     {&EDITION_14, 0, 8},
      {&EDITION_14, -3, 8},       {&EDITION_14, INT_MIN, 8}, {&EDITION_14, 7, 8},
      {&EDITION_14, 15, 14},      {&EDITION_14, 99, 14},     {&EDITION_14, INT_MAX, 14},
      {&EDITION_14, 9, 9},        {&EDITION_14, 16, 14},     {&EDITION_22, 14, 16},
  };
  for (const Cas &c : cas) {
    SourceScriptee source;
    Unit1 u(*c.edition, source);
    EXPECT_EQ(u.taille_demarrage(c.tag), c.taille)
        << c.edition->programme << " restoring " << c.tag;
  }
}

TEST(Geometrie, RestoredSeventeenGivesSeventeenBoard) {
  SourceScriptee source;
  Unit1 u(EDITION_22, source);
  // The clamped size feeds fixe_taille directly, so an odd size must pass through both steps
  // without being rounded to an even one.
  u.fixe_taille(u.taille_demarrage(17));
  EXPECT_EQ(u.taille(), 17);
  EXPECT_EQ(u.nb_cases(), 289);
  EXPECT_EQ(u.coord_case(u.nb_cases()), "Q17");
}

} // namespace
} // namespace quintarel
