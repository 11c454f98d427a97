// Our stand-ins for the platform's components, on their own.
#include "affichage.h"
#include "aide.h"
#include "edition.h"
#include "platform/composants.h"
#include "platform/gestionnaire_fiches.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"
#include "platform/systeme.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

namespace {

// The boxes of the real system, and the help window when asked: one row
// each.
void lignes_des_boites(bool avec_aide) {
  QTest::addColumn<int>("boite");
  QTest::newRow("message") << 0;
  QTest::newRow("confirmation") << 1;
  QTest::newRow("erreur") << 2;
  if (avec_aide) {
    QTest::newRow("help window") << 3;
  }
}

// The window the boxes belong to, away from the screen's corner.
bool montre_principale(QWidget &principale) {
  principale.setGeometry(150, 90, 640, 465);
  principale.show();
  return QTest::qWaitForWindowExposed(&principale);
}

// Opens the box of row `boite` over `principale` as the program does, and
// returns once something has closed it.
void ouvre_boite(int boite, QWidget &principale) {
  SystemeQt systeme;
  const QString texte = QStringLiteral("Vous avez gagné !!!\r\nBravo...");
  if (boite == 0) {
    systeme.message(&principale, texte, texte);
  } else if (boite == 1) {
    systeme.confirme(&principale, texte);
  } else if (boite == 2) {
    systeme.erreur(&principale, texte);
  } else {
    TForm2 aide(quintarel::EDITION_22, &principale);
    systeme.montre_modal(aide);
  }
}

} // namespace

class TestPlateforme : public QObject {
  Q_OBJECT

private slots:
  void groupe_index_borne_data();
  void groupe_index_borne();
  void groupe_clic_utilisateur();
  void groupe_index_avant_items();
  void image_taille_et_clic();
  void composants_par_nom();
  void textes_affiches();
  void boites_centrees_data();
  void boites_centrees();
  void ligne_sans_affichage_data();
  void ligne_sans_affichage();
  void clavier_rendu_data();
  void clavier_rendu();
  void activee_si_delaissee();
};

void TestPlateforme::groupe_index_borne_data() {
  QTest::addColumn<int>("demande");
  QTest::addColumn<int>("obtenu");
  QTest::addColumn<int>("clics");
  // From item 1 of three.
  QTest::newRow("meme item") << 1 << 1 << 0;
  QTest::newRow("autre item") << 2 << 2 << 1;
  QTest::newRow("aucun") << -1 << -1 << 1;
  QTest::newRow("sous -1") << -7 << -1 << 1;
  QTest::newRow("au-dela") << 9 << 2 << 1;
}

void TestPlateforme::groupe_index_borne() {
  QFETCH(int, demande);
  QFETCH(int, obtenu);
  QFETCH(int, clics);
  TRadioGroup groupe;
  groupe.resize(113, 97);
  groupe.setItems({"a", "b", "c"});
  groupe.setItemIndex(1);
  QSignalSpy espion(&groupe, &TRadioGroup::OnClick);
  groupe.setItemIndex(demande);
  QCOMPARE(groupe.ItemIndex(), obtenu);
  QCOMPARE(espion.size(), clics);
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(groupe.bouton(i)->isChecked(), i == obtenu);
  }
}

void TestPlateforme::groupe_clic_utilisateur() {
  TRadioGroup groupe;
  groupe.resize(113, 97);
  groupe.setItems({"16 x 16", "18 x 18", "20 x 20", "22 x 22"});
  groupe.setItemIndex(0);
  groupe.show();
  QSignalSpy espion(&groupe, &TRadioGroup::OnClick);
  QTest::mouseClick(groupe.bouton(2), Qt::LeftButton);
  QCOMPARE(groupe.ItemIndex(), 2);
  QCOMPARE(espion.size(), 1);
  QCOMPARE(espion.first().first().value<QObject *>(), &groupe);
  // Clicking the selected item again neither unchecks it nor raises a click.
  QTest::mouseClick(groupe.bouton(2), Qt::LeftButton);
  QCOMPARE(groupe.ItemIndex(), 2);
  QVERIFY(groupe.bouton(2)->isChecked());
  QCOMPARE(espion.size(), 1);
  // Items share the room evenly, one column, inside the group.
  for (int i = 0; i < 4; ++i) {
    QVERIFY(groupe.rect().contains(groupe.bouton(i)->geometry()));
    if (i > 0) {
      QCOMPARE(groupe.bouton(i)->y() - groupe.bouton(i - 1)->y(), groupe.bouton(1)->height());
    }
  }
}

