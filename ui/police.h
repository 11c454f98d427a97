#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" at 13 pixels. Debian's fonts-wine ships a
// free face of that name outside fontconfig's folders, so it is loaded here
// once; without it the nearest metric-compatible face stands in.
QFont police_fenetre();
