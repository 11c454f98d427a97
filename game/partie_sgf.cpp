// SGF, the Smart Game Format (FF[4]), for five in a row (GM[4]): only what a
// game of this program needs. The reader takes the main line of the first
// game in the file, passes over variations and any property it does not
// know, and works in one pass with a few counters, so that no file can make
// it recurse, loop or keep more than a board's worth of stones.
#include "formats_partie.h"

namespace quintarel::formats {

namespace {

constexpr std::string_view BLANCS = " \t\r\n\v\f";
// Longer values are read past but not kept: no property this program uses
// needs more.
constexpr std::size_t VALEUR_MAX = 256;
constexpr std::size_t IDENTIFIANT_MAX = 16;

// SGF's letters for a coordinate: a..z, then A..Z on larger boards; 0 for
// any other character.
std::int32_t rang_lettre(char c) {
  if (c >= 'a' && c <= 'z') {
    return c - 'a' + 1;
  }
  if (c >= 'A' && c <= 'Z') {
    return c - 'A' + 27;
  }
  return 0;
}

char lettre(std::int32_t rang) {
  return rang <= 26 ? static_cast<char>('a' + rang - 1) : static_cast<char>('A' + rang - 27);
}

std::string_view rogne(std::string_view texte) {
  const auto debut = texte.find_first_not_of(BLANCS);
  if (debut == std::string_view::npos) {
    return {};
  }
  return texte.substr(debut, texte.find_last_not_of(BLANCS) - debut + 1);
}

class Lecteur {
public:
  explicit Lecteur(std::string_view texte) : texte_(texte) {}

  LecturePartie lire() {
    if (!lire_arbre()) {
      return {std::nullopt, refus_};
    }
    if (!taille_lue_) {
      return {std::nullopt, "Ce fichier SGF ne dit pas la taille du plateau (SZ)."};
    }
    return {std::move(partie_), {}};
  }

private:
  // The first game tree, from its '(' to the matching ')'. The main line is
  // every node before the first ')': a variation closes before the next one
  // opens, so whatever follows a ')' is off the main line.
  bool lire_arbre() {
    saute_blancs();
    if (!prend('(')) {
      return mal_forme();
    }
    std::size_t profondeur = 1;
    bool ligne_principale = true;
    bool dans_un_noeud = false;
    while (profondeur > 0) {
      saute_blancs();
      if (fin()) {
        refus_ = "Ce fichier SGF est incomplet : la partie ne se referme pas.";
        return false;
      }
      const char c = texte_[pos_];
      if (c == '(') {
        ++pos_;
        ++profondeur;
        dans_un_noeud = false;
      } else if (c == ')') {
        ++pos_;
        --profondeur;
        ligne_principale = false;
        dans_un_noeud = false;
      } else if (c == ';') {
        ++pos_;
        dans_un_noeud = true;
      } else if (est_lettre(c) && dans_un_noeud) {
        if (!lire_propriete(ligne_principale)) {
          return false;
        }
      } else {
        return mal_forme();
      }
    }
    return true;
  }

  bool lire_propriete(bool a_garder) {
    // FF[3] allowed lower-case letters in identifiers, which do not count.
    std::string identifiant;
    while (!fin() && est_lettre(texte_[pos_])) {
      if (texte_[pos_] >= 'A' && texte_[pos_] <= 'Z') {
        identifiant += texte_[pos_];
      }
      if (identifiant.size() > IDENTIFIANT_MAX) {
        return mal_forme();
      }
      ++pos_;
    }
    std::size_t nb_valeurs = 0;
    std::string valeur;
    trop_long_ = false;
    for (;;) {
      saute_blancs();
      if (fin() || texte_[pos_] != '[') {
        break;
      }
      ++pos_;
      std::string lue;
      if (!lire_valeur(lue)) {
        return false;
      }
      if (nb_valeurs++ == 0) {
        valeur = std::move(lue);
      }
    }
    if (nb_valeurs == 0) {
      return mal_forme();
    }
    return !a_garder || garde(identifiant, valeur, nb_valeurs, trop_long_);
  }

  // One value up to its unescaped ']'. A backslash keeps the next character
  // as it is, except a line break, which it removes (a soft line break).
  bool lire_valeur(std::string &valeur) {
    while (!fin()) {
      char c = texte_[pos_++];
      if (c == ']') {
        return true;
      }
      if (c == '\\') {
        if (fin()) {
          break;
        }
        c = texte_[pos_++];
        if (c == '\r' || c == '\n') {
          const char suivant = fin() ? '\0' : texte_[pos_];
          if ((suivant == '\r' || suivant == '\n') && suivant != c) {
            ++pos_;
          }
          continue;
        }
      }
      if (valeur.size() < VALEUR_MAX) {
        valeur += c;
      } else {
        trop_long_ = true;
      }
    }
    refus_ = "Ce fichier SGF est incomplet : une valeur ne se referme pas.";
    return false;
  }

  bool garde(const std::string &id, const std::string &valeur, std::size_t nb_valeurs,
             bool tronque) {
    if (id == "B" || id == "W") {
      return garde_coup(id == "B" ? Camp::noir : Camp::blanc, valeur, nb_valeurs, tronque);
    }
    if (id == "AB" || id == "AW" || id == "AE") {
      refus_ = "Ce fichier pose des pierres en dehors des coups (AB, AW ou AE) : ce "
               "programme ne sait pas les rejouer.";
      return false;
    }
    if (id == "GM" && rogne(valeur) != "4") {
      refus_ = "Ce fichier SGF n'est pas une partie de cinq en ligne (GM[" +
               std::string(rogne(valeur).substr(0, 8)) + "]).";
      return false;
    }
    if (id == "SZ") {
      return garde_taille(valeur);
    }
    if (id == "RE") {
      partie_.resultat = resultat(rogne(valeur));
    } else if (id == "PB") {
      partie_.nom_noir = nom_lu(valeur);
    } else if (id == "PW") {
      partie_.nom_blanc = nom_lu(valeur);
    } else if (id == "DT") {
      partie_.date = nom_lu(valeur);
    }
    return true;
  }

