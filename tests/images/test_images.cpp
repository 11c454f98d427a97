// The pictures of both programs, taken by name from the same table the windows
// draw them from, so that two pictures swapped in that table fail here. The cells of the board are
// copies of the templates, so a wrong pixel in a border shows on every cell, and a picture that
// fails to load leaves the whole board blank.
#include "images.h"
#include "regles_bordure.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QtTest>

#include <utility>

using namespace regles_bordure;

namespace {

constexpr QRgb CYAN = 0xFF00FFFF;
constexpr QRgb JAUNE = 0xFFFFFF00;
constexpr QRgb CITRON = 0xFF00FF00;   // lime
constexpr QRgb SARCELLE = 0xFF008080; // teal
constexpr QRgb OLIVE = 0xFF808000;
constexpr QRgb MARRON = 0xFF800000;
constexpr QRgb MARINE = 0xFF000080;
constexpr QRgb ROUGE = 0xFFFF0000;
constexpr QRgb FUCHSIA = 0xFFFF00FF;
constexpr QRgb BLEU = 0xFF0000FF;
constexpr QRgb VERT = 0xFF008000;
constexpr QRgb ARGENT = 0xFFC0C0C0; // the glyph's transparent colour
constexpr QRgb VERT_ICONE = 0xFF00BF00;
constexpr QRgb BLEU_ICONE = 0xFF0000BF;

using Sonde = std::pair<QPoint, QRgb>;

// What the face of a template must show.
struct Face {
  QRgb fond = 0;        // face colour
  QRect boite;          // the motif stays inside; the rest of the face shows `fond`
  QList<QRgb> permises; // every face pixel has one of these colours
  QList<QRgb> requises; // and each of these appears
  QList<Sonde> sondes;  // single pixels with a known colour
};

// A template drawn as another with some colours changed.
struct Recoloriage {
  QRgb de = 0;
  QRgb vers = 0;
  bool faceSeulement = false;
};

} // namespace

Q_DECLARE_METATYPE(Bordure)
Q_DECLARE_METATYPE(Face)
Q_DECLARE_METATYPE(QList<Recoloriage>)

