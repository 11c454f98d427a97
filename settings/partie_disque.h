#pragma once

#include <edition.h>
#include <enregistrement.h>

#include "fichier_disque.h"

#include <filesystem>
#include <string_view>

namespace quintarel {

// A game record on disk. Whatever the file holds, reading it gives the
// record or a reason in French that names the file as `nom_affiche` says.

// A missing, unreadable or oversized file, or a record that cannot be
// played here (lire_enregistrement says which).
LecturePartie lire_partie(const std::filesystem::path &chemin, std::string_view nom_affiche,
                          const Edition &edition) noexcept;

// Writes the record as the settings file is written (ecrire_fichier_atomique):
// a file that was there stays whole when the save fails, and only a regular
// file or a new name is written. The format follows the name: PSQ for
// ".psq", SGF for any other. raison_echec words a failure.
Ecriture enregistrer_partie(const std::filesystem::path &chemin, const Enregistrement &partie,
                            std::string_view programme, std::string_view version) noexcept;

} // namespace quintarel
