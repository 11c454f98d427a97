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

class TailleGeometrie : public ::testing::TestWithParam<test::Taille> {};

TEST_P(TailleGeometrie, FixeTailleSetsEveryDerivedQuantity) {
  SourceScriptee source;
  Unit1 u(*GetParam().edition, source);
  const std::int32_t n = GetParam().n;
  u.fixe_taille(n);
  EXPECT_EQ(u.taille, n);
  EXPECT_EQ(u.nb_lignes, n);
  EXPECT_EQ(u.nb_colonnes, n);
  EXPECT_EQ(u.nb_cases, n * n);
  EXPECT_EQ(u.derniere_case, n * n);
  EXPECT_EQ(u.pas_montant, n - 1);
  EXPECT_EQ(u.pas_descendant, n + 1);
  EXPECT_LE(u.nb_cases, u.edition.CASES_MAX);
}

TEST_P(TailleGeometrie, CoordCaseNamesRowLetterAndColumnOfEveryCell) {
  SourceScriptee source;
  Unit1 u(*GetParam().edition, source);
  const std::int32_t n = GetParam().n;
  u.fixe_taille(n);
  for (std::int32_t r = 0; r < n; ++r) {
    for (std::int32_t c = 0; c < n; ++c) {
      std::string attendu(1, static_cast<char>('A' + r));
      attendu += std::to_string(c + 1);
      EXPECT_EQ(u.coord_case(r * n + c + 1), attendu);
      EXPECT_LE(attendu.size(), 3U);
    }
  }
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
  EXPECT_EQ(u.nb_cases, 256);
  EXPECT_EQ(u.derniere_case, 256);
  EXPECT_EQ(u.pas_montant, 15);
  EXPECT_EQ(u.pas_descendant, 17);
}

TEST(Geometrie, CoordCaseWorkedExamples) {
  struct Cas {
    const Edition *edition;
    std::int32_t n;
    Case k;
    const char *texte;
  };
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
  u.fixe_taille(u.taille_demarrage(17));
  EXPECT_EQ(u.taille, 17);
  EXPECT_EQ(u.nb_cases, 289);
  EXPECT_EQ(u.coord_case(u.nb_cases), "Q17");
}

} // namespace
} // namespace quintarel
