// The INI store on disk: loading bad files, and saves that fail or are cut
// short without losing the file that was there.

#include "cibles_refusees.h"
#include "dossier_temporaire.h"
#include "fichier_ini.h"
#include "reglages_exemple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quintarel {
namespace {

namespace fs = std::filesystem;
using test::ecrire_octets;
using test::lire_octets;
using test::REGLAGES;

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

class FichierIniDisque : public test::AvecDossierTemporaire {
protected:
  // A text large enough to cross any small file size limit.
  static FichierIni grand_fichier() {
    FichierIni ini;
    ini.analyser(REGLAGES);
    ini.ecrire("Autre", "remplissage", std::string(64 * 1024, 'x'));
    return ini;
  }

  // The process is killed by the system in the middle of writing the bytes.
  static void sauvegarde_tuee(const fs::path &chemin) {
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
  }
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
  sauvegarde_tuee(chemin);
  EXPECT_EQ(lire_octets(chemin), REGLAGES);
  EXPECT_EQ(noms_dans(dossier_).size(), 2u) << "the cut-off temporary file";
}

// A file without write permission is the player's to keep: the save fails as
// any failed write does and the file keeps its bytes and its mode, for the
// superuser too, and even where a file may be rewritten in place.
TEST_F(FichierIniDisque, UnFichierProtegeNEstPasRemplace) {
  const fs::perms modes[] = {
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, // 0444
      fs::perms::owner_read,                                                  // 0400
      fs::perms::none,
  };
  const FichierIni ini = grand_fichier();
  for (const fs::perms mode : modes) {
    for (const EcritureSurPlace sur_place :
         {EcritureSurPlace::refusee, EcritureSurPlace::permise}) {
      SCOPED_TRACE(testing::Message() << std::oct << static_cast<unsigned>(mode) << " "
                                      << (sur_place == EcritureSurPlace::permise));
      const fs::path chemin = dossier_ / "quintarel22.ini";
      ecrire_octets(chemin, REGLAGES);
      fs::permissions(chemin, mode);
      EXPECT_FALSE(ini.enregistrer(chemin, sur_place));
      EXPECT_EQ(fs::status(chemin).permissions() & fs::perms::all, mode);
      fs::permissions(chemin, fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(lire_octets(chemin), REGLAGES);
      EXPECT_EQ(noms_dans(dossier_), std::vector<std::string>{"quintarel22.ini"});
      fs::remove(chemin);
    }
  }
}

// Saving through a symbolic link writes the file it names, beside that file,
// and leaves the link as it was.
TEST_F(FichierIniDisque, EnregistreAuTraversDUnLien) {
  const struct {
    const char *nom;
    std::vector<std::pair<const char *, const char *>> liens; // link, what it names
    const char *cible;
    bool cible_existe;
  } cas[] = {
      {"lien relatif",
       {{"jeu/quintarel22.ini", "../reglages/vrai.ini"}},
       "reglages/vrai.ini",
       true},
      {"lien absolu", {{"jeu/quintarel22.ini", "@/reglages/vrai.ini"}}, "reglages/vrai.ini", true},
      {"deux liens",
       {{"jeu/quintarel22.ini", "intermediaire.ini"},
        {"jeu/intermediaire.ini", "../reglages/vrai.ini"}},
       "reglages/vrai.ini",
       true},
      {"cible encore absente",
       {{"jeu/quintarel22.ini", "../reglages/vrai.ini"}},
       "reglages/vrai.ini",
       false},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path base = dossier_ / c.nom;
    fs::create_directories(base / "jeu");
    fs::create_directories(base / "reglages");
    for (const auto &[lien, vise] : c.liens) {
      const std::string texte = vise[0] == '@' ? (base / (vise + 2)).string() : vise;
      fs::create_symlink(texte, base / lien);
    }
    const fs::path cible = base / c.cible;
    if (c.cible_existe) {
      ecrire_octets(cible, "[Position]\nRadioGroup1_Tag=16\n");
      fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write);
    }

    FichierIni ini;
    ASSERT_EQ(ini.charger(base / "jeu/quintarel22.ini"),
              c.cible_existe ? FichierIni::Chargement::lu : FichierIni::Chargement::absent);
    ini.ecrire_entier("Position", "RadioGroup1_Tag", 20);
    EXPECT_TRUE(ini.enregistrer(base / "jeu/quintarel22.ini"));

    for (const auto &[lien, vise] : c.liens) {
      EXPECT_TRUE(fs::is_symlink(base / lien)) << lien;
      const std::string texte = vise[0] == '@' ? (base / (vise + 2)).string() : vise;
      EXPECT_EQ(fs::read_symlink(base / lien), texte);
    }
    EXPECT_EQ(lire_octets(cible), "[Position]\nRadioGroup1_Tag=20\n");
    if (c.cible_existe) {
      EXPECT_EQ(fs::status(cible).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(noms_dans(base / "reglages"), std::vector<std::string>{"vrai.ini"});
  }
}

// The settings go to a regular file or a new name only, as a record does: a
// link to a pipe, a socket, a folder or a device, or a loop of links, is not
// written, whether or not the file may be written in place.
TEST_F(FichierIniDisque, NEcritQuUnFichierOrdinaireOuUnNomNouveau) {
  const std::vector<test::CibleRefusee> cas = test::prepare_cibles_refusees(dossier_);
  const auto avant = test::instantane(dossier_);
  const FichierIni ini = grand_fichier();
  for (const test::CibleRefusee &c : cas) {
    for (const EcritureSurPlace sur_place :
         {EcritureSurPlace::refusee, EcritureSurPlace::permise}) {
      SCOPED_TRACE(c.nom);
      EXPECT_FALSE(ini.enregistrer(dossier_ / c.nom, sur_place));
      EXPECT_EQ(test::instantane(dossier_), avant);
    }
  }
}

// The id of a process that has ended.
pid_t processus_fini() {
  const pid_t pid = fork();
  if (pid == 0) {
    std::_Exit(0);
  }
  waitpid(pid, nullptr, 0);
  return pid;
}

// A save killed before its rename leaves its temporary file; the next save
// removes it, and only such files: nothing of another process still running,
// of another file, or that merely looks like ours.
TEST_F(FichierIniDisque, LesRestesDeSauvegardesTueesSontEnleves) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  ecrire_octets(chemin, REGLAGES);
  const std::string fini = std::to_string(processus_fini());
  const std::string vivant = std::to_string(getppid());
  const std::string moi = std::to_string(getpid());
  const std::vector<std::string> restes = {
      ".quintarel22.ini." + fini + ".1a2b3c.0.tmp",
      ".quintarel22.ini." + fini + ".ff.15.tmp",
      // An earlier process that had this very id.
      ".quintarel22.ini." + moi + ".9.0.tmp",
  };
  const std::vector<std::string> gardes = {
      ".quintarel22.ini." + vivant + ".1a2b3c.0.tmp", // a save under way elsewhere
      ".quintarel14.ini." + fini + ".1a2b3c.0.tmp",   // another program's file
      ".quintarel22.ini." + fini + ".1A2B3C.0.tmp",
      ".quintarel22.ini." + fini + ".1a2b3c.0.tmp.bak",
      ".quintarel22.ini." + fini + ".1a2b3c.tmp",
      ".quintarel22.ini." + fini + ".1a2b3c.x.tmp",
      ".quintarel22.ini.-" + fini + ".1a2b3c.0.tmp",
      ".quintarel22.ini." + fini + "x.1a2b3c.0.tmp",
      "quintarel22.ini." + fini + ".1a2b3c.0.tmp",
      ".quintarel22.ini..1a2b3c.0.tmp",
      "notes.txt",
  };
  for (const std::string &nom : restes) {
    ecrire_octets(dossier_ / nom, "reste");
  }
  for (const std::string &nom : gardes) {
    ecrire_octets(dossier_ / nom, "garde");
  }
  // Of our pattern but no regular file: a folder, and a link to a file
  // elsewhere, which stays where it is.
  const std::string dossier_pris = ".quintarel22.ini." + fini + ".aa.0.tmp";
  const std::string lien = ".quintarel22.ini." + fini + ".bb.0.tmp";
  fs::create_directory(dossier_ / dossier_pris);
  fs::create_symlink(dossier_ / "notes.txt", dossier_ / lien);

  EXPECT_TRUE(grand_fichier().enregistrer(chemin));
  std::vector<std::string> attendus = gardes;
  attendus.insert(attendus.end(), {"quintarel22.ini", dossier_pris, lien});
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(noms_dans(dossier_), attendus);
  EXPECT_EQ(lire_octets(dossier_ / "notes.txt"), "garde");
}

// The temporary file that a killed save left beside the target of a link is
// removed there too.
TEST_F(FichierIniDisque, LeResteDUneSauvegardeTueeEstEnleveALaSuivante) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  ecrire_octets(chemin, REGLAGES);
  sauvegarde_tuee(chemin);
  ASSERT_EQ(noms_dans(dossier_).size(), 2u);
  FichierIni ini;
  ASSERT_EQ(ini.charger(chemin), FichierIni::Chargement::lu);
  EXPECT_TRUE(ini.enregistrer(chemin));
  EXPECT_EQ(noms_dans(dossier_), std::vector<std::string>{"quintarel22.ini"});
  EXPECT_EQ(lire_octets(chemin), REGLAGES);
}

// A folder that takes no new file but holds the file writable: where it is
// allowed, the file is rewritten in place, to the byte, shorter or longer.
TEST_F(FichierIniDisque, EcritSurPlaceQuandLeDossierEstFerme) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  const std::string long_texte = REGLAGES + "; " + std::string(500, 'x') + "\n";
  for (const std::string &avant : {long_texte, std::string("[Position]\n")}) {
    ecrire_octets(chemin, avant);
    fs::permissions(dossier_, fs::perms::owner_read | fs::perms::owner_exec);
    FichierIni ini;
    ini.analyser(REGLAGES);
    EXPECT_TRUE(ini.enregistrer(chemin, EcritureSurPlace::permise));
    EXPECT_EQ(lire_octets(chemin), REGLAGES);
    fs::permissions(dossier_, fs::perms::owner_all);
    EXPECT_EQ(noms_dans(dossier_), std::vector<std::string>{"quintarel22.ini"});
  }
}

