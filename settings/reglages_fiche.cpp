/*
 * Translates a window's position, state and stored properties to and from the keys of one INI
 * section. Reading prefers the position saved for the current screen size, fills gaps from the
 * present rectangle, and accepts the result only if the desktop can show it, after moving it
 * inside. Writing changes the FichierIni in memory; saving it to disk is left to the caller.
 */
#include "reglages_fiche.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quintarel {

namespace {

constexpr std::string_view FLAGS = "Flags";
constexpr std::string_view SHOW_CMD = "ShowCmd";
constexpr std::string_view MIN_MAX_POS = "MinMaxPos";
constexpr std::string_view NORM_POS = "NormPos";
constexpr std::string_view VISIBLE = "Visible";
// X11 keeps no minimised or maximised position of its own.
constexpr Rectangle SANS_POSITIONS{-1, -1, -1, -1};

// The key for this screen first; the plain key when that one is missing or
// empty.
std::string texte_position(const FichierIni &ini, std::string_view section, std::string_view cle,
                           const Ecran &ecran) {
  std::string texte = ini.lire_texte(section, cle_ecran(cle, ecran), "");
  if (texte.empty()) {
    texte = ini.lire_texte(section, cle, "");
  }
  return texte;
}

// "l,t,r,b": a number that is missing or not a number keeps `actuel`'s.
Rectangle lire_rectangle(std::string_view texte, const Rectangle &actuel) {
  // Starting from `actuel` makes each gap keep its own number: "10,,300" over 0,0,640,480 gives
  // 10,0,300,480. Anything after a fourth number is ignored.
  std::array<std::int32_t, 4> nombres{actuel.gauche, actuel.haut, actuel.droite, actuel.bas};
  for (std::int32_t &nombre : nombres) {
    const auto virgule = texte.find(',');
    const std::string_view morceau = texte.substr(0, virgule);
    nombre = entier_decimal(rogner(morceau)).value_or(nombre);
    if (virgule == std::string_view::npos) {
      break;
    }
    texte.remove_prefix(virgule + 1);
  }
  return {nombres[0], nombres[1], nombres[2], nombres[3]};
}

// A window the desktop can show: not empty, no larger than the desktop, and
// not wholly outside it. 64-bit, since the file may hold any 32-bit numbers.
bool rectangle_plausible(const Rectangle &r, const Rectangle &bureau) {
  // The edges can be as far apart as 4294967295, which 32 bits signed cannot hold.
  const std::int64_t largeur = std::int64_t{r.droite} - r.gauche;
  const std::int64_t hauteur = std::int64_t{r.bas} - r.haut;
  const std::int64_t largeur_bureau = std::int64_t{bureau.droite} - bureau.gauche;
  const std::int64_t hauteur_bureau = std::int64_t{bureau.bas} - bureau.haut;
  if (largeur <= 0 || hauteur <= 0 || largeur > largeur_bureau || hauteur > hauteur_bureau) {
    return false;
  }
  // Strict comparisons: a window that merely touches an edge of the desktop, with gauche equal to
  // the desktop's droite, counts as outside.
  return r.gauche < bureau.droite && bureau.gauche < r.droite && r.haut < bureau.bas &&
         bureau.haut < r.bas;
}

// A window partly off the desktop has its buttons out of reach, and would be
// saved there again: it is moved inside, its size kept (it fits, as the
// rectangle is plausible).
std::int64_t decalage(std::int64_t debut, std::int64_t fin, std::int64_t min, std::int64_t max) {
  // How far to move along one axis. On a desktop from 0 to 1920, a window from 1800 to 2100 moves
  // by -180, to 1620 and 1920. As its size fits, curing one side cannot push it out at the other.
  if (debut < min) {
    return min - debut;
  }
  return fin > max ? max - fin : 0;
}

// Needs a rectangle that rectangle_plausible accepted: the moved edges then lie within the
// desktop's own 32-bit ones, and the casts lose nothing.
Rectangle dans_le_bureau(const Rectangle &r, const Rectangle &bureau) {
  const std::int64_t dx = decalage(r.gauche, r.droite, bureau.gauche, bureau.droite);
  const std::int64_t dy = decalage(r.haut, r.bas, bureau.haut, bureau.bas);
  return {static_cast<std::int32_t>(r.gauche + dx), static_cast<std::int32_t>(r.haut + dy),
          static_cast<std::int32_t>(r.droite + dx), static_cast<std::int32_t>(r.bas + dy)};
}

// The file may hold any number, so it is matched rather than cast: what is neither minimise nor
// maximise becomes normal.
EtatFiche etat_de(std::int32_t show_cmd) {
  switch (show_cmd) {
  case static_cast<std::int32_t>(EtatFiche::minimise):
    return EtatFiche::minimise;
  case static_cast<std::int32_t>(EtatFiche::maximise):
    return EtatFiche::maximise;
  default:
    return EtatFiche::normal;
  }
}

std::int32_t valeur_propriete(const FichierIni &ini, std::string_view section,
                              const ProprieteStockee &propriete) {
  const std::int32_t lue =
      ini.lire_entier_ou_zero(section, cle_propriete(propriete.nom), propriete.actuelle);
  if (!propriete.nb_items) {
    return lue;
  }
  // -1 is the lowest index allowed. With 5 items, 9 becomes 4 and -7 becomes -1; with none, the
  // result is -1. The max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. A missing key's `actuelle` is clamped as well.
  return std::clamp(lue, -1, std::max(*propriete.nb_items, 0) - 1);
}

} // namespace

