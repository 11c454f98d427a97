#pragma once

#include <QFont>

// The windows' text is 13 pixels high, internal leading left out.
inline constexpr int HAUTEUR_CARACTERE = 13;
// The cell of the bitmap face's strike with that character height: ascent 13,
// descent 3.
inline constexpr int CELLULE_MS_SANS_SERIF = 16;

// The windows' font: "MS Sans Serif" with a character height of 13 pixels.
// Debian's fonts-wine ships a free bitmap face of that name outside
// fontconfig's folders, so charge_polices() adds it to the toolkit's fonts;
// without it, or on a scaled screen, a scalable face stands in.
QFont police_fiche();

// The first use of the font database reads the whole fontconfig
// configuration and font list, the larger part of a toolkit program's
// start-up. The main window therefore defers the fonts as it is built
// (differe_polices) and loads them once it is mapped, before its first paint
// (charge_polices). In between, no text may be measured: the labels that
// size themselves and the radio groups keep their measures for later. Used
// without the main window, they measure at once.
void differe_polices();
// Adds the bitmap face, once, and lets text be measured.
void charge_polices();
bool mesures_permises();
