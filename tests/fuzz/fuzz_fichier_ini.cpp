// Fuzz target for the settings file's INI store. The input is parsed as a
// settings file; its last bytes, read backwards, also script a series of
// writes and reads. After each step the store must still hold what a reader
// of the file would expect:
// - parsing then serialising gives back the input byte for byte;
// - a write that is accepted reads back as written, under any case of the
//   section and key, and again after serialising and parsing the text;
// - a write changes one line or adds lines, never removes or edits others,
//   and leaves every other key's value alone; a refused write changes nothing;
// - the integer readers agree with the text read and with a plain decimal
//   reference.
// The same bytes are then read as the main window's settings, in both
// programs and on two screens; whatever they hold:
// - the board size built from the tag lies within the program's sizes and
//   its cells within the per-cell arrays;
// - the item indexes lie within the selectors' items, -1 for none;
// - a placement, when there is one, is a rectangle the desktop can show;
// - what is read, saved and read again comes back the same.

#include "exiger.h"
#include "fichier_ini.h"
#include "reglages_fiche.h"

#include <edition.h>
#include <sources_hasard.h>
#include <unit1.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {
namespace {

const char *const SECTIONS[] = {"Position", "position", "POSITION", "Autre", "S"};
const char *const CLES[] = {"Flags",
                            "ShowCmd",
                            "MinMaxPos(1024x768)",
                            "MinMaxPos",
                            "NormPos(1024x768)",
                            "normpos(1024X768)",
                            "NormPos",
                            "Visible",
                            "RadioGroup1_Tag",
                            "RadioGroup1_ItemIndex",
                            "NIVEAU_ITEMINDEX",
                            "k"};

// Takes bytes from the end of the input, so that the front stays a file.
class Script {
public:
  explicit Script(std::string_view octets) : octets_(octets) {}
  bool fini() const { return octets_.empty(); }
  std::uint8_t octet() {
    if (octets_.empty()) {
      return 0;
    }
    const auto c = static_cast<std::uint8_t>(octets_.back());
    octets_.remove_suffix(1);
    return c;
  }
  std::int32_t entier() {
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) {
      n = (n << 8) | octet();
    }
    return static_cast<std::int32_t>(n);
  }
  std::string texte() {
    const std::size_t voulue = octet() % 24;
    const std::size_t longueur = std::min(voulue, octets_.size());
    std::string t(octets_.substr(octets_.size() - longueur));
    octets_.remove_suffix(longueur);
    return t;
  }
  // A name from the settings file's own most of the time, any bytes else.
  std::string nom(const char *const *noms, std::size_t nombre) {
    const std::uint8_t choix = octet();
    return choix < 200 ? noms[choix % nombre] : texte();
  }

private:
  std::string_view octets_;
};

std::string minuscules(std::string_view texte) {
  std::string resultat(texte);
  for (char &c : resultat) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return resultat;
}

std::string autre_casse(std::string_view texte) {
  std::string resultat(texte);
  for (char &c : resultat) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return resultat;
}

// Decimal digits with an optional sign, within 32 bits: the rule the readers
// follow, written the long way.
std::optional<std::int32_t> entier_reference(std::string_view texte) {
  bool negatif = false;
  if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
    negatif = texte.front() == '-';
    texte.remove_prefix(1);
  }
  if (texte.empty()) {
    return std::nullopt;
  }
  std::int64_t valeur = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    valeur = valeur * 10 + (c - '0');
    if (valeur > std::int64_t{INT32_MAX} + 1) {
      return std::nullopt;
    }
  }
  valeur = negatif ? -valeur : valeur;
  if (valeur > INT32_MAX || valeur < INT32_MIN) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(valeur);
}

// The text's lines without their line endings, stray carriage returns
// included, so that a line gaining a line break compares equal to itself.
std::vector<std::string_view> lignes(std::string_view texte) {
  std::vector<std::string_view> resultat;
  while (!texte.empty()) {
    const auto saut = texte.find('\n');
    std::string_view ligne = texte.substr(0, saut);
    while (!ligne.empty() && ligne.back() == '\r') {
      ligne.remove_suffix(1);
    }
    resultat.push_back(ligne);
    texte.remove_prefix(saut == std::string_view::npos ? texte.size() : saut + 1);
  }
  return resultat;
}

