#pragma once

#include <filesystem>
#include <optional>

namespace quintarel {

// Where a program keeps its settings file. Paths are bytes, as the system
// gives them: a folder whose name is not valid UTF-8 is a folder like any.

// The running program's file, as the kernel names it, links resolved.
// Nothing when the system cannot tell.
std::optional<std::filesystem::path> chemin_programme_reel() noexcept;

// The file beside the program and named after it: its extension, if any,
// replaced by ".ini" ("/jeux/quintarel22" gives "/jeux/quintarel22.ini").
std::filesystem::path fichier_a_cote(const std::filesystem::path &programme);

// The user's own folder for Quintarel: $XDG_CONFIG_HOME/quintarel, or
// $HOME/.config/quintarel when XDG_CONFIG_HOME is unset, empty or not an
// absolute path (as the XDG base directory rules say). Nothing without an
// absolute HOME either. Null pointers stand for unset variables.
std::optional<std::filesystem::path> dossier_utilisateur(const char *xdg_config_home,
                                                         const char *home);

struct EmplacementReglages {
  // Read at start-up and written at the end; empty when there is none.
  std::filesystem::path fichier;
  // The user's folder is made at the first save.
  bool dossier_a_creer = false;
};

// Beside the program (`fichier_a_cote`) when its folder takes a new file or
// the file there may be written; otherwise the same name in the user's
// folder, for reading and writing alike; beside the program again when there
// is no user's folder either, so that the save says where it could not write.
// No program path gives no file at all.
EmplacementReglages choisir_emplacement(const std::optional<std::filesystem::path> &programme,
                                        const char *xdg_config_home, const char *home);

// Makes the user's folder (and its parents) when missing, readable by its
// user only. False when it cannot be made.
bool creer_dossier_utilisateur(const std::filesystem::path &dossier) noexcept;

} // namespace quintarel
