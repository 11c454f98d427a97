// The INI store on disk: loading bad files, and saves that fail or are cut
// short without losing the file that was there.

#include "fichier_ini.h"
#include "reglages_exemple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quintarel {
namespace {

namespace fs = std::filesystem;
using test::REGLAGES;

void ecrire_octets(const fs::path &chemin, const std::string &octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

std::string lire_octets(const fs::path &chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

std::vector<std::string> noms_dans(const fs::path &dossier) {
  std::vector<std::string> noms;
  for (const auto &entree : fs::directory_iterator(dossier)) {
    noms.push_back(entree.path().filename().string());
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Files may not grow beyond `octets` while it lives; a write past the limit
// fails instead of killing the process.
class LimiteTailleFichier {
public:
  explicit LimiteTailleFichier(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &avant_);
    rlimit limite = avant_;
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
    signal_avant_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  LimiteTailleFichier(const LimiteTailleFichier &) = delete;
  LimiteTailleFichier &operator=(const LimiteTailleFichier &) = delete;
  ~LimiteTailleFichier() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signal_avant_);
  }

private:
  rlimit avant_{};
  void (*signal_avant_)(int) = nullptr;
};

class FichierIniDisque : public testing::Test {
protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "quintarel-ini-XXXXXX").string();
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    dossier_ = modele;
  }
  void TearDown() override {
    std::error_code ignoree;
    fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add, ignoree);
    fs::remove_all(dossier_, ignoree);
  }

  // A text large enough to cross any small file size limit.
  static FichierIni grand_fichier() {
    FichierIni ini;
    ini.analyser(REGLAGES);
    ini.ecrire("Autre", "remplissage", std::string(64 * 1024, 'x'));
    return ini;
  }

  fs::path dossier_;
};

struct CasChargement {
  const char *nom;
  std::function<void(const fs::path &)> preparer;
  FichierIni::Chargement attendu;
  std::int32_t tag; // RadioGroup1_Tag read with a default of 16
};

