/*
 * Holds an INI text as a list of lines and parses a line afresh whenever it is looked at, so no
 * index has to follow the edits. Reads and writes both find their line through trouver, which is
 * why they agree on which duplicate counts. A write then either rewrites the end of one line or
 * adds lines through inserer, and texte() joins everything again for enregistrer. Line numbers and
 * the views given by valeur hold only until the next change to lignes_.
 */
#include "fichier_ini.h"

#include "fichier_disque.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace quintarel {

namespace {

// '\n' is not here because analyser has already split on it. '\r' is: a last line "x=1\r" with no
// '\n' keeps its '\r' in the stored text, and trimming hides it from the value.
constexpr std::string_view ESPACES = " \t\r\v\f";
// Editors on other systems often start a UTF-8 file with this mark; without
// skipping it the first section header would go unseen.
constexpr std::string_view MARQUE_UTF8 = "\xEF\xBB\xBF";

// Bytes outside A-Z come back unchanged whatever the locale, so "É" and "é" in UTF-8 remain
// different names.
char minuscule(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool egal_sans_casse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (minuscule(a[i]) != minuscule(b[i])) {
      return false;
    }
  }
  return true;
}

// One parsed line. `nom` and `valeur` are views into the text given to lire_ligne and must not
// outlive it.
struct LigneLue {
  enum class Genre { autre, entete, cle } genre = Genre::autre;
  std::string_view nom; // the section's name or the key
  std::string_view valeur;
};

// The order of the tests decides the kind: ";a=b" is a comment and "[a=b" is ignored, although
// both hold a '='. "[ Jeu ] x" is a header named "Jeu", what follows the ']' being dropped, and
// "a=b=c" is the key "a" with the value "b=c".
LigneLue lire_ligne(std::string_view texte) {
  const std::string_view ligne = rogner(texte);
  if (ligne.empty() || ligne.front() == ';' || ligne.front() == '#') {
    return {};
  }
  if (ligne.front() == '[') {
    const auto fin = ligne.find(']');
    if (fin == std::string_view::npos) {
      return {};
    }
    return {LigneLue::Genre::entete, rogner(ligne.substr(1, fin - 1)), {}};
  }
  const auto egal = ligne.find('=');
  if (egal == std::string_view::npos) {
    return {};
  }
  return {LigneLue::Genre::cle, rogner(ligne.substr(0, egal)), rogner(ligne.substr(egal + 1))};
}

// What ecrire() accepts is exactly what lire() gives back unchanged.
bool sans_saut_ni_espace_autour(std::string_view texte) {
  // An empty text passes, which lets ecrire store an empty value; section_valide and cle_valide
  // refuse empty names themselves.
  return texte.find_first_of("\r\n") == std::string_view::npos &&
         rogner(texte).size() == texte.size();
}

bool section_valide(std::string_view section) {
  return !section.empty() && sans_saut_ni_espace_autour(section) &&
         section.find(']') == std::string_view::npos;
}

// A first character '[', ';' or '#' would make lire_ligne take the written line for a header or a
// comment; further on in the key these characters do no harm.
bool cle_valide(std::string_view cle) {
  return !cle.empty() && sans_saut_ni_espace_autour(cle) &&
         cle.find('=') == std::string_view::npos &&
         std::string_view("[;#").find(cle.front()) == std::string_view::npos;
}

} // namespace

std::string_view rogner(std::string_view texte) noexcept {
  const auto debut = texte.find_first_not_of(ESPACES);
  if (debut == std::string_view::npos) {
    return {};
  }
  return texte.substr(debut, texte.find_last_not_of(ESPACES) - debut + 1);
}

// from_chars takes a '-' but no '+', so the '+' is removed by hand. What follows must not be a
// '-', or "+-5" would read as -5. For "12abc" the parse stops at 'a', short of the end, and gives
// nothing.
std::optional<std::int32_t> entier_decimal(std::string_view texte) noexcept {
  if (texte.starts_with('+')) {
    texte.remove_prefix(1);
    if (texte.starts_with('-')) {
      return std::nullopt;
    }
  }
  std::int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) {
    return std::nullopt;
  }
  return valeur;
}

