// What a record holds, whether it can be played here, and the game of this
// program as a record.
#include "enregistrement.h"

#include "alignement.h"
#include "formats_partie.h"
#include "unit1.h"

#include <algorithm>

namespace quintarel {

namespace {

// The UTF-8 byte order mark. lire_enregistrement strips it before the format tests, so that they
// start on the record's own first byte.
constexpr std::string_view BOM = "\xEF\xBB\xBF";
// Sizes beyond this are not written out in a refusal: past 32 bits the
// number read is no longer the file's.
constexpr std::int32_t TAILLE_DITE_MAX = 999;

std::string texte_taille(std::int32_t n) {
  return std::to_string(n) + " x " + std::to_string(n);
}

// The cell in the program's own notation, "H8", for a refusal's text.
std::string coordonnee(const Pierre &p) {
  return Coordonnee{0, p.ligne, p.colonne}.nom();
}

std::string nom_camp(Camp camp) {
  return camp == Camp::noir ? "noir" : "blanc";
}

// A board of stones, to replay a record on.
class Grille {
public:
  // Cells are numbered from 1, so one extra entry leaves index 0 unused: 16 a side takes 257
  // entries. The product is taken in 32 bits, so both users of this class bound the size before
  // they build a board.
  explicit Grille(std::int32_t taille)
      : taille_(taille), cases_(static_cast<std::size_t>(taille * taille) + 1) {}
  // To be asked before camp, pose or cinq_par, which index the cells without any check of their
  // own.
  bool sur_le_plateau(const Pierre &p) const {
    return p.colonne >= 1 && p.colonne <= taille_ && p.ligne >= 1 && p.ligne <= taille_;
  }
  // 0 empty, 1 black, 2 white.
  int camp(const Pierre &p) const { return cases_[case_de(p)]; }
  void pose(const Pierre &p) { cases_[case_de(p)] = p.camp == Camp::noir ? 1 : 2; }
  // The first five cells of the line of five or more through `p`, if any.
  std::optional<std::array<Pierre, 5>> cinq_par(const Pierre &p) const {
    // The qualification is needed: inside the class the bare name would find this member and not
    // the free function that searches the raw cells.
    const auto cinq = quintarel::cinq_par(cases_, taille_, case_de(p));
    if (!cinq) {
      return std::nullopt;
    }
    std::array<Pierre, 5> ligne{};
    for (std::size_t i = 0; i < 5; ++i) {
      const Coordonnee c = Coordonnee::de((*cinq)[i], taille_);
      // The search gives cell numbers, turned back here into column and row. All five take the
      // side of `p`, since the line runs through it.
      ligne[i] = {c.colonne, c.ligne, p.camp};
    }
    return ligne;
  }

private:
  std::size_t case_de(const Pierre &p) const {
    // Coordonnee::en wants the row first, while Pierre stores the column first.
    return static_cast<std::size_t>(Coordonnee::en(p.ligne, p.colonne, taille_).numero);
  }

