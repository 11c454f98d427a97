#pragma once

#include <cstddef>
#include <cstdint>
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

// Whether a new save may rewrite the file in place when its folder takes no
// new file: the file stays but is no longer replaced in one step.
enum class EcritureSurPlace { refusee, permise };

// Why a save did not happen.
enum class EchecEcriture : std::uint8_t {
  aucun,           // it did
  peripherique,    // the name, or the end of its links, is a device
  tube,            // ... a named pipe (FIFO)
  socket,          // ... a socket
  dossier,         // ... a folder
  boucle_de_liens, // links that lead round in a loop, or too long a chain of them
  protege,         // a file without any write permission (see `inscriptible`)
  systeme,         // the system refused a step: its error number says why
};

// What came of a save: true when it was done; otherwise why not, and for a
// refusal of the system its error number (errno).
struct Ecriture {
  EchecEcriture echec = EchecEcriture::aucun;
  int erreur = 0;
  explicit operator bool() const noexcept { return echec == EchecEcriture::aucun; }
};

// Why a save failed, as one French sentence for the player: the system's
// reasons are worded here rather than by strerror, which speaks the
// locale's language (English in the C locale).
std::string raison_echec(const Ecriture &ecriture);

// Replaces the file at `chemin` with `octets` so that, at every moment, the
// path holds either the whole old file or the whole new one: the bytes go to
// a new file in the same folder, are flushed to disk, and that file is renamed
// over the old one. An existing file keeps its owner, group and permission
// bits; when they cannot be given to the new file (a save by another user),
// the file is written in place where that is allowed, and is otherwise left
// as it is.
// - A save goes only to a regular file or to a new name: a device, a named
//   pipe, a socket or a folder, named directly or at the end of links, is
//   left untouched, and so is a loop of links.
// - A symbolic link is saved through: the new file goes beside the link's
//   final target and replaces it, and the link stays.
// - A file without write permission (see `inscriptible`) is left as it is.
// - Temporary files that earlier saves of the same file left when they were
//   killed are removed first; only names of our own pattern, made by a
//   process that is gone, are touched.
// - With `EcritureSurPlace::permise`, a folder that takes no new file but
//   holds the file writable gets the bytes written into the file itself,
//   padded with spaces to the old length before the file is cut: a save
//   killed half-way leaves blanks at the end, never the old text's tail.
// On failure (and no file left behind) it says why: missing folder,
// read-only folder or file, a full disk, ...
Ecriture ecrire_fichier_atomique(const std::filesystem::path &chemin, std::string_view octets,
                                 EcritureSurPlace sur_place = EcritureSurPlace::refusee) noexcept;

// Whether the file or folder may be written, as its permission bits say: one
// without any write bit counts as protected even for the superuser, who could
// write it anyway. A folder must also be searchable.
bool inscriptible(const std::filesystem::path &chemin) noexcept;

} // namespace quintarel
