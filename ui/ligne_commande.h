#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the command line asks of a program: play (opening a record when one
// is named), print its usage or its version, or nothing but an error. Read
// before Qt starts, so that --help, --version and a mistyped option need no
// display and open no window.
struct LigneCommande {
  enum class Demande { jouer, usage, version, erreur };
  Demande demande = Demande::jouer;
  // The record to open: the first argument that is not an option, or the
  // first after "--", whatever it begins with.
  std::optional<std::string> partie;
  // The option not understood, for the error line.
  std::string option_inconnue;
};

// argv as the system gives it. Qt's own options (-platform, -display,
// -style and the others QApplication reads, with their values) are let
// through for Qt.
LigneCommande lit_ligne_commande(int argc, const char *const *argv);

// argv cut where the options end, for Qt: Qt reads its own options
// (-platform, -display, ...) only among the words before "--", so that a
// record named after it is never taken for one of them.
struct LigneCoupee {
  // How many words of argv Qt may read, the program's name included: those
  // before "--". Qt lowers it as it takes its own options out.
  int mots_qt = 0;
};

// Cuts argv at its first "--", which is replaced by the end of the list. To
// be called after lit_ligne_commande, which reads the whole line.
LigneCoupee coupe_ligne(int argc, char **argv);

// The texts printed on the terminal, in the program's language, each ending
// with a line break.
std::string texte_usage(std::string_view programme, int taille_min, int taille_max);
std::string texte_version(std::string_view programme);
std::string texte_option_inconnue(std::string_view programme, std::string_view option);
