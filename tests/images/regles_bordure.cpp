/*
 * Works out the colour a border pixel of a cell template must have from its coordinates alone.
 * couleurBordure chooses the rules by side length: 19 takes the large-cell rules, any other value
 * the small-cell ones. Coordinates inside the face match no band and come back black, so dansFace
 * has to be asked first.
 */
#include "regles_bordure.h"

#include <algorithm>
#include <initializer_list>

namespace regles_bordure {
namespace {

bool parmi(int valeur, std::initializer_list<int> liste) {
  return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}

bool entre(int valeur, int premier, int dernier) {
  return valeur >= premier && valeur <= dernier;
}

QRgb bordureGrande(const Bordure &c, int x, int y) {
  // Dots repeat every third pixel, as do the white gaps in the light edge: with dots on, (4, 1) is
  // white and (5, 1) light.
  if (c.pointille) {
    if (y == 0 && parmi(x, {2, 5, 8, 11, 14}))
      return c.point;
    if (x == 2 && parmi(y, {3, 6, 9, 12, 15}))
      return c.point;
  }
  if (y == 1 && entre(x, 2, 16))
    return c.pointille && parmi(x, {4, 7, 10, 13, 16}) ? BLANC : c.clair;
  if (x == 1 && entre(y, 2, 16))
    return c.pointille && parmi(y, {2, 5, 8, 11, 14}) ? BLANC : c.clair;
  if ((x == 17 && entre(y, 2, 16)) || (y == 17 && entre(x, 2, 16)))
    return c.sombre;
  return NOIR;
}

bool bandeClaire(int x, int y) {
  return (y == 1 && entre(x, 2, 28)) || (y == 2 && (x == 1 || entre(x, 3, 27))) ||
         (x == 1 && entre(y, 2, 28)) || (x == 2 && entre(y, 3, 27));
}

bool bandeSombre(int x, int y) {
  return (y == 28 && entre(x, 4, 26)) || (y == 29 && entre(x, 3, 27)) ||
         (x == 28 && entre(y, 4, 26)) || (x == 29 && entre(y, 3, 27));
}

QRgb bordurePetite(const Bordure &c, int x, int y) {
  // Parity makes a checkerboard of both bands: (3, 1) sums to 4 and is white, (4, 1) sums to 5 and
  // is light.
  const bool impair = (x + y) % 2 != 0;
  if (bandeClaire(x, y))
    return impair ? c.clair : BLANC;
  if (bandeSombre(x, y))
    return impair ? NOIR : c.clair;
  return NOIR;
}

} // namespace

int premiereFace(int cote) {
  return cote == 19 ? 3 : 4;
}

int derniereFace(int cote) {
  return cote == 19 ? 15 : 26;
}

bool dansFace(int cote, int x, int y) {
  return entre(x, premiereFace(cote), derniereFace(cote)) &&
         entre(y, premiereFace(cote), derniereFace(cote));
}

QRgb couleurBordure(const Bordure &bordure, int x, int y) {
  return bordure.cote == 19 ? bordureGrande(bordure, x, y) : bordurePetite(bordure, x, y);
}

} // namespace regles_bordure
