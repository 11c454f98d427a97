// The tally of games kept in the settings file: a section of its own beside
// the window's, which it never touches, read from zero when it is missing or
// damaged.

#include "dossier_temporaire.h"
#include "reglages_exemple.h"
#include "reglages_fiche.h"
#include "statistiques.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quintarel {
namespace {

namespace fs = std::filesystem;
using test::REGLAGES;

// Exercises the saved tally of games against a settings file in a temporary folder. Tests seed the
// file with raw bytes or leave it missing, record game ends through compter_partie or clear them
// with remettre_a_zero, then check the counts read back, and in places the bytes themselves. Each
// call takes the path and works from what is on disk, so the file is the only state carried from
// one step to the next. One test needs no file and checks in memory how a level picks its row.
class StatistiquesDisque : public test::AvecDossierTemporaire {
protected:
  void SetUp() override {
    AvecDossierTemporaire::SetUp();
    fichier_ = dossier_ / "quintarel22.ini";
  }
  void ecrire(const std::string &octets) const { test::ecrire_octets(fichier_, octets); }
  std::string lire() const { return test::lire_octets(fichier_); }

  fs::path fichier_;
};

// Each triple is wins, losses, games without a win, so {0, 6, 1} is six losses and one game nobody
// won. Level 3 defaults to zeros for tests that never play it.
Statistiques stat(CompteNiveau force1, CompteNiveau force2, CompteNiveau force3 = {}) {
  return {{force1, force2, force3}};
}

TEST_F(StatistiquesDisque, AnOlderFileCountsFromZeroAndKeepsItsBytes) {
  ecrire(REGLAGES);
  EXPECT_EQ(statistiques_du_fichier(fichier_), Statistiques{});
  ASSERT_TRUE(compter_partie(fichier_, 2, FinPartie::gagnee));
  // All nine keys are written, zeros included, after the untouched original bytes.
  EXPECT_EQ(lire(), REGLAGES + "\n[Statistiques]\n"
                               "Force1_Gagnees=0\nForce1_Perdues=0\nForce1_SansGain=0\n"
                               "Force2_Gagnees=1\nForce2_Perdues=0\nForce2_SansGain=0\n"
                               "Force3_Gagnees=0\nForce3_Perdues=0\nForce3_SansGain=0\n");
  EXPECT_EQ(statistiques_du_fichier(fichier_), stat({}, {1, 0, 0}));
}

TEST_F(StatistiquesDisque, CountsEachEndAtItsLevel) {
  const struct {
    int force;
    FinPartie fin;
  } fins[] = {{1, FinPartie::gagnee},    {1, FinPartie::perdue}, {1, FinPartie::perdue},
              {2, FinPartie::sans_gain}, {2, FinPartie::gagnee}, {1, FinPartie::sans_gain},
              {3, FinPartie::perdue},    {3, FinPartie::perdue}, {3, FinPartie::gagnee}};
  for (const auto &f : fins) {
    ASSERT_TRUE(compter_partie(fichier_, f.force, f.fin));
  }
  // Level 1 had one win, two losses and one game without a win, hence {1, 2, 1}; the ends are
  // interleaved so that a count landing on the wrong level shows.
  EXPECT_EQ(statistiques_du_fichier(fichier_), stat({1, 2, 1}, {1, 0, 1}, {1, 2, 0}));
  ASSERT_TRUE(remettre_a_zero(fichier_));
  EXPECT_EQ(statistiques_du_fichier(fichier_), Statistiques{});
}

TEST_F(StatistiquesDisque, ADamagedSectionCountsFromZeroAndTheRestIsKept) {
  const char *const abimees[] = {
      "Force1_Gagnees=beaucoup", "Force2_Perdues=-3",   "Force1_SansGain=99999999999",
      "Force2_Gagnees=",         "force2_sansgain=1.5", "Force3_Perdues=trois"};
  for (const char *ligne : abimees) {
    SCOPED_TRACE(ligne);
    // The valid 7 is there to be dropped: one bad value voids the whole section, so the next loss
    // gives 1, not 8. The lower-case key must void it too, so key names match whatever their case.
    ecrire(REGLAGES + "[Statistiques]\nForce1_Perdues=7\n" + ligne + "\n[Autre]\ncle=valeur\n");
    EXPECT_EQ(statistiques_du_fichier(fichier_), Statistiques{});
    ASSERT_TRUE(compter_partie(fichier_, 1, FinPartie::perdue));
    EXPECT_EQ(statistiques_du_fichier(fichier_), stat({0, 1, 0}, {}));
    FichierIni ini;
    ASSERT_EQ(ini.charger(fichier_), FichierIni::Chargement::lu);
    EXPECT_EQ(ini.lire_entier("Position", "RadioGroup1_Tag", 0), 18);
    EXPECT_EQ(ini.lire("Autre", "cle"), "valeur");
    EXPECT_EQ(lire().substr(0, REGLAGES.size()), REGLAGES);
  }
}

TEST_F(StatistiquesDisque, TheWindowsSaveKeepsTheTally) {
  ecrire(REGLAGES);
  ASSERT_TRUE(compter_partie(fichier_, 1, FinPartie::gagnee));
  // As the window's store saves at the end of a run: the file read again,
  // its own section written, the whole written back.
  FichierIni ini;
  ASSERT_EQ(ini.charger(fichier_), FichierIni::Chargement::lu);
  const ProprieteStockee proprietes[] = {{"RadioGroup1.Tag", 20, {}}};
  ASSERT_TRUE(ecrire_reglages(ini, "Position", {1024, 768, {0, 0, 1024, 768}},
                              {{5, 5, 600, 500}, EtatFiche::normal, proprietes}));
  ASSERT_TRUE(ini.enregistrer(fichier_));
  EXPECT_EQ(statistiques_du_fichier(fichier_), stat({1, 0, 0}, {}));
}

TEST_F(StatistiquesDisque, AFileFromBeforeForce3KeepsItsCountsAndStartsForce3AtZero) {
  ecrire(REGLAGES + "[Statistiques]\nForce1_Gagnees=4\nForce1_Perdues=0\nForce1_SansGain=0\n"
                    "Force2_Gagnees=0\nForce2_Perdues=6\nForce2_SansGain=1\n");
  // Missing keys read as zero without voiding the others, unlike damaged values.
  EXPECT_EQ(statistiques_du_fichier(fichier_), stat({4, 0, 0}, {0, 6, 1}, {}));
  ASSERT_TRUE(compter_partie(fichier_, 3, FinPartie::sans_gain));
  EXPECT_EQ(statistiques_du_fichier(fichier_), stat({4, 0, 0}, {0, 6, 1}, {0, 0, 1}));
}

// Row is level minus one, held within 0 to 2: -1 lands on row 0, 99 on row 2.
TEST(Statistiques, ALevelOutsideTheLevelsCountsAtTheNearestOne) {
  const struct {
    int force;
    std::size_t ligne;
  } cas[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {99, 2}};
  for (const auto &c : cas) {
    SCOPED_TRACE(c.force);
    Statistiques s;
    s.compte(c.force, FinPartie::gagnee);
    for (std::size_t n = 0; n < NOMBRE_NIVEAUX; ++n) {
      EXPECT_EQ(s.niveaux[n].gagnees, n == c.ligne ? 1 : 0);
    }
  }
}

TEST_F(StatistiquesDisque, ACountStopsAtItsLargestValue) {
  // This is the largest 32-bit signed value; one more win still saves, but the count stays put
  // instead of wrapping to a negative.
  ecrire("[Statistiques]\nForce2_Gagnees=2147483647\n");
  ASSERT_TRUE(compter_partie(fichier_, 2, FinPartie::gagnee));
  EXPECT_EQ(statistiques_du_fichier(fichier_).niveaux[1].gagnees,
            std::numeric_limits<std::int32_t>::max());
}

TEST_F(StatistiquesDisque, AFileThatIsNoSettingsFileIsLeftAlone) {
  fs::create_directory(fichier_);
  EXPECT_FALSE(compter_partie(fichier_, 1, FinPartie::gagnee));
  EXPECT_TRUE(fs::is_directory(fichier_));
  // The directory must go first, since the next case writes a file at the same path.
  fs::remove(fichier_);

  // The padding alone is TAILLE_MAX long, so the settings in front push the file past the limit.
  // Reading then gives zeros, while both writers refuse.
  const std::string enorme = REGLAGES + std::string(FichierIni::TAILLE_MAX, ';');
  ecrire(enorme);
  EXPECT_FALSE(compter_partie(fichier_, 1, FinPartie::gagnee));
  EXPECT_FALSE(remettre_a_zero(fichier_));
  EXPECT_EQ(lire(), enorme);
  EXPECT_EQ(statistiques_du_fichier(fichier_), Statistiques{});
}

TEST_F(StatistiquesDisque, AFirstGameMakesTheFile) {
  ASSERT_TRUE(compter_partie(fichier_, 1, FinPartie::sans_gain));
  EXPECT_EQ(statistiques_du_fichier(fichier_), stat({0, 0, 1}, {}));
  // A missing file is created, but a missing folder is not.
  EXPECT_FALSE(compter_partie(dossier_ / "manquant" / "q.ini", 1, FinPartie::gagnee));
}

} // namespace
} // namespace quintarel
