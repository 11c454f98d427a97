/*
 * Splits the command line around Qt's own parsing: coupe_ligne runs before it, lit_arguments after
 * it on the same argv.
 */
#include "arguments.h"

#include <string_view>

LigneCoupee coupe_ligne(int argc, char **argv) {
  LigneCoupee ligne;
  ligne.mots_qt = argc;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--") {
      ligne.mots_qt = i;
      ligne.apres_fin.assign(argv + i + 1, argv + argc);
      // Keeps argv[mots_qt] null, as argv[argc] is: "jeu -- -a" gives mots_qt 1 and apres_fin
      // {"-a"}.
      argv[i] = nullptr;
      break;
    }
  }
  return ligne;
}

Arguments lit_arguments(const LigneCoupee &ligne, char *const *argv) {
  Arguments arguments;
  for (int i = 1; i < ligne.mots_qt; ++i) {
    arguments.fichiers.emplace_back(argv[i]);
  }
  // Appended last, so the files keep their command-line order.
  arguments.fichiers.insert(arguments.fichiers.end(), ligne.apres_fin.begin(),
                            ligne.apres_fin.end());
  return arguments;
}
