// Where the settings file lies: beside the program, named after it, whatever
// bytes the folder's name holds; in the user's own folder when the program's
// folder cannot keep it.

#include "emplacement_reglages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quintarel {
namespace {

namespace fs = std::filesystem;

// Checks which settings file is chosen for a given program path, and how the user's folder is
// made. The first tests compare paths as raw bytes, so that names that are not UTF-8 must come
// through unchanged. ChoixEmplacement then gives each test a real folder tree, whose mode bits
// decide between the place beside the program and the user's folder. Choosing and creating are two
// steps: choisir_emplacement only reports in dossier_a_creer that a folder is needed, and
// creer_dossier_utilisateur makes it.
TEST(EmplacementReglages, LeFichierPorteLeNomDuProgramme) {
  // Only the last extension of the file name is replaced: quintarel.22.bin becomes
  // quintarel.22.ini. A name without one gets .ini added, and the dot in the folder jeux.d does
  // not count.
  const struct {
    const char *programme;
    const char *fichier;
  } cas[] = {
      {"/jeux/quintarel22", "/jeux/quintarel22.ini"},
      {"/jeux/quintarel14.bin", "/jeux/quintarel14.ini"},
      {"/jeux/quintarel.22.bin", "/jeux/quintarel.22.ini"},
      {"/jeux.d/quintarel22", "/jeux.d/quintarel22.ini"},
      // A Latin-1 "é": not UTF-8, kept byte for byte.
      {"/home/r\xE9gis/jeux/quintarel22", "/home/r\xE9gis/jeux/quintarel22.ini"},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(c.programme);
    EXPECT_EQ(fichier_a_cote(c.programme).native(), c.fichier);
  }
}

TEST(EmplacementReglages, LeDossierDeLUtilisateurSuitLesReglesXdg) {
  // An absolute xdg wins. Unset, empty or relative, it is passed over for .config under home,
  // which must be absolute too: with an empty xdg, "home/a" gives no folder at all.
  const struct {
    const char *xdg;
    const char *home;
    const char *dossier; // null: none
  } cas[] = {
      {"/config", "/home/a", "/config/quintarel"},
      {nullptr, "/home/a", "/home/a/.config/quintarel"},
      {"", "/home/a", "/home/a/.config/quintarel"},
      {"relatif/config", "/home/a", "/home/a/.config/quintarel"},
      {"/config", nullptr, "/config/quintarel"},
      {nullptr, nullptr, nullptr},
      {nullptr, "", nullptr},
      {"", "home/a", nullptr},
      {nullptr, "/home/r\xE9gis", "/home/r\xE9gis/.config/quintarel"},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(testing::Message()
                 << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)"));
    const std::optional<fs::path> dossier = dossier_utilisateur(c.xdg, c.home);
    if (c.dossier == nullptr) {
      EXPECT_FALSE(dossier.has_value());
    } else {
      // An ASSERT, because the next line dereferences the optional.
      ASSERT_TRUE(dossier.has_value());
      EXPECT_EQ(dossier->native(), c.dossier);
    }
  }
}

// The path the kernel gives for the running program, not a decoded text.
TEST(EmplacementReglages, LeCheminDuProgrammeEstCeluiDuNoyau) {
  const std::optional<fs::path> chemin = chemin_programme_reel();
  ASSERT_TRUE(chemin.has_value());
  EXPECT_TRUE(chemin->is_absolute());
  EXPECT_EQ(*chemin, fs::canonical("/proc/self/exe"));
}

class ChoixEmplacement : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the real name over the six X in place, so it needs a string of its own that
    // can be changed, which then holds the path.
    std::string modele = (fs::temp_directory_path() / "quintarel-place-XXXXXX").string();
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    racine_ = modele;
  }
  void TearDown() override {
    std::error_code ignoree;
    // Gives the owner's rights back first: without the write bit on a folder, an ordinary user
    // cannot delete what it holds. Errors are dropped so that cleaning up does not decide the
    // result of a test.
    for (const auto &entree : fs::recursive_directory_iterator(racine_, ignoree)) {
      fs::permissions(entree.path(), fs::perms::owner_all, fs::perm_options::add, ignoree);
    }
    fs::remove_all(racine_, ignoree);
  }
  fs::path racine_;
};

enum class Dossier { inscriptible, lecture_seule };
enum class Fichier { absent, inscriptible, lecture_seule };
enum class Attendu { a_cote, utilisateur };

