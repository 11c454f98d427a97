#include "fichier_disque.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintarel {

namespace {

// Closes the descriptor on every way out.
class Descripteur {
public:
  explicit Descripteur(int fd) : fd_(fd) {}
  Descripteur(const Descripteur &) = delete;
  Descripteur &operator=(const Descripteur &) = delete;
  ~Descripteur() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int get() const { return fd_; }
  // Closing can report a write error of its own, so the save checks it.
  bool fermer() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

bool tout_ecrire(int fd, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    octets.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A name of our own beside the target, hidden, short enough for any file
// system even when the target's name is long.
std::filesystem::path nom_temporaire(const std::filesystem::path &chemin, unsigned essai) {
  const std::string nom = chemin.filename().string().substr(0, 200);
  const auto instant = std::chrono::steady_clock::now().time_since_epoch().count();
  char suffixe[64];
  std::snprintf(suffixe, sizeof suffixe, ".%ld.%llx.%u.tmp", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(instant), essai);
  return chemin.parent_path() / ("." + nom + suffixe);
}

int creer_temporaire(const std::filesystem::path &chemin, std::filesystem::path &temporaire) {
  for (unsigned essai = 0; essai < 16; ++essai) {
    temporaire = nom_temporaire(chemin, essai);
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

// The rename is only durable once the folder itself is on disk; a failure
// here loses nothing that was there before, so it is not reported.
void synchroniser_dossier(const std::filesystem::path &chemin) {
  const std::filesystem::path dossier = chemin.has_parent_path() ? chemin.parent_path() : ".";
  Descripteur fd(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) {
    ::fsync(fd.get());
  }
}

bool remplir_temporaire(int fd, const std::filesystem::path &chemin, std::string_view octets) {
  struct stat ancien {};
  if (::stat(chemin.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode)) {
    ::fchmod(fd, ancien.st_mode & 07777);
  }
  return tout_ecrire(fd, octets) && ::fsync(fd) == 0;
}

LectureFichier lire_ouvert(int fd, std::size_t taille_max, std::string &octets) {
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    return LectureFichier::illisible;
  }
  if (static_cast<std::uintmax_t>(etat.st_size) > taille_max) {
    return LectureFichier::trop_grand;
  }
  // The file may grow while it is read: read one byte more than allowed to
  // notice it rather than trusting the size above.
  octets.resize(taille_max + 1);
  std::size_t lus = 0;
  while (lus < octets.size()) {
    const ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return LectureFichier::illisible;
    }
    if (n == 0) {
      break;
    }
    lus += static_cast<std::size_t>(n);
  }
  if (lus > taille_max) {
    return LectureFichier::trop_grand;
  }
  octets.resize(lus);
  return LectureFichier::lu;
}

} // namespace

LectureFichier lire_fichier_borne(const std::filesystem::path &chemin, std::size_t taille_max,
                                  std::string &octets) noexcept {
  octets.clear();
  try {
    // Non-blocking, so that a pipe put in the file's place cannot hang the start-up.
    Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
      return errno == ENOENT || errno == ENOTDIR ? LectureFichier::absent
                                                 : LectureFichier::illisible;
    }
    const LectureFichier etat = lire_ouvert(fd.get(), taille_max, octets);
    if (etat != LectureFichier::lu) {
      octets.clear();
    }
    return etat;
  } catch (...) {
    octets.clear();
    return LectureFichier::illisible;
  }
}

bool ecrire_fichier_atomique(const std::filesystem::path &chemin,
                             std::string_view octets) noexcept {
  try {
    if (!chemin.has_filename()) {
      return false;
    }
    std::filesystem::path temporaire;
    Descripteur fd(creer_temporaire(chemin, temporaire));
    if (fd.get() < 0) {
      return false;
    }
    const bool ecrit = remplir_temporaire(fd.get(), chemin, octets);
    if (!fd.fermer() || !ecrit || ::rename(temporaire.c_str(), chemin.c_str()) != 0) {
      ::unlink(temporaire.c_str());
      return false;
    }
    synchroniser_dossier(chemin);
    return true;
  } catch (...) {
    return false;
  }
}

} // namespace quintarel
