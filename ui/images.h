#pragma once

// The program's pictures, compiled in. An XPM file is C source: built from
// its lines, a picture is decoded by the toolkit at once, without the image
// reader, which looks through every image format plug-in (and loads them
// all) before it settles on its own XPM decoder.

#include <QPixmap>
#include <QString>

// `nom` is a picture's path under resources/images without its extension,
// such as "19/image_0", "btnaide", "logo" or "quintarel"; an unknown name
// gives a null picture.
QPixmap image(const QString &nom);