// The limit is the same for writing and for reading: a file the reader takes
// may be saved again only while the result stays within it, so that a file
// written is always one read back. The refused save leaves the old file,
// still readable.
TEST_F(FichierIniDisque, LaLimiteDeTailleEstLaMemePourEcrireEtPourLire) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  std::string plein = REGLAGES + ";";
  plein += std::string(FichierIni::TAILLE_MAX - plein.size() - 1, 'x') + "\n";
  ASSERT_EQ(plein.size(), FichierIni::TAILLE_MAX);
  ecrire_octets(chemin, plein);

  FichierIni ini;
  ASSERT_EQ(ini.charger(chemin), FichierIni::Chargement::lu);
  EXPECT_TRUE(ini.enregistrer(chemin)) << "unchanged, the text still fits";
  EXPECT_TRUE(ini.ecrire("Position", "NormPos(3840x2160)", "10,20,650,500"));
  EXPECT_FALSE(ini.enregistrer(chemin));
  EXPECT_FALSE(ini.enregistrer(dossier_ / "neuf.ini"));
  EXPECT_FALSE(fs::exists(dossier_ / "neuf.ini"));
  EXPECT_TRUE(lire_octets(chemin) == plein);
  EXPECT_EQ(FichierIni().charger(chemin), FichierIni::Chargement::lu);
}

