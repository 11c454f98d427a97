#pragma once

// The engine as a test drives it: lines in, the answer lines out.

#include "protocole.h"
#include "source_scriptee.h"

#include <string>
#include <string_view>
#include <vector>

namespace quintarel::test {

struct Session {
  explicit Session(Niveau niveau = Niveau::Force2, SourceScriptee s = SourceScriptee::toujours(0))
      : source(std::move(s)), protocole(niveau, source, "9.8.7") {}

  // The answer lines to `ligne`, without their line feeds.
  std::vector<std::string> envoie(std::string_view ligne, bool coupee = false) {
    encore = protocole.traite(ligne, coupee, reponse);
    std::vector<std::string> lignes;
    std::string_view texte = reponse.texte();
    while (!texte.empty()) {
      const auto saut = texte.find('\n');
      EXPECT_NE(saut, std::string_view::npos) << "an answer line without its line feed";
      lignes.emplace_back(texte.substr(0, saut));
      texte.remove_prefix(saut == std::string_view::npos ? texte.size() : saut + 1);
    }
    return lignes;
  }

  // Every answer line to `lignes` in order; the lines after END are not sent.
  std::vector<std::string> envoie(const std::vector<std::string> &lignes) {
    std::vector<std::string> toutes;
    for (const std::string &l : lignes) {
      if (!encore) {
        break;
      }
      for (std::string &r : envoie(l)) {
        toutes.push_back(std::move(r));
      }
    }
    return toutes;
  }

  SourceScriptee source;
  pbrain::Protocole protocole;
  pbrain::Reponse reponse;
  bool encore = true;
};

// "x,y" of cell k on a board of side n.
inline std::string coup(Case k, std::int32_t n) {
  std::string texte = std::to_string((k - 1) % n);
  texte += ',';
  texte += std::to_string((k - 1) / n);
  return texte;
}

} // namespace quintarel::test