namespace {

// `nom` as the windows ask for it, such as "19/image1" or "logo".
QImage charge(const QString &nom) {
  return image(nom).toImage();
}

QString hex(QRgb c) {
  return QString::asprintf("#%08X", c);
}

QList<Sonde> coinsDeFace(int cote, QRgb couleur) {
  const int a = premiereFace(cote), b = derniereFace(cote);
  return {{{a, a}, couleur}, {{b, a}, couleur}, {{a, b}, couleur}, {{b, b}, couleur}};
}

// The centre pixel and its four neighbours at distance `r`.
QList<Sonde> croixDePoints(QPoint centre, int r, QRgb couleur) {
  return {{centre, couleur},
          {centre + QPoint(r, 0), couleur},
          {centre - QPoint(r, 0), couleur},
          {centre + QPoint(0, r), couleur},
          {centre - QPoint(0, r), couleur}};
}

// The four diagonal points at distance `r` from the centre.
QList<Sonde> diagonales(QPoint centre, int r, QRgb couleur) {
  return {{centre + QPoint(r, r), couleur},
          {centre + QPoint(-r, r), couleur},
          {centre + QPoint(r, -r), couleur},
          {centre + QPoint(-r, -r), couleur}};
}

QRect toutLaFace(int cote) {
  const int a = premiereFace(cote), b = derniereFace(cote);
  return QRect(QPoint(a, a), QPoint(b, b));
}

Face faceVide(int cote, QRgb fond) {
  return {fond, toutLaFace(cote), {fond}, {}, {}};
}

Face anneauGrand(QRgb fond, QList<QRgb> jonctions) {
  Face f{fond, toutLaFace(19), {fond, NOIR, ROUGE, BLANC}, {ROUGE, BLANC}, {}};
  f.permises += jonctions;
  f.sondes = coinsDeFace(19, fond) + croixDePoints({9, 9}, 2, fond);
  return f;
}

Face croixGrande(QRgb fond) {
  Face f{fond, toutLaFace(19), {fond, NOIR, BLEU}, {BLEU, NOIR}, {}};
  f.sondes = diagonales({9, 9}, 5, BLEU) + diagonales({9, 9}, 6, BLEU);
  f.sondes += {{{9, 9}, BLEU}, {{9, 3}, fond}, {{3, 9}, fond}, {{15, 9}, fond}, {{9, 15}, fond}};
  return f;
}

Face eclairGrand() {
  Face f{CITRON, toutLaFace(19), {CITRON, NOIR, JAUNE}, {JAUNE, NOIR}, {}};
  f.sondes = coinsDeFace(19, CITRON) + croixDePoints({9, 9}, 2, CITRON);
  return f;
}

Face anneauPetit(QRgb fond, QRgb anneau) {
  Face f{fond, QRect(QPoint(5, 5), QPoint(24, 24)), {fond, NOIR, anneau}, {anneau, NOIR}, {}};
  f.sondes = croixDePoints({14, 14}, 4, fond) + croixDePoints({15, 15}, 4, fond);
  return f;
}

Face croixPetite(QRgb fond) {
  Face f{fond, QRect(QPoint(5, 5), QPoint(25, 25)), {fond, NOIR, BLEU}, {BLEU, NOIR}, {}};
  f.sondes = diagonales({15, 15}, 8, BLEU) + diagonales({15, 15}, 3, BLEU);
  f.sondes +=
      {{{15, 15}, BLEU}, {{15, 6}, fond}, {{6, 15}, fond}, {{24, 15}, fond}, {{15, 24}, fond}};
  return f;
}

void ajouteBordure(const char *nom, Bordure bordure) {
  QTest::newRow(nom) << QString(nom) << bordure;
}

void ajouteFace(const char *nom, int cote, Face face) {
  QTest::newRow(nom) << QString(nom) << cote << face;
}

} // namespace

class TestImages : public QObject {
  Q_OBJECT

private slots:
  void dimensionsEtPalette_data();
  void dimensionsEtPalette();
  void bordure_data();
  void bordure();
  void face_data();
  void face();
  void ouverture_data();
  void ouverture();
  void symetrie_data();
  void symetrie();
  void derivees_data();
  void derivees();
  void glyphe();
  void icone_data();
  void icone();
};

void TestImages::dimensionsEtPalette_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<QSize>("taille");
  for (const char *gabarit : {"image_0", "image1", "image2", "image3", "image4", "image5"}) {
    const QString g = QString::fromLatin1(gabarit);
    QTest::newRow(qPrintable("19/" + g)) << "19/" + g << QSize(19, 19);
    QTest::newRow(qPrintable("31/" + g)) << "31/" + g << QSize(31, 31);
  }
  QTest::newRow("btnaide") << "btnaide" << QSize(16, 13);
  QTest::newRow("quintarel") << "quintarel" << QSize(32, 32);
  QTest::newRow("logo") << "logo" << QSize(32, 32);
}

// Every picture loads, has its size and fits in four bits per pixel.
void TestImages::dimensionsEtPalette() {
  QFETCH(QString, nom);
  QFETCH(QSize, taille);
  const QImage image = charge(nom);
  QVERIFY2(!image.isNull(), qPrintable(nom));
  QCOMPARE(image.size(), taille);
  QSet<QRgb> couleurs;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      couleurs.insert(image.pixel(x, y));
  QVERIFY2(couleurs.size() <= 16, qPrintable(QString::number(couleurs.size())));
}