  std::int32_t taille_;
  std::vector<std::uint8_t> cases_;
};

// A size this program does not show, and the sizes it does: a size that is
// none (0 or less) and one beyond any board are said as such.
std::string refus_taille(std::int32_t n, const Edition &edition) {
  const std::string offertes = tailles_du_programme(edition) + ".";
  if (n < 1) {
    return "La taille de plateau de ce fichier, " + std::to_string(n) +
           ", n'en est pas une : ce programme joue sur " + offertes;
  }
  if (n > TAILLE_DITE_MAX) {
    return "Ce programme ne joue pas sur un plateau aussi grand que celui de ce fichier : il "
           "joue sur " +
           offertes;
  }
  return "Ce programme ne joue pas sur un plateau de " + texte_taille(n) + " : il joue sur " +
         offertes;
}

bool commence_par(std::string_view texte, std::string_view debut) {
  // substr stops at the end of the text, so a text shorter than `debut` simply compares unequal.
  return texte.substr(0, debut.size()) == debut;
}

bool nomme_l_ordi(std::string_view nom) {
  // Only the prefix is compared, so the computer is recognised at whatever force follows it.
  return commence_par(nom, NOM_ORDI);
}

char minuscule(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string nom_ordi(int force) {
  return std::string(NOM_ORDI) + std::to_string(force);
}

std::string tailles_du_programme(const Edition &edition) {
  std::string texte;
  for (std::size_t i = 0; i < edition.TAILLES.size(); ++i) {
    if (i > 0) {
      // The last size is joined by " ou " and those between by commas; a single size gets no
      // separator.
      texte += i + 1 == edition.TAILLES.size() ? " ou " : ", ";
    }
    texte += texte_taille(edition.TAILLES[i]);
  }
  return texte;
}

namespace formats {

std::string nom_lu(std::string_view valeur) {
  // The cut comes before the trimming, so leading blanks count towards NOM_MAX and the result may
  // be shorter than the limit.
  std::string texte(valeur.substr(0, NOM_MAX));
  for (char &c : texte) {
    if (c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
      c = ' ';
    }
  }
  // A name that is empty or all blanks ends here, which guarantees that find_last_not_of below
  // finds a character.
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) {
    return {};
  }
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

std::optional<std::int32_t> entier_en_tete(std::string_view &texte) {
  // Work goes on in a copy, so that the caller's text has not moved when no number is found, not
  // even past a lone sign.
  std::string_view reste = texte;
  const bool negatif = !reste.empty() && reste.front() == '-';
  if (!reste.empty() && (reste.front() == '-' || reste.front() == '+')) {
    reste.remove_prefix(1);
  }
  if (reste.empty() || reste.front() < '0' || reste.front() > '9') {
    return std::nullopt;
  }
  // Counted past the bound, then held there: a few more digits change nothing.
  constexpr std::int64_t BORNE = std::int64_t{INT32_MAX} + 1;
  std::int64_t n = 0;
  while (!reste.empty() && reste.front() >= '0' && reste.front() <= '9') {
    // Holding n at 2147483648 on every digit keeps n * 10 + 9 far inside 64 bits. The bound is one
    // above INT32_MAX so that "-2147483648" still comes out exact, while the positive side is
    // brought down to 2147483647 at the return.
    n = std::min(BORNE, n * 10 + (reste.front() - '0'));
    reste.remove_prefix(1);
  }
  texte = reste;
  return static_cast<std::int32_t>(negatif ? std::max(-n, std::int64_t{INT32_MIN})
                                           : std::min(n, std::int64_t{INT32_MAX}));
}

std::optional<std::int32_t> entier_borne(std::string_view texte) {
  // `texte` is this function's own copy, and what is left of it tells whether anything followed
  // the number: "16" passes, "16x" leaves "x" and gives nothing.
  const auto n = entier_en_tete(texte);
  return texte.empty() ? n : std::nullopt;
}

std::string refus_trop_de_coups() {
  return "Ce fichier compte plus de coups qu'aucun plateau de ce programme n'a de cases.";
}

std::string refus_pas_carre(std::int32_t largeur, std::int32_t hauteur) {
  return "Ce fichier décrit un plateau de " + std::to_string(largeur) + " x " +
         std::to_string(hauteur) + " : ce programme ne joue que sur des plateaux carrés.";
}

} // namespace formats

std::optional<std::string> refus_enregistrement(const Enregistrement &partie,
                                                const Edition &edition) {
  const auto &tailles = edition.TAILLES;
  // The size comes first because the grid's allocation and all its indexing rest on it.
  if (std::find(tailles.begin(), tailles.end(), partie.taille) == tailles.end()) {
    return refus_taille(partie.taille, edition);
  }
  // A smaller board needs no bound of its own: a stone too many there falls on an occupied cell or
  // off the board, and is refused below.
  if (partie.coups.size() > formats::COUPS_MAX) {
    return formats::refus_trop_de_coups();
  }
  Grille grille(partie.taille);
  bool cinq = false;
  for (std::size_t i = 0; i < partie.coups.size(); ++i) {
    const Pierre &p = partie.coups[i];
    const std::string numero = std::to_string(i + 1);
    // Tested at the start of the next move, so a five made by the last stone is accepted and only
    // a stone after it is refused.
    if (cinq) {
      return "Le coup " + numero +
             " suit un alignement de cinq : la partie était déjà finie avant lui.";
    }
    // This must stay ahead of the occupancy test, which would otherwise index outside the grid.
    if (!grille.sur_le_plateau(p)) {
      return "Le coup " + numero + " tombe hors du plateau de " + texte_taille(partie.taille) + ".";
    }
    if (grille.camp(p) != 0) {
      return "Le coup " + numero + " est joué en " + coordonnee(p) + ", une case déjà occupée.";
    }
    // Only neighbours are compared, so either side may open. `i` counts from 0 and is therefore
    // the previous move's number from 1: at i = 4 the text names moves 4 and 5.
    if (i > 0 && partie.coups[i - 1].camp == p.camp) {
      return "Les coups " + std::to_string(i) + " et " + numero + " sont tous deux du camp " +
             nom_camp(p.camp) + " : les camps doivent jouer chacun à son tour.";
    }
    grille.pose(p);
    // Looking through the new stone alone is enough, as every earlier stone was looked at in its
    // turn.
    cinq = grille.cinq_par(p).has_value();
  }
  return std::nullopt;
}

LecturePartie lire_enregistrement(std::string_view octets, const Edition &edition) {
  if (octets.size() > TAILLE_FICHIER_MAX) {
    return {std::nullopt, "Ce fichier dépasse 1 Mo : ce n'est pas une partie."};
  }
  if (commence_par(octets, BOM)) {
    octets.remove_prefix(BOM.size());
  }
  LecturePartie lue;
  // SGF is asked first, so a text that both tests would accept is read as SGF.
  if (formats::ressemble_a_sgf(octets)) {
    lue = formats::lire_sgf(octets);
  } else if (formats::ressemble_a_psq(octets)) {
    lue = formats::lire_psq(octets);
  } else {
    return {std::nullopt, "Ce fichier n'est ni une partie SGF ni une partie PSQ."};
  }
  // A reader's own refusal goes back to the caller unchanged; a record that was read must still
  // pass the rules, and is dropped if it fails them.
  if (lue.partie) {
    if (auto refus = refus_enregistrement(*lue.partie, edition)) {
      return {std::nullopt, std::move(*refus)};
    }
  }
  return lue;
}

std::optional<std::array<Pierre, 5>> cinq_final(const Enregistrement &partie) {
  // Callers may pass a record that went through no check: the size is bounded before the grid is
  // built, and back() below needs at least one stone.
  if (partie.coups.empty() || partie.taille <= 0 || partie.taille > EDITION_22.taille_max()) {
    return std::nullopt;
  }
  Grille grille(partie.taille);
  for (const Pierre &p : partie.coups) {
    if (!grille.sur_le_plateau(p)) {
      return std::nullopt;
    }
    grille.pose(p);
  }
  // Only the last stone is looked through, once the whole position is laid.
  return grille.cinq_par(partie.coups.back());
}

Camp camp_au_trait(const Enregistrement &partie) {
  return partie.coups.empty() ? Camp::noir : autre_camp(partie.coups.back().camp);
}

Camp camp_ordi(const Enregistrement &partie) {
  const bool noir = nomme_l_ordi(partie.nom_noir);
  const bool blanc = nomme_l_ordi(partie.nom_blanc);
  // The names decide only when exactly one of them is the computer's. With both or neither, the
  // side that moved last is taken: if black moved last, white is to move and the computer is
  // black. A record without stones makes it white.
  if (noir != blanc) {
    return noir ? Camp::noir : Camp::blanc;
  }
  return autre_camp(camp_au_trait(partie));
}

FormatPartie format_pour(std::string_view nom_fichier) {
  constexpr std::string_view PSQ = ".psq";
  // Without this test the unsigned subtraction below would wrap for a name shorter than the
  // extension.
  if (nom_fichier.size() < PSQ.size()) {
    return FormatPartie::sgf;
  }
  const std::string_view fin = nom_fichier.substr(nom_fichier.size() - PSQ.size());
  // Only the name's letters are lowered, PSQ being in lower case already: "PARTIE.PSQ" matches.
  return std::equal(fin.begin(), fin.end(), PSQ.begin(),
                    [](char a, char b) { return minuscule(a) == b; })
             ? FormatPartie::psq
             : FormatPartie::sgf;
}

std::string ecrire_enregistrement(const Enregistrement &partie, FormatPartie format,
                                  std::string_view programme, std::string_view version) {
  return format == FormatPartie::psq ? formats::ecrire_psq(partie)
                                     : formats::ecrire_sgf(partie, programme, version);
}

Enregistrement enregistrement_de(std::int32_t taille, std::span<const CoupJoue> coups,
                                 bool sans_gain, std::string_view nom_joueur,
                                 std::string_view nom_de_l_ordi) {
  Enregistrement partie;
  partie.taille = taille;
  // The opening value stands for black for the whole game. With no stone yet, CROIX is assumed,
  // which names the player as black.
  const std::int32_t noir = coups.empty() ? CROIX : coups.front().valeur;
  for (const CoupJoue &coup : coups) {
    const Coordonnee c = Coordonnee::de(coup.k, taille);
    partie.coups.push_back({c.colonne, c.ligne, coup.valeur == noir ? Camp::noir : Camp::blanc});
  }
  // CROIX is the player's value and ROND the computer's, so the names change places when the
  // computer opened.
  partie.nom_noir = noir == CROIX ? nom_joueur : nom_de_l_ordi;
  partie.nom_blanc = noir == CROIX ? nom_de_l_ordi : nom_joueur;
  // A five outranks `sans_gain`. Its cells carry the last stone's side, so the first one names the
  // winner.
  if (const auto cinq = cinq_final(partie)) {
    partie.resultat =
        cinq->front().camp == Camp::noir ? Resultat::noir_gagne : Resultat::blanc_gagne;
  } else if (sans_gain) {
    partie.resultat = Resultat::nul;
  }
  return partie;
}

std::vector<CoupJoue> coups_de(const Enregistrement &partie) {
  // Settled once from the names and the last stone, then applied to every stone, so that the sides
  // cannot change midway.
  const Camp ordi = camp_ordi(partie);
  std::vector<CoupJoue> coups;
  coups.reserve(partie.coups.size());
  for (const Pierre &p : partie.coups) {
    coups.push_back(
        {Coordonnee::en(p.ligne, p.colonne, partie.taille).numero, p.camp == ordi ? ROND : CROIX});
  }
  return coups;
}

} // namespace quintarel