TEST_F(FichierIniDisque, TouteEntreeMauvaiseDonneLesValeursParDefaut) {
  const std::vector<CasChargement> cas = {
      {"fichier absent", [](const fs::path &) {}, FichierIni::Chargement::absent, 16},
      {"dossier absent", [](const fs::path &) {}, FichierIni::Chargement::absent, 16},
      {"un dossier à sa place", [](const fs::path &p) { fs::create_directory(p); },
       FichierIni::Chargement::illisible, 16},
      {"un tube à sa place", [](const fs::path &p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       FichierIni::Chargement::illisible, 16},
      {"fichier vide", [](const fs::path &p) { ecrire_octets(p, ""); }, FichierIni::Chargement::lu,
       16},
      {"octets quelconques",
       [](const fs::path &p) {
         ecrire_octets(p, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
       },
       FichierIni::Chargement::lu, 16},
      {"en UTF-16",
       [](const fs::path &p) { ecrire_octets(p, std::string("\xFF\xFE[\0P\0]\0\r\0\n\0", 12)); },
       FichierIni::Chargement::lu, 16},
      {"pas un nombre",
       [](const fs::path &p) { ecrire_octets(p, "[Position]\nRadioGroup1_Tag=abc"); },
       FichierIni::Chargement::lu, 16},
      {"tronqué au milieu d'une valeur",
       [](const fs::path &p) { ecrire_octets(p, REGLAGES.substr(0, REGLAGES.find("=18") + 2)); },
       FichierIni::Chargement::lu, 1},
      {"tout juste à la taille maximale",
       [](const fs::path &p) {
         std::string texte = REGLAGES;
         texte.resize(FichierIni::TAILLE_MAX, ' ');
         ecrire_octets(p, texte);
       },
       FichierIni::Chargement::lu, 18},
      {"énorme",
       [](const fs::path &p) {
         std::string texte = REGLAGES;
         texte.resize(FichierIni::TAILLE_MAX + 1, '\0');
         ecrire_octets(p, texte);
       },
       FichierIni::Chargement::trop_grand, 16},
  };
  for (const CasChargement &c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path chemin = dossier_ / c.nom / "quintarel22.ini";
    if (std::string(c.nom) != "dossier absent") {
      fs::create_directory(dossier_ / c.nom);
    }
    c.preparer(chemin);
    FichierIni ini;
    ini.analyser("[Position]\nRadioGroup1_Tag=20\n"); // what a load must not keep
    EXPECT_EQ(ini.charger(chemin), c.attendu);
    EXPECT_EQ(ini.lire_entier("Position", "RadioGroup1_Tag", 16), c.tag);
    if (c.attendu != FichierIni::Chargement::lu) {
      EXPECT_EQ(ini.texte(), "");
    }
  }
}

TEST_F(FichierIniDisque, EnregistreEtRelitOctetPourOctet) {
  const fs::path chemin = dossier_ / "quintarel14.ini";
  const std::string avant = "; mes notes\r\n[Position]\r\nFlags=2\r\n\r\n[Autre]\r\nx=1\r\n";
  ecrire_octets(chemin, avant);

  FichierIni ini;
  ASSERT_EQ(ini.charger(chemin), FichierIni::Chargement::lu);
  EXPECT_TRUE(ini.enregistrer(chemin));
  EXPECT_EQ(lire_octets(chemin), avant);

  EXPECT_TRUE(ini.ecrire_entier("position", "flags", 0));
  EXPECT_TRUE(ini.ecrire("Position", "NormPos", "1,2,3,4"));
  EXPECT_TRUE(ini.enregistrer(chemin));
  EXPECT_EQ(lire_octets(chemin),
            "; mes notes\r\n[Position]\r\nFlags=0\r\nNormPos=1,2,3,4\r\n\r\n[Autre]\r\nx=1\r\n");
  EXPECT_EQ(noms_dans(dossier_), std::vector<std::string>{"quintarel14.ini"});
}

TEST_F(FichierIniDisque, UnFichierNeufFinitSesLignesParLF) {
  FichierIni ini;
  EXPECT_EQ(ini.charger(dossier_ / "quintarel22.ini"), FichierIni::Chargement::absent);
  EXPECT_TRUE(ini.ecrire("Position", "Visible", "1"));
  EXPECT_TRUE(ini.enregistrer(dossier_ / "quintarel22.ini"));
  EXPECT_EQ(lire_octets(dossier_ / "quintarel22.ini"), "[Position]\nVisible=1\n");
}

TEST_F(FichierIniDisque, GardeLesDroitsDuFichierRemplace) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  ecrire_octets(chemin, REGLAGES);
  fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  FichierIni ini;
  ini.charger(chemin);
  EXPECT_TRUE(ini.enregistrer(chemin));
  EXPECT_EQ(fs::status(chemin).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FichierIniDisque, EchecSignaleQuandLeFichierNePeutEtreEcrit) {
  fs::create_directories(dossier_ / "pris" / "quintarel22.ini");
  ecrire_octets(dossier_ / "pris" / "quintarel22.ini" / "dedans", "garde");
  const fs::path chemins[] = {
      dossier_ / "pris" / "quintarel22.ini", // a folder bears the file's name
      dossier_ / "absent" / "quintarel22.ini",
      dossier_ / "pris" / "quintarel22.ini" / "dedans" / "x.ini", // a file as a folder
      dossier_ / "",
      "",
  };
  const FichierIni ini = grand_fichier();
  for (const fs::path &chemin : chemins) {
    SCOPED_TRACE(chemin);
    EXPECT_FALSE(ini.enregistrer(chemin));
  }
  EXPECT_EQ(lire_octets(dossier_ / "pris" / "quintarel22.ini" / "dedans"), "garde");
  EXPECT_EQ(noms_dans(dossier_ / "pris"), std::vector<std::string>{"quintarel22.ini"});
  EXPECT_EQ(noms_dans(dossier_), (std::vector<std::string>{"pris"}));
}

TEST_F(FichierIniDisque, EchecSignaleDansUnDossierEnLectureSeule) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "root writes into read-only folders";
  }
  const fs::path chemin = dossier_ / "quintarel22.ini";
  ecrire_octets(chemin, REGLAGES);
  fs::permissions(dossier_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(grand_fichier().enregistrer(chemin));
  EXPECT_EQ(lire_octets(chemin), REGLAGES);
}

TEST_F(FichierIniDisque, UneEcritureQuiEchoueLaisseLAncienFichierEntier) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  ecrire_octets(chemin, REGLAGES);
  {
    const LimiteTailleFichier limite(1024);
    EXPECT_FALSE(grand_fichier().enregistrer(chemin));
  }
  EXPECT_EQ(lire_octets(chemin), REGLAGES);
  EXPECT_EQ(noms_dans(dossier_), std::vector<std::string>{"quintarel22.ini"});
}

TEST_F(FichierIniDisque, UneSauvegardeInterrompueLaisseLAncienFichierEntier) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  ecrire_octets(chemin, REGLAGES);
  // The process is killed by the system in the middle of writing the bytes.
  EXPECT_EXIT(
      {
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limite);
        grand_fichier().enregistrer(chemin);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(lire_octets(chemin), REGLAGES);
  EXPECT_EQ(noms_dans(dossier_).size(), 2u) << "the cut-off temporary file";
}

} // namespace
} // namespace quintarel