void TestImages::bordure_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<Bordure>("bordure");
  const Bordure normal{19, CYAN, SARCELLE, true, MARRON};
  const Bordure gagnant{19, JAUNE, OLIVE, true, MARINE};
  ajouteBordure("19/image_0", normal);
  ajouteBordure("19/image1", normal);
  ajouteBordure("19/image2", normal);
  ajouteBordure("19/image3", gagnant);
  ajouteBordure("19/image4", gagnant);
  ajouteBordure("19/image5", Bordure{19, CITRON, SARCELLE, false, 0});
  const Bordure petit{31, CYAN, 0, false, 0};
  const Bordure petitGagnant{31, JAUNE, 0, false, 0};
  ajouteBordure("31/image_0", petit);
  ajouteBordure("31/image1", petit);
  ajouteBordure("31/image2", petit);
  ajouteBordure("31/image3", petitGagnant);
  ajouteBordure("31/image4", petitGagnant);
  ajouteBordure("31/image5", petit);
}

// Every pixel outside the face, one by one.
void TestImages::bordure() {
  QFETCH(QString, nom);
  QFETCH(Bordure, bordure);
  const QImage image = charge(nom);
  QCOMPARE(image.width(), bordure.cote);
  for (int y = 0; y < bordure.cote; ++y)
    for (int x = 0; x < bordure.cote; ++x) {
      if (dansFace(bordure.cote, x, y))
        continue;
      const QRgb attendu = couleurBordure(bordure, x, y);
      QVERIFY2(image.pixel(x, y) == attendu, qPrintable(QString("(%1,%2) %3 au lieu de %4")
                                                            .arg(x)
                                                            .arg(y)
                                                            .arg(hex(image.pixel(x, y)))
                                                            .arg(hex(attendu))));
    }
}

void TestImages::face_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<int>("cote");
  QTest::addColumn<Face>("attendu");
  ajouteFace("19/image_0", 19, faceVide(19, CYAN));
  ajouteFace("19/image1", 19, anneauGrand(CYAN, {SARCELLE}));
  ajouteFace("19/image2", 19, croixGrande(CYAN));
  ajouteFace("19/image3", 19, anneauGrand(JAUNE, {SARCELLE, MARINE, VERT, FUCHSIA}));
  ajouteFace("19/image4", 19, croixGrande(JAUNE));
  ajouteFace("19/image5", 19, eclairGrand());
  ajouteFace("31/image_0", 31, faceVide(31, CYAN));
  ajouteFace("31/image1", 31, anneauPetit(CYAN, FUCHSIA));
  ajouteFace("31/image2", 31, croixPetite(CYAN));
  ajouteFace("31/image3", 31, anneauPetit(JAUNE, FUCHSIA));
  ajouteFace("31/image4", 31, croixPetite(JAUNE));
  ajouteFace("31/image5", 31, anneauPetit(CITRON, JAUNE));
}

void TestImages::face() {
  QFETCH(QString, nom);
  QFETCH(int, cote);
  QFETCH(Face, attendu);
  const QImage image = charge(nom);
  QCOMPARE(image.width(), cote);
  QSet<QRgb> vues;
  for (int y = premiereFace(cote); y <= derniereFace(cote); ++y)
    for (int x = premiereFace(cote); x <= derniereFace(cote); ++x) {
      const QRgb c = image.pixel(x, y);
      const QString ou = QString("(%1,%2) %3").arg(x).arg(y).arg(hex(c));
      QVERIFY2(attendu.permises.contains(c), qPrintable(ou));
      QVERIFY2(attendu.boite.contains(x, y) || c == attendu.fond, qPrintable(ou));
      vues.insert(c);
    }
  for (QRgb c : attendu.requises)
    QVERIFY2(vues.contains(c), qPrintable(hex(c)));
  for (const auto &[point, couleur] : attendu.sondes)
    QVERIFY2(image.pixel(point) == couleur, qPrintable(QString("(%1,%2) %3 au lieu de %4")
                                                           .arg(point.x())
                                                           .arg(point.y())
                                                           .arg(hex(image.pixel(point)))
                                                           .arg(hex(couleur))));
}

