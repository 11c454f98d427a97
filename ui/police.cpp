#include "police.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

constexpr char CHEMIN_MS_SANS_SERIF[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

std::uint32_t lit_32(const QByteArray &octets, qsizetype position) {
  std::uint32_t valeur = 0;
  for (qsizetype i = 0; i < 4; ++i) {
    valeur = (valeur << 8) | static_cast<std::uint8_t>(octets[position + i]);
  }
  return valeur;
}

// Qt offers a bitmap face at the size of its first strike only, and this
// file's first strike is the 13-pixel cell. The same face with the one strike
// of `cellule` pixels, or nothing when the file holds no such strike.
QByteArray seule_frappe(QByteArray police, int cellule) {
  if (police.size() < 12) {
    return {};
  }
  const qsizetype tables =
      (static_cast<std::uint8_t>(police[4]) << 8) | static_cast<std::uint8_t>(police[5]);
  for (qsizetype t = 0; t < tables && 12 + 16 * (t + 1) <= police.size(); ++t) {
    const qsizetype entree = 12 + 16 * t;
    if (police.mid(entree, 4) != "EBLC") {
      continue;
    }
    // The strikes' index: a version and a count, then one 48-byte record
    // per strike, its vertical pixels per em at byte 45.
    const auto debut = static_cast<qsizetype>(lit_32(police, entree + 8));
    if (debut < 0 || debut + 8 > police.size()) {
      return {};
    }
    const auto frappes = static_cast<qsizetype>(lit_32(police, debut + 4));
    for (qsizetype i = 0; i < frappes && debut + 8 + 48 * (i + 1) <= police.size(); ++i) {
      const qsizetype entree = debut + 8 + 48 * i;
      if (static_cast<std::uint8_t>(police[entree + 45]) == cellule) {
        police.replace(debut + 8, 48, police.mid(entree, 48));
        const char une[4] = {0, 0, 0, 1};
        police.replace(debut + 4, 4, une, 4);
        return police;
      }
    }
    return {};
  }
  return {};
}

bool charge_ms_sans_serif() {
  QFile fichier(QString::fromUtf8(CHEMIN_MS_SANS_SERIF));
  if (!fichier.open(QIODevice::ReadOnly)) {
    return false;
  }
  const QByteArray police = seule_frappe(fichier.readAll(), CELLULE_MS_SANS_SERIF);
  return !police.isEmpty() && QFontDatabase::addApplicationFontFromData(police) >= 0;
}

bool chargees = false;
bool differees = false;
bool ms_sans_serif_chargee = false;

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
  // Only the 16-pixel strike of the bitmap face is added: see seule_frappe.
  ms_sans_serif_chargee = ms_sans_serif_present() && charge_ms_sans_serif();
}

bool mesures_permises() {
  return !differees;
}

QFont police_fiche() {
  QFont police;
  police.setStyleHint(QFont::SansSerif);
  // The bitmap face has strikes for cells of 13, 16 and 20 pixels only: on a
  // scaled screen its glyphs would stay small between stretched spaces, so a
  // scalable face takes its place there.
  const bool sans_echelle =
      qGuiApp == nullptr || qFuzzyCompare(qGuiApp->devicePixelRatio(), qreal(1));
  if (!differees) {
    charge_polices();
  }
  // While the fonts wait, the face is named when its file is there: it is
  // loaded before any text is measured.
  const bool ms_sans_serif = differees ? ms_sans_serif_present() : ms_sans_serif_chargee;
  if (sans_echelle && ms_sans_serif) {
    // A bitmap strike is asked for by its cell, internal leading included.
    police.setFamilies({QStringLiteral("MS Sans Serif")});
    police.setPixelSize(CELLULE_MS_SANS_SERIF);
    return police;
  }
  // Faces with the narrow metrics of the classic sans serif first, so that
  // two-digit column numbers keep apart; a scalable face's pixel size is its
  // character height.
  police.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
  police.setPixelSize(HAUTEUR_CARACTERE);
  return police;
}
