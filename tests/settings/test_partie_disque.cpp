// Game records on disk: every file that cannot be read says why, and a save
// replaces a file in one step or leaves it whole.

#include "cibles_refusees.h"
#include "dossier_temporaire.h"
#include "partie_disque.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <string>
#include <sys/mount.h>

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

// A save goes to a regular file or a new name only: whatever else a name
// leads to, directly or through links, stays as it was, and the refusal says
// what it is.
TEST_F(PartieDisque, ASaveGoesOnlyToARegularFileOrANewName) {
  const std::vector<test::CibleRefusee> cas = test::prepare_cibles_refusees(dossier_);
  const auto avant = test::instantane(dossier_);
  for (const test::CibleRefusee &c : cas) {
    SCOPED_TRACE(c.nom);
    const Ecriture ecriture = enregistrer_partie(dossier_ / c.nom, partie(), "q", "1");
    EXPECT_FALSE(ecriture);
    EXPECT_EQ(ecriture.echec, c.attendu);
    EXPECT_EQ(test::instantane(dossier_), avant);
  }
}

// A failed save says why in the player's words, whatever the locale: the
// system's error numbers a save meets each have their sentence.
TEST(RaisonEchec, SaysWhyInFrench) {
  const struct {
    Ecriture ecriture;
    const char *raison;
  } cas[] = {
      {{EchecEcriture::systeme, ENOSPC}, "Le disque est plein."},
      {{EchecEcriture::systeme, EDQUOT}, "Votre quota d'espace disque est atteint."},
      {{EchecEcriture::systeme, EACCES}, "Vous n'avez pas le droit d'écrire à cet endroit."},
      {{EchecEcriture::systeme, EROFS}, "Le disque est en lecture seule."},
      {{EchecEcriture::systeme, EISDIR}, "Ce nom est celui d'un dossier."},
      {{EchecEcriture::systeme, ELOOP},
       "Les liens symboliques de ce nom tournent en boucle, ou se suivent trop longtemps."},
      {{EchecEcriture::systeme, ENOENT}, "Le dossier n'existe pas."},
      {{EchecEcriture::systeme, EFBIG}, "Le fichier dépasserait la taille permise."},
      {{EchecEcriture::systeme, 9999}, "Le système a refusé l'écriture (erreur 9999)."},
      {{EchecEcriture::tube, 0}, "Ce nom mène à un tube nommé (FIFO), pas à un fichier ordinaire."},
      {{EchecEcriture::peripherique, 0},
       "Ce nom mène à un périphérique, pas à un fichier ordinaire."},
      {{EchecEcriture::protege, 0}, "Le fichier est protégé contre l'écriture."},
  };
  for (const auto &c : cas) {
    EXPECT_EQ(raison_echec(c.ecriture), c.raison);
  }
}

// Which reason a failed save gives: the system's own error travels up.
TEST_F(PartieDisque, AFailedSaveKeepsTheSystemsReason) {
  const fs::path protege = dossier_ / "protege.sgf";
  test::ecrire_octets(protege, "ancienne");
  fs::permissions(protege, fs::perms::owner_read);
  const struct {
    fs::path chemin;
    EchecEcriture echec;
    int erreur;
  } cas[] = {
      {dossier_ / "absent" / "p.sgf", EchecEcriture::systeme, ENOENT},
      {protege / "p.sgf", EchecEcriture::systeme, ENOTDIR},
      {protege, EchecEcriture::protege, 0},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(c.chemin);
    const Ecriture ecriture = enregistrer_partie(c.chemin, partie(), "q", "1");
    EXPECT_EQ(ecriture.echec, c.echec);
    EXPECT_EQ(ecriture.erreur, c.erreur);
  }
}

// A full disk, on a small file system of the test's own: the save fails
// with the system's reason and leaves no piece of a file behind.
TEST_F(PartieDisque, AFullDiskIsSaid) {
  const fs::path disque = dossier_ / "disque";
  fs::create_directory(disque);
  if (::mount("tmpfs", disque.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
    GTEST_SKIP() << "no small file system can be mounted here (" << errno
                 << "): the full disk is not tried";
  }
  struct Demonte {
    const fs::path &chemin;
    ~Demonte() { ::umount2(chemin.c_str(), MNT_DETACH); }
  } demonte{disque};
  test::ecrire_octets(disque / "plein", std::string(60 * 1024, 'x'));
  Enregistrement grande = partie();
  grande.nom_noir = std::string(NOM_MAX, 'n');
  Ecriture ecriture;
  // Each record takes some room; the disk fills after a few.
  for (int i = 0; i < 64 && ecriture; ++i) {
    ecriture = enregistrer_partie(disque / ("p" + std::to_string(i) + ".sgf"), grande, "q",
                                  std::string(1000, 'v'));
  }
  EXPECT_FALSE(ecriture);
  EXPECT_EQ(ecriture.echec, EchecEcriture::systeme);
  EXPECT_EQ(ecriture.erreur, ENOSPC);
  EXPECT_EQ(raison_echec(ecriture), "Le disque est plein.");
  for (const auto &entree : fs::directory_iterator(disque)) {
    EXPECT_NE(entree.path().filename().string().front(), '.') << "a temporary file left";
  }
}

} // namespace
} // namespace quintarel