void TestPlateforme::groupe_index_avant_items() {
  // A design sets the index before the items: it is kept, then fitted.
  TRadioGroup groupe;
  QSignalSpy espion(&groupe, &TRadioGroup::OnClick);
  groupe.setItemIndex(5);
  QCOMPARE(groupe.ItemIndex(), -1);
  groupe.setItems({"Force 1", "Force 2"});
  QCOMPARE(groupe.ItemIndex(), 1);
  QVERIFY(groupe.bouton(1)->isChecked());
  QCOMPARE(espion.size(), 0);
}

void TestPlateforme::image_taille_et_clic() {
  QPixmap image(19, 19);
  image.fill(Qt::cyan);
  TImage modele;
  modele.setAutoSize(true);
  modele.setPicture(image);
  QCOMPARE(modele.size(), QSize(19, 19));

  TImage cellule;
  cellule.setGeometry(0, 0, 31, 31);
  cellule.copie_image(modele);
  QCOMPARE(cellule.size(), QSize(31, 31));
  QCOMPARE(cellule.Picture().cacheKey(), modele.Picture().cacheKey());
  cellule.show();

  QSignalSpy clics(&cellule, &TImage::OnClick);
  QTest::mouseClick(&cellule, Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(clics.size(), 1);
  QTest::mouseClick(&cellule, Qt::RightButton, {}, QPoint(5, 5));
  QCOMPARE(clics.size(), 1);
  // Pressed here, released elsewhere: no click.
  QTest::mousePress(&cellule, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&cellule, Qt::LeftButton, {}, QPoint(50, 50));
  QCOMPARE(clics.size(), 1);
}

void TestPlateforme::composants_par_nom() {
  QObject proprietaire;
  Composants composants(proprietaire);
  auto *conception = new QObject(&proprietaire);
  conception->setObjectName(QStringLiteral("Quitte"));
  auto *cellule = new QObject(&proprietaire);
  composants.nomme(*cellule, QStringLiteral("Image_1"));

  QCOMPARE(composants.FindComponent(QStringLiteral("Quitte")), conception);
  QCOMPARE(composants.FindComponent(QStringLiteral("Image_1")), cellule);
  QVERIFY(composants.FindComponent(QStringLiteral("Image_2")) == nullptr);
  delete cellule;
  QVERIFY(composants.FindComponent(QStringLiteral("Image_1")) == nullptr);
  // A name given again after the first holder is gone finds the new one.
  auto *nouvelle = new QObject(&proprietaire);
  composants.nomme(*nouvelle, QStringLiteral("Image_1"));
  QCOMPARE(composants.FindComponent(QStringLiteral("Image_1")), nouvelle);
  // A component renamed behind the index's back is not found by its old name.
  nouvelle->setObjectName(QStringLiteral("autre"));
  QVERIFY(composants.FindComponent(QStringLiteral("Image_1")) == nullptr);
}

void TestPlateforme::textes_affiches() {
  QCOMPARE(texte_affiche(QStringLiteral("Plus de possibilité de gain.\r\nPartie terminée...")),
           QStringLiteral("Plus de possibilité de gain.\nPartie terminée..."));
}

void TestPlateforme::boites_centrees_data() {
  lignes_des_boites(false);
}

void TestPlateforme::boites_centrees() {
  // With no window manager to place them, the boxes still come up over the
  // middle of the window they belong to, wherever that window is.
  QFETCH(int, boite);
  QWidget principale;
  QVERIFY(montre_principale(principale));

  QRect vue;
  QTimer guetteur;
  guetteur.setInterval(10);
  QObject::connect(&guetteur, &QTimer::timeout, [&] {
    auto *ouverte = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (ouverte == nullptr || !ouverte->isVisible()) {
      return;
    }
    vue = ouverte->frameGeometry();
    ouverte->done(0);
  });
  guetteur.start();
  ouvre_boite(boite, principale);
  guetteur.stop();
  QVERIFY(vue.isValid());
  QVERIFY2(principale.frameGeometry().contains(vue), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(vue.x())
                                                                    .arg(vue.y())
                                                                    .arg(vue.width())
                                                                    .arg(vue.height())));
  const QPoint ecart = vue.center() - principale.frameGeometry().center();
  QVERIFY2(std::abs(ecart.x()) <= 1 && std::abs(ecart.y()) <= 1,
           qPrintable(QStringLiteral("%1,%2").arg(ecart.x()).arg(ecart.y())));
}

