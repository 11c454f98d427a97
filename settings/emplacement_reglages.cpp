/*
 * Works out where the settings file lives, from the program's path and two folder values handed in
 * by the caller. The path from chemin_programme_reel suits choisir_emplacement, which tries the
 * program's own folder before dossier_utilisateur. Choosing creates nothing: when dossier_a_creer
 * is true, creer_dossier_utilisateur must make the folder before a file can be written there.
 */
#include "emplacement_reglages.h"

#include "fichier_disque.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quintarel {

namespace {

namespace fs = std::filesystem;

bool absolu(const char *chemin) {
  return chemin != nullptr && chemin[0] == '/';
}

} // namespace

std::optional<fs::path> chemin_programme_reel() noexcept {
  try {
    std::string octets(256, '\0');
    for (;;) {
      const ssize_t n = ::readlink("/proc/self/exe", octets.data(), octets.size());
      if (n <= 0) {
        return std::nullopt;
      }
      // readlink cuts a long path without an error, so a result of exactly 256 bytes may be
      // incomplete: the buffer doubles to 512 and the link is read again.
      if (static_cast<std::size_t>(n) < octets.size()) {
        octets.resize(static_cast<std::size_t>(n));
        break;
      }
      octets.resize(octets.size() * 2);
    }
    // A program file replaced since it started (an upgrade) is named with
    // this mark; its settings stay those of the file now at that place.
    constexpr std::string_view efface = " (deleted)";
    struct stat etat {};
    // The mark goes only when no file bears the full name, so a program really named "jeu
    // (deleted)" keeps it.
    if (octets.ends_with(efface) && ::lstat(octets.c_str(), &etat) != 0) {
      octets.resize(octets.size() - efface.size());
    }
    if (octets.empty() || octets[0] != '/') {
      return std::nullopt;
    }
    return fs::path(std::move(octets));
  } catch (...) {
    return std::nullopt;
  }
}

fs::path fichier_a_cote(const fs::path &programme) {
  fs::path fichier = programme;
  fichier.replace_extension(".ini");
  return fichier;
}

std::optional<fs::path> dossier_utilisateur(const char *xdg_config_home, const char *home) {
  if (absolu(xdg_config_home)) {
    return fs::path(xdg_config_home) / "quintarel";
  }
  if (absolu(home)) {
    return fs::path(home) / ".config" / "quintarel";
  }
  return std::nullopt;
}

EmplacementReglages choisir_emplacement(const std::optional<fs::path> &programme,
                                        const char *xdg_config_home, const char *home) {
  if (!programme || !programme->has_filename()) {
    return {};
  }
  const fs::path a_cote = fichier_a_cote(*programme);
  // The second test serves a closed folder whose existing file can still be written.
  if (inscriptible(a_cote.parent_path()) || inscriptible(a_cote)) {
    return {a_cote, false};
  }
  const std::optional<fs::path> dossier = dossier_utilisateur(xdg_config_home, home);
  if (!dossier) {
    return {a_cote, false};
  }
  return {*dossier / a_cote.filename(), true};
}

bool creer_dossier_utilisateur(const fs::path &dossier) noexcept {
  try {
    fs::path partiel;
    for (const fs::path &element : dossier) {
      partiel /= element;
      // EEXIST lets parents already there pass, but also a plain file, hence the final S_ISDIR
      // test.
      if (::mkdir(partiel.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
      }
    }
    struct stat etat {};
    return ::stat(dossier.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
  } catch (...) {
    return false;
  }
}

} // namespace quintarel