void verifier_changement_de_lignes(std::string_view avant, std::string_view apres) {
  const auto a = lignes(avant);
  const auto b = lignes(apres);
  if (a.size() == b.size()) {
    std::size_t differentes = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      differentes += a[i] != b[i] ? 1 : 0;
    }
    EXIGER(differentes <= 1);
    return;
  }
  EXIGER(b.size() > a.size() && b.size() - a.size() <= 3);
  std::size_t j = 0;
  for (const std::string_view ligne : b) {
    if (j < a.size() && a[j] == ligne) {
      ++j;
    }
  }
  EXIGER(j == a.size());
}

void verifier_entiers(const FichierIni &ini, std::string_view section, std::string_view cle,
                      std::int32_t defaut) {
  const auto texte = ini.lire(section, cle);
  const std::int32_t entier = ini.lire_entier(section, cle, defaut);
  const std::int32_t ou_zero = ini.lire_entier_ou_zero(section, cle, defaut);
  if (!texte) {
    EXIGER(entier == defaut && ou_zero == defaut);
    return;
  }
  const auto attendu = entier_reference(*texte);
  EXIGER(entier_decimal(*texte) == attendu);
  EXIGER(entier == attendu.value_or(defaut));
  EXIGER(ou_zero == attendu.value_or(0));
}

struct Ecrit {
  std::string section;
  std::string cle;
  std::string valeur;
};

// What has been written, and what the file held for the settings' own keys,
// all of which must read back unchanged as long as no write touches them.
class Attendu {
public:
  explicit Attendu(const FichierIni &ini) {
    for (const char *cle : CLES) {
      valeurs_.push_back({"Position", cle, ini.lire("Position", cle)});
    }
  }
  void ecrit(const std::string &section, const std::string &cle, const std::string &valeur) {
    bool connue = false;
    for (Valeur &v : valeurs_) {
      if (minuscules(v.section) == minuscules(section) && minuscules(v.cle) == minuscules(cle)) {
        v.valeur = valeur;
        connue = true;
      }
    }
    if (!connue) {
      valeurs_.push_back({section, cle, valeur});
    }
  }
  void verifier(const FichierIni &ini) const {
    for (const Valeur &v : valeurs_) {
      EXIGER(ini.lire(v.section, v.cle) == v.valeur);
    }
  }

private:
  struct Valeur {
    std::string section;
    std::string cle;
    std::optional<std::string> valeur;
  };
  std::vector<Valeur> valeurs_;
};

bool ecrire_et_verifier(FichierIni &ini, Attendu &attendu, const std::string &section,
                        const std::string &cle, const std::string &valeur) {
  const std::string avant = ini.texte();
  if (!ini.ecrire(section, cle, valeur)) {
    EXIGER(ini.texte() == avant);
    return false;
  }
  const std::string apres = ini.texte();
  verifier_changement_de_lignes(avant, apres);
  EXIGER(ini.lire(autre_casse(section), autre_casse(cle)) == valeur);
  EXIGER(ini.ecrire(section, cle, valeur) && ini.texte() == apres);
  attendu.ecrit(section, cle, valeur);
  return true;
}

void verifier_fichier_ini(std::string_view octets) {
  FichierIni ini;
  EXIGER(ini.analyser(octets) == (octets.size() <= FichierIni::TAILLE_MAX));
  if (octets.size() > FichierIni::TAILLE_MAX) {
    return;
  }
  EXIGER(ini.texte() == octets);
  Attendu attendu(ini);

  Script script(octets);
  for (int pas = 0; pas < 16 && !script.fini(); ++pas) {
    const std::uint8_t action = script.octet();
    const std::string section = script.nom(SECTIONS, std::size(SECTIONS));
    const std::string cle = script.nom(CLES, std::size(CLES));
    switch (action % 4) {
    case 0:
      ecrire_et_verifier(ini, attendu, section, cle, script.texte());
      break;
    case 1: {
      const std::int32_t n = script.entier();
      if (ecrire_et_verifier(ini, attendu, section, cle, std::to_string(n))) {
        EXIGER(ini.lire_entier(section, cle, n ^ 1) == n);
        EXIGER(ini.lire_entier_ou_zero(section, cle, n ^ 1) == n);
      }
      break;
    }
    case 2: {
      // The settings file's own names with a plain value are always accepted.
      const char *section_connue = SECTIONS[action % std::size(SECTIONS)];
      const char *cle_connue = CLES[cle.size() % std::size(CLES)];
      EXIGER(ecrire_et_verifier(ini, attendu, section_connue, cle_connue, "-1,20,650,500"));
      break;
    }
    default:
      verifier_entiers(ini, section, cle, script.entier());
      continue;
    }
    attendu.verifier(ini);
  }

  FichierIni relu;
  EXIGER(relu.analyser(ini.texte()));
  EXIGER(relu.texte() == ini.texte());
  attendu.verifier(relu);
}

