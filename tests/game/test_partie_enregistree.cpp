// A game written as a record and replayed from it: the same board, state and
// history, turn by turn; a record from elsewhere goes on with the player on
// the side to move next; a record the rules here end earlier is refused.

#include "banc_partie.h"
#include "partie_enregistree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintarel {
namespace {

using test::Jeu;

std::vector<std::int32_t> plateau_de(const Unit1 &u) {
  std::vector<std::int32_t> cases;
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    cases.push_back(u.plateau()[k]);
  }
  return cases;
}

void attendre_meme_partie(const Unit1 &a, const Unit1 &b) {
  EXPECT_EQ(plateau_de(a), plateau_de(b));
  EXPECT_EQ(a.etat(), b.etat());
  ASSERT_EQ(a.historique().nombre(), b.historique().nombre());
  for (std::int32_t i = 1; i <= a.historique().nombre(); ++i) {
    SCOPED_TRACE(i);
    const Tour &x = a.historique().tour(i);
    const Tour &y = b.historique().tour(i);
    EXPECT_EQ(x.croix, y.croix);
    EXPECT_EQ(x.rond, y.rond);
    EXPECT_EQ(x.issue, y.issue);
    EXPECT_EQ(x.suite, y.suite);
    EXPECT_EQ(x.apres, y.apres);
  }
}

// The player's crosses three cells apart, so that they never line up: the
// game goes on until the computer wins or no cell is left in the list.
void joue_mal(Jeu &j, Niveau niveau) {
  const std::int32_t n = j.u.taille();
  for (std::int32_t r = 0; r < n && !j.u.partie_finie(); r += 3) {
    for (std::int32_t c = 0; c < n && !j.u.partie_finie(); c += 3) {
      const Case k = Coordonnee::en(r + 1, c + 1, n).numero;
      if (j.u.plateau()[k] == VIDE) {
        j.u.termine_tour(j.u.joue_croix(k, niveau));
      }
    }
  }
}

Enregistrement relu(const Enregistrement &partie, FormatPartie format, const Edition &edition) {
  const LecturePartie lue =
      lire_enregistrement(ecrire_enregistrement(partie, format, "q", "1"), edition);
  EXPECT_TRUE(lue.partie) << lue.refus;
  return lue.partie.value_or(Enregistrement{});
}

TEST(PartieEnregistree, AGameOfOursReopensExactlyAsItWasSaved) {
  struct Cas {
    const char *nom;
    std::int32_t taille;
    bool ordi_ouvre;
    Niveau niveau;
    FormatPartie format;
  };
  const Cas cas[] = {
      {"the player first, level 1, SGF", 16, false, Niveau::Force1, FormatPartie::sgf},
      {"the computer opened, level 2, SGF", 18, true, Niveau::Force2, FormatPartie::sgf},
      {"the computer opened, PSQ", 10, true, Niveau::Force1, FormatPartie::psq},
      {"the player first, small board, PSQ", 8, false, Niveau::Force2, FormatPartie::psq},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    Jeu joue(c.taille);
    if (c.ordi_ouvre) {
      joue.u.choisit_ouverture();
      joue.u.pose_rond();
    }
    joue_mal(joue, c.niveau);
    ASSERT_GT(joue.u.historique().nombre(), 3);

    const Enregistrement partie = enregistrement_de(joue.u, "Moi", 1);
    const Enregistrement lue = relu(partie, c.format, joue.u.edition);
    EXPECT_EQ(lue.coups, partie.coups);
    Jeu rejoue(c.taille);
    const PartieRejouee r = rejoue_enregistrement(rejoue.u, lue, c.niveau);
    EXPECT_EQ(r.refus, "");
    attendre_meme_partie(joue.u, rejoue.u);
    // The record's turns are the history: taken back one by one, both
    // games pass through the same states.
    while (joue.u.reprend() != nullptr) {
      ASSERT_NE(rejoue.u.reprend(), nullptr);
      attendre_meme_partie(joue.u, rejoue.u);
    }
    EXPECT_EQ(rejoue.u.historique().nombre(), 0);
  }
}

TEST(PartieEnregistree, AGameLostToTheComputersFourShowsItsLineAgain) {
  Jeu joue(16);
  joue_mal(joue, Niveau::Force1);
  ASSERT_TRUE(joue.u.partie_finie());
  const Tour &fin = joue.u.historique().tour(joue.u.historique().nombre());
  ASSERT_EQ(fin.issue, Issue::quatre_ordi);

  const Enregistrement partie = enregistrement_de(joue.u, "Moi", 1);
  // The winning stone is written: the record holds the computer's five.
  EXPECT_EQ(partie.resultat, Resultat::blanc_gagne);
  EXPECT_EQ(partie.coups.back(),
            (Pierre{(fin.rond - 1) % 16 + 1, (fin.rond - 1) / 16 + 1, Camp::blanc}));
  Jeu rejoue(16);
  const PartieRejouee r =
      rejoue_enregistrement(rejoue.u, relu(partie, FormatPartie::sgf, EDITION_22), Niveau::Force1);
  EXPECT_EQ(r.refus, "");
  ASSERT_TRUE(r.dernier);
  EXPECT_EQ(r.dernier->issue, Issue::quatre_ordi);
  EXPECT_EQ(r.dernier->case_ordi, fin.rond);
  EXPECT_EQ(r.suite, Suite::terminee);
  // As in the game, the winning cell is drawn, not laid.
  EXPECT_EQ(rejoue.u.plateau()[fin.rond], VIDE);
  attendre_meme_partie(joue.u, rejoue.u);
}

