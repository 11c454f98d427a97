#pragma once

#include "version.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quintarel {

// What makes the two programs differ. Each entry point binds one of the two
// sets below when it is built; nothing picks an edition at run time.
struct Edition {
  std::string_view programme;            // "quintarel22" or "quintarel14"
  std::array<std::int32_t, 4> TAILLES;   // sizes of the size selector's items 0..3
  std::array<std::string_view, 4> items; // the size selector's item texts
  std::int32_t item_defaut;              // design ItemIndex of RadioGroup1
  std::int32_t tag_defaut;               // design Tag of RadioGroup1
  std::int32_t CASES_MAX;                // capacity of every per-cell array
  std::int32_t taille_image;             // side of a cell picture, in pixels
  bool etiquettes_grasses;               // bold row letters and column numbers
  std::int32_t largeur_fiche;            // main window, outer size before any placement
  std::int32_t hauteur_fiche;
  std::string_view version;                        // file and product version
  std::string_view ligne_version;                  // line 1 of the help text
  std::array<std::string_view, 4> lignes_plateaux; // lines 42..45 of the help text

  // The restore clamp runs from the first to the last selectable size.
  constexpr std::int32_t taille_min() const { return TAILLES.front(); }
  constexpr std::int32_t taille_max() const { return TAILLES.back(); }
};

inline constexpr Edition EDITION_22{
    .programme = "quintarel22",
    .TAILLES = {16, 18, 20, 22},
    .items = {"16 x 16", "18 x 18", "20 x 20", "22 x 22"},
    .item_defaut = 0,
    .tag_defaut = 16,
    .CASES_MAX = 484,
    .taille_image = 19,
    .etiquettes_grasses = false,
    .largeur_fiche = 648,
    .hauteur_fiche = 492,
    .version = QUINTAREL_VERSION_FICHIER_22,
    .ligne_version = "",
    .lignes_plateaux = {"- 16 X 16", "- 18 X 18", "- 20 X 20", "- 22 X 22."},
};

inline constexpr Edition EDITION_14{
    .programme = "quintarel14",
    .TAILLES = {8, 10, 12, 14},
    .items = {"8 x 8", "10 x 10", "12 x 12", "14 x 14"},
    .item_defaut = 1,
    .tag_defaut = 10,
    .CASES_MAX = 196,
    .taille_image = 31,
    .etiquettes_grasses = true,
    .largeur_fiche = 652,
    .hauteur_fiche = 485,
    .version = QUINTAREL_VERSION_FICHIER_14,
    .ligne_version = "",
    .lignes_plateaux = {"-  8 X 8 pour les petits", "- 10 X 10 valeur par défaut",
                        "- 12 X 12 pour les passionnés", "- 14 X 14 pour les inconditionnels."},
};

// The largest capacity of any edition: the evaluations size their score table
// with it so that they never allocate.
inline constexpr std::int32_t CASES_MAX_TOUTES_EDITIONS =
    EDITION_22.CASES_MAX > EDITION_14.CASES_MAX ? EDITION_22.CASES_MAX : EDITION_14.CASES_MAX;

static_assert(EDITION_22.CASES_MAX == EDITION_22.taille_max() * EDITION_22.taille_max());
static_assert(EDITION_14.CASES_MAX == EDITION_14.taille_max() * EDITION_14.taille_max());

} // namespace quintarel