// The desktop of the screen the keys name, and one whose desktop spans two
// screens, the primary on the right.
const Ecran ECRANS[] = {{1024, 768, {0, 0, 1024, 768}}, {800, 600, {-1280, 0, 800, 1024}}};
// The window's client area as designed, before any placement.
constexpr Rectangle DESSIN{0, 0, 640, 465};

bool se_voit(const Rectangle &r, const Rectangle &bureau) {
  const std::int64_t largeur = std::int64_t{r.droite} - r.gauche;
  const std::int64_t hauteur = std::int64_t{r.bas} - r.haut;
  return largeur > 0 && hauteur > 0 && largeur <= std::int64_t{bureau.droite} - bureau.gauche &&
         hauteur <= std::int64_t{bureau.bas} - bureau.haut && r.gauche < bureau.droite &&
         r.droite > bureau.gauche && r.haut < bureau.bas && r.bas > bureau.haut;
}

void verifier_reglages(const FichierIni &ini, const Edition &edition, const Ecran &ecran) {
  const ProprieteStockee proprietes[] = {{"RadioGroup1.Tag", edition.tag_defaut, {}},
                                         {"RadioGroup1.ItemIndex", edition.item_defaut, 4},
                                         {"niveau.ItemIndex", 1, 2}};
  const ReglagesLus lus = lire_reglages(ini, "Position", ecran, DESSIN, proprietes);
  EXIGER(lus.proprietes.size() == std::size(proprietes));
  EXIGER(lus.proprietes[1] >= -1 && lus.proprietes[1] <= 3);
  EXIGER(lus.proprietes[2] >= -1 && lus.proprietes[2] <= 1);
  EXIGER(lus.etat == EtatFiche::normal || lus.etat == EtatFiche::minimise ||
         lus.etat == EtatFiche::maximise);
  if (lus.placement) {
    EXIGER(se_voit(*lus.placement, ecran.bureau));
    // Wholly on the desktop: no button out of reach.
    EXIGER(lus.placement->gauche >= ecran.bureau.gauche &&
           lus.placement->droite <= ecran.bureau.droite &&
           lus.placement->haut >= ecran.bureau.haut && lus.placement->bas <= ecran.bureau.bas);
  }
  if (!ini.lire("Position", "RadioGroup1_Tag")) {
    EXIGER(lus.proprietes[0] == edition.tag_defaut);
  }

  static SourceFixe sans_hasard;
  static Unit1 jeu_22(EDITION_22, sans_hasard);
  static Unit1 jeu_14(EDITION_14, sans_hasard);
  Unit1 &jeu = &edition == &EDITION_22 ? jeu_22 : jeu_14;
  const std::int32_t n = jeu.taille_demarrage(lus.proprietes[0]);
  EXIGER(n >= edition.taille_min() && n <= edition.taille_max());
  jeu.fixe_taille(n);
  EXIGER(jeu.nb_cases() > 0 && jeu.nb_cases() <= edition.CASES_MAX);

  // Saved as the window would save it, then read again.
  const ProprieteStockee a_sauver[] = {{"RadioGroup1.Tag", lus.proprietes[0], {}},
                                       {"RadioGroup1.ItemIndex", lus.proprietes[1], 4},
                                       {"niveau.ItemIndex", lus.proprietes[2], 2}};
  const Rectangle normale = lus.placement.value_or(DESSIN);
  FichierIni sauve = ini;
  EXIGER(ecrire_reglages(sauve, "Position", ecran, {normale, lus.etat, a_sauver}));
  const ReglagesLus relus = lire_reglages(sauve, "Position", ecran, {1, 2, 3, 4}, proprietes);
  EXIGER(relus.placement == normale);
  EXIGER(relus.etat == lus.etat);
  EXIGER(relus.proprietes == lus.proprietes);
}

} // namespace
} // namespace quintarel

// Every check reads the same bytes as a settings file: the store's checks,
// then those of what the window builds from it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
  const std::string_view octets = octets_fuzz(donnees, taille);
  quintarel::verifier_fichier_ini(octets);
  quintarel::FichierIni ini;
  if (ini.analyser(octets)) {
    for (const quintarel::Edition *edition : {&quintarel::EDITION_22, &quintarel::EDITION_14}) {
      for (const quintarel::Ecran &ecran : quintarel::ECRANS) {
        quintarel::verifier_reglages(ini, *edition, ecran);
      }
    }
  }
  return 0;
}
