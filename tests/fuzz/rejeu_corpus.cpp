// Runs the fuzz target once on each file of the folders or files given, as
// libFuzzer would, without libFuzzer: any compiler, any build, under ctest.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille);

namespace {

std::vector<std::filesystem::path> entrees(int argc, char **argv) {
  std::vector<std::filesystem::path> chemins;
  for (int i = 1; i < argc; ++i) {
    if (std::filesystem::is_directory(argv[i])) {
      for (const auto &entree : std::filesystem::directory_iterator(argv[i])) {
        chemins.push_back(entree.path());
      }
    } else {
      chemins.emplace_back(argv[i]);
    }
  }
  std::sort(chemins.begin(), chemins.end());
  return chemins;
}

} // namespace

int main(int argc, char **argv) {
  const auto chemins = entrees(argc, argv);
  for (const auto &chemin : chemins) {
    std::ifstream flux(chemin, std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(flux),
                             std::istreambuf_iterator<char>()};
    std::printf("%s\n", chemin.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(octets.data()), octets.size());
  }
  std::printf("%zu inputs replayed\n", chemins.size());
  // An empty or misnamed corpus must not pass for a clean run.
  return chemins.empty() ? 1 : 0;
}
