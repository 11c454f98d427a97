#pragma once

#include <QColor>

// The border every cell template shares: black ring, light edge along the top
// and left, dark edge along the bottom and right. Pixels outside the face
// have one colour fixed by these rules, whatever the motif.
namespace regles_bordure {

// Border colours of one template. A border without dots (the large flash) has
// a solid light edge with no white either.
struct Bordure {
  int cote = 0; // 19 for the large-board cells, 31 for the small ones
  QRgb clair = 0;
  QRgb sombre = 0; // dark edge; unused by the small cells, whose dark band is light and black
  bool pointille = false;
  QRgb point = 0;
};

inline constexpr QRgb NOIR = 0xFF000000;
inline constexpr QRgb BLANC = 0xFFFFFFFF;

// The face holding the motif: first and last column (and row).
int premiereFace(int cote);
int derniereFace(int cote);
bool dansFace(int cote, int x, int y);

// Colour a pixel outside the face must have.
QRgb couleurBordure(const Bordure &bordure, int x, int y);

} // namespace regles_bordure