// The mode bits decide, so these cases hold for the superuser as well: a
// folder or file without any write bit is one its owner protected.
TEST_F(ChoixEmplacement, ACoteDuProgrammeSiPossibleSinonChezLUtilisateur) {
  // The rows together give the rule: the file stays beside the program if it can be written itself
  // or if its folder can, even when the file is protected. Otherwise it goes to the user's folder,
  // and back beside the program when neither variable names one.
  const struct {
    const char *nom;
    const char *dossier_programme;
    Dossier dossier;
    Fichier fichier;
    bool xdg;
    bool home;
    Attendu attendu;
  } cas[] = {
      {"dossier inscriptible", "jeux", Dossier::inscriptible, Fichier::absent, true, true,
       Attendu::a_cote},
      {"dossier en Latin-1", "r\xE9gis", Dossier::inscriptible, Fichier::absent, true, true,
       Attendu::a_cote},
      {"fichier protégé, dossier inscriptible", "jeux", Dossier::inscriptible,
       Fichier::lecture_seule, true, true, Attendu::a_cote},
      {"installation système", "usr", Dossier::lecture_seule, Fichier::absent, true, true,
       Attendu::utilisateur},
      {"installation système, Latin-1", "usr\xE9", Dossier::lecture_seule, Fichier::absent, true,
       true, Attendu::utilisateur},
      {"fichier inscriptible dans un dossier fermé", "usr", Dossier::lecture_seule,
       Fichier::inscriptible, true, true, Attendu::a_cote},
      {"fichier protégé dans un dossier fermé", "usr", Dossier::lecture_seule,
       Fichier::lecture_seule, true, true, Attendu::utilisateur},
      {"sans XDG_CONFIG_HOME", "usr", Dossier::lecture_seule, Fichier::absent, false, true,
       Attendu::utilisateur},
      {"ni XDG_CONFIG_HOME ni HOME", "usr", Dossier::lecture_seule, Fichier::absent, false, false,
       Attendu::a_cote},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(c.nom);
    // A root for each row, since several use the same folder name "usr" with other mode bits.
    const fs::path base = racine_ / c.nom;
    const fs::path dossier = base / c.dossier_programme;
    fs::create_directories(dossier);
    const fs::path a_cote = dossier / "quintarel22.ini";
    if (c.fichier != Fichier::absent) {
      std::ofstream(a_cote) << "[Position]\n";
      if (c.fichier == Fichier::lecture_seule) {
        fs::permissions(a_cote,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      }
    }
    // Closed only after the file has been written, as an ordinary user could no longer create it
    // afterwards.
    if (c.dossier == Dossier::lecture_seule) {
      fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    }
    // Only named, not created, so that the checks at the end of the loop can tell whether choosing
    // made them.
    const std::string xdg = (base / "xdg").string();
    const std::string home = (base / "home").string();
    const EmplacementReglages choix = choisir_emplacement(
        dossier / "quintarel22", c.xdg ? xdg.c_str() : nullptr, c.home ? home.c_str() : nullptr);
    switch (c.attendu) {
    case Attendu::a_cote:
      EXPECT_EQ(choix.fichier, a_cote);
      EXPECT_FALSE(choix.dossier_a_creer);
      break;
    case Attendu::utilisateur:
      EXPECT_EQ(choix.fichier, (c.xdg ? fs::path(xdg) : fs::path(home) / ".config") / "quintarel" /
                                   "quintarel22.ini");
      EXPECT_TRUE(choix.dossier_a_creer);
      break;
    }
    // Choosing touches nothing on disk.
    EXPECT_FALSE(fs::exists(base / "xdg"));
    EXPECT_FALSE(fs::exists(base / "home"));
  }
}

// No path for the program: no file at all, rather than one somewhere else.
TEST_F(ChoixEmplacement, SansCheminDuProgrammeAucunFichier) {
  const std::string xdg = (racine_ / "xdg").string();
  // A missing path, an empty one and "/" are treated alike: none holds a file name from which to
  // form the .ini name. The user's folder is on offer here and must still not be used.
  for (const std::optional<fs::path> &programme :
       {std::optional<fs::path>(), std::optional<fs::path>(fs::path()),
        std::optional<fs::path>(fs::path("/"))}) {
    const EmplacementReglages choix = choisir_emplacement(programme, xdg.c_str(), "/home/a");
    EXPECT_TRUE(choix.fichier.empty()) << choix.fichier;
  }
}

TEST_F(ChoixEmplacement, LeDossierDeLUtilisateurEstCreePourLuiSeul) {
  // Neither home nor .config exists yet, so the call has to make the parents as well.
  const fs::path dossier = racine_ / "home" / ".config" / "quintarel";
  ASSERT_TRUE(creer_dossier_utilisateur(dossier));
  EXPECT_TRUE(fs::is_directory(dossier));
  // Compares all the mode bits, so a single right for the group or for others fails.
  EXPECT_EQ(fs::status(dossier).permissions() & fs::perms::all, fs::perms::owner_all);
  // Already there: nothing to do, and the folder keeps what it holds.
  std::ofstream(dossier / "quintarel14.ini") << "x";
  EXPECT_TRUE(creer_dossier_utilisateur(dossier));
  EXPECT_TRUE(fs::exists(dossier / "quintarel14.ini"));
  // A file where a folder should be.
  std::ofstream(racine_ / "fichier") << "x";
  // The parent is a regular file, so no folder can be made under it; this must come back as false
  // and not as an exception.
  EXPECT_FALSE(creer_dossier_utilisateur(racine_ / "fichier" / "quintarel"));
}

} // namespace
} // namespace quintarel
