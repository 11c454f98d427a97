#include "police.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace {

constexpr char CHEMIN_MS_SANS_SERIF[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

bool chargees = false;
bool differees = false;

bool ms_sans_serif_present() {
  static const bool present = QFile::exists(QString::fromUtf8(CHEMIN_MS_SANS_SERIF));
  return present;
}

} // namespace

void differe_polices() {
  differees = !chargees;
}

void charge_polices() {
  if (chargees) {
    return;
  }
  chargees = true;
  differees = false;
  // A face that fails to load leaves its family unknown: the next family of
  // the window's font takes its place.
  if (ms_sans_serif_present()) {
    QFontDatabase::addApplicationFont(QString::fromUtf8(CHEMIN_MS_SANS_SERIF));
  }
}

bool mesures_permises() {
  return !differees;
}

QFont police_fenetre() {
  QFont police;
  // Liberation Sans and then any sans face stand in when the bitmap face is
  // missing; captions still fit, a little wider.
  QStringList familles{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  // The bitmap face has strikes for 13, 16 and 20 pixels only: on a scaled
  // screen its glyphs would stay small between stretched spaces, so a
  // scalable face takes its place there.
  const bool sans_echelle =
      qGuiApp == nullptr || qFuzzyCompare(qGuiApp->devicePixelRatio(), qreal(1));
  if (sans_echelle && ms_sans_serif_present()) {
    familles.prepend(QStringLiteral("MS Sans Serif"));
  }
  if (!differees) {
    charge_polices();
  }
  police.setFamilies(familles);
  police.setPixelSize(13);
  police.setStyleHint(QFont::SansSerif);
  return police;
}
