/*
 * Finds a picture by name in a table of compiled-in XPM images and decodes it afresh at each call,
 * keeping no copy.
 */
#include "images.h"

#include <array>
#include <utility>

namespace {

#include "images/19/image1.xpm"
#include "images/19/image2.xpm"
#include "images/19/image3.xpm"
#include "images/19/image4.xpm"
#include "images/19/image5.xpm"
#include "images/19/image_0.xpm"
#include "images/31/image1.xpm"
#include "images/31/image2.xpm"
#include "images/31/image3.xpm"
#include "images/31/image4.xpm"
#include "images/31/image5.xpm"
#include "images/31/image_0.xpm"
#include "images/btnaide.xpm"
#include "images/logo.xpm"
#include "images/quintarel.xpm"

// The size in the array's type must follow the entries: one too many does not compile, and one too
// few leaves a pair of null pointers for the search to meet.
const std::array<std::pair<const char *, const char *const *>, 15> IMAGES{{
    {"19/image_0", image19_image_0_xpm},
    {"19/image1", image19_image1_xpm},
    {"19/image2", image19_image2_xpm},
    {"19/image3", image19_image3_xpm},
    {"19/image4", image19_image4_xpm},
    {"19/image5", image19_image5_xpm},
    {"31/image_0", image31_image_0_xpm},
    {"31/image1", image31_image1_xpm},
    {"31/image2", image31_image2_xpm},
    {"31/image3", image31_image3_xpm},
    {"31/image4", image31_image4_xpm},
    {"31/image5", image31_image5_xpm},
    {"btnaide", btnaide_xpm},
    {"logo", logo_xpm},
    {"quintarel", quintarel_xpm},
}};

} // namespace

QPixmap image(const QString &nom) {
  for (const auto &[chemin, lignes] : IMAGES) {
    if (nom == QLatin1String(chemin)) {
      return QPixmap(lignes);
    }
  }
  // A null picture is a result callers test for: TForm1 then skips the help glyph's mask, or gives
  // the board's template the edition's cell size.
  return QPixmap();
}