void TestPlateforme::ligne_sans_affichage_data() {
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("wayland");
  QTest::addColumn<QByteArray>("plateforme");
  QTest::addColumn<QString>("attendue");
  const QString debut = QStringLiteral("q : impossible d'ouvrir l'affichage (");
  QTest::newRow("nothing")
      << QByteArray() << QByteArray() << QByteArray()
      << QStringLiteral("q : aucun affichage, ni DISPLAY ni WAYLAND_DISPLAY n'est défini.");
  QTest::newRow("X11") << QByteArray(":83") << QByteArray() << QByteArray()
                       << debut + QStringLiteral("DISPLAY=:83).");
  QTest::newRow("both") << QByteArray(":83") << QByteArray("wayland-1") << QByteArray()
                        << debut + QStringLiteral("DISPLAY=:83, WAYLAND_DISPLAY=wayland-1).");
  // The platform asked for names what failed, not a display that was fine.
  QTest::newRow("Wayland asked, X11 fine")
      << QByteArray(":83") << QByteArray() << QByteArray("wayland")
      << debut + QStringLiteral("QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY non défini).");
  QTest::newRow("Wayland asked, its display named")
      << QByteArray(":83") << QByteArray("wayland-1") << QByteArray("wayland")
      << debut + QStringLiteral("QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=wayland-1).");
  QTest::newRow("X11 asked") << QByteArray() << QByteArray("wayland-1") << QByteArray("xcb")
                             << debut + QStringLiteral("QT_QPA_PLATFORM=xcb, DISPLAY non défini).");
  QTest::newRow("a list") << QByteArray(":1") << QByteArray("w")
                          << QByteArray("wayland-egl:x=1;xcb")
                          << debut + QStringLiteral(
                                         "QT_QPA_PLATFORM=wayland-egl:x=1;xcb, WAYLAND_DISPLAY=w, "
                                         "DISPLAY=:1).");
  QTest::newRow("another platform") << QByteArray(":1") << QByteArray() << QByteArray("eglfs")
                                    << debut + QStringLiteral("QT_QPA_PLATFORM=eglfs).");
}

void TestPlateforme::ligne_sans_affichage() {
  QFETCH(QByteArray, display);
  QFETCH(QByteArray, wayland);
  QFETCH(QByteArray, plateforme);
  QFETCH(QString, attendue);
  const auto c = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
  QCOMPARE(
      QString::fromStdString(::ligne_sans_affichage("q", c(display), c(wayland), c(plateforme))),
      attendue);
}

void TestPlateforme::clavier_rendu_data() {
  lignes_des_boites(true);
}

// With no window manager, X gives the keyboard to the root window when the
// focused window goes: each box and the help window take it as they open,
// and the window under them takes it back as they close.
void TestPlateforme::clavier_rendu() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb") || !sans_gestionnaire_x11()) {
    QSKIP("needs an X server without a window manager");
  }
  QFETCH(int, boite);
  QWidget principale;
  QVERIFY(montre_principale(principale));
  principale.activateWindow();
  QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), principale.windowHandle(), 20000);

  bool clavier_a_l_ouverture = false;
  int attentes = 0;
  QTimer guetteur;
  guetteur.setInterval(20);
  QObject::connect(&guetteur, &QTimer::timeout, [&] {
    QWidget *ouverte = QApplication::activeModalWidget();
    if (ouverte == nullptr || !ouverte->isVisible()) {
      return;
    }
    clavier_a_l_ouverture = QGuiApplication::focusWindow() == ouverte->windowHandle();
    // Closed once it has the keyboard, or after ten seconds without it.
    if (clavier_a_l_ouverture || ++attentes > 500) {
      static_cast<QDialog *>(ouverte)->done(0);
    }
  });
  guetteur.start();
  ouvre_boite(boite, principale);
  guetteur.stop();
  QVERIFY(clavier_a_l_ouverture);
  QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), principale.windowHandle(), 20000);
}

namespace {

// Counts the activations a screen reader's bridge passes on: the spontaneous
// ones, as the window manager's word gives.
class Activations final : public QObject {
public:
  int nombre = 0;

protected:
  bool eventFilter(QObject *, QEvent *evenement) override {
    if (evenement->type() == QEvent::WindowActivate && evenement->spontaneous()) {
      ++nombre;
    }
    return false;
  }
};

} // namespace

// After a file box openbox may give the keyboard back without a word: the
// window is then made active, once, as that word would make it.
void TestPlateforme::activee_si_delaissee() {
  QWidget principale;
  principale.setGeometry(150, 90, 640, 465);
  principale.show();
  QVERIFY(QTest::qWaitForWindowExposed(&principale));
  Activations activations;
  principale.installEventFilter(&activations);

  QApplication::setActiveWindow(nullptr);
  activations.nombre = 0;
  active_si_delaissee(&principale);
  QTRY_VERIFY(principale.isActiveWindow());
  QCOMPARE(activations.nombre, 1);
}

QTEST_MAIN(TestPlateforme)
#include "test_plateforme.moc"
