// PSQ, the text the common five-in-a-row tournament manager keeps its games
// in:
//   Piskvorky 20x20, 11:11, 0
//   10,10,0          one stone a line: column, row (both from 1), time
//   11,10,0
//   Player 1         then the players' names (or the engines' files), and -1
//   Player 2
//   -1
//   1,Freestyle      and what a tournament adds after it, which is not read
// Black is the first stone. A line that starts with a number and holds a
// comma is a stone and is read whole, or the record is refused with the
// line's number; blank lines between stones are skipped. The first other
// line ends the stones; what follows is read only for the players' names.
// Lines end in LF, CR LF, or a lone CR, as older tools on other systems
// wrote them.
#include "formats_partie.h"

namespace quintarel::formats {

namespace {

constexpr std::string_view ENTETE = "Piskvorky ";
constexpr std::string_view BLANCS = " \t";
// Lines after the stones that may name the players: the two names, then
// the closing -1.
constexpr std::size_t LIGNES_NOMS = 2;
// Column, row and the time the move took, which is not kept.
constexpr std::size_t CHAMPS_MAX = 3;

// The text's lines one by one, each without its line ending, counted from
// 1 for the header so that a refusal names the line an editor shows.
class Lignes {
public:
  explicit Lignes(std::string_view texte) : reste_(texte) {}
  bool finies() const { return reste_.empty(); }
  std::size_t numero() const { return numero_; }
  std::string_view suivante() {
    const auto saut = reste_.find_first_of("\r\n");
    const std::string_view ligne = reste_.substr(0, saut);
    std::size_t fin = saut == std::string_view::npos ? reste_.size() : saut + 1;
    if (saut != std::string_view::npos && reste_[saut] == '\r' && fin < reste_.size() &&
        reste_[fin] == '\n') {
      ++fin;
    }
    reste_.remove_prefix(fin);
    ++numero_;
    return ligne;
  }

private:
  std::string_view reste_;
  std::size_t numero_ = 0;
};

std::string_view sans_blancs(std::string_view texte) {
  const auto debut = texte.find_first_not_of(BLANCS);
  if (debut == std::string_view::npos) {
    return {};
  }
  return texte.substr(debut, texte.find_last_not_of(BLANCS) - debut + 1);
}

// A line meant as a stone: a number first, and a comma after it. Names,
// engines' files and the closing -1 are not.
bool forme_de_pierre(std::string_view texte) {
  const char c = texte.front();
  return ((c >= '0' && c <= '9') || c == '-' || c == '+') &&
         texte.find(',') != std::string_view::npos;
}

// "x,y" or "x,y,time", blanks allowed around each field: the stone, or why
// the line is none.
struct PierreLue {
  Pierre pierre{};
  std::string faute;
};

PierreLue pierre(std::string_view texte) {
  std::int32_t champs[CHAMPS_MAX] = {};
  std::size_t nombre = 0;
  for (;;) {
    const auto virgule = texte.find(',');
    if (nombre == CHAMPS_MAX) {
      return {{}, "elle a plus de trois champs"};
    }
    const auto n = entier_borne(sans_blancs(texte.substr(0, virgule)));
    if (!n) {
      return {{}, "le champ " + std::to_string(nombre + 1) + " n'est pas un nombre entier"};
    }
    champs[nombre++] = *n;
    if (virgule == std::string_view::npos) {
      break;
    }
    texte.remove_prefix(virgule + 1);
  }
  return {{champs[0], champs[1], Camp::noir}, {}};
}

std::string refus_ligne(std::size_t numero, const std::string &faute) {
  return "La ligne " + std::to_string(numero) +
         " de ce fichier PSQ n'est pas un coup (colonne,ligne ou colonne,ligne,temps) : " + faute +
         ".";
}

// "Piskvorky 20x20, 11:11, 0": the board's width and height.
LecturePartie lire_entete(std::string_view ligne, Enregistrement &partie) {
  ligne.remove_prefix(ENTETE.size());
  ligne = sans_blancs(ligne);
  const auto largeur = entier_en_tete(ligne);
  ligne = sans_blancs(ligne);
  const bool fois = !ligne.empty() && (ligne.front() == 'x' || ligne.front() == 'X');
  ligne.remove_prefix(fois ? 1 : 0);
  ligne = sans_blancs(ligne);
  const auto hauteur = fois ? entier_en_tete(ligne) : std::nullopt;
  if (!largeur || !hauteur) {
    return {std::nullopt, "La première ligne de ce fichier PSQ ne dit pas la taille du plateau."};
  }
  if (*largeur != *hauteur) {
    return {std::nullopt, refus_pas_carre(*largeur, *hauteur)};
  }
  partie.taille = *largeur;
  return {};
}

// The names, black first, when the stones are followed by two lines and -1.
void lire_noms(std::string_view ligne, Lignes &lignes, Enregistrement &partie) {
  std::string noms[LIGNES_NOMS];
  std::size_t lus = 0;
  while (lus < LIGNES_NOMS && !ligne.empty() && ligne != "-1") {
    noms[lus++] = nom_lu(ligne);
    ligne = lignes.finies() ? std::string_view{} : lignes.suivante();
  }
  if (lus == LIGNES_NOMS && ligne == "-1") {
    partie.nom_noir = noms[0];
    partie.nom_blanc = noms[1];
  }
}

// A name line can hold neither a line break nor anything that reads as a
// stone, a blank line or the closing -1.
std::string nom_ecrit(std::string_view texte) {
  std::string ligne;
  for (const char c : texte) {
    ligne += c == '\r' || c == '\n' || c == ',' ? ' ' : c;
  }
  if (sans_blancs(ligne).empty() || ligne == "-1") {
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
  Lignes lignes(octets);
  LecturePartie entete = lire_entete(lignes.suivante(), partie);
  if (!entete.refus.empty()) {
    return entete;
  }
  Camp camp = Camp::noir;
  while (!lignes.finies()) {
    const std::string_view ligne = lignes.suivante();
    const std::string_view texte = sans_blancs(ligne);
    if (texte.empty()) {
      continue;
    }
    if (!forme_de_pierre(texte)) {
      lire_noms(ligne, lignes, partie);
      break;
    }
    const PierreLue lue = pierre(texte);
    if (!lue.faute.empty()) {
      return {std::nullopt, refus_ligne(lignes.numero(), lue.faute)};
    }
    if (partie.coups.size() >= COUPS_MAX) {
      return {std::nullopt, refus_trop_de_coups()};
    }
    partie.coups.push_back({lue.pierre.colonne, lue.pierre.ligne, camp});
    camp = autre_camp(camp);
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
