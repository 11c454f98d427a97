// Game records: the SGF and PSQ texts read and written, the refusals of a
// record that cannot be played here, and a game of this program as a record.

#include "enregistrement.h"
#include "unit1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintarel {
namespace {

// "hh" is column 8, row 8.
Pierre p(std::int32_t colonne, std::int32_t ligne, Camp camp) {
  // Column comes before row, the order of both the SGF letters and the PSQ fields. SGF [ab] and
  // PSQ 1,2 are therefore both p(1, 2, camp); swapping the two would go unnoticed on diagonal
  // cells such as hh.
  return {colonne, ligne, camp};
}
// Short names for the expected tables below, where black is usually, but not necessarily, the side
// that opens.
constexpr Camp N = Camp::noir;
constexpr Camp B = Camp::blanc;

// The default edition accepts 16, 18, 20 and 22, so most texts below use one of these sizes. A
// test about the smaller boards has to pass EDITION_14 itself.
LecturePartie lit(const std::string &texte, const Edition &edition = EDITION_22) {
  return lire_enregistrement(texte, edition);
}

TEST(Enregistrement, ReadsTheMainLineOfEitherFormat) {
  // Each case pairs a text with the board size and the stones expected from it, in playing order.
  struct Cas {
    const char *nom;
    std::string texte;
    std::int32_t taille;
    std::vector<Pierre> coups;
  };
  // At every branch the main line follows the first variation: in the second case hh, hi, ii and
  // aa are kept, while bb and pp belong to later siblings and are dropped. In the comment case the
  // text ;W[bb\] sits inside C[...], where the escaped bracket does not close the value, so no
  // white stone may come out of it. The PSQ cases vary line ends, blanks and the optional third
  // field, none of which may change the stones.
  const Cas cas[] = {
      {"SGF of this program",
       "(;FF[4]GM[4]SZ[16]CA[UTF-8];B[hh];W[hi];B[ih])",
       16,
       {p(8, 8, N), p(8, 9, B), p(9, 8, N)}},
      {"variations skipped",
       "(;GM[4]SZ[16];B[hh](;W[hi];B[ii](;W[aa])(;W[bb]))(;W[pp]))",
       16,
       {p(8, 8, N), p(8, 9, B), p(9, 9, N), p(1, 1, B)}},
      {"blanks everywhere",
       " \r\n( ;\tGM [4] SZ\n[ 18 ] ; B [ab]\n;W[ba] )\n",
       18,
       {p(1, 2, N), p(2, 1, B)}},
      {"unknown properties and comments kept out",
       "(;GM[4]SZ[16]XX[a]C[a comment with \\] escaped and \\\\ ]FOO[1][2];B[aa]C[;W[bb\\]])",
       16,
       {p(1, 1, N)}},
      {"lower-case letters in an old identifier", "(;GaMe[4]SiZe[20];B[tt])", 20, {p(20, 20, N)}},
      {"white moves first", "(;GM[4]SZ[16];W[hh];B[ii])", 16, {p(8, 8, B), p(9, 9, N)}},
      {"only the first game of a collection",
       "(;GM[4]SZ[16];B[aa])(;GM[4]SZ[16];B[bb])",
       16,
       {p(1, 1, N)}},
      {"width and height given", "(;GM[4]SZ[22:22];B[vv])", 22, {p(22, 22, N)}},
      {"byte order mark", "\xEF\xBB\xBF(;GM[4]SZ[16];B[aa])", 16, {p(1, 1, N)}},
      {"no game type", "(;SZ[16];B[aa])", 16, {p(1, 1, N)}},
      {"PSQ with names and the closing line",
       "Piskvorky 16x16, 11:11, 0\r\n8,8,0\r\n9,8,1234\r\nA\r\nB\r\n-1\r\n",
       16,
       {p(8, 8, N), p(9, 8, B)}},
      {"PSQ with a footer and no times",
       "Piskvorky 20x20, 11:11, 0\n1,20\n20,1\n-1\n1,Freestyle\n",
       20,
       {p(1, 20, N), p(20, 1, B)}},
      {"PSQ without stones", "Piskvorky 18x18, 11:11, 0\n", 18, {}},
      {"PSQ with lone CRs as line ends",
       "Piskvorky 16x16, 11:11, 0\r8,8,0\r9,8,0\rA\rB\r-1\r",
       16,
       {p(8, 8, N), p(9, 8, B)}},
      {"PSQ with blanks before a stone and a blank line between stones",
       "Piskvorky 16x16, 11:11, 0\n 8,8,0\n\n\t9 , 8 \r\n\r\r\n10,8,0\n",
       16,
       {p(8, 8, N), p(9, 8, B), p(10, 8, N)}},
      {"SGF size with a sign", "(;GM[4]SZ[+16];B[aa])", 16, {p(1, 1, N)}},
  };
  for (const Cas &c : cas) {
    // All cases fail on the same lines of this loop, so the trace is what tells which text was
    // being read.
    SCOPED_TRACE(c.nom);
    const LecturePartie lue = lit(c.texte);
    // This has to be an ASSERT because the lines below dereference partie. It leaves the whole
    // test, so the cases after a refused one are not run.
    ASSERT_TRUE(lue.partie) << lue.refus;
    EXPECT_EQ(lue.refus, "");
    EXPECT_EQ(lue.partie->taille, c.taille);
    // Comparing whole vectors checks the number of stones, their order and the side of each one at
    // once.
    EXPECT_EQ(lue.partie->coups, c.coups);
  }
}

TEST(Enregistrement, ReadsNamesDateAndResult) {
  const LecturePartie lue =
      lit("(;GM[4]SZ[16]DT[2026-12-16]PB[Ana\\]s \\\\ moi]PW[Quintarel\\\n Force 2]RE[W+R])");
  ASSERT_TRUE(lue.partie) << lue.refus;
  EXPECT_EQ(lue.partie->nom_noir, "Ana]s \\ moi");
  EXPECT_EQ(lue.partie->nom_blanc, "Quintarel Force 2");
  EXPECT_EQ(lue.partie->date, "2026-12-16");
  EXPECT_EQ(lue.partie->resultat, Resultat::blanc_gagne);

  // A win counts with or without a score after the plus sign. An unknown or void result maps to
  // aucun, which is kept apart from a draw, nul.
  const std::pair<const char *, Resultat> resultats[] = {
      {"B+", Resultat::noir_gagne}, {"W+5", Resultat::blanc_gagne}, {"0", Resultat::nul},
      {"Draw", Resultat::nul},      {"?", Resultat::aucun},         {"Void", Resultat::aucun}};
  for (const auto &[texte, attendu] : resultats) {
    SCOPED_TRACE(texte);
    // The explicit std::string makes the first + a string concatenation; two plain char pointers
    // could not be added.
    const LecturePartie r = lit(std::string("(;GM[4]SZ[16]RE[") + texte + "])");
    ASSERT_TRUE(r.partie);
    EXPECT_EQ(r.partie->resultat, attendu);
  }

  // PSQ has no labels for the names: the two lines between the last stone and -1 are taken in
  // order, black first.
  const LecturePartie psq = lit("Piskvorky 16x16, 11:11, 0\n8,8,0\nMoi\nQuintarel Force 1\n-1\n");
  ASSERT_TRUE(psq.partie);
  EXPECT_EQ(psq.partie->nom_noir, "Moi");
  EXPECT_EQ(psq.partie->nom_blanc, "Quintarel Force 1");
  // The same layout with lone CRs, plus a line after -1. That footer must not be mistaken for a
  // name or a stone.
  const LecturePartie cr = lit("Piskvorky 16x16, 11:11, 0\r8,8,0\rMoi\rLui\r-1\r1,Freestyle\r");
  ASSERT_TRUE(cr.partie) << cr.refus;
  EXPECT_EQ(cr.partie->nom_noir, "Moi");
  EXPECT_EQ(cr.partie->nom_blanc, "Lui");
}

TEST(Enregistrement, RefusesWhatCannotBePlayedAndSaysWhy) {
  // raison is searched for inside the refusal, so it may be a whole sentence or just the words
  // that set this refusal apart.
  struct Cas {
    const char *nom;
    std::string texte;
    const char *raison;
  };
  // Five black stones in a row on row 1, white answering on row 2.
  const std::string cinq = "(;GM[4]SZ[16];B[aa];W[ab];B[ba];W[bb];B[ca];W[cb];B[da];W[db];B[ea]";
  const Cas cas[] = {
      {"a size the program does not show", "(;GM[4]SZ[15];B[aa])",
       "Ce programme ne joue pas sur un plateau de 15 x 15 : il joue sur 16 x 16, 18 x 18, "
       "20 x 20 ou 22 x 22."},
      {"a size between the program's", "Piskvorky 17x17, 11:11, 0\n1,1,0\n", "plateau de 17 x 17"},
      {"a board that is not square", "(;GM[4]SZ[16:18])", "plateaux carrés"},
      {"a PSQ board that is not square", "Piskvorky 16x20, 11:11, 0\n", "plateaux carrés"},
      {"a stone off the board", "(;GM[4]SZ[16];B[hh];W[qa])",
       "Le coup 2 tombe hors du plateau de 16 x 16."},
      {"a PSQ stone off the board", "Piskvorky 16x16, 11:11, 0\n0,5,0\n", "Le coup 1 tombe hors"},
      {"a stone on a taken cell", "(;GM[4]SZ[16];B[hh];W[ii];B[hh])",
       "Le coup 3 est joué en H8, une case déjà occupée."},
      {"a PSQ stone on a taken cell", "Piskvorky 16x16, 11:11, 0\n3,4,0\n3,4,0\n",
       "Le coup 2 est joué en D3, une case déjà occupée."},
      {"two stones of one side in a row", "(;GM[4]SZ[16];B[hh];W[ii];W[jj])",
       "Les coups 2 et 3 sont tous deux du camp blanc"},
      {"a stone after a five", cinq + ";W[pp])",
       "Le coup 10 suit un alignement de cinq : la partie était déjà finie avant lui."},
      {"neither SGF nor PSQ", "Bonjour", "Ce fichier n'est ni une partie SGF ni une partie PSQ."},
      {"an empty file", "", "ni une partie SGF ni une partie PSQ"},
      {"another game", "(;GM[1]SZ[19];B[aa])", "pas une partie de cinq en ligne (GM[1])"},
      {"no size", "(;GM[4];B[aa])", "Le coup 1 vient avant la taille du plateau"},
      {"no size and no stone", "(;GM[4])", "ne dit pas la taille du plateau (SZ)"},
      {"a size that is no number", "(;GM[4]SZ[grand])", "n'est pas un nombre"},
      {"two sizes", "(;GM[4]SZ[16]SZ[18])", "deux tailles"},
      {"a game that never closes", "(;GM[4]SZ[16];B[aa]", "incomplet"},
      {"a value that never closes", "(;GM[4]SZ[16];B[aa", "incomplet"},
      {"stray text", "(;GM[4]SZ[16]@)", "mal formé (octet 14)"},
      {"a property outside a node", "(;GM[4](GM[4]))", "mal formé"},
      {"a property without a value", "(;GM[4]SZ[16];B)", "mal formé"},
      {"stones laid outside the moves", "(;GM[4]SZ[16]AB[aa][bb])", "en dehors des coups"},
      {"a move without a cell", "(;GM[4]SZ[16];B[])", "Le coup 1 ne désigne aucune case"},
      {"a move with two cells", "(;GM[4]SZ[16];B[aa][bb])", "ne désigne aucune case"},
      {"a move with a digit", "(;GM[4]SZ[16];B[a1])", "ne désigne aucune case"},
      {"a PSQ header without a size", "Piskvorky grand\n", "ne dit pas la taille du plateau"},
      {"a PSQ stone with a fourth field", "Piskvorky 16x16, 11:11, 0\n8,8,0\n9,8,0,5\nA\nB\n-1\n",
       "La ligne 3 de ce fichier PSQ n'est pas un coup (colonne,ligne ou colonne,ligne,temps) : "
       "elle a plus de trois champs."},
      {"a PSQ stone with a word", "Piskvorky 16x16, 11:11, 0\r\n8,8,0\r\n9,huit,0\r\n",
       "La ligne 3 de ce fichier PSQ n'est pas un coup (colonne,ligne ou colonne,ligne,temps) : "
       "le champ 2 n'est pas un nombre entier."},
      {"a PSQ time that is no number", "Piskvorky 16x16, 11:11, 0\n\n8,8,0\n9,8,\n",
       "La ligne 4 de ce fichier PSQ n'est pas un coup (colonne,ligne ou colonne,ligne,temps) : "
       "le champ 3 n'est pas un nombre entier."},
      {"a faulty PSQ stone after lone CRs", "Piskvorky 16x16, 11:11, 0\r8,8\r9,8,0,1\r",
       "La ligne 3 de ce fichier PSQ"},
      {"a leading blank before a faulty PSQ stone", "Piskvorky 16x16, 11:11, 0\n 8,8,0,0\n",
       "La ligne 2 de ce fichier PSQ"},
      {"an overflowing PSQ number", "Piskvorky 16x16, 11:11, 0\n99999999999,5\n",
       "Le coup 1 tombe hors du plateau de 16 x 16."},
      {"an overflowing negative PSQ number", "Piskvorky 16x16, 11:11, 0\n8,8\n5,-99999999999\n",
       "Le coup 2 tombe hors du plateau de 16 x 16."},
      {"a size of 0", "(;GM[4]SZ[0])",
       "La taille de plateau de ce fichier, 0, n'en est pas une : ce programme joue sur 16 x 16, "
       "18 x 18, 20 x 20 ou 22 x 22."},
      {"a negative size", "(;GM[4]SZ[-16];B[aa])",
       "La taille de plateau de ce fichier, -16, n'en est pas une"},
      {"a PSQ size of 0", "Piskvorky 0x0, 11:11, 0\n", "La taille de plateau de ce fichier, 0,"},
      {"a huge size", "(;GM[4]SZ[99999999999999999999])",
       "Ce programme ne joue pas sur un plateau aussi grand que celui de ce fichier : il joue sur "
       "16 x 16, 18 x 18, 20 x 20 ou 22 x 22."},
      {"a size beyond the program's", "(;GM[4]SZ[1000])", "aussi grand"},
      {"a large size still said", "(;GM[4]SZ[999])", "plateau de 999 x 999"},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    const LecturePartie lue = lit(c.texte);
    // A refused record yields no partial game, even when valid stones come before the fault.
    EXPECT_FALSE(lue.partie);
    EXPECT_NE(lue.refus.find(c.raison), std::string::npos) << lue.refus;
  }
}

TEST(Enregistrement, NamesTheSizesOfEachProgram) {
  // The same 16 x 16 record is accepted under the default edition, so the refusal and its list of
  // sizes must come from the edition passed in.
  const LecturePartie lue = lit("(;GM[4]SZ[16])", EDITION_14);
  EXPECT_EQ(lue.refus, "Ce programme ne joue pas sur un plateau de 16 x 16 : il joue sur "
                       "8 x 8, 10 x 10, 12 x 12 ou 14 x 14.");
  // A record without a single stone is still a valid game as long as its size fits the edition.
  EXPECT_TRUE(lit("(;GM[4]SZ[8])", EDITION_14).partie);
}

TEST(Enregistrement, StaysBoundedWhateverTheInput) {
  // Deep nesting costs one counter, not a stack.
  EXPECT_NE(lit("(;" + std::string(200000, '(')).refus.find("incomplet"), std::string::npos);
  // Each nested variation is the first child of the one around it, so all of them are on the main
  // line, which grows to 100001 moves. The 100001 closing brackets match the outer one plus the
  // 100000 added in the loop, so the text is complete and only the number of moves can end the
  // reading this way.
  std::string profond = "(;GM[4]SZ[16];B[aa]";
  for (int i = 0; i < 100000; ++i) {
    profond += "(;W[bb]";
  }
  profond += std::string(100001, ')');
  const LecturePartie lue = lit(profond);
  EXPECT_FALSE(lue.partie);
  EXPECT_NE(lue.refus.find("plus de coups"), std::string::npos) << lue.refus;

  // More stones than any board has cells: refused as soon as counted.
  std::string long_jeu = "(;GM[4]SZ[22]";
  // The largest board has 22 x 22 = 484 cells, so 600 stones are too many. They all fall on aa,
  // yet the expected refusal is about the count and not the taken cell: the count has to be
  // checked before the moves are replayed.
  for (int i = 0; i < 600; ++i) {
    long_jeu += i % 2 == 0 ? ";B[aa]" : ";W[aa]";
  }
  EXPECT_NE(lit(long_jeu + ")").refus.find("plus de coups"), std::string::npos);
  std::string long_psq = "Piskvorky 22x22, 11:11, 0\n";
  for (int i = 0; i < 600; ++i) {
    long_psq += "1,1,0\n";
  }
  EXPECT_NE(lit(long_psq).refus.find("plus de coups"), std::string::npos);

  // A long value is read past, not kept; a name is cut.
  const std::string nom(500000, 'x');
  // An overlong name is harmless, so the game is still accepted and the name is cut to exactly
  // NOM_MAX bytes.
  const LecturePartie long_nom = lit("(;GM[4]SZ[16]PB[" + nom + "];B[aa])");
  ASSERT_TRUE(long_nom.partie);
  EXPECT_EQ(long_nom.partie->nom_noir.size(), NOM_MAX);
  // The same long value given as a move cannot be cut: its first two letters would look like a
  // valid cell, xx, so the record must be refused.
  EXPECT_FALSE(lit("(;GM[4]SZ[16];B[" + nom + "])").partie);

  // One byte over the limit is enough. The text is nothing but blanks, so the size refusal must
  // also come before the one for an unknown format.
  EXPECT_EQ(lit(std::string(TAILLE_FICHIER_MAX + 1, ' ')).refus,
            "Ce fichier dépasse 1 Mo : ce n'est pas une partie.");
  // 2147483647 is the largest 32-bit signed value; the two sizes below it go past that range. All
  // three must end in a refusal and not in an overflow or a huge allocation.
  EXPECT_FALSE(lit("(;GM[4]SZ[2147483647])").partie);
  EXPECT_FALSE(lit("(;GM[4]SZ[99999999999999999999])").partie);
  EXPECT_FALSE(lit("Piskvorky 99999999999x9, 0\n").partie);
}

// A game of this program: the player's cross first at H8, five crosses on
// row 8 at the end, the computer's circles on row 9.
std::vector<CoupJoue> partie_gagnee(std::int32_t taille) {
  // Cells are numbered row by row from 1, so 7 * taille + c is column c of row 8. On 16 x 16 the
  // first cross is 7 * 16 + 4 = 116, written dh in SGF and 4,8 in PSQ.
  std::vector<CoupJoue> coups;
  for (std::int32_t c = 4; c <= 8; ++c) {
    coups.push_back({7 * taille + c, CROIX});
    // No circle answers the fifth cross, because a stone after a five makes a record that is
    // refused. The game is thus nine moves long and ends on the winning stone.
    if (c < 8) {
      coups.push_back({8 * taille + c, ROND});
    }
  }
  return coups;
}

TEST(Enregistrement, WritesTheGameAsSgf) {
  const std::vector<CoupJoue> coups = partie_gagnee(16);
  // The crosses open here, so the player's name goes to black and the computer's to white. The
  // date is set by hand to keep the expected text fixed.
  Enregistrement partie = enregistrement_de(16, coups, false, "Moi", nom_ordi(2));
  partie.date = "2026-12-16";
  // No result was passed in: it is drawn from the five that the opening side completed.
  EXPECT_EQ(partie.resultat, Resultat::noir_gagne);
  EXPECT_EQ(ecrire_enregistrement(partie, FormatPartie::sgf, "quintarel22", "2.3.1.0"),
            "(;FF[4]GM[4]SZ[16]CA[UTF-8]AP[quintarel22:2.3.1.0]DT[2026-12-16]\n"
            "PB[Moi]PW[Quintarel Force 2]RE[B+]\n"
            ";B[dh];W[di];B[eh];W[ei];B[fh];W[fi];B[gh];W[gi];B[hh])\n");
  // The PSQ text carries the size, the stones with a time of 0 and the two names, all with CR LF
  // line ends. The date, the result and the program name passed in have no place in it.
  EXPECT_EQ(ecrire_enregistrement(partie, FormatPartie::psq, "quintarel22", "2.3.1.0"),
            "Piskvorky 16x16, 11:11, 0\r\n4,8,0\r\n4,9,0\r\n5,8,0\r\n5,9,0\r\n6,8,0\r\n"
            "6,9,0\r\n7,8,0\r\n7,9,0\r\n8,8,0\r\nMoi\r\nQuintarel Force 2\r\n-1\r\n");
}

TEST(Enregistrement, EscapesWhatSgfAndPsqCannotHoldAsIs) {
  // The line break in the name is written as a blank, so this name does not come back unchanged:
  // the reread one has a space between c and d, while the bracket and the backslash survive
  // through their escapes.
  Enregistrement partie = enregistrement_de(16, {}, false, "a]b\\c\nd", nom_ordi(1));
  const std::string sgf = ecrire_enregistrement(partie, FormatPartie::sgf, "q", "1");
  EXPECT_NE(sgf.find("PB[a\\]b\\\\c d]"), std::string::npos) << sgf;
  const LecturePartie relue = lit(sgf);
  ASSERT_TRUE(relue.partie);
  EXPECT_EQ(relue.partie->nom_noir, "a]b\\c d");

  // Written as they are, these names would change the meaning of the file: -1 is the closing line
  // and 3,4,5 has the shape of a stone. The writer must alter both, and reading the text back must
  // find no stone.
  partie.nom_noir = "-1";
  partie.nom_blanc = "3,4,5";
  const std::string psq = ecrire_enregistrement(partie, FormatPartie::psq, "q", "1");
  EXPECT_EQ(psq, "Piskvorky 16x16, 11:11, 0\r\n?-1\r\n3 4 5\r\n-1\r\n");
  ASSERT_TRUE(lit(psq).partie);
  EXPECT_TRUE(lit(psq).partie->coups.empty());
}

TEST(Enregistrement, RoundTripsThroughBothFormats) {
  struct Cas {
    const char *nom;
    std::int32_t taille;
    std::vector<CoupJoue> coups;
    bool sans_gain;
    Resultat resultat;
  };
  // The computer opened at the centre; the player then has the circles' turn.
  const std::vector<CoupJoue> ouverture{{120, ROND}, {121, CROIX}, {137, ROND}};
  // Negating each value swaps crosses and circles but keeps the cells and their order. The opening
  // side still makes the five, so the result stays noir_gagne although the player has lost: black
  // means whoever opened, not the player.
  std::vector<CoupJoue> perdue = partie_gagnee(22);
  for (CoupJoue &c : perdue) {
    c.valeur = -c.valeur;
  }
  // The cells cover both ends of the numbering: 1 is the first corner and 484 = 22 * 22 the last
  // cell of the largest board. The case with sans_gain set has no five, and the flag alone turns
  // its result into a draw.
  const Cas cas[] = {
      {"a game won", 16, partie_gagnee(16), false, Resultat::noir_gagne},
      {"a game lost, the computer opened", 22, perdue, false, Resultat::noir_gagne},
      {"a game under way, the computer opened", 16, ouverture, false, Resultat::aucun},
      {"a game without a possible win", 18, {{1, CROIX}, {2, ROND}}, true, Resultat::nul},
      {"no stone yet", 20, {}, false, Resultat::aucun},
      {"the last cell", 22, {{484, CROIX}, {1, ROND}}, false, Resultat::aucun},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    Enregistrement partie = enregistrement_de(c.taille, c.coups, c.sans_gain, "Moi", nom_ordi(1));
    partie.date = "2026-12-16";
    EXPECT_EQ(partie.resultat, c.resultat);
    // coups_de goes the other way, from colours and coordinates back to cell numbers and to
    // crosses or circles. To do so it must know which colour the computer holds.
    EXPECT_EQ(coups_de(partie).size(), c.coups.size());
    for (std::size_t i = 0; i < c.coups.size(); ++i) {
      EXPECT_EQ(coups_de(partie)[i].k, c.coups[i].k);
      EXPECT_EQ(coups_de(partie)[i].valeur, c.coups[i].valeur);
    }

    const LecturePartie sgf =
        lit(ecrire_enregistrement(partie, FormatPartie::sgf, "quintarel22", "2.3.1.0"));
    ASSERT_TRUE(sgf.partie) << sgf.refus;
    // SGF keeps everything, so the whole record is compared, with names, date and result.
    EXPECT_EQ(*sgf.partie, partie);

    const LecturePartie psq =
        lit(ecrire_enregistrement(partie, FormatPartie::psq, "quintarel22", "2.3.1.0"));
    ASSERT_TRUE(psq.partie) << psq.refus;
    // PSQ has no date, so the records as a whole would differ; only the size and the stones are
    // compared.
    EXPECT_EQ(psq.partie->taille, partie.taille);
    EXPECT_EQ(psq.partie->coups, partie.coups);
    // PSQ keeps no result: the five says who won, and the sides come back.
    EXPECT_EQ(coups_de(*psq.partie).size(), c.coups.size());
    for (std::size_t i = 0; i < c.coups.size(); ++i) {
      EXPECT_EQ(coups_de(*psq.partie)[i].valeur, c.coups[i].valeur);
    }
  }
}

TEST(Enregistrement, TheComputerKeepsItsSideInItsOwnRecords) {
  struct Cas {
    const char *nom;
    std::string texte;
    Camp ordi;
    Camp au_trait;
  };
  // The computer's own name decides its side when just one player bears it, even if that makes it
  // the computer's turn, as in the third case. With foreign names, or with both names its own, it
  // takes the side that is not to move, so the player moves next: after B[hh] white is to move and
  // the computer is black. An empty game leaves black, and so the first move, to the player.
  const Cas cas[] = {
      {"the player opened, then the computer",
       "(;GM[4]SZ[16]PB[Moi]PW[Quintarel Force 1];B[hh];W[hi])", Camp::blanc, Camp::noir},
      {"the computer opened", "(;GM[4]SZ[16]PB[Quintarel Force 2]PW[Moi];B[hh])", Camp::noir,
       Camp::blanc},
      {"the computer opened, its turn after the player's",
       "(;GM[4]SZ[16]PB[Quintarel Force 2]PW[Moi];B[hh];W[ii])", Camp::noir, Camp::noir},
      {"another program, white to move", "(;GM[4]SZ[16]PB[X]PW[Y];B[hh])", Camp::noir, Camp::blanc},
      {"another program, black to move", "(;GM[4]SZ[16];B[hh];W[ii])", Camp::blanc, Camp::noir},
      {"no stone", "(;GM[4]SZ[16])", Camp::blanc, Camp::noir},
      {"both named after the computer",
       "(;GM[4]SZ[16]PB[Quintarel Force 1]PW[Quintarel Force 2];B[hh])", Camp::noir, Camp::blanc},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    const LecturePartie lue = lit(c.texte);
    ASSERT_TRUE(lue.partie);
    EXPECT_EQ(camp_ordi(*lue.partie), c.ordi);
    EXPECT_EQ(camp_au_trait(*lue.partie), c.au_trait);
  }
}

TEST(Enregistrement, FindsTheFiveOfTheLastStone) {
  // Six in a diagonal: the five named start where the line starts.
  Enregistrement partie;
  partie.taille = 16;
  // The black stones run from (2, 12) to (7, 7), the column rising as the row falls. Skipping i =
  // 3 leaves (5, 9) open, which splits them into three and two. White skips row 4 of column 1 in
  // the same turn, so it has no five either.
  for (std::int32_t i = 0; i < 6; ++i) {
    if (i == 3) {
      continue;
    }
    partie.coups.push_back(p(2 + i, 12 - i, N));
    partie.coups.push_back(p(1, 1 + i, B));
  }
  EXPECT_FALSE(cinq_final(partie));
  // Ten stones are down, so this one is black's by alternation. It joins both parts into six in a
  // row.
  partie.coups.push_back(p(5, 9, N));
  const auto cinq = cinq_final(partie);
  ASSERT_TRUE(cinq);
  // Only five of the six stones are reported, counted from the end with the lowest column: (2, 12)
  // to (6, 8), leaving out (7, 7).
  EXPECT_EQ((*cinq)[0], p(2, 12, N));
  EXPECT_EQ((*cinq)[4], p(6, 8, N));
  // A line longer than five also ends the game, and the record stays playable because nothing
  // follows the stone that completed it.
  EXPECT_EQ(refus_enregistrement(partie, EDITION_22), std::nullopt);
}

TEST(Enregistrement, ChoosesTheFormatByTheName) {
  // Only the last extension counts, in either case. A bare psq has no dot and so no extension, and
  // whatever is not .psq falls back to SGF, as partie.psq.sgf and a name without an extension
  // show.
  EXPECT_EQ(format_pour("partie.psq"), FormatPartie::psq);
  EXPECT_EQ(format_pour("PARTIE.PSQ"), FormatPartie::psq);
  EXPECT_EQ(format_pour("partie.sgf"), FormatPartie::sgf);
  EXPECT_EQ(format_pour("partie"), FormatPartie::sgf);
  EXPECT_EQ(format_pour("psq"), FormatPartie::sgf);
  EXPECT_EQ(format_pour("partie.psq.sgf"), FormatPartie::sgf);
}

} // namespace
} // namespace quintarel
