#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" at 13 pixels. Debian's fonts-wine ships a
// free face of that name outside fontconfig's folders, so charge_polices()
// adds it to the toolkit's fonts; without it, or on a scaled screen, a
// scalable face stands in.
QFont police_fenetre();

// Adds the bitmap face, once. The first use of the font database reads the
// whole fontconfig configuration and font list, the larger part of a toolkit
// program's start-up, so the main window calls this once it is on screen,
// before its first paint, and no text is measured before (the labels that
// size themselves wait for it too).
void charge_polices();
bool polices_chargees();
