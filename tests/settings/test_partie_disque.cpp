// Game records on disk: every file that cannot be read says why, and a save
// replaces a file in one step or leaves it whole.

#include "partie_disque.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace quintarel {
namespace {

namespace fs = std::filesystem;

class PartieDisque : public testing::Test {
protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "quintarel-partie-XXXXXX").string();
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    dossier_ = modele;
  }
  void TearDown() override {
    std::error_code ignoree;
    fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add, ignoree);
    fs::remove_all(dossier_, ignoree);
  }
  static void ecrire(const fs::path &chemin, const std::string &octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
  }
  static std::string lire(const fs::path &chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
  }
  static Enregistrement partie() {
    const CoupJoue coups[] = {{120, 1}, {121, -1}, {137, 1}};
    Enregistrement p = enregistrement_de(16, coups, false, "Moi", nom_ordi(2));
    p.date = "2026-12-16";
    return p;
  }

  fs::path dossier_;
};

TEST_F(PartieDisque, SavesAndOpensBothFormats) {
  for (const char *nom : {"partie.sgf", "partie.PSQ", "partie"}) {
    SCOPED_TRACE(nom);
    const fs::path chemin = dossier_ / nom;
    ASSERT_TRUE(enregistrer_partie(chemin, partie(), "quintarel22", "2.3.1.0"));
    const std::string texte = lire(chemin);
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
  ecrire(gros, "(;GM[4]SZ[16]C[" + std::string(TAILLE_FICHIER_MAX, 'x') + "])");
  const fs::path texte = dossier_ / "lettre.sgf";
  ecrire(texte, "Chère amie,\n");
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
  ecrire(chemin, "ancienne partie");
  fs::permissions(chemin, fs::perms::owner_read);
  EXPECT_FALSE(enregistrer_partie(chemin, partie(), "quintarel22", "2.3.1.0"));
  EXPECT_EQ(lire(chemin), "ancienne partie");
  EXPECT_FALSE(enregistrer_partie(dossier_ / "absent" / "p.sgf", partie(), "q", "1"));
  EXPECT_FALSE(enregistrer_partie(dossier_, partie(), "q", "1"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 1);
}

} // namespace
} // namespace quintarel
