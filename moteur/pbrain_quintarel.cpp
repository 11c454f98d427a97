// pbrain-quintarel: the computer player of Quintarel as an engine for
// Gomocup managers, on standard input and output.
//
//   pbrain-quintarel [--force 1|2|3]

#include "lignes.h"
#include "protocole.h"

#include <version.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace {

using namespace quintarel;
using namespace quintarel::pbrain;

constexpr std::string_view USAGE = "usage : pbrain-quintarel [--force 1|2|3]\n"
                                   "Moteur de cinq en ligne de Quintarel pour les gestionnaires "
                                   "de tournoi Gomocup (protocole des « brains »),\n"
                                   "sur l'entrée et la sortie standard. Force 3 par défaut.\n";

bool ecrit_tout(int fd, std::string_view texte) {
  // One write may take only part of the text: the n bytes taken are dropped and the rest is tried
  // again.
  while (!texte.empty()) {
    const ssize_t n = ::write(fd, texte.data(), texte.size());
    if (n < 0) {
      // A signal interrupted the call before any byte went out, so the same text is written again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    texte.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The level from the command line; false with a message on a bad one.
bool lit_options(int argc, char **argv, Niveau &niveau, bool &fini) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      ecrit_tout(STDOUT_FILENO, USAGE);
      // Tells main to exit with 0 before any engine object is built; options after this one are
      // not read.
      fini = true;
      return true;
    }
    if (a == "--version") {
      ecrit_tout(STDOUT_FILENO, "pbrain-quintarel " QUINTAREL_VERSION "\n");
      fini = true;
      return true;
    }
    std::string_view valeur;
    // A last --force with no value after it fails this test and ends as an unknown option.
    if (a == "--force" && i + 1 < argc) {
      valeur = argv[++i];
    } else if (a.starts_with("--force=")) {
      // 8 is the length of "--force=": "--force=2" leaves "2", while "--force=" leaves an empty
      // value, refused below.
      valeur = a.substr(8);
    } else {
      ecrit_tout(STDERR_FILENO, "pbrain-quintarel : option inconnue\n");
      ecrit_tout(STDERR_FILENO, USAGE);
      return false;
    }
    if (valeur == "1") {
      niveau = Niveau::Force1;
    } else if (valeur == "2") {
      niveau = Niveau::Force2;
    } else if (valeur == "3") {
      niveau = Niveau::Force3;
    } else {
      ecrit_tout(STDERR_FILENO, "pbrain-quintarel : la force est 1, 2 ou 3\n");
      return false;
    }
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  Niveau niveau = Niveau::Force3;
  bool fini = false;
  if (!lit_options(argc, argv, niveau, fini)) {
    return 2;
  }
  if (fini) {
    return 0;
  }
  // A manager that goes away must not kill the engine in the middle of a
  // write: the failed write ends it cleanly instead.
  std::signal(SIGPIPE, SIG_IGN);

  // Built before the protocol, whose game keeps a reference to it. Being static, these objects are
  // used by the lambda without capture.
  static SourceHorloge source;
  static Protocole protocole(niveau, source, QUINTAREL_VERSION);
  static DecoupeLignes lignes;
  static Reponse reponse;
  bool sortie_ok = true;
  const auto une_ligne = [&sortie_ok](std::string_view ligne, bool coupee) {
    const bool encore = protocole.traite(ligne, coupee, reponse);
    // The reply goes out before encore is looked at, and sortie_ok lets the loop below tell a
    // failed write from END.
    sortie_ok = ecrit_tout(STDOUT_FILENO, reponse.texte());
    return encore && sortie_ok;
  };

  static char tampon[4096];
  for (;;) {
    // A read may bring half a line or several lines; lignes keeps the unfinished end for the next
    // one.
    const ssize_t n = ::read(STDIN_FILENO, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      // A last command without a line feed is still obeyed.
      lignes.termine(une_ligne);
      return 0;
    }
    if (!lignes.pousse({tampon, static_cast<std::size_t>(n)}, une_ligne)) {
      // pousse stopped early: 0 after END, 1 when the reply could not be written.
      return sortie_ok ? 0 : 1;
    }
  }
}