// "a\r\nb" gives "a" ending in crlf and "b" ending in aucune, while "a\n" gives one line, not a
// second empty one. Only the last line can therefore have `aucune`, a rule inserer relies on.
bool FichierIni::analyser(std::string_view texte) noexcept {
  lignes_.clear();
  fin_nouvelles_ = FinDeLigne::lf;
  if (texte.size() > TAILLE_MAX) {
    return false;
  }
  try {
    std::vector<Ligne> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
      const auto saut = texte.find('\n', debut);
      if (saut == std::string_view::npos) {
        lignes.push_back({std::string(texte.substr(debut)), FinDeLigne::aucune});
        break;
      }
      // Without `saut > debut`, an empty line would look at the byte before its own start, which
      // for the first line lies outside the text.
      const bool crlf = saut > debut && texte[saut - 1] == '\r';
      const std::size_t longueur = saut - debut - (crlf ? 1 : 0);
      lignes.push_back(
          {std::string(texte.substr(debut, longueur)), crlf ? FinDeLigne::crlf : FinDeLigne::lf});
      debut = saut + 1;
    }
    if (!lignes.empty() && lignes.front().fin != FinDeLigne::aucune) {
      fin_nouvelles_ = lignes.front().fin;
    }
    // The lines are built aside and moved in whole, so running out of memory half-way cannot leave
    // part of a file in the store.
    lignes_ = std::move(lignes);
    return true;
  } catch (...) {
    lignes_.clear();
    return false;
  }
}

FichierIni::Chargement FichierIni::charger(const std::filesystem::path &chemin) noexcept {
  std::string octets;
  const Chargement lecture = lire_fichier_borne(chemin, TAILLE_MAX, octets);
  if (lecture != Chargement::lu) {
    // An empty text clears the lines of an earlier load and sets new line endings back to lf.
    analyser({});
    return lecture;
  }
  return analyser(octets) ? Chargement::lu : Chargement::illisible;
}

bool FichierIni::enregistrer(const std::filesystem::path &chemin,
                             EcritureSurPlace sur_place) const noexcept {
  try {
    const std::string octets = texte();
    // What could not be read back is not written: the file stays as it was.
    return octets.size() <= TAILLE_MAX && ecrire_fichier_atomique(chemin, octets, sur_place);
  } catch (...) {
    return false;
  }
}

std::string FichierIni::texte() const {
  std::size_t taille = 0;
  for (const Ligne &ligne : lignes_) {
    // Two bytes is the longest line ending, so the reserved size is enough for the whole text.
    taille += ligne.texte.size() + 2;
  }
  std::string resultat;
  resultat.reserve(taille);
  for (const Ligne &ligne : lignes_) {
    resultat += ligne.texte;
    if (ligne.fin == FinDeLigne::crlf) {
      resultat += "\r\n";
    } else if (ligne.fin == FinDeLigne::lf) {
      resultat += '\n';
    }
  }
  return resultat;
}

// The mark is hidden from the parser only; it stays in lignes_ and is saved again.
std::string_view FichierIni::texte_de(std::size_t ligne) const noexcept {
  std::string_view texte = lignes_[ligne].texte;
  if (ligne == 0 && texte.starts_with(MARQUE_UTF8)) {
    texte.remove_prefix(MARQUE_UTF8.size());
  }
  return texte;
}

// A header without the key does not end the search, since a later section of the same name may
// hold it. With the lines "[A]", "x=1", "[B]", "[a]", "y=2", looking for y in A gives entete 0 and
// ligne_cle 4.
FichierIni::Position FichierIni::trouver(std::string_view section,
                                         std::string_view cle) const noexcept {
  Position position;
  bool dans_section = false;
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    const LigneLue lue = lire_ligne(texte_de(i));
    if (lue.genre == LigneLue::Genre::entete) {
      dans_section = egal_sans_casse(lue.nom, section);
      if (dans_section && !position.entete) {
        position.entete = i;
      }
    } else if (dans_section && lue.genre == LigneLue::Genre::cle && egal_sans_casse(lue.nom, cle)) {
      position.ligne_cle = i;
      break;
    }
  }
  return position;
}

std::optional<std::string_view> FichierIni::valeur(std::string_view section,
                                                   std::string_view cle) const noexcept {
  const Position position = trouver(section, cle);
  if (!position.ligne_cle) {
    return std::nullopt;
  }
  return lire_ligne(texte_de(*position.ligne_cle)).valeur;
}

