// PSQ, the text the common five-in-a-row tournament manager keeps its games
// in:
//   Piskvorky 20x20, 11:11, 0
//   10,10,0          one stone a line: column, row (both from 1), time
//   11,10,0
//   Player 1         then the players' names, and -1 to close
//   Player 2
//   -1
// Black is the first stone. The stones end at the first line that is not
// one; what follows is read only for the players' names.
#include "formats_partie.h"

#include <charconv>

namespace quintarel::formats {

namespace {

constexpr std::string_view ENTETE = "Piskvorky ";
// Lines after the stones that may name the players: the two names, then
// the closing -1.
constexpr std::size_t LIGNES_NOMS = 2;

// The next line, without its line ending, moving past it.
std::string_view ligne_suivante(std::string_view &texte) {
  const auto saut = texte.find('\n');
  std::string_view ligne = texte.substr(0, saut);
  texte.remove_prefix(saut == std::string_view::npos ? texte.size() : saut + 1);
  if (!ligne.empty() && ligne.back() == '\r') {
    ligne.remove_suffix(1);
  }
  return ligne;
}

// A decimal number at the start of `texte`, moving past it and the blanks
// after it.
std::optional<std::int32_t> nombre(std::string_view &texte) {
  std::int32_t n = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
  if (erreur != std::errc()) {
    return std::nullopt;
  }
  texte.remove_prefix(static_cast<std::size_t>(fin - texte.data()));
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) {
    texte.remove_prefix(1);
  }
  return n;
}

bool prend(std::string_view &texte, char c) {
  if (texte.empty() || texte.front() != c) {
    return false;
  }
  texte.remove_prefix(1);
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) {
    texte.remove_prefix(1);
  }
  return true;
}

// "x,y" or "x,y,time": a stone.
std::optional<Pierre> pierre(std::string_view ligne) {
  const auto x = nombre(ligne);
  if (!x || !prend(ligne, ',')) {
    return std::nullopt;
  }
  const auto y = nombre(ligne);
  if (!y) {
    return std::nullopt;
  }
  if (prend(ligne, ',') && !nombre(ligne)) {
    return std::nullopt;
  }
  if (!ligne.empty()) {
    return std::nullopt;
  }
  return Pierre{*x, *y, Camp::noir};
}

// "Piskvorky 20x20, 11:11, 0": the board's width and height.
LecturePartie lire_entete(std::string_view ligne, Enregistrement &partie) {
  ligne.remove_prefix(ENTETE.size());
  const auto largeur = nombre(ligne);
  if (!largeur || !(prend(ligne, 'x') || prend(ligne, 'X'))) {
    return {std::nullopt, "La première ligne de ce fichier PSQ ne dit pas la taille du plateau."};
  }
  const auto hauteur = nombre(ligne);
  if (!hauteur || *largeur < 1 || *hauteur < 1) {
    return {std::nullopt, "La première ligne de ce fichier PSQ ne dit pas la taille du plateau."};
  }
  if (*largeur != *hauteur) {
    return {std::nullopt, refus_pas_carre(*largeur, *hauteur)};
  }
  partie.taille = *largeur;
  return {};
}

// A name line can hold neither a line break nor anything that reads as a
// stone or as the closing -1.
std::string nom_ecrit(std::string_view texte) {
  std::string ligne;
  for (const char c : texte) {
    ligne += c == '\r' || c == '\n' || c == ',' ? ' ' : c;
  }
  if (ligne.empty() || ligne == "-1") {
    ligne = "?" + ligne;
  }
  return ligne;
}

} // namespace

bool ressemble_a_psq(std::string_view octets) {
  return octets.starts_with(ENTETE);
}

LecturePartie lire_psq(std::string_view octets) {
  Enregistrement partie;
  LecturePartie entete = lire_entete(ligne_suivante(octets), partie);
  if (!entete.refus.empty()) {
    return entete;
  }
  std::string_view ligne;
  Camp camp = Camp::noir;
  while (!octets.empty()) {
    ligne = ligne_suivante(octets);
    const auto p = pierre(ligne);
    if (!p) {
      break;
    }
    if (partie.coups.size() >= COUPS_MAX) {
      return {std::nullopt, refus_trop_de_coups()};
    }
    partie.coups.push_back({p->colonne, p->ligne, camp});
    camp = autre_camp(camp);
    ligne = {};
  }
  // The names, black first, when the stones are followed by two lines and -1.
  std::string noms[LIGNES_NOMS];
  std::size_t lus = 0;
  while (lus < LIGNES_NOMS && !ligne.empty() && ligne != "-1") {
    noms[lus++] = nom_lu(ligne);
    ligne = octets.empty() ? std::string_view{} : ligne_suivante(octets);
  }
  if (lus == LIGNES_NOMS && ligne == "-1") {
    partie.nom_noir = noms[0];
    partie.nom_blanc = noms[1];
  }
  return {std::move(partie), {}};
}

std::string ecrire_psq(const Enregistrement &partie) {
  std::string texte = std::string(ENTETE) + std::to_string(partie.taille) + "x" +
                      std::to_string(partie.taille) + ", 11:11, 0\r\n";
  for (const Pierre &p : partie.coups) {
    texte += std::to_string(p.colonne) + "," + std::to_string(p.ligne) + ",0\r\n";
  }
  texte += nom_ecrit(partie.nom_noir) + "\r\n" + nom_ecrit(partie.nom_blanc) + "\r\n-1\r\n";
  return texte;
}

} // namespace quintarel::formats