TEST(PartieEnregistree, ARecordThePlayerWonOpensFinishedOnItsFive) {
  // Black, the player, five on row 8; white's answers scattered.
  const LecturePartie lue =
      lire_enregistrement("(;GM[4]SZ[16]PB[Moi]PW[Quintarel Force 2];B[dh];W[aa];B[eh];W[pa];"
                          "B[fh];W[ap];B[gh];W[pp];B[hh])",
                          EDITION_22);
  ASSERT_TRUE(lue.partie) << lue.refus;
  Jeu j(16);
  const PartieRejouee r = rejoue_enregistrement(j.u, *lue.partie, Niveau::Force2);
  EXPECT_EQ(r.refus, "");
  ASSERT_TRUE(r.dernier);
  EXPECT_EQ(r.dernier->issue, Issue::cinq_joueur);
  EXPECT_EQ(r.dernier->fenetre, (std::array<Case, 5>{116, 117, 118, 119, 120}));
  EXPECT_TRUE(j.u.partie_finie());
  EXPECT_EQ(j.u.nb_coups(), 5);
  EXPECT_EQ(j.u.historique().nombre(), 5);
  EXPECT_EQ(j.u.plateau()[1], ROND);
  // Written again, the same record.
  Enregistrement encore = enregistrement_de(j.u, "Moi", 2);
  EXPECT_EQ(encore.coups, lue.partie->coups);
  EXPECT_EQ(encore.resultat, Resultat::noir_gagne);
}

TEST(PartieEnregistree, ARecordFromElsewhereGoesOnWithThePlayerToMove) {
  struct Cas {
    const char *texte;
    std::int32_t nb_coups; // the player's crosses and the computer's opening
    std::int32_t tours;
    bool ordi_commence;
    Case croix; // a cell that holds a cross
    Case rond;  // one that holds a circle
  };
  const Cas cas[] = {
      // Black first on 16 x 16, white to move: the player is white.
      {"(;GM[4]SZ[16]PB[A]PW[B];B[hh];W[hi];B[ih])", 2, 2, true, 8 * 16 + 8, 7 * 16 + 8},
      // Black to move: the player is black.
      {"(;GM[4]SZ[16];B[hh];W[hi])", 1, 1, false, 7 * 16 + 8, 8 * 16 + 8},
      {"Piskvorky 16x16, 11:11, 0\n8,8,0\n8,9,0\n9,8,0\n9,9,0\n", 2, 2, false, 7 * 16 + 8,
       8 * 16 + 8},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.texte);
    const LecturePartie lue = lire_enregistrement(c.texte, EDITION_22);
    ASSERT_TRUE(lue.partie) << lue.refus;
    Jeu j(16);
    const PartieRejouee r = rejoue_enregistrement(j.u, *lue.partie, Niveau::Force1);
    EXPECT_EQ(r.refus, "");
    EXPECT_EQ(j.u.nb_coups(), c.nb_coups);
    EXPECT_EQ(j.u.historique().nombre(), c.tours);
    EXPECT_EQ(j.u.historique().ordi_commence(), c.ordi_commence);
    EXPECT_EQ(j.u.plateau()[c.croix], CROIX);
    EXPECT_EQ(j.u.plateau()[c.rond], ROND);
    EXPECT_TRUE(j.u.partie_en_cours());
    EXPECT_FALSE(j.u.partie_finie());
    EXPECT_FALSE(r.dernier && r.dernier->refuse());
  }
}

TEST(PartieEnregistree, ALastCrossLeftUnansweredIsAnsweredNow) {
  const LecturePartie lue =
      lire_enregistrement("(;GM[4]SZ[16]PB[Moi]PW[Quintarel Force 1];B[hh])", EDITION_22);
  ASSERT_TRUE(lue.partie);
  Jeu j(16);
  const PartieRejouee r = rejoue_enregistrement(j.u, *lue.partie, Niveau::Force1);
  EXPECT_EQ(r.refus, "");
  ASSERT_TRUE(r.dernier);
  EXPECT_EQ(r.dernier->issue, Issue::reponse);
  EXPECT_EQ(j.u.plateau()[r.dernier->case_ordi], ROND);
  EXPECT_EQ(j.u.historique().nombre(), 1);
}

TEST(PartieEnregistree, ARecordTheRulesEndEarlierIsRefused) {
  // White, the computer, has four on row 1 with A5 empty when black plays
  // P16: here the computer has won, the record goes on.
  const LecturePartie lue = lire_enregistrement(
      "(;GM[4]SZ[16]PB[Moi]PW[Quintarel Force 1];B[hh];W[aa];B[jj];W[ba];B[ll];W[ca];"
      "B[nn];W[da];B[pp];W[ad];B[cp])",
      EDITION_22);
  ASSERT_TRUE(lue.partie) << lue.refus;
  Jeu j(16);
  EXPECT_EQ(rejoue_enregistrement(j.u, *lue.partie, Niveau::Force1).refus,
            "Après le coup 9, l'ordinateur a déjà gagné : la suite du fichier ne peut pas être "
            "rejouée.");
}

} // namespace
} // namespace quintarel
