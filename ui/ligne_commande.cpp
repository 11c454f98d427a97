/*
 * Sorts the program's arguments into a game to open, a request for help or the version, or an
 * unknown option, and writes the text that answers each request. Qt's own options are recognised
 * only so as to be passed over with their values. The line is to be read before it is cut: cutting
 * replaces the "--" marker with a null pointer, which the reader would take for an empty game
 * name, and the words after it for options.
 */
#include "ligne_commande.h"

#include <version.h>

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>

namespace {

// QApplication's own options: those followed by a value, then those alone.
// Each may be written with one dash or two.
constexpr std::array<std::string_view, 15> OPTIONS_QT_A_VALEUR{"platform",
                                                               "platformpluginpath",
                                                               "platformtheme",
                                                               "plugin",
                                                               "qwindowgeometry",
                                                               "qwindowtitle",
                                                               "qwindowicon",
                                                               "display",
                                                               "geometry",
                                                               "title",
                                                               "name",
                                                               "style",
                                                               "stylesheet",
                                                               "session",
                                                               "qmljsdebugger"};
// A name belongs here only if it takes no value: in "-reverse a.sgf" the game is still read,
// whereas a name in the list above would swallow it.
constexpr std::array<std::string_view, 6> OPTIONS_QT_SEULES{
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// "--style=fusion" and "-style" both give "style". The option must begin with a dash; the result
// is a view into the caller's characters, not a copy.
std::string_view sans_tirets(std::string_view option) {
  option.remove_prefix(option.starts_with("--") ? 2 : 1);
  return option.substr(0, option.find('='));
}

// Names match whole and with their case, so an abbreviated Qt option counts as unknown.
bool parmi(auto const &options, std::string_view nom) {
  return std::find(options.begin(), options.end(), nom) != options.end();
}

std::string utf8(const QString &texte) {
  return texte.toStdString();
}

} // namespace

// Reads from left to right and stops at the first request or error, keeping a game already found.
// A null argument is read as an empty one.
LigneCommande lit_ligne_commande(int argc, const char *const *argv) {
  LigneCommande ligne;
  bool options_finies = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
    // A lone "-" and an empty word are too short to be options, so they count as game names.
    if (options_finies || argument.size() < 2 || argument.front() != '-') {
      // The first name wins, even an empty one; later names are dropped without an error.
      if (!ligne.partie) {
        ligne.partie = std::string(argument);
      }
      continue;
    }
    // Tested ahead of the lists: stripped of its dashes, "--" would be an empty name, found in
    // neither, and be refused.
    if (argument == "--") {
      options_finies = true;
    } else if (argument == "--help" || argument == "-h") {
      ligne.demande = LigneCommande::Demande::usage;
      return ligne;
    } else if (argument == "--version") {
      ligne.demande = LigneCommande::Demande::version;
      return ligne;
    } else if (parmi(OPTIONS_QT_A_VALEUR, sans_tirets(argument))) {
      // The value follows, unless written "-option=value".
      i += argument.find('=') == std::string_view::npos ? 1 : 0;
    } else if (!parmi(OPTIONS_QT_SEULES, sans_tirets(argument))) {
      ligne.demande = LigneCommande::Demande::erreur;
      // Kept as typed, dashes and any "=value" included, for the message to quote.
      ligne.option_inconnue = std::string(argument);
      return ligne;
    }
  }
  return ligne;
}

// For "prog -style fusion -- -a.sgf", mots_qt becomes 3 and argv[3] null, so the shortened line
// ends in a null pointer as an argv does. Without "--" the line is left untouched. Unlike the
// reader, this needs non-null words up to the marker.
LigneCoupee coupe_ligne(int argc, char **argv) {
  LigneCoupee ligne{argc};
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--") {
      ligne.mots_qt = i;
      argv[i] = nullptr;
      break;
    }
  }
  return ligne;
}

// The text is looked up with its %1 to %3 still in place, since the source string is the
// translation's key; the name and sizes are filled in afterwards.
std::string texte_usage(std::string_view programme, int taille_min, int taille_max) {
  const QString nom = QString::fromUtf8(programme.data(), static_cast<qsizetype>(programme.size()));
  return utf8(QCoreApplication::translate(
                  "ligne_commande",
                  "Utilisation : %1 [OPTION]... [--] [PARTIE]\n"
                  "Cinq en ligne contre l'ordinateur, sur des plateaux de %2 à %3 cases de côté.\n"
                  "PARTIE est une partie enregistrée, SGF ou PSQ, ouverte au démarrage.\n"
                  "\n"
                  "  -h, --help     affiche cette aide et s'arrête\n"
                  "      --version  affiche la version et s'arrête\n"
                  "  --             termine les options : ce qui suit est le nom de la partie,\n"
                  "                 même s'il commence par -\n"
                  "\n"
                  "Les options de Qt (-platform, -display, -style...) sont acceptées.\n")
                  .arg(nom)
                  .arg(taille_min)
                  .arg(taille_max));
}

std::string texte_version(std::string_view programme) {
  // QUINTAREL_VERSION has to be a string literal, as it is joined to its neighbours at compile
  // time.
  return std::string(programme) + " (Quintarel) " QUINTAREL_VERSION "\n";
}

// Both values go in through a single arg call, so an option typed as "%2" is shown as it is and
// not replaced in turn. The line break is added outside the translated text.
std::string texte_option_inconnue(std::string_view programme, std::string_view option) {
  return utf8(
             QCoreApplication::translate(
                 "ligne_commande", "%1 : option inconnue « %2 » ; %1 --help donne les options.")
                 .arg(QString::fromUtf8(programme.data(), static_cast<qsizetype>(programme.size())),
                      QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size())))) +
         "\n";
}
