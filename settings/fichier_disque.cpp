#include "fichier_disque.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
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
      // A write of nothing to a regular file means there is no room left.
      if (n == 0) {
        errno = ENOSPC;
      }
      return false;
    }
    octets.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

Ecriture refus(EchecEcriture echec) {
  return {echec, 0};
}

// The system's refusal, by its error number; a step that failed without
// setting one counts as an input-output error.
Ecriture erreur_systeme(int numero) {
  return {EchecEcriture::systeme, numero != 0 ? numero : EIO};
}

// A name of our own beside the target, hidden, short enough for any file
// system even when the target's name is long:
// ".<name>.<process id>.<clock, hexadecimal>.<attempt>.tmp".
std::string prefixe_temporaire(const std::filesystem::path &chemin) {
  // Appended, not "." + name: g++ 12 sees a false overlap there at -O3.
  std::string prefixe = ".";
  prefixe += chemin.filename().string().substr(0, 200);
  prefixe += '.';
  return prefixe;
}

std::filesystem::path nom_temporaire(const std::filesystem::path &chemin, unsigned essai) {
  const auto instant = std::chrono::steady_clock::now().time_since_epoch().count();
  char suffixe[64];
  std::snprintf(suffixe, sizeof suffixe, "%ld.%llx.%u.tmp", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(instant), essai);
  return chemin.parent_path() / (prefixe_temporaire(chemin) + suffixe);
}

// Reads one run of characters of `chiffres` followed by `fin`, moving past both.
bool lire_champ(std::string_view &texte, std::string_view chiffres, std::string_view fin) {
  const std::size_t n = texte.find_first_not_of(chiffres);
  if (n == 0 || n == std::string_view::npos || texte.substr(n, fin.size()) != fin) {
    return false;
  }
  texte.remove_prefix(n + fin.size());
  return true;
}

// The process that made a temporary file of ours for `chemin`, from its name;
// nothing when the name is not exactly of our pattern.
std::optional<pid_t> auteur_temporaire(std::string_view nom, const std::filesystem::path &chemin) {
  const std::string prefixe = prefixe_temporaire(chemin);
  if (nom.substr(0, prefixe.size()) != prefixe) {
    return std::nullopt;
  }
  nom.remove_prefix(prefixe.size());
  const std::string_view champ_pid = nom;
  if (!lire_champ(nom, "0123456789", ".") || !lire_champ(nom, "0123456789abcdef", ".") ||
      !lire_champ(nom, "0123456789", ".tmp") || !nom.empty()) {
    return std::nullopt;
  }
  pid_t pid = 0;
  const auto [fin, erreur] =
      std::from_chars(champ_pid.data(), champ_pid.data() + champ_pid.size(), pid);
  if (erreur != std::errc() || *fin != '.' || pid <= 0) {
    return std::nullopt;
  }
  return pid;
}