void TestImages::ouverture_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<int>("colonne");
  QTest::addColumn<int>("premiereLigne");
  QTest::addColumn<int>("derniereLigne");
  QTest::addColumn<QRgb>("anneau");
  QTest::newRow("19/image5 ouvert en haut") << "19/image5" << 9 << 4 << 5 << JAUNE;
  QTest::newRow("31/image1 fente") << "31/image1" << 15 << 6 << 8 << FUCHSIA;
  QTest::newRow("31/image3 fente") << "31/image3" << 15 << 6 << 8 << FUCHSIA;
  QTest::newRow("31/image5 fente") << "31/image5" << 15 << 6 << 8 << JAUNE;
}

// A one-pixel black cut through the ring: black in the column, ring on both sides.
void TestImages::ouverture() {
  QFETCH(QString, nom);
  QFETCH(int, colonne);
  QFETCH(int, premiereLigne);
  QFETCH(int, derniereLigne);
  QFETCH(QRgb, anneau);
  const QImage image = charge(nom);
  QVERIFY(!image.isNull());
  for (int y = premiereLigne; y <= derniereLigne; ++y) {
    QCOMPARE(hex(image.pixel(colonne, y)), hex(NOIR));
    QCOMPARE(hex(image.pixel(colonne - 1, y)), hex(anneau));
    QCOMPARE(hex(image.pixel(colonne + 1, y)), hex(anneau));
  }
}

void TestImages::symetrie_data() {
  QTest::addColumn<QString>("nom");
  QTest::newRow("19/image4") << "19/image4";
  QTest::newRow("31/image2") << "31/image2";
  QTest::newRow("31/image4") << "31/image4";
}

// The cross is the same mirrored left to right and top to bottom.
void TestImages::symetrie() {
  QFETCH(QString, nom);
  const QImage image = charge(nom);
  QVERIFY(!image.isNull());
  const int a = premiereFace(image.width()), b = derniereFace(image.width());
  for (int y = a; y <= b; ++y)
    for (int x = a; x <= b; ++x) {
      QCOMPARE(image.pixel(x, y), image.pixel(a + b - x, y));
      QCOMPARE(image.pixel(x, y), image.pixel(x, a + b - y));
    }
}

void TestImages::derivees_data() {
  QTest::addColumn<QString>("base");
  QTest::addColumn<QString>("derivee");
  QTest::addColumn<QList<Recoloriage>>("changements");
  QTest::newRow("31/image3") << "31/image1"
                             << "31/image3" << QList<Recoloriage>{{CYAN, JAUNE, false}};
  QTest::newRow("31/image4") << "31/image2"
                             << "31/image4" << QList<Recoloriage>{{CYAN, JAUNE, false}};
  QTest::newRow("31/image5") << "31/image1"
                             << "31/image5"
                             << QList<Recoloriage>{{CYAN, CITRON, true}, {FUCHSIA, JAUNE, false}};
}

// In the small edition the highlighted stones and the flash are the plain
// stones recoloured, pixel for pixel.
void TestImages::derivees() {
  QFETCH(QString, base);
  QFETCH(QString, derivee);
  QFETCH(QList<Recoloriage>, changements);
  const QImage de = charge(base), vers = charge(derivee);
  QVERIFY(!de.isNull() && !vers.isNull());
  QCOMPARE(vers.size(), de.size());
  for (int y = 0; y < de.height(); ++y)
    for (int x = 0; x < de.width(); ++x) {
      QRgb attendu = de.pixel(x, y);
      for (const Recoloriage &r : changements)
        if (attendu == r.de && (!r.faceSeulement || dansFace(de.width(), x, y))) {
          attendu = r.vers;
          break;
        }
      QVERIFY2(vers.pixel(x, y) == attendu, qPrintable(QString("(%1,%2) %3 au lieu de %4")
                                                           .arg(x)
                                                           .arg(y)
                                                           .arg(hex(vers.pixel(x, y)))
                                                           .arg(hex(attendu))));
    }
}

