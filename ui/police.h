#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" at 13 pixels. Debian's fonts-wine ships a
// free face of that name outside fontconfig's folders, so it is loaded here
// once; without it, or on a scaled screen, a scalable face stands in.
QFont police_fenetre();