std::optional<std::string> FichierIni::lire(std::string_view section,
                                            std::string_view cle) const noexcept {
  try {
    const auto texte = valeur(section, cle);
    return texte ? std::optional<std::string>(*texte) : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

std::string FichierIni::lire_texte(std::string_view section, std::string_view cle,
                                   std::string_view defaut) const noexcept {
  try {
    // The value is copied out of the store here, so the result outlives later edits; when memory
    // runs out the caller gets "" rather than `defaut`.
    return std::string(valeur(section, cle).value_or(defaut));
  } catch (...) {
    return {};
  }
}

std::int32_t FichierIni::lire_entier(std::string_view section, std::string_view cle,
                                     std::int32_t defaut) const noexcept {
  const auto texte = valeur(section, cle);
  return texte ? entier_decimal(*texte).value_or(defaut) : defaut;
}

std::int32_t FichierIni::lire_entier_ou_zero(std::string_view section, std::string_view cle,
                                             std::int32_t defaut) const noexcept {
  const auto texte = valeur(section, cle);
  return texte ? entier_decimal(*texte).value_or(0) : defaut;
}

bool FichierIni::ecrire(std::string_view section, std::string_view cle,
                        std::string_view valeur) noexcept {
  // Checked before any search, so a refused name or value leaves the lines untouched.
  if (!section_valide(section) || !cle_valide(cle) || !sans_saut_ni_espace_autour(valeur)) {
    return false;
  }
  try {
    const Position position = trouver(section, cle);
    if (position.ligne_cle) {
      remplacer_valeur(*position.ligne_cle, valeur);
    } else if (position.entete) {
      // When several sections share the name, the key joins the first of them.
      ajouter_cle(*position.entete, cle, valeur);
    } else {
      ajouter_section(section, cle, valeur);
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool FichierIni::ecrire_entier(std::string_view section, std::string_view cle,
                               std::int32_t valeur) noexcept {
  try {
    return ecrire(section, cle, std::to_string(valeur));
  } catch (...) {
    return false;
  }
}

// Keeps the line's own spelling of the key and its spacing around '='.
void FichierIni::remplacer_valeur(std::size_t ligne, std::string_view valeur) {
  // Needs a line that lire_ligne took for a key, as the '=' must exist. Writing "7" over "Volume =
  // 5  " keeps the 9 characters "Volume = " and gives "Volume = 7"; blanks after the old value go.
  // The new text is complete before it is moved in, so a failed allocation changes nothing.
  const std::string &ancien = lignes_[ligne].texte;
  std::size_t debut = ancien.find('=') + 1;
  while (debut < ancien.size() && (ancien[debut] == ' ' || ancien[debut] == '\t')) {
    ++debut;
  }
  std::string nouveau = ancien.substr(0, debut);
  nouveau += valeur;
  lignes_[ligne].texte = std::move(nouveau);
}

// After the section's last key, so that blank lines and comments that lead
// into the next section stay in front of it.
std::size_t FichierIni::apres_derniere_cle(std::size_t entete) const noexcept {
  // A section without keys gets its first one right under the header. For "[A]", "x=1", "", ";
  // note", "[B]" the answer for A is 2, just after "x=1".
  std::size_t position = entete + 1;
  for (std::size_t i = entete + 1; i < lignes_.size(); ++i) {
    const LigneLue lue = lire_ligne(texte_de(i));
    if (lue.genre == LigneLue::Genre::entete) {
      break;
    }
    if (lue.genre == LigneLue::Genre::cle) {
      position = i + 1;
    }
  }
  return position;
}

void FichierIni::ajouter_cle(std::size_t entete, std::string_view cle, std::string_view valeur) {
  std::string ligne(cle);
  ligne += '=';
  ligne += valeur;
  inserer(apres_derniere_cle(entete), {std::move(ligne)});
}

void FichierIni::ajouter_section(std::string_view section, std::string_view cle,
                                 std::string_view valeur) {
  std::vector<std::string> textes;
  // A blank line sets the new section apart, unless the text is empty or already ends with a blank
  // line.
  if (!lignes_.empty() && !rogner(texte_de(lignes_.size() - 1)).empty()) {
    textes.emplace_back();
  }
  std::string entete = "[";
  entete += section;
  entete += ']';
  textes.push_back(std::move(entete));
  std::string ligne(cle);
  ligne += '=';
  ligne += valeur;
  textes.push_back(std::move(ligne));
  inserer(lignes_.size(), std::move(textes));
}

// Everything that can fail is done before the first change, so that a
// failed write leaves the text as it was.
void FichierIni::inserer(std::size_t position, std::vector<std::string> textes) {
  std::vector<Ligne> nouvelles;
  nouvelles.reserve(textes.size());
  for (std::string &texte : textes) {
    nouvelles.push_back({std::move(texte), fin_nouvelles_});
  }
  // With the room reserved, the insertion below only moves lines and has nothing left to allocate.
  // `textes` must not be empty, because back() is used.
  lignes_.reserve(lignes_.size() + nouvelles.size());
  // A last line without a line break gets one, and the added lines end the
  // text as it ended: without a final line break.
  if (position > 0 && lignes_[position - 1].fin == FinDeLigne::aucune) {
    lignes_[position - 1].fin = fin_nouvelles_;
    nouvelles.back().fin = FinDeLigne::aucune;
  }
  lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(position),
                 std::make_move_iterator(nouvelles.begin()),
                 std::make_move_iterator(nouvelles.end()));
}

} // namespace quintarel
