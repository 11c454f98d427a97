#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quintarel {

enum class LectureFichier {
  lu,
  absent,     // no file, or a folder of the path is missing
  illisible,  // a folder, a device, a pipe, or a read error
  trop_grand, // more than the size allowed
};

// Reads a whole regular file of at most `taille_max` bytes into `octets`
// (emptied on anything but `lu`). Never blocks on a pipe or device and never
// reads more than `taille_max` + 1 bytes, whatever the file claims.
LectureFichier lire_fichier_borne(const std::filesystem::path &chemin, std::size_t taille_max,
                                  std::string &octets) noexcept;

// Replaces the file at `chemin` with `octets` so that, at every moment, the
// path holds either the whole old file or the whole new one: the bytes go to
// a new file in the same folder, are flushed to disk, and that file is renamed
// over the old one. An existing file's permission bits are kept. False (and no
// file left behind) when any step fails: missing folder, read-only folder, a
// folder of that name, a full disk.
bool ecrire_fichier_atomique(const std::filesystem::path &chemin, std::string_view octets) noexcept;

} // namespace quintarel