// Runs `enfant` in a child process and gives how it ended, as waitpid says.
int dans_un_enfant(const std::function<int()> &enfant) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::_Exit(enfant());
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  return statut;
}

// Becomes a user that owns nothing here; only the superuser can.
bool devenir_autre_utilisateur() {
  return setresgid(65533, 65533, 65533) == 0 && setresuid(65533, 65533, 65533) == 0;
}

// A save by someone else than the file's owner, the superuser above all,
// leaves the file its owner's with its mode, or leaves it alone.
TEST_F(FichierIniDisque, UneSauvegardeParUnAutreUtilisateurGardeLeProprietaire) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only the superuser can make files of other users";
  }
  const fs::path chemin = dossier_ / "quintarel22.ini";
  ecrire_octets(chemin, "[Position]\nRadioGroup1_Tag=20\n");
  ASSERT_EQ(chown(chemin.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(chemin.c_str(), 0640), 0);
  FichierIni ini;
  ini.analyser(REGLAGES);
  for (const EcritureSurPlace sur_place : {EcritureSurPlace::refusee, EcritureSurPlace::permise}) {
    EXPECT_TRUE(ini.enregistrer(chemin, sur_place));
    struct stat etat {};
    ASSERT_EQ(stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, 65534u);
    EXPECT_EQ(etat.st_gid, 65534u);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(lire_octets(chemin), REGLAGES);
  }

  // A user who may write the file and its folder but cannot give the file
  // back: refused, or written into the file itself where that is allowed.
  ecrire_octets(chemin, "[Position]\nRadioGroup1_Tag=20\n");
  ASSERT_EQ(chmod(chemin.c_str(), 0666), 0);
  ASSERT_EQ(chmod(dossier_.c_str(), 0777), 0);
  const int statut = dans_un_enfant([&ini, &chemin] {
    if (!devenir_autre_utilisateur()) {
      return 10;
    }
    if (ini.enregistrer(chemin, EcritureSurPlace::refusee)) {
      return 11;
    }
    if (lire_octets(chemin) != "[Position]\nRadioGroup1_Tag=20\n") {
      return 12;
    }
    return ini.enregistrer(chemin, EcritureSurPlace::permise) ? 0 : 13;
  });
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  struct stat etat {};
  ASSERT_EQ(stat(chemin.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_uid, 65534u);
  EXPECT_EQ(etat.st_mode & 07777, 0666u);
  EXPECT_EQ(lire_octets(chemin), REGLAGES);
  EXPECT_EQ(noms_dans(dossier_), std::vector<std::string>{"quintarel22.ini"});
}

// The system kills the process at its next ftruncate.
bool tuer_a_ftruncate() {
  sock_filter filtre[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ftruncate, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog programme{static_cast<unsigned short>(std::size(filtre)), filtre};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme) == 0;
}

// A save into the file itself, killed before the file is cut to its new
// length, leaves the new text followed by blanks: nothing of the old text
// that a reader would take for settings.
TEST_F(FichierIniDisque, UneEcritureSurPlaceTueeNeLaissePasLaFinDeLAncienne) {
  const fs::path chemin = dossier_ / "quintarel22.ini";
  const std::string avant = REGLAGES + "RadioGroup1_Tag=22\n[Autre]\n" + std::string(300, 'x');
  ecrire_octets(chemin, avant);
  ASSERT_EQ(chmod(chemin.c_str(), 0666), 0);
  ASSERT_EQ(chmod(dossier_.c_str(), 0555), 0);
  FichierIni ini;
  ini.analyser("[Position]\nRadioGroup1_Tag=18\n");
  const int statut = dans_un_enfant([&ini, &chemin] {
    if ((geteuid() == 0 && !devenir_autre_utilisateur()) || !tuer_a_ftruncate()) {
      return 10;
    }
    ini.enregistrer(chemin, EcritureSurPlace::permise);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(statut)) << WEXITSTATUS(statut);
  EXPECT_EQ(WTERMSIG(statut), SIGSYS);
  const std::string apres = lire_octets(chemin);
  EXPECT_EQ(apres.size(), avant.size());
  EXPECT_EQ(apres.substr(0, ini.texte().size()), ini.texte());
  EXPECT_EQ(apres.find_first_not_of(' ', ini.texte().size()), std::string::npos);
  FichierIni relu;
  ASSERT_EQ(relu.charger(chemin), FichierIni::Chargement::lu);
  EXPECT_EQ(relu.lire_entier("Position", "RadioGroup1_Tag", 0), 18);
  EXPECT_EQ(relu.lire("Position", "niveau_ItemIndex"), std::nullopt);
}

} // namespace
} // namespace quintarel