// A save killed between creating its temporary file and renaming it leaves
// that file for good. Another instance may be saving at this very moment, so
// only the files of processes that are gone are removed (or of an earlier
// process that had our id), and only regular files of our own user.
void supprimer_restes(const std::filesystem::path &chemin) {
  const std::filesystem::path dossier = chemin.has_parent_path() ? chemin.parent_path() : ".";
  DIR *flux = ::opendir(dossier.c_str());
  if (flux == nullptr) {
    return;
  }
  while (const dirent *entree = ::readdir(flux)) {
    const std::optional<pid_t> auteur = auteur_temporaire(entree->d_name, chemin);
    if (!auteur || (*auteur != ::getpid() && (::kill(*auteur, 0) == 0 || errno != ESRCH))) {
      continue;
    }
    struct stat etat {};
    if (::fstatat(::dirfd(flux), entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid()) {
      ::unlinkat(::dirfd(flux), entree->d_name, 0);
    }
  }
  ::closedir(flux);
}

// The file a save replaces: a symbolic link is followed, link after link, to
// the file it names, which need not exist yet. What comes back is still a
// link only after a loop, or a chain too long to follow.
std::filesystem::path cible_des_liens(std::filesystem::path chemin) {
  for (int liens = 0; liens < 40; ++liens) {
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode)) {
      return chemin;
    }
    std::string cible(static_cast<std::size_t>(etat.st_size > 0 ? etat.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(chemin.c_str(), cible.data(), cible.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= cible.size()) {
      return chemin;
    }
    cible.resize(static_cast<std::size_t>(n));
    const std::filesystem::path suivant(cible);
    chemin = suivant.is_absolute() ? suivant : chemin.parent_path() / suivant;
  }
  return chemin;
}

// What a save may replace: a regular file. Anything else at the end of the
// links stays as it is, with the reason.
EchecEcriture echec_pour(const struct stat &etat) {
  if (S_ISREG(etat.st_mode)) {
    return EchecEcriture::aucun;
  }
  if (S_ISLNK(etat.st_mode)) {
    return EchecEcriture::boucle_de_liens;
  }
  if (S_ISDIR(etat.st_mode)) {
    return EchecEcriture::dossier;
  }
  if (S_ISFIFO(etat.st_mode)) {
    return EchecEcriture::tube;
  }
  if (S_ISSOCK(etat.st_mode)) {
    return EchecEcriture::socket;
  }
  return EchecEcriture::peripherique;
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

// The new file takes the old one's owner, group and mode, so that a save by
// another user (the superuser above all) leaves the file its owner's. False
// when the owner cannot be given back: the old file must then stay.
bool reprendre_proprietaire(int fd, const struct stat &ancien) {
  if ((ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid()) &&
      ::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
    return false;
  }
  // After the owner: a change of owner may clear some mode bits.
  return ::fchmod(fd, ancien.st_mode & 07777) == 0;
}

// The bytes written into the file itself: the new text, followed by as many
// spaces as it takes to cover the old text. A save killed before the file is
// cut to the new length then leaves blanks at the end, which every reader
// skips, and never a piece of the old text. One write of the whole, as a
// kill lands before or after a write to a regular file, not inside it.
std::string octets_sur_place(std::string_view octets, std::size_t taille_avant) {
  std::string tout(octets);
  if (taille_avant > tout.size()) {
    tout.append(taille_avant - tout.size(), ' ');
  }
  return tout;
}

// The folder takes no new file but the file itself may be written: the new
// bytes, padded to the old length, go over the old ones, then the file is cut
// to the new length. The file keeps its owner and mode.
Ecriture ecrire_sur_place(const std::filesystem::path &chemin, std::string_view octets) {
  Descripteur fd(::open(chemin.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat etat {};
  if (fd.get() < 0 || ::fstat(fd.get(), &etat) != 0) {
    return erreur_systeme(errno);
  }
  if (const EchecEcriture echec = echec_pour(etat); echec != EchecEcriture::aucun) {
    return refus(echec);
  }
  const std::string tout = octets_sur_place(octets, static_cast<std::size_t>(etat.st_size));
  const bool ecrit = tout_ecrire(fd.get(), tout) && ::fsync(fd.get()) == 0 &&
                     ::ftruncate(fd.get(), static_cast<off_t>(octets.size())) == 0 &&
                     ::fsync(fd.get()) == 0;
  const int numero = errno;
  if (!ecrit) {
    return erreur_systeme(numero);
  }
  return fd.fermer() ? Ecriture{} : erreur_systeme(errno);
}

// The bytes into a new file of our own beside `cible`, then over it.
Ecriture remplacer(const std::filesystem::path &cible, std::string_view octets, int fd,
                   const std::filesystem::path &temporaire) {
  Descripteur ouvert(fd);
  const bool ecrit = tout_ecrire(fd, octets) && ::fsync(fd) == 0;
  int numero = errno;
  const bool ferme = ouvert.fermer();
  if (ecrit && !ferme) {
    numero = errno;
  }
  if (ecrit && ferme && ::rename(temporaire.c_str(), cible.c_str()) == 0) {
    synchroniser_dossier(cible);
    return {};
  }
  if (ecrit && ferme) {
    numero = errno;
  }
  ::unlink(temporaire.c_str());
  return erreur_systeme(numero);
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

// The system's reasons a save meets, in the player's words.
std::string raison_systeme(int numero) {
  struct Raison {
    int numero;
    const char *texte;
  };
  static constexpr Raison RAISONS[] = {
      {ENOSPC, "Le disque est plein."},
      {EDQUOT, "Votre quota d'espace disque est atteint."},
      {EFBIG, "Le fichier dépasserait la taille permise."},
      {EACCES, "Vous n'avez pas le droit d'écrire à cet endroit."},
      {EPERM, "Vous n'avez pas le droit d'écrire à cet endroit."},
      {EROFS, "Le disque est en lecture seule."},
      {EISDIR, "Ce nom est celui d'un dossier."},
      {ELOOP, "Les liens symboliques de ce nom tournent en boucle, ou se suivent trop longtemps."},
      {ENOENT, "Le dossier n'existe pas."},
      {ENOTDIR, "Un élément du chemin n'est pas un dossier."},
      {ENAMETOOLONG, "Le nom du fichier est trop long."},
      {EIO, "Le disque a signalé une erreur d'écriture."},
      {ENOMEM, "La mémoire manque."},
      {EMFILE, "Trop de fichiers sont ouverts."},
      {ENFILE, "Trop de fichiers sont ouverts."},
      {EBUSY, "Le fichier est occupé."},
      {ETXTBSY, "Le fichier est occupé."},
  };
  for (const Raison &r : RAISONS) {
    if (r.numero == numero) {
      return r.texte;
    }
  }
  return "Le système a refusé l'écriture (erreur " + std::to_string(numero) + ").";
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

Ecriture ecrire_fichier_atomique(const std::filesystem::path &chemin, std::string_view octets,
                                 EcritureSurPlace sur_place) noexcept {
  try {
    if (!chemin.has_filename()) {
      return erreur_systeme(chemin.empty() ? ENOENT : EISDIR);
    }
    const std::filesystem::path cible = cible_des_liens(chemin);
    struct stat ancien {};
    const bool existe = ::lstat(cible.c_str(), &ancien) == 0;
    if (const EchecEcriture echec = existe ? echec_pour(ancien) : EchecEcriture::aucun;
        echec != EchecEcriture::aucun) {
      return refus(echec);
    }
    // The player protected the file: it is not ours to replace.
    if (existe && !inscriptible(cible)) {
      return refus(EchecEcriture::protege);
    }
    supprimer_restes(cible);
    std::filesystem::path temporaire;
    const int fd = creer_temporaire(cible, temporaire);
    if (fd < 0) {
      const int numero = errno;
      // Only a folder that refuses new files sends the save into the file.
      const bool dossier_ferme = numero == EACCES || numero == EPERM;
      if (dossier_ferme && existe && sur_place == EcritureSurPlace::permise) {
        return ecrire_sur_place(cible, octets);
      }
      return erreur_systeme(numero);
    }
    if (existe && !reprendre_proprietaire(fd, ancien)) {
      const int numero = errno;
      ::close(fd);
      ::unlink(temporaire.c_str());
      // Written into the file itself, the file stays its owner's.
      if (sur_place == EcritureSurPlace::permise) {
        return ecrire_sur_place(cible, octets);
      }
      return erreur_systeme(numero);
    }
    return remplacer(cible, octets, fd, temporaire);
  } catch (...) {
    // Only memory can run out here.
    return erreur_systeme(ENOMEM);
  }
}

std::string raison_echec(const Ecriture &ecriture) {
  switch (ecriture.echec) {
  case EchecEcriture::aucun:
    return {};
  case EchecEcriture::peripherique:
    return "Ce nom mène à un périphérique, pas à un fichier ordinaire.";
  case EchecEcriture::tube:
    return "Ce nom mène à un tube nommé (FIFO), pas à un fichier ordinaire.";
  case EchecEcriture::socket:
    return "Ce nom mène à une prise de communication (socket), pas à un fichier ordinaire.";
  case EchecEcriture::dossier:
    return "Ce nom est celui d'un dossier.";
  case EchecEcriture::boucle_de_liens:
    return "Les liens symboliques de ce nom tournent en boucle, ou se suivent trop longtemps.";
  case EchecEcriture::protege:
    return "Le fichier est protégé contre l'écriture.";
  case EchecEcriture::systeme:
    break;
  }
  return raison_systeme(ecriture.erreur);
}

bool inscriptible(const std::filesystem::path &chemin) noexcept {
  struct stat etat {};
  if (chemin.empty() || ::stat(chemin.c_str(), &etat) != 0 || (etat.st_mode & 0222) == 0) {
    return false;
  }
  const int acces = S_ISDIR(etat.st_mode) ? W_OK | X_OK : W_OK;
  return ::faccessat(AT_FDCWD, chemin.c_str(), acces, AT_EACCESS) == 0;
}

} // namespace quintarel
