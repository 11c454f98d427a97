#pragma once

// Names a save must leave alone, made in a test's folder: a named pipe, a
// socket, a folder, and (for the superuser, who alone may make one) a device
// node of the test's own, each named directly or through links, and loops of
// links. A snapshot of the folder shows that a save changed nothing there.

#include "fichier_disque.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace quintarel::test {

struct CibleRefusee {
  std::string nom; // in the folder
  EchecEcriture attendu;
};

// Each entry of the folder, sorted, with what it is: a link's text, a
// file's bytes, the kind of anything else.
inline std::map<std::string, std::string> instantane(const std::filesystem::path &dossier) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> vu;
  for (const auto &entree : fs::directory_iterator(dossier)) {
    const fs::path &p = entree.path();
    struct stat etat {};
    ::lstat(p.c_str(), &etat);
    std::string quoi;
    if (S_ISLNK(etat.st_mode)) {
      quoi = "lien vers " + fs::read_symlink(p).string();
    } else if (S_ISREG(etat.st_mode)) {
      quoi = "fichier de " + std::to_string(etat.st_size) + " octets";
    } else if (S_ISDIR(etat.st_mode)) {
      quoi =
          "dossier de " + std::to_string(std::distance(fs::directory_iterator(p), {})) + " entrées";
    } else {
      quoi = "mode " + std::to_string(etat.st_mode & S_IFMT) + ", périphérique " +
             std::to_string(etat.st_rdev);
    }
    vu[p.filename().string()] = quoi;
  }
  return vu;
}

// A socket file at `chemin`, left behind once its descriptor is closed.
inline bool cree_socket(const std::filesystem::path &chemin) {
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  if (chemin.native().size() >= sizeof adresse.sun_path) {
    return false;
  }
  std::memcpy(adresse.sun_path, chemin.c_str(), chemin.native().size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool fait =
      fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) == 0;
  if (fd >= 0) {
    ::close(fd);
  }
  return fait;
}

// Makes every case in `dossier`. The device node (the numbers of /dev/null,
// though no save reaches it) is made only when the system lets the process
// make one, which is said.
inline std::vector<CibleRefusee> prepare_cibles_refusees(const std::filesystem::path &dossier) {
  namespace fs = std::filesystem;
  std::vector<CibleRefusee> cas;
  const auto lien = [&dossier](const char *nom, const char *vers) {
    fs::create_symlink(vers, dossier / nom);
  };
  EXPECT_EQ(::mkfifo((dossier / "tube").c_str(), 0600), 0);
  lien("lien_tube", "tube");
  lien("lien_lien_tube", "lien_tube");
  cas.insert(cas.end(), {{"tube", EchecEcriture::tube},
                         {"lien_tube", EchecEcriture::tube},
                         {"lien_lien_tube", EchecEcriture::tube}});
  lien("boucle_a", "boucle_b");
  lien("boucle_b", "boucle_a");
  lien("soi", "soi");
  cas.insert(cas.end(), {{"boucle_a", EchecEcriture::boucle_de_liens},
                         {"soi", EchecEcriture::boucle_de_liens}});
  fs::create_directory(dossier / "sous");
  lien("lien_sous", "sous");
  cas.insert(cas.end(), {{"sous", EchecEcriture::dossier}, {"lien_sous", EchecEcriture::dossier}});
  EXPECT_TRUE(cree_socket(dossier / "socket"));
  lien("lien_socket", "socket");
  cas.insert(cas.end(),
             {{"socket", EchecEcriture::socket}, {"lien_socket", EchecEcriture::socket}});
  if (::mknod((dossier / "peripherique").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    lien("lien_peripherique", "peripherique");
    cas.insert(cas.end(), {{"peripherique", EchecEcriture::peripherique},
                           {"lien_peripherique", EchecEcriture::peripherique}});
  } else {
    std::cout << "[   NOTE   ] no device node here (not the superuser): its cases are left out\n";
  }
  return cas;
}

} // namespace quintarel::test
