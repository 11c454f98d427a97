#pragma once

// The command line. "--" ends the options: Qt reads its own (-platform,
// -display, ...) only among the words before it, and every word after it is
// a file name, even one that starts with a dash or is "--" itself.

#include <string>
#include <vector>

// argv cut where the options end, before Qt reads it.
struct LigneCoupee {
  // How many words of argv Qt may read, the program's name included: those
  // before "--". Qt lowers it as it takes its own options out.
  int mots_qt = 0;
  // The words after "--", kept aside.
  std::vector<std::string> apres_fin;
};

// Cuts argv at its first "--", which is replaced by the end of the list.
LigneCoupee coupe_ligne(int argc, char **argv);

struct Arguments {
  // The game records named, in order; the first is opened.
  std::vector<std::string> fichiers;
};

// What the command line asks, once Qt has read the first `ligne.mots_qt`
// words of argv.
Arguments lit_arguments(const LigneCoupee &ligne, char *const *argv);
