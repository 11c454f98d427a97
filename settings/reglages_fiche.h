#pragma once

#include "fichier_ini.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// What the settings file holds about the main window, and the rules that
// turn its text into values safe to apply, whatever the file holds. Plain
// C++, so that the fuzz target runs the very code the window uses.

// A rectangle in screen pixels as the file writes it: left, top, right,
// bottom, with right and bottom just past the last pixel.
struct Rectangle {
  std::int32_t gauche = 0;
  std::int32_t haut = 0;
  std::int32_t droite = 0;
  std::int32_t bas = 0;
  friend bool operator==(const Rectangle &, const Rectangle &) = default;
};

// The window's show state, as the file's "ShowCmd" numbers it.
enum class EtatFiche : std::int32_t { normal = 1, minimise = 2, maximise = 3 };

struct Ecran {
  // The primary screen's size, which names the keys written for it.
  std::int32_t largeur = 0;
  std::int32_t hauteur = 0;
  // Every screen together: a window is placed only where it can be seen.
  Rectangle bureau;
};

// A stored control property: "RadioGroup1.ItemIndex" is kept under the key
// "RadioGroup1_ItemIndex".
struct ProprieteStockee {
  std::string_view nom;
  std::int32_t actuelle = 0;
  // For a selector's item index, the number of items: the value read is
  // kept within -1 (no item) .. nb_items - 1, as the selector keeps it.
  std::optional<std::int32_t> nb_items;
};

// The values to apply at start-up.
struct ReglagesLus {
  // Nothing when the file gives no usable normal rectangle.
  std::optional<Rectangle> placement;
  EtatFiche etat = EtatFiche::normal;
  // One value per stored property, in the order given.
  std::vector<std::int32_t> proprietes;
};

// The values a save writes.
struct ReglagesAEcrire {
  Rectangle normale;
  EtatFiche etat = EtatFiche::normal;
  std::span<const ProprieteStockee> proprietes; // written with their `actuelle`
};

// The key of a stored property: component, underscore, property.
std::string cle_propriete(std::string_view nom);
// "NormPos" becomes "NormPos(1024x768)" on a 1024 x 768 screen.
std::string cle_ecran(std::string_view cle, const Ecran &ecran);

// Reads the section:
// - the normal rectangle from "NormPos(WxH)", else "NormPos"; each of its
//   four numbers that is missing or not a number keeps `normale`'s. It is
//   applied only when a position text was found ("NormPos" or "MinMaxPos")
//   and the rectangle is one a window can have on this desktop: left < right,
//   top < bottom, no larger than the desktop and not wholly outside it. A
//   rectangle partly outside is moved inside the desktop, its size kept;
// - "ShowCmd": 2 minimised, 3 maximised, anything else normal;
// - each property from its key, its current value when the key is missing
//   and 0 when the value is not a whole 32-bit decimal number.
// "Flags" and the minimised and maximised positions mean nothing on X11.
ReglagesLus lire_reglages(const FichierIni &ini, std::string_view section, const Ecran &ecran,
                          const Rectangle &normale, std::span<const ProprieteStockee> proprietes);

// Writes the keys in their order: "Flags", "ShowCmd", "MinMaxPos(WxH)",
// "MinMaxPos", "NormPos(WxH)", "NormPos", "Visible", then the properties.
// Stops at the first key that cannot be written and gives false.
bool ecrire_reglages(FichierIni &ini, std::string_view section, const Ecran &ecran,
                     const ReglagesAEcrire &reglages);

// "%d,%d,%d,%d"
std::string texte_rectangle(const Rectangle &rectangle);

} // namespace quintarel
