/*
 * Joins bounded reading and atomic writing of files to the conversion of game records. Reading
 * turns each failure of the file into a French sentence and passes the bytes on to
 * lire_enregistrement otherwise; writing builds the text first and then hands it to the disk code.
 */
#include "partie_disque.h"

#include "fichier_disque.h"

#include <cerrno>
#include <string>

namespace quintarel {

namespace {

std::string guillemets(std::string_view nom) {
  return "« " + std::string(nom) + " »";
}

} // namespace

LecturePartie lire_partie(const std::filesystem::path &chemin, std::string_view nom_affiche,
                          const Edition &edition) noexcept {
  try {
    std::string octets;
    switch (lire_fichier_borne(chemin, TAILLE_FICHIER_MAX, octets)) {
    case LectureFichier::lu:
      return lire_enregistrement(octets, edition);
    case LectureFichier::absent:
      return {std::nullopt, "Le fichier " + guillemets(nom_affiche) + " n'existe pas."};
    case LectureFichier::trop_grand:
      return {std::nullopt,
              "Le fichier " + guillemets(nom_affiche) + " dépasse 1 Mo : ce n'est pas une partie."};
    case LectureFichier::illisible:
      break;
    }
    // Outside the switch, so that the function also returns for a value that no case names.
    return {std::nullopt, "Le fichier " + guillemets(nom_affiche) + " ne peut pas être lu."};
  } catch (...) {
    // Only memory can run out here; the game on screen is kept all the same.
    return {std::nullopt, "Le fichier " + std::string(nom_affiche) + " ne peut pas être lu."};
  }
}

Ecriture enregistrer_partie(const std::filesystem::path &chemin, const Enregistrement &partie,
                            std::string_view programme, std::string_view version) noexcept {
  try {
    // The whole text exists before the disk is touched, so a failure to build it leaves the old
    // file alone.
    const std::string texte =
        ecrire_enregistrement(partie, format_pour(chemin.filename().string()), programme, version);
    return ecrire_fichier_atomique(chemin, texte);
  } catch (...) {
    // An exception is reported as a system refusal with ENOMEM, so raison_echec can word it like
    // other failures.
    return {EchecEcriture::systeme, ENOMEM};
  }
}

} // namespace quintarel
