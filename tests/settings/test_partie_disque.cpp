// Game records on disk: every file that cannot be read says why, and a save
// replaces a file in one step or leaves it whole.

#include "dossier_temporaire.h"
#include "partie_disque.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace quintarel {
namespace {

namespace fs = std::filesystem;

class PartieDisque : public test::AvecDossierTemporaire {
protected:
  static Enregistrement partie() {
    const CoupJoue coups[] = {{120, 1}, {121, -1}, {137, 1}};
    Enregistrement p = enregistrement_de(16, coups, false, "Moi", nom_ordi(2));
    p.date = "2026-12-16";
    return p;
  }
};

TEST_F(PartieDisque, SavesAndOpensBothFormats) {
  for (const char *nom : {"partie.sgf", "partie.PSQ", "partie"}) {
    SCOPED_TRACE(nom);
    const fs::path chemin = dossier_ / nom;
    ASSERT_TRUE(enregistrer_partie(chemin, partie(), "quintarel22", "2.3.1.0"));
    const std::string texte = test::lire_octets(chemin);
    EXPECT_EQ(texte.substr(0, 1), format_pour(nom) == FormatPartie::psq ? "P" : "(");
    const LecturePartie lue = lire_partie(chemin, nom, EDITION_22);
    ASSERT_TRUE(lue.partie) << lue.refus;
    EXPECT_EQ(lue.partie->coups, partie().coups);
    EXPECT_EQ(camp_ordi(*lue.partie), Camp::blanc);
  }
}

TEST_F(PartieDisque, EachFileThatCannotBeReadSaysWhy) {
  const fs::path dossier = dossier_ / "dossier.sgf";
  fs::create_directory(dossier);
  const fs::path gros = dossier_ / "gros.sgf";
  test::ecrire_octets(gros, "(;GM[4]SZ[16]C[" + std::string(TAILLE_FICHIER_MAX, 'x') + "])");
  const fs::path texte = dossier_ / "lettre.sgf";
  test::ecrire_octets(texte, "Chère amie,\n");
  const struct {
    fs::path chemin;
    std::string raison;
  } cas[] = {
      {dossier_ / "absent.sgf", "Le fichier « nom » n'existe pas."},
      {dossier_ / "absent" / "x.sgf", "Le fichier « nom » n'existe pas."},
      {dossier, "Le fichier « nom » ne peut pas être lu."},
      {gros, "Le fichier « nom » dépasse 1 Mo : ce n'est pas une partie."},
      {texte, "Ce fichier n'est ni une partie SGF ni une partie PSQ."},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(c.chemin);
    const LecturePartie lue = lire_partie(c.chemin, "nom", EDITION_22);
    EXPECT_FALSE(lue.partie);
    EXPECT_EQ(lue.refus, c.raison);
  }
}

TEST_F(PartieDisque, AFailedSaveLeavesTheOlderFileWhole) {
  const fs::path chemin = dossier_ / "ancienne.sgf";
  test::ecrire_octets(chemin, "ancienne partie");
  fs::permissions(chemin, fs::perms::owner_read);
  EXPECT_FALSE(enregistrer_partie(chemin, partie(), "quintarel22", "2.3.1.0"));
  EXPECT_EQ(test::lire_octets(chemin), "ancienne partie");
  EXPECT_FALSE(enregistrer_partie(dossier_ / "absent" / "p.sgf", partie(), "q", "1"));
  EXPECT_FALSE(enregistrer_partie(dossier_, partie(), "q", "1"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 1);
}

} // namespace
} // namespace quintarel
