#pragma once

#include <QFont>

// The windows' text is 13 pixels high, internal leading left out.
inline constexpr int HAUTEUR_CARACTERE = 13;
// The cell of the bitmap face's strike with that character height: ascent 13,
// descent 3.
inline constexpr int CELLULE_MS_SANS_SERIF = 16;

// The windows' font: "MS Sans Serif" with a character height of 13 pixels.
// Debian's fonts-wine ships a free bitmap face of that name outside
// fontconfig's folders, so it is loaded here once; without it, or on a scaled
// screen, a scalable face stands in.
QFont police_fenetre();
