// The main window as designed and the board view it builds, in both
// programs and at every board size.
#include "banc_fiche.h"

#include "platform/etiquette.h"
#include "platform/forme.h"
#include "police.h"

#include <QFontInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace quintarel;

Q_DECLARE_METATYPE(const quintarel::Edition *)

namespace {

const Edition *edition_de(const QString &nom) {
  return nom == QLatin1String("quintarel22") ? &EDITION_22 : &EDITION_14;
}

QString sans_esperluette(QString texte) {
  return texte.remove(QLatin1Char('&'));
}

// The largest difference of one colour channel between two pixels.
int ecart_couleur(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// The contrast ratio of two colours, from their relative luminances.
double contraste(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto canal = [](int v) {
      const double x = v / 255.0;
      return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of a control as it shows on the window.
QImage vue(QWidget *controle) {
  return controle->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestFiche : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void conception_data();
  void conception();
  void commandes_et_bulles();
  void ordre_tabulation();
  void legendes_tiennent();
  void ordi_joue_grise_hors_service();
  void focus_visible();
  void marques_focus_contrastees();
  void item_pris_sur_toute_sa_ligne();
  void groupes_encadres();
  void demarrage_pret();
  void restauration_ignore_selecteur();
  void plateau_par_taille_data();
  void plateau_par_taille();
  void reconstruction_22_vers_16();
  void fiche_revient_a_sa_taille();
};

void TestFiche::conception_data() {
  QTest::addColumn<QString>("programme");
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("tag");
  QTest::newRow("quintarel22") << "quintarel22" << QSize(640, 465)
                               << QStringList{"16 x 16", "18 x 18", "20 x 20", "22 x 22"} << 0
                               << 16;
  QTest::newRow("quintarel14") << "quintarel14" << QSize(644, 458)
                               << QStringList{"8 x 8", "10 x 10", "12 x 12", "14 x 14"} << 1 << 10;
}

void TestFiche::conception() {
  QFETCH(QString, programme);
  QFETCH(QSize, client);
  QFETCH(QStringList, items);
  QFETCH(int, item);
  QFETCH(int, tag);
  const Edition &edition = *edition_de(programme);
  SystemeEnregistreur systeme;
  TForm1 f(edition, systeme);

  // Before the first show: design values, no board, start-up flag set.
  QCOMPARE(f.objectName(), QStringLiteral("Form1"));
  QCOMPARE(f.windowTitle(), QStringLiteral("Quintarel"));
  QCOMPARE(f.size(), client);
  QCOMPARE(f.pos(), QPoint(0, 0));
  QVERIFY(f.demarrage != 0);
  QCOMPARE(f.jeu.taille(), 0);
  QCOMPARE(f.palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
  QCOMPARE(f.palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
  // A character height of 13 pixels: the bitmap face's 16-pixel cell, or a
  // scalable face's 13-pixel em.
  if (f.font().family() == QLatin1String("MS Sans Serif")) {
    QCOMPARE(f.font().pixelSize(), CELLULE_MS_SANS_SERIF);
    // The face itself is loaded once the window is mapped.
    charge_polices();
    QCOMPARE(QFontInfo(f.font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(f.font()).pixelSize(), CELLULE_MS_SANS_SERIF);
    QCOMPARE(f.fontMetrics().ascent(), HAUTEUR_CARACTERE);
    QCOMPARE(f.fontMetrics().height(), CELLULE_MS_SANS_SERIF);
  } else {
    QCOMPARE(f.font().pixelSize(), HAUTEUR_CARACTERE);
  }

  const int w = edition.taille_image;
  for (const char *nom : {"Image_0", "Image1", "Image2", "Image3", "Image4", "Image5"}) {
    auto *image = f.findChild<TImage *>(QString::fromLatin1(nom));
    QVERIFY2(image != nullptr, nom);
    QVERIFY2(image->isHidden(), nom);
    QCOMPARE(image->size(), QSize(w, w));
    QVERIFY2(!image->Picture().isNull(), nom);
  }
  QCOMPARE(f.Image_0->pos(), QPoint(0, w));

  QCOMPARE(f.Lbl_GP->geometry(), QRect(575, 26, 89, 35));
  QCOMPARE(f.Lbl_GP->text(), QStringLiteral("Pas de Gain\npossible !"));
  QVERIFY(f.Lbl_GP->isHidden());
  QVERIFY(f.Lbl_GP->alignment() & Qt::AlignHCenter);
  QCOMPARE(f.Lbl_GP->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
  QCOMPARE(f.Lbl_GP->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
  QVERIFY(f.Lbl_GP->autoFillBackground());

  QCOMPARE(f.top_niveau->geometry(), QRect(0, 0, 10, 10));
  QCOMPARE(f.top_niveau->BrushColor(), QColor(0x00, 0x00, 0xFF));

  QCOMPARE(f.RadioGroup1->title(), QStringLiteral("Taille du jeu :"));
  QCOMPARE(f.RadioGroup1->Items(), items);
  QCOMPARE(f.RadioGroup1->ItemIndex(), item);
  QCOMPARE(f.RadioGroup1->Tag(), tag);
  QCOMPARE(f.RadioGroup1->geometry(), QRect(493, 128, 113, 97));
  QCOMPARE(f.niveau->title(), QStringLiteral("Niveau : "));
  // A third level, Force 3: the selector is one item (20 pixels) taller
  // than its two-item design, and the buttons below move down as much.
  QCOMPARE(f.niveau->Items(), (QStringList{"Force 1", "Force 2", "Force 3"}));
  QCOMPARE(f.niveau->ItemIndex(), 1);
  QCOMPARE(f.niveau->geometry(), QRect(492, 231, 113, 78));

  auto *timer = f.findChild<QTimer *>(QStringLiteral("Timer1"));
  QVERIFY(timer != nullptr);
  QVERIFY(!timer->isActive());
  QCOMPARE(timer->interval(), 500);
}

void TestFiche::commandes_et_bulles() {
  SystemeEnregistreur systeme;
  TForm1 f(EDITION_22, systeme);
  struct Bouton {
    QPushButton *bouton;
    const char *nom;
    QRect cadre;
    QString texte;
    QKeySequence raccourci;
    QString bulle;
  };
  const Bouton boutons[] = {
      {f.Quitte, "Quitte", {493, 403, 89, 33}, "&Quitter", QKeySequence("Alt+Q"), "Quitte le jeu."},
      {f.Nouveau_jeu,
       "Nouveau_jeu",
       {493, 359, 89, 33},
       "&Nouveau jeu",
       QKeySequence("Alt+N"),
       "Commence une nouvelle partie..."},
      {f.Ordi_joue,
       "Ordi_joue",
       {493, 315, 89, 33},
       "&Ordi joue...",
       QKeySequence("Alt+O"),
       "L'ordinateur joue\nle premier coup..."},
      {f.Btnaide, "Btnaide", {493, 26, 16, 13}, "", QKeySequence(), "Affiche l'aide"},
  };
  for (const Bouton &b : boutons) {
    QCOMPARE(b.bouton->objectName(), QString::fromLatin1(b.nom));
    QCOMPARE(b.bouton->geometry(), b.cadre);
    QCOMPARE(b.bouton->text(), b.texte);
    QCOMPARE(b.bouton->shortcut(), b.raccourci);
    QCOMPARE(b.bouton->toolTip(), b.bulle);
  }
  QVERIFY(!f.Btnaide->icon().isNull());
  QCOMPARE(f.RadioGroup1->toolTip(),
           QStringLiteral("Change la taille du plateau\net initialise une nouvelle\npartie."));
  QCOMPARE(f.niveau->toolTip(),
           QStringLiteral("Niveau de jeu : il\npeut être modifié\nen cours de partie."));
  // Force 3 says in its own hint that it is the strongest; the two others
  // show the selector's.
  QCOMPARE(f.niveau->bouton(2)->toolTip(),
           QStringLiteral("Le niveau le plus fort :\nl'ordinateur calcule\nplusieurs coups à "
                          "l'avance."));
  QVERIFY(f.niveau->bouton(0)->toolTip().isEmpty());
  QVERIFY(f.niveau->bouton(1)->toolTip().isEmpty());
  // No hint of their own on the labels and the pictures: the window's, which
  // tells where the menu is, shows over them.
  QCOMPARE(f.toolTip(), QStringLiteral("Clic droit, touche Menu ou Maj+F10 : le menu (reprendre, "
                                       "conseil, enregistrer, ouvrir, statistiques)."));
  for (const QWidget *muet : f.findChildren<QWidget *>()) {
    if (qobject_cast<const TLabel *>(muet) || qobject_cast<const TImage *>(muet) ||
        qobject_cast<const TShape *>(muet)) {
      QVERIFY2(muet->toolTip().isEmpty(), qPrintable(muet->objectName()));
    }
  }
  // The side labels sit where designed until the board moves them.
  QCOMPARE(f.Lbl_coup->pos(), QPoint(493, 52));
  QCOMPARE(f.Lbl_J->pos(), QPoint(493, 78));
  QCOMPARE(f.Lbl_O->pos(), QPoint(493, 103));
}

void TestFiche::ordre_tabulation() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  const QList<QWidget *> attendu{f.Quitte,
                                 f.Nouveau_jeu,
                                 f.Ordi_joue,
                                 f.Btnaide,
                                 f.RadioGroup1->bouton(f.RadioGroup1->ItemIndex()),
                                 f.niveau->bouton(f.niveau->ItemIndex())};
  QWidget *courant = f.Quitte;
  for (int i = 1; i < attendu.size(); ++i) {
    do {
      courant = courant->nextInFocusChain();
    } while (!(courant->focusPolicy() & Qt::TabFocus) || !courant->isVisibleTo(&f));
    QCOMPARE(courant, attendu[i]);
  }
}

void TestFiche::legendes_tiennent() {
  // Every caption must fit its control at the design sizes.
  for (const Edition *edition : {&EDITION_22, &EDITION_14}) {
    Banc banc(*edition);
    TForm1 &f = banc.f();
    for (QPushButton *bouton : {f.Quitte, f.Nouveau_jeu, f.Ordi_joue}) {
      const int largeur = bouton->fontMetrics().horizontalAdvance(sans_esperluette(bouton->text()));
      QVERIFY2(largeur + 8 <= bouton->width(), qPrintable(bouton->text()));
    }
    for (TRadioGroup *groupe : {f.RadioGroup1, f.niveau}) {
      for (int i = 0; i < groupe->Items().size(); ++i) {
        QRadioButton *bouton = groupe->bouton(i);
        QVERIFY2(bouton->geometry().right() < groupe->width(), qPrintable(bouton->text()));
        QVERIFY2(bouton->sizeHint().width() <= bouton->width(), qPrintable(bouton->text()));
        // The style's size hint pads for a focus frame; the text line and the
        // circle are what must fit the item's height.
        QVERIFY2(bouton->fontMetrics().height() <= bouton->height(), qPrintable(bouton->text()));
        QStyleOptionButton option;
        option.initFrom(bouton);
        QVERIFY2(bouton->rect().contains(bouton->style()->subElementRect(
                     QStyle::SE_RadioButtonIndicator, &option, bouton)),
                 qPrintable(bouton->text()));
      }
      QVERIFY(groupe->fontMetrics().horizontalAdvance(groupe->title()) < groupe->width());
    }
    for (const QString &ligne : f.Lbl_GP->text().split(QLatin1Char('\n'))) {
      QVERIFY2(f.Lbl_GP->fontMetrics().horizontalAdvance(ligne) <= f.Lbl_GP->width(),
               qPrintable(ligne));
    }
    QVERIFY(2 * f.Lbl_GP->fontMetrics().height() <= f.Lbl_GP->height());
    // The longest move labels still end before the selector's right edge.
    f.Lbl_J->setCaption(QStringLiteral("Joueur : V22"));
    f.Lbl_O->setCaption(QStringLiteral("Ordi :      V22"));
    QVERIFY(f.Lbl_J->geometry().right() < f.RadioGroup1->geometry().right());
    QVERIFY(f.Lbl_O->geometry().right() < f.RadioGroup1->geometry().right());
  }
}

void TestFiche::ordi_joue_grise_hors_service() {
  // While a game is under way the button is off, and its caption says so.
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  const auto plus_sombre = [](const QImage &image) {
    int gris = 255;
    for (int y = 4; y < image.height() - 4; ++y) {
      for (int x = 4; x < image.width() - 4; ++x) {
        gris = std::min(gris, qGray(image.pixel(x, y)));
      }
    }
    return gris;
  };
  QVERIFY(f.Ordi_joue->isEnabled());
  QCOMPARE(plus_sombre(vue(f.Ordi_joue)), 0);
  banc.clique(banc.numero("H8"));
  QVERIFY(!f.Ordi_joue->isEnabled());
  const QImage eteint = vue(f.Ordi_joue);
  QVERIFY2(plus_sombre(eteint) >= 0x60, qPrintable(QString::number(plus_sombre(eteint))));
  // ... and still shows its caption.
  QVERIFY(plus_sombre(eteint) <= 0xA0);
}

void TestFiche::focus_visible() {
  // Tab through the cycle: each control looks different with the focus.
  for (const Edition *edition : {&EDITION_22, &EDITION_14}) {
    Banc banc(*edition);
    TForm1 &f = banc.f();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const QList<QWidget *> cycle{f.Quitte,
                                 f.Nouveau_jeu,
                                 f.Ordi_joue,
                                 f.Btnaide,
                                 f.RadioGroup1->bouton(f.RadioGroup1->ItemIndex()),
                                 f.niveau->bouton(f.niveau->ItemIndex())};
    if (QWidget *focus = QApplication::focusWidget()) {
      focus->clearFocus();
    }
    QList<QImage> sans_focus;
    for (QWidget *controle : cycle) {
      sans_focus.append(vue(controle));
    }
    // As the Tab key would, which is when the style shows the focus.
    f.Quitte->setFocus(Qt::TabFocusReason);
    f.setAttribute(Qt::WA_KeyboardFocusChange);
    for (int i = 0; i < cycle.size(); ++i) {
      if (i > 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(QApplication::focusWidget(), cycle[i]);
      QVERIFY2(vue(cycle[i]) != sans_focus[i], qPrintable(cycle[i]->objectName()));
    }
  }
}

// The focus mark must be seen: the pixels it changes, at 3:1 or more against
// what they were (the window's lime around a selector's item), run along at
// least a third of the control's outline, as a dotted line round it does.
void TestFiche::marques_focus_contrastees() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  const QList<QWidget *> controles{f.Btnaide, f.niveau->bouton(f.niveau->ItemIndex()),
                                   f.RadioGroup1->bouton(f.RadioGroup1->ItemIndex())};
  f.Quitte->setFocus(Qt::TabFocusReason);
  f.setAttribute(Qt::WA_KeyboardFocusChange);
  for (QWidget *controle : controles) {
    const QImage sans = vue(controle);
    controle->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), controle);
    const QImage avec = vue(controle);
    f.Quitte->setFocus(Qt::TabFocusReason);
    QCOMPARE(avec.size(), sans.size());
    int nets = 0;
    for (int y = 0; y < avec.height(); ++y) {
      for (int x = 0; x < avec.width(); ++x) {
        nets += contraste(avec.pixel(x, y), sans.pixel(x, y)) >= 3.0 ? 1 : 0;
      }
    }
    const int contour = 2 * (avec.width() + avec.height());
    QVERIFY2(nets * 3 >= contour, qPrintable(QStringLiteral("%1: %2 pixels at 3:1, outline %3")
                                                 .arg(controle->objectName())
                                                 .arg(nets)
                                                 .arg(contour)));
  }
}

// The whole row is the item: a click at its right end, far from its text,
// selects it as a click on the text does; the level's colour follows, Force 3
// (the last item) included.
void TestFiche::item_pris_sur_toute_sa_ligne() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QCOMPARE(f.niveau->ItemIndex(), 1);
  const struct {
    int item;
    QColor couleur;
  } clics[] = {{0, QColor(0x80, 0x80, 0x00)},
               {2, QColor(0xFF, 0x00, 0x00)},
               {1, QColor(0x00, 0x00, 0xFF)},
               {2, QColor(0xFF, 0x00, 0x00)}};
  for (const auto &clic : clics) {
    QRadioButton *item = f.niveau->bouton(clic.item);
    const QPoint bout(f.niveau->width() - 4, item->geometry().center().y());
    QWidget *sous = f.niveau->childAt(bout);
    QCOMPARE(sous, item);
    QTest::mouseClick(sous, Qt::LeftButton, {}, sous->mapFrom(f.niveau, bout));
    QCOMPARE(f.niveau->ItemIndex(), clic.item);
    QCOMPARE(f.top_niveau->BrushColor(), clic.couleur);
  }
}

void TestFiche::groupes_encadres() {
  // Each selector: a frame line that shows on lime, the caption on it, every
  // item inside it below the line, and the window's own colour within.
  for (const Edition *edition : {&EDITION_22, &EDITION_14}) {
    Banc banc(*edition);
    TForm1 &f = banc.f();
    const QRgb lime = qRgb(0x00, 0xFF, 0x00);
    for (TRadioGroup *groupe : {f.RadioGroup1, f.niveau}) {
      const QImage image = vue(groupe);
      const int x = image.width() - 4;
      int ligne = 0;
      while (ligne < image.height() && image.pixel(x, ligne) == lime) {
        ++ligne;
      }
      QVERIFY2(ligne < groupe->fontMetrics().height(), qPrintable(groupe->objectName()));
      QVERIFY(std::max(ecart_couleur(image.pixel(x, ligne), lime),
                       ecart_couleur(image.pixel(x, ligne + 1), lime)) > 100);
      for (int i = 0; i < groupe->Items().size(); ++i) {
        QRadioButton *bouton = groupe->bouton(i);
        QStyleOptionButton option;
        option.initFrom(bouton);
        const QRect rond = bouton->style()
                               ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, bouton)
                               .translated(bouton->pos());
        QVERIFY2(rond.top() > ligne + 1, qPrintable(bouton->text()));
        QVERIFY2(rond.bottom() < image.height() - 2, qPrintable(bouton->text()));
        QVERIFY(bouton->y() >= groupe->fontMetrics().height());
        const QPoint fond(image.width() - 6, bouton->geometry().center().y());
        QCOMPARE(image.pixel(fond), lime);
      }
    }
  }
}

void TestFiche::demarrage_pret() {
  for (const Edition *edition : {&EDITION_22, &EDITION_14}) {
    Banc banc(*edition);
    TForm1 &f = banc.f();
    Unit1 &jeu = banc.jeu();
    QCOMPARE(jeu.taille(), edition->tag_defaut);
    QCOMPARE(f.demarrage, 0);
    QCOMPARE(f.occupe, 0);
    banc.verifie_partie_neuve();
    if (QTest::currentTestFailed()) {
      return;
    }
    QCOMPARE(f.top_niveau->BrushColor(), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(f.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized), Qt::WindowNoState);
    // The hourglass was shown for the restore only.
    QCOMPARE(banc.systeme.journal, (QStringList{"sablier", "defaut"}));
  }
}

void TestFiche::restauration_ignore_selecteur() {
  // Restored properties arrive while the start-up flag is set: a stored size
  // item raises the selector's click, which must not rebuild anything, and
  // the board follows the tag, clamped, while the selector shows the item.
  Banc banc(EDITION_22, [](TForm1 &f) {
    f.RadioGroup1->setItemIndex(3);
    f.RadioGroup1->setTag(17);
    f.niveau->setItemIndex(0);
  });
  QVERIFY(banc.systeme.journal.filter(QStringLiteral("confirme")).isEmpty());
  QCOMPARE(banc.jeu().taille(), 17);
  QCOMPARE(banc.f().nb_images(), 289);
  QCOMPARE(banc.f().RadioGroup1->ItemIndex(), 3);
  QCOMPARE(banc.f().RadioGroup1->Tag(), 17);
  QCOMPARE(banc.f().top_niveau->BrushColor(), QColor(0x80, 0x80, 0x00));

  Banc grand(EDITION_14, [](TForm1 &f) { f.RadioGroup1->setTag(99); });
  QCOMPARE(grand.jeu().taille(), 14);
  QCOMPARE(grand.f().RadioGroup1->Tag(), 99);
}

void TestFiche::plateau_par_taille_data() {
  QTest::addColumn<QString>("programme");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("x");
  const int tailles22[] = {16, 18, 20, 22};
  const int x22[] = {342, 380, 418, 456};
  const int tailles14[] = {8, 10, 12, 14};
  const int x14[] = {310, 372, 434, 496};
  for (int i = 0; i < 4; ++i) {
    QTest::addRow("22, %d", tailles22[i]) << "quintarel22" << i << tailles22[i] << x22[i];
    QTest::addRow("14, %d", tailles14[i]) << "quintarel14" << i << tailles14[i] << x14[i];
  }
}

void TestFiche::plateau_par_taille() {
  QFETCH(QString, programme);
  QFETCH(int, item);
  QFETCH(int, n);
  QFETCH(int, x);
  const Edition &edition = *edition_de(programme);
  Banc banc(edition, [item, &edition](TForm1 &f) {
    f.RadioGroup1->setItemIndex(item);
    f.RadioGroup1->setTag(edition.TAILLES[static_cast<std::size_t>(item)]);
  });
  TForm1 &f = banc.f();
  const int w = edition.taille_image;
  QCOMPARE(banc.f().nb_images(), n * n);

  int cellules = 0;
  for (const TImage *image : f.findChildren<TImage *>(Qt::FindDirectChildrenOnly)) {
    if (image->isVisible()) {
      ++cellules;
      const int k = image->Tag();
      QCOMPARE(image->objectName(), QStringLiteral("Image_%1").arg(k));
      const int r = (k - 1) / n + 1;
      const int c = (k - 1) % n + 1;
      QCOMPARE(image->geometry(), QRect(w * c, w * r, w, w));
    }
  }
  QCOMPARE(cellules, n * n);
  QCOMPARE(f.cellule(1)->pos(), QPoint(w, w));
  QCOMPARE(f.cellule(n * n)->pos(), QPoint(w * n, w * n));
  QVERIFY(f.cellule(n * n + 1) == nullptr);

  for (int j = 1; j <= n; ++j) {
    auto *lettre = f.findChild<TLabel *>(QStringLiteral("Colonne_%1").arg(j));
    QVERIFY(lettre != nullptr);
    QCOMPARE(lettre->text(), QString(QChar('A' + j - 1)));
    QCOMPARE(lettre->geometry(), QRect(0, w * j, w, w));
    QCOMPARE(lettre->font().bold(), edition.etiquettes_grasses);
    QVERIFY(lettre->alignment() & Qt::AlignHCenter);
    auto *numero = f.findChild<TLabel *>(QStringLiteral("Ligne_%1").arg(n + j));
    QVERIFY(numero != nullptr);
    // The labels the window holds are the ones named.
    QCOMPARE(f.etiquette_ligne(j), lettre);
    QCOMPARE(f.etiquette_colonne(j), numero);
    QCOMPARE(numero->text(), QString::number(j));
    QCOMPARE(numero->geometry(), QRect(w * j, w * (n + 1), w, w));
    QCOMPARE(numero->font().bold(), edition.etiquettes_grasses);
  }
  QVERIFY(f.findChild<QObject *>(QStringLiteral("Colonne_%1").arg(n + 1)) == nullptr);
  QVERIFY(f.etiquette_ligne(n + 1) == nullptr && f.etiquette_colonne(n + 1) == nullptr);

  for (QWidget *controle :
       {static_cast<QWidget *>(f.Btnaide), static_cast<QWidget *>(f.Lbl_coup),
        static_cast<QWidget *>(f.Lbl_J), static_cast<QWidget *>(f.Lbl_O),
        static_cast<QWidget *>(f.RadioGroup1), static_cast<QWidget *>(f.Ordi_joue),
        static_cast<QWidget *>(f.Nouveau_jeu), static_cast<QWidget *>(f.Quitte),
        static_cast<QWidget *>(f.niveau)}) {
    QCOMPARE(controle->x(), x);
  }
  QCOMPARE(f.Lbl_GP->x(), x + 82);
  QCOMPARE(f.Lbl_GP->y(), 26);
  QCOMPARE(f.niveau->y(), 231);
  QCOMPARE(f.top_niveau->pos(), QPoint(0, 0));

  // Everything a player needs lies inside the window.
  QCoreApplication::processEvents();
  const QRect client = f.rect();
  QVERIFY(client.contains(f.cellule(n * n)->geometry()));
  QVERIFY(
      client.contains(f.findChild<QWidget *>(QStringLiteral("Ligne_%1").arg(2 * n))->geometry()));
  QVERIFY(client.contains(f.Lbl_GP->geometry()));
  QVERIFY(client.contains(f.niveau->geometry()));
  QVERIFY(client.contains(f.Quitte->geometry()));
  // The taller level selector still ends above the buttons, which keep
  // their design's gaps.
  QVERIFY(f.RadioGroup1->geometry().bottom() < f.niveau->y());
  QVERIFY(f.niveau->geometry().bottom() < f.Ordi_joue->y());
  QVERIFY(f.Ordi_joue->geometry().bottom() < f.Nouveau_jeu->y());
  QVERIFY(f.Nouveau_jeu->geometry().bottom() < f.Quitte->y());
  // ... and a board that fits leaves the design size alone.
  const QSize design(edition.largeur_fiche - 8, edition.hauteur_fiche - 27);
  const bool tient = x + 82 + 89 <= design.width() && w * (n + 2) <= design.height();
  if (tient) {
    QCOMPARE(f.size(), design);
  } else {
    QCOMPARE(f.width(), std::max(design.width(), x + 82 + 89));
    QCOMPARE(f.height(), std::max(design.height(), w * (n + 2)));
  }
}

void TestFiche::reconstruction_22_vers_16() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  banc.change_taille(3);
  QCOMPARE(banc.f().nb_images(), 484);
  QList<QPointer<TImage>> anciennes;
  for (Case k = 1; k <= 484; ++k) {
    anciennes.append(QPointer<TImage>(f.cellule(k)));
  }
  QPointer<QObject> derniere_lettre = f.findChild<QObject *>(QStringLiteral("Colonne_22"));
  QVERIFY(derniere_lettre);

  banc.change_taille(0);
  QCOMPARE(banc.f().nb_images(), 256);
  QVERIFY(
      std::all_of(anciennes.cbegin(), anciennes.cend(), [](const auto &p) { return p.isNull(); }));
  QVERIFY(derniere_lettre.isNull());
  QVERIFY(f.findChild<QObject *>(QStringLiteral("Ligne_44")) == nullptr);
  QVERIFY(f.findChild<QObject *>(QStringLiteral("Image_257")) == nullptr);
  QCOMPARE(f.cellule(256)->Tag(), 256);
  QCOMPARE(f.findChildren<TImage *>(Qt::FindDirectChildrenOnly).size(), 256 + 6);
  QCOMPARE(f.findChildren<TLabel *>(QRegularExpression("^(Colonne|Ligne)_")).size(), 32);
  // The template is never part of the board it stands before.
  QCOMPARE(f.findChild<TImage *>(QStringLiteral("Image_0")), f.Image_0);
  QVERIFY(f.Image_0->isHidden());
  QCOMPARE(f.RadioGroup1->Tag(), 16);
}

void TestFiche::fiche_revient_a_sa_taille() {
  // The window grows for a board that needs it and gives the growth back
  // when a board fits again, so the settings keep what is shown.
  Banc banc(EDITION_14);
  TForm1 &f = banc.f();
  const QSize design = f.size();
  banc.change_taille(3);
  QCoreApplication::processEvents();
  const QSize grande = f.size();
  QVERIFY(grande.width() > design.width() || grande.height() > design.height());
  banc.change_taille(0);
  QCoreApplication::processEvents();
  QCOMPARE(f.size(), design);
  banc.change_taille(3);
  QCoreApplication::processEvents();
  QCOMPARE(f.size(), grande);
  // A size the player gave the window is kept through the round trip.
  f.resize(design.width() + 40, design.height() + 30);
  QCoreApplication::processEvents();
  banc.change_taille(1);
  QCoreApplication::processEvents();
  QCOMPARE(f.size(), QSize(design.width() + 40, design.height() + 30));
}

QTEST_MAIN(TestFiche)
#include "test_fiche.moc"
