// A game played by the rules and written as SGF is read by another program's
// SGF reader, GNU Go's (Debian package gnugo), which must find every move in
// its order and colour. GNU Go reads boards up to 19 x 19 and warns that the
// game is not Go but loads it all the same; it does apply Go's captures, which
// the game below never makes.

#include "banc_partie.h"
#include "enregistrement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace quintarel {
namespace {

namespace fs = std::filesystem;

constexpr const char *GNUGO = "/usr/games/gnugo";

// GNU Go's name of a cell: a column letter without I, the row counted from
// the bottom.
std::string vertex(Case k, std::int32_t taille) {
  const std::int32_t colonne = (k - 1) % taille;
  const std::int32_t ligne = (k - 1) / taille;
  const char lettre = static_cast<char>('A' + colonne + (colonne >= 8 ? 1 : 0));
  return lettre + std::to_string(taille - ligne);
}

// The moves GNU Go finds, oldest first, as "black D9".
std::vector<std::string> historique_gnugo(const fs::path &sgf) {
  const fs::path commandes = sgf.parent_path() / "commandes.gtp";
  std::ofstream(commandes) << "loadsgf " << sgf.string() << "\nmove_history\nquit\n";
  const std::string ligne_de_commande =
      std::string(GNUGO) + " --mode gtp < " + commandes.string() + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE *)> flux(popen(ligne_de_commande.c_str(), "r"), pclose);
  std::vector<std::string> reponses;
  char tampon[256];
  while (flux && std::fgets(tampon, sizeof tampon, flux.get()) != nullptr) {
    std::string ligne(tampon);
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) {
      ligne.pop_back();
    }
    reponses.push_back(ligne);
  }
  // "= white" answers loadsgf; move_history answers "= black H9", then one
  // move a line, newest first, up to a blank line.
  std::vector<std::string> coups;
  bool dans_l_historique = false;
  for (const std::string &ligne : reponses) {
    if (!dans_l_historique && ligne.rfind("= ", 0) == 0 &&
        (ligne.find(' ', 2) != std::string::npos)) {
      dans_l_historique = true;
      coups.insert(coups.begin(), ligne.substr(2));
    } else if (dans_l_historique && !ligne.empty()) {
      coups.insert(coups.begin(), ligne);
    } else if (dans_l_historique) {
      break;
    }
  }
  return coups;
}

TEST(LectureIndependante, AnotherReaderFindsExactlyTheMovesPlayed) {
  if (access(GNUGO, X_OK) != 0) {
    GTEST_SKIP() << GNUGO << " is missing: install the Debian package gnugo";
  }
  // The player plays along row 9 of an 18 x 18 board at level 1; the
  // computer answers as the rules make it.
  test::Jeu j(18);
  std::vector<CoupJoue> joues;
  for (Case k : {9 * 18 + 5, 9 * 18 + 6, 9 * 18 + 7, 9 * 18 + 8, 7 * 18 + 3, 12 * 18 + 14}) {
    if (j.u.plateau()[k] != VIDE || j.u.partie_finie()) {
      continue;
    }
    const CoupJoueur coup = j.u.joue_croix(k, Niveau::Force1);
    ASSERT_FALSE(coup.refuse());
    joues.push_back({k, CROIX});
    if (coup.issue == Issue::reponse) {
      joues.push_back({coup.case_ordi, ROND});
    }
    j.u.termine_tour(coup);
  }
  ASSERT_GE(joues.size(), 8u);

  std::string modele = (fs::temp_directory_path() / "quintarel-gnugo-XXXXXX").string();
  ASSERT_NE(mkdtemp(modele.data()), nullptr);
  const fs::path dossier = modele;
  const fs::path sgf = dossier / "partie.sgf";
  const Enregistrement partie = enregistrement_de(18, joues, false, "Moi", nom_ordi(1));
  std::ofstream(sgf) << ecrire_enregistrement(partie, FormatPartie::sgf, "quintarel22", "2.3.1.0");

  std::vector<std::string> attendus;
  for (const CoupJoue &c : joues) {
    attendus.push_back(std::string(c.valeur == CROIX ? "black " : "white ") + vertex(c.k, 18));
  }
  EXPECT_EQ(historique_gnugo(sgf), attendus);
  fs::remove_all(dossier);
}

} // namespace
} // namespace quintarel
