#pragma once

// A folder of its own for each test that writes files, removed after it
// (made writable first, for tests that take the write permission away), and
// whole files read and written as bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace quintarel::test {

inline void ecrire_octets(const std::filesystem::path &chemin, const std::string &octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

inline std::string lire_octets(const std::filesystem::path &chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

class AvecDossierTemporaire : public testing::Test {
protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "quintarel-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    dossier_ = modele;
  }
  void TearDown() override {
    namespace fs = std::filesystem;
    std::error_code ignoree;
    fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add, ignoree);
    fs::remove_all(dossier_, ignoree);
  }

  std::filesystem::path dossier_;
};

} // namespace quintarel::test