  bool garde_coup(Camp camp, std::string_view valeur, std::size_t nb_valeurs, bool tronque) {
    const std::string numero = std::to_string(partie_.coups.size() + 1);
    if (partie_.coups.size() >= COUPS_MAX) {
      refus_ = refus_trop_de_coups();
      return false;
    }
    if (!taille_lue_) {
      refus_ = "Le coup " + numero + " vient avant la taille du plateau (SZ).";
      return false;
    }
    if (nb_valeurs != 1 || tronque || valeur.size() != 2 || rang_lettre(valeur[0]) == 0 ||
        rang_lettre(valeur[1]) == 0) {
      refus_ = "Le coup " + numero + " ne désigne aucune case du plateau.";
      return false;
    }
    partie_.coups.push_back({rang_lettre(valeur[0]), rang_lettre(valeur[1]), camp});
    return true;
  }

  // "15", "+15", or "15:15" for a board's width and height. Any number is
  // kept: whether the program plays that size, and what it says of a size
  // of 0 or less, is decided with the record's other checks.
  bool garde_taille(std::string_view valeur) {
    valeur = rogne(valeur);
    const auto deux_points = valeur.find(':');
    const auto largeur = entier_borne(rogne(valeur.substr(0, deux_points)));
    const auto hauteur = deux_points == std::string_view::npos
                             ? largeur
                             : entier_borne(rogne(valeur.substr(deux_points + 1)));
    if (!largeur || !hauteur) {
      refus_ = "La taille du plateau de ce fichier SGF (SZ) n'est pas un nombre.";
      return false;
    }
    if (*largeur != *hauteur) {
      refus_ = refus_pas_carre(*largeur, *hauteur);
      return false;
    }
    if (taille_lue_ && partie_.taille != *largeur) {
      refus_ = "Ce fichier SGF donne deux tailles de plateau.";
      return false;
    }
    partie_.taille = *largeur;
    taille_lue_ = true;
    return true;
  }

  static Resultat resultat(std::string_view valeur) {
    if (valeur.starts_with("B+")) {
      return Resultat::noir_gagne;
    }
    if (valeur.starts_with("W+")) {
      return Resultat::blanc_gagne;
    }
    if (valeur == "0" || valeur == "Draw" || valeur == "draw") {
      return Resultat::nul;
    }
    return Resultat::aucun;
  }

  static bool est_lettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  bool fin() const { return pos_ >= texte_.size(); }
  bool prend(char c) {
    if (fin() || texte_[pos_] != c) {
      return false;
    }
    ++pos_;
    return true;
  }
  void saute_blancs() {
    while (!fin() && BLANCS.find(texte_[pos_]) != std::string_view::npos) {
      ++pos_;
    }
  }
  bool mal_forme() {
    refus_ = "Ce fichier SGF est mal formé (octet " + std::to_string(pos_ + 1) + ").";
    return false;
  }

  std::string_view texte_;
  std::size_t pos_ = 0;
  Enregistrement partie_;
  std::string refus_;
  bool trop_long_ = false;
  bool taille_lue_ = false;
};

// SimpleText: ']' and '\' escaped, one line.
std::string echappe(std::string_view texte) {
  std::string resultat;
  for (const char c : texte) {
    if (c == ']' || c == '\\') {
      resultat += '\\';
    }
    resultat += c == '\r' || c == '\n' ? ' ' : c;
  }
  return resultat;
}

std::string texte_resultat(Resultat resultat) {
  switch (resultat) {
  case Resultat::noir_gagne:
    return "B+";
  case Resultat::blanc_gagne:
    return "W+";
  case Resultat::nul:
    return "0";
  case Resultat::aucun:
    break;
  }
  return {};
}

} // namespace

bool ressemble_a_sgf(std::string_view octets) {
  const auto debut = octets.find_first_not_of(BLANCS);
  if (debut == std::string_view::npos || octets[debut] != '(') {
    return false;
  }
  const auto noeud = octets.find_first_not_of(BLANCS, debut + 1);
  return noeud != std::string_view::npos && octets[noeud] == ';';
}

LecturePartie lire_sgf(std::string_view octets) {
  return Lecteur(octets).lire();
}

std::string ecrire_sgf(const Enregistrement &partie, std::string_view programme,
                       std::string_view version) {
  std::string texte = "(;FF[4]GM[4]SZ[" + std::to_string(partie.taille) + "]CA[UTF-8]AP[" +
                      echappe(programme) + ":" + echappe(version) + "]";
  if (!partie.date.empty()) {
    texte += "DT[" + echappe(partie.date) + "]";
  }
  texte += "\nPB[" + echappe(partie.nom_noir) + "]PW[" + echappe(partie.nom_blanc) + "]";
  if (const std::string re = texte_resultat(partie.resultat); !re.empty()) {
    texte += "RE[" + re + "]";
  }
  for (std::size_t i = 0; i < partie.coups.size(); ++i) {
    const Pierre &p = partie.coups[i];
    texte += i % 10 == 0 ? "\n;" : ";";
    texte += p.camp == Camp::noir ? "B[" : "W[";
    texte += lettre(p.colonne);
    texte += lettre(p.ligne);
    texte += ']';
  }
  texte += ")\n";
  return texte;
}

} // namespace quintarel::formats