// Names that differ only by '.' against '_' share one key: "Font.Size" and "Font_Size" both give
// "Font_Size".
std::string cle_propriete(std::string_view nom) {
  std::string cle(nom);
  std::replace(cle.begin(), cle.end(), '.', '_');
  return cle;
}

std::string cle_ecran(std::string_view cle, const Ecran &ecran) {
  // The longest suffix, with two numbers of 11 characters, takes 25 characters and the final NUL.
  char suffixe[32];
  std::snprintf(suffixe, sizeof suffixe, "(%dx%d)", static_cast<int>(ecran.largeur),
                static_cast<int>(ecran.hauteur));
  return std::string(cle) + suffixe;
}

std::string texte_rectangle(const Rectangle &r) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%d,%d,%d,%d", static_cast<int>(r.gauche),
                static_cast<int>(r.haut), static_cast<int>(r.droite), static_cast<int>(r.bas));
  return texte;
}

ReglagesLus lire_reglages(const FichierIni &ini, std::string_view section, const Ecran &ecran,
                          const Rectangle &normale, std::span<const ProprieteStockee> proprietes) {
  ReglagesLus lus;
  const std::string normale_lue = texte_position(ini, section, NORM_POS, ecran);
  // MinMaxPos counts only by its presence: with it and no NormPos, the rectangle tested is
  // `normale` itself.
  const bool position_trouvee =
      !normale_lue.empty() || !texte_position(ini, section, MIN_MAX_POS, ecran).empty();
  const Rectangle rectangle = lire_rectangle(normale_lue, normale);
  if (position_trouvee && rectangle_plausible(rectangle, ecran.bureau)) {
    lus.placement = dans_le_bureau(rectangle, ecran.bureau);
  }
  lus.etat = etat_de(ini.lire_entier(section, SHOW_CMD, 0));
  lus.proprietes.reserve(proprietes.size());
  // Values are added in the order of `proprietes`, so the caller can match them by index.
  for (const ProprieteStockee &propriete : proprietes) {
    lus.proprietes.push_back(valeur_propriete(ini, section, propriete));
  }
  return lus;
}

bool ecrire_reglages(FichierIni &ini, std::string_view section, const Ecran &ecran,
                     const ReglagesAEcrire &reglages) {
  const std::string sans_positions = texte_rectangle(SANS_POSITIONS);
  const std::string normale = texte_rectangle(reglages.normale);
  // The position goes under the screen's key, which texte_position tries first, and under the
  // plain key, which serves screen sizes that have none yet. The chain stops at the first refusal,
  // and what was written before it stays in `ini`.
  bool ecrit = ini.ecrire_entier(section, FLAGS, 0) &&
               ini.ecrire_entier(section, SHOW_CMD, static_cast<std::int32_t>(reglages.etat)) &&
               ini.ecrire(section, cle_ecran(MIN_MAX_POS, ecran), sans_positions) &&
               ini.ecrire(section, MIN_MAX_POS, sans_positions) &&
               ini.ecrire(section, cle_ecran(NORM_POS, ecran), normale) &&
               ini.ecrire(section, NORM_POS, normale) && ini.ecrire(section, VISIBLE, "1");
  for (const ProprieteStockee &propriete : reglages.proprietes) {
    ecrit = ecrit && ini.ecrire_entier(section, cle_propriete(propriete.nom), propriete.actuelle);
  }
  return ecrit;
}

} // namespace quintarel