// The help button's question mark. Its silver corners become transparent
// through a mask built from that colour, so silver must be exact and appear
// nowhere else, or the mask would punch holes in the glyph.
void TestImages::glyphe() {
  const QImage image = charge("btnaide");
  QCOMPARE(image.size(), QSize(16, 13));
  const QList<QPoint> coins{{0, 0}, {15, 0}, {0, 12}, {15, 12}};
  QSet<QRgb> vues;
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 16; ++x) {
      const QRgb c = image.pixel(x, y);
      vues.insert(c);
      QCOMPARE(qAlpha(c), 255);
      QCOMPARE(c == ARGENT, coins.contains(QPoint(x, y)));
    }
  for (int x = 1; x <= 14; ++x) {
    QCOMPARE(hex(image.pixel(x, 0)), hex(SARCELLE));
    QCOMPARE(hex(image.pixel(x, 12)), hex(MARINE));
  }
  for (int y = 1; y <= 11; ++y) {
    QCOMPARE(hex(image.pixel(0, y)), hex(SARCELLE));
    QCOMPARE(hex(image.pixel(15, y)), hex(MARINE));
  }
  for (int i = 1; i <= 10; ++i) {
    QCOMPARE(hex(image.pixel(i, 1)), hex(MARINE));
    QCOMPARE(hex(image.pixel(1, i)), hex(MARINE));
  }
  const QSet<QRgb> attendues{ARGENT, CYAN, SARCELLE, MARINE, BLANC, ROUGE, MARRON};
  QCOMPARE(vues, attendues);
}

void TestImages::icone_data() {
  QTest::addColumn<QString>("nom");
  QTest::newRow("icône du programme") << "quintarel";
  QTest::newRow("logo de l'aide") << "logo";
}

// Twelve green cells, three rows of four, 7 pixels a side, with black lines
// between them, holding circles (O) and crosses (X) in this order. Above and
// below the board the picture is transparent, so it sits on any background.
void TestImages::icone() {
  QFETCH(QString, nom);
  const QImage image = charge(nom);
  QCOMPARE(image.size(), QSize(32, 32));
  for (int x = 0; x < 32; ++x)
    for (int y : {0, 1, 2, 3, 28, 29, 30, 31})
      QCOMPARE(qAlpha(image.pixel(x, y)), 0);
  const char *const rangees[] = {"OXXO", "OXOX", "OOXO"};
  constexpr int gauche = 0, haut = 4, cote = 7, pas = cote + 1;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      const QPoint origine(gauche + c * pas, haut + r * pas);
      for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
          const QRgb p = image.pixel(origine + QPoint(x, y));
          QVERIFY2(p == VERT_ICONE || p == BLEU_ICONE, qPrintable(hex(p)));
        }
      const bool croix = rangees[r][c] == 'X';
      const QString ou = QString("case %1,%2").arg(r).arg(c);
      // A cross goes through the centre; a circle has it empty and its top filled.
      QVERIFY2((image.pixel(origine + QPoint(3, 3)) == BLEU_ICONE) == croix, qPrintable(ou));
      QVERIFY2((image.pixel(origine + QPoint(3, 1)) == BLEU_ICONE) == !croix, qPrintable(ou));
      if (c < 3)
        for (int y = 0; y < 3 * pas - 1; ++y)
          QCOMPARE(hex(image.pixel(origine.x() + cote, haut + y)), hex(NOIR));
      if (r < 2)
        for (int x = 0; x < 4 * pas - 1; ++x)
          QCOMPARE(hex(image.pixel(gauche + x, origine.y() + cote)), hex(NOIR));
    }
}

QTEST_MAIN(TestImages)
#include "test_images.moc"
