// The game commands, the close request, the help command and the pause.
#include "banc_fiche.h"
#include "etat_partie.h"

#include "aide.h"
#include "platform/etiquette.h"
#include "platform/forme.h"

#include <QAccessible>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

using namespace quintarel;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

const QColor BLEU(0x00, 0x00, 0xFF);
const QColor OLIVE(0x80, 0x80, 0x00);
const QColor ROUGE(0xFF, 0x00, 0x00);

// A game that ended with no win possible, written into the state as a game
// would leave it.
void partie_finie_sans_gain(Banc &banc) {
  Unit1 &jeu = banc.jeu();
  banc.pose(1, CROIX);
  banc.pose(jeu.nb_cases(), ROND);
  test::change_etat(jeu, [&](EtatPartie &e) {
    e.nb_coups = 1;
    e.partie_en_cours = VRAI;
    e.partie_finie = VRAI;
    e.gain_possible = FAUX;
    e.coup_ordi = jeu.nb_cases();
  });
  banc.f().Ordi_joue->setEnabled(false);
  banc.f().Lbl_GP->show();
  banc.f().Lbl_coup->setCaption(QStringLiteral("Coup : 1"));
}

} // namespace

class TestCommandes : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void nouveau_jeu();
  void commandes_refusees_si_occupe();
  void ordi_joue_data();
  void ordi_joue();
  void ordi_joue_taille_impaire();
  void taille_confirmee();
  void taille_refusee();
  void taille_sans_item();
  void taille_fiche_agrandie_revient_normale();
  void niveau();
  void fermeture();
  void aide_centree_data();
  void aide_centree();
  void f1_ouvre_et_echap_ferme();
  void pause();
  void taille_laisse_la_fiche_normale();
  void raccourcis_pendant_le_flash_data();
  void raccourcis_pendant_le_flash();
  void actions_accessibles_bloquees_par_une_boite_data();
  void actions_accessibles_bloquees_par_une_boite();
  void une_regle_par_commande_data();
  void une_regle_par_commande();
};

void TestCommandes::nouveau_jeu() {
  Banc banc(EDITION_22);
  partie_finie_sans_gain(banc);
  banc.f().niveau->setItemIndex(0);
  const Case coup_ordi = banc.jeu().coup_ordi();
  banc.systeme.journal.clear();
  banc.f().Nouveau_jeu->click();
  banc.verifie_partie_neuve();
  // The button's press says its name, and nothing else is said or asked.
  QCOMPARE(banc.systeme.journal, QStringList{QStringLiteral("annonce:Nouveau jeu")});
  // Neither the level nor the computer's last move are touched.
  QCOMPARE(banc.f().niveau->ItemIndex(), 0);
  QCOMPARE(banc.jeu().coup_ordi(), coup_ordi);
  QCOMPARE(banc.jeu().taille(), 16);
}

void TestCommandes::commandes_refusees_si_occupe() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  banc.clique(banc.numero("H8"));
  banc.f().occupe = VRAI;
  const int images = banc.f().nb_images();
  const int resemences = banc.source.resemences;
  f.Nouveau_jeuClick(f.Nouveau_jeu);
  f.Ordi_joueClick(f.Ordi_joue);
  f.RadioGroup1->setItemIndex(3);
  // Taking back is held back by the same rule, the game's history being
  // able to.
  QVERIFY(banc.jeu().historique().peut_reprendre());
  f.ReprendreClick(&f);
  QCOMPARE(banc.jeu().plateau()[banc.numero("H8")], CROIX);
  QCOMPARE(banc.jeu().nb_coups(), 1);
  QCOMPARE(banc.f().nb_images(), images);
  QCOMPARE(f.RadioGroup1->Tag(), 16);
  QCOMPARE(f.RadioGroup1->ItemIndex(), 3);
  QVERIFY(banc.systeme.journal.filter(QStringLiteral("confirme")).isEmpty());
  QCOMPARE(banc.source.resemences, resemences);
}

void TestCommandes::ordi_joue_data() {
  QTest::addColumn<bool>("grand");
  QTest::addColumn<int>("item");
  QTest::addColumn<QList<int>>("candidats");
  QTest::addColumn<QStringList>("coordonnees");
  QTest::newRow("8") << false << 0 << QList<int>{28, 29, 36, 37}
                     << QStringList{"D4", "D5", "E4", "E5"};
  QTest::newRow("10") << false << 1 << QList<int>{45, 46, 55, 56}
                      << QStringList{"E5", "E6", "F5", "F6"};
  QTest::newRow("12") << false << 2 << QList<int>{66, 67, 78, 79}
                      << QStringList{"F6", "F7", "G6", "G7"};
  QTest::newRow("14") << false << 3 << QList<int>{91, 92, 105, 106}
                      << QStringList{"G7", "G8", "H7", "H8"};
  QTest::newRow("16") << true << 0 << QList<int>{120, 121, 136, 137}
                      << QStringList{"H8", "H9", "I8", "I9"};
  QTest::newRow("18") << true << 1 << QList<int>{153, 154, 171, 172}
                      << QStringList{"I9", "I10", "J9", "J10"};
  QTest::newRow("20") << true << 2 << QList<int>{190, 191, 210, 211}
                      << QStringList{"J10", "J11", "K10", "K11"};
  QTest::newRow("22") << true << 3 << QList<int>{231, 232, 253, 254}
                      << QStringList{"K11", "K12", "L11", "L12"};
}

void TestCommandes::ordi_joue() {
  QFETCH(bool, grand);
  QFETCH(int, item);
  QFETCH(QList<int>, candidats);
  QFETCH(QStringList, coordonnees);
  const Edition &edition = grand ? EDITION_22 : EDITION_14;
  Banc banc(edition, [&](TForm1 &f) {
    f.RadioGroup1->setTag(edition.TAILLES[static_cast<std::size_t>(item)]);
  });
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  for (int tirage = 0; tirage < 4; ++tirage) {
    // After a finished game, the button resets the board before opening.
    partie_finie_sans_gain(banc);
    f.Ordi_joue->setEnabled(true);
    const int resemences = banc.source.resemences;
    banc.source.tirages = {tirage};
    f.Ordi_joue->click();
    const Case attendue = candidats[tirage];
    QCOMPARE(jeu.coup_ordi(), attendue);
    QCOMPARE(banc.source.resemences, resemences + 1);
    QCOMPARE(jeu.plateau()[attendue], ROND);
    QCOMPARE(banc.image_de(attendue), 1);
    QCOMPARE(jeu.nb_coups(), 1);
    QCOMPARE(f.Lbl_coup->text(), QStringLiteral("Coup : 1"));
    QCOMPARE(f.Lbl_O->text(), QStringLiteral("Ordi :      ") + coordonnees[tirage]);
    QCOMPARE(jeu.partie_en_cours(), VRAI);
    QCOMPARE(jeu.partie_finie(), FAUX);
    QVERIFY(jeu.gain_possible() != 0);
    QCOMPARE(f.occupe, FAUX);
    QVERIFY(!f.Ordi_joue->isEnabled());
    QVERIFY(f.Lbl_GP->isHidden());
    int pierres = 0;
    for (Case k = 1; k <= jeu.nb_cases(); ++k) {
      pierres += jeu.plateau()[k] != VIDE;
    }
    QCOMPARE(pierres, 1);
  }
}

void TestCommandes::ordi_joue_taille_impaire() {
  // A stored size of 17: the centre cell, the one left of it, and the two
  // below these.
  Banc banc(EDITION_22, [](TForm1 &f) { f.RadioGroup1->setTag(17); });
  const QList<int> attendus{144, 145, 161, 162};
  for (int tirage = 0; tirage < 4; ++tirage) {
    banc.source.tirages = {tirage};
    banc.f().Ordi_joue->setEnabled(true);
    banc.f().Ordi_joueClick(banc.f().Ordi_joue);
    QCOMPARE(banc.jeu().coup_ordi(), attendus[tirage]);
  }
  QCOMPARE(banc.jeu().coord_case(145), std::string("I9"));
}

void TestCommandes::taille_confirmee() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  partie_finie_sans_gain(banc);
  banc.systeme.journal.clear();

  // While the old board is destroyed, the commands but the level are off.
  QList<bool> actifs_pendant;
  connect(f.cellule(1), &QObject::destroyed, &f, [&] {
    for (QWidget *w : {static_cast<QWidget *>(f.Btnaide), static_cast<QWidget *>(f.RadioGroup1),
                       static_cast<QWidget *>(f.Ordi_joue), static_cast<QWidget *>(f.Nouveau_jeu),
                       static_cast<QWidget *>(f.Quitte), static_cast<QWidget *>(f.niveau)}) {
      actifs_pendant.append(w->isEnabled());
    }
  });
  banc.change_taille(2);
  QCOMPARE(actifs_pendant, (QList<bool>{false, false, false, false, false, true}));
  QCOMPARE(
      banc.systeme.journal,
      (QStringList{QStringLiteral("confirme:") +
                       QStringLiteral("Le plateau actuel va être effacé, Voulez-vous continuer ?"),
                   "sablier", "defaut", "annonce:Plateau 20 sur 20, vide"}));
  QCOMPARE(banc.jeu().taille(), 20);
  QCOMPARE(banc.f().nb_images(), 400);
  QCOMPARE(f.RadioGroup1->Tag(), 20);
  banc.verifie_partie_neuve();
  for (QWidget *w : {static_cast<QWidget *>(f.Btnaide), static_cast<QWidget *>(f.RadioGroup1),
                     static_cast<QWidget *>(f.Nouveau_jeu), static_cast<QWidget *>(f.Quitte)}) {
    QVERIFY(w->isEnabled());
  }
}

void TestCommandes::taille_refusee() {
  Banc banc(EDITION_14);
  TForm1 &f = banc.f();
  banc.clique(banc.numero("E5"));
  const Case reponse = banc.jeu().coup_ordi();
  banc.systeme.journal.clear();
  banc.systeme.reponses = {false};
  f.RadioGroup1->setItemIndex(3);
  QCOMPARE(
      banc.systeme.journal,
      (QStringList{QStringLiteral("confirme:") +
                       QStringLiteral("Le plateau actuel va être effacé, Voulez-vous continuer ?"),
                   QStringLiteral("annonce:Taille gardée : 10 sur 10")}));
  // The selector goes back to the size in force, and a screen reader hears
  // it; board, game and tag keep the old size, and nothing asks again.
  QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
  QCOMPARE(f.RadioGroup1->bouton(1)->isChecked(), true);
  QCOMPARE(f.RadioGroup1->bouton(3)->isChecked(), false);
  QCOMPARE(f.RadioGroup1->Tag(), 10);
  QCOMPARE(banc.jeu().taille(), 10);
  QCOMPARE(banc.f().nb_images(), 100);
  QCOMPARE(banc.jeu().plateau()[banc.numero("E5")], CROIX);
  QCOMPARE(banc.jeu().plateau()[reponse], ROND);
  QCOMPARE(banc.jeu().nb_coups(), 1);
  QVERIFY(f.RadioGroup1->isEnabled());
}

void TestCommandes::taille_sans_item() {
  // No item selected: a beep, and a new board of the size in force.
  Banc banc(EDITION_22);
  banc.clique(banc.numero("H8"));
  banc.change_taille(-1);
  QCOMPARE(banc.systeme.bips(), 1);
  QCOMPARE(banc.jeu().taille(), 16);
  QCOMPARE(banc.f().RadioGroup1->Tag(), 16);
  banc.verifie_partie_neuve();
}

void TestCommandes::taille_fiche_agrandie_revient_normale() {
  Banc banc(EDITION_22);
  banc.f().showMaximized();
  QCoreApplication::processEvents();
  banc.change_taille(1);
  QCOMPARE(banc.f().windowState() & (Qt::WindowMaximized | Qt::WindowMinimized), Qt::WindowNoState);
}

void TestCommandes::niveau() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  const struct {
    int item;
    QColor couleur;
  } cas[] = {{0, OLIVE}, {1, BLEU}, {2, ROUGE}, {-1, OLIVE}, {5, ROUGE}, {1, BLEU}, {2, ROUGE}};
  for (const auto &c : cas) {
    f.niveau->setItemIndex(c.item);
    QCOMPARE(f.top_niveau->BrushColor(), c.couleur);
  }
  // The level changes nothing else, even during a game.
  banc.clique(banc.numero("H8"));
  const auto coups = banc.jeu().nb_coups();
  f.niveau->setItemIndex(0);
  QCOMPARE(banc.jeu().nb_coups(), coups);
  QCOMPARE(banc.jeu().partie_en_cours(), VRAI);
}

void TestCommandes::fermeture() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  banc.f().occupe = VRAI;
  bool permis = true;
  f.FormCloseQuery(&f, permis);
  QVERIFY(!permis);
  f.Quitte->click();
  QVERIFY(f.isVisible());
  QVERIFY(f.cellule(1) != nullptr);
  QVERIFY(banc.systeme.journal.isEmpty() || !banc.systeme.journal.last().startsWith("termine"));

  banc.f().occupe = FAUX;
  QPointer<TImage> cellule = f.cellule(256);
  f.Quitte->click();
  QVERIFY(!f.isVisible());
  QVERIFY(cellule.isNull());
  QVERIFY(f.findChild<QObject *>(QStringLiteral("Colonne_1")) == nullptr);
  QCOMPARE(banc.systeme.journal.last(), QStringLiteral("termine:0"));
}

void TestCommandes::aide_centree_data() {
  QTest::addColumn<Qt::KeyboardModifiers>("modificateurs");
  QTest::addColumn<QSize>("taille_aide");
  QTest::newRow("F1") << Qt::KeyboardModifiers(Qt::NoModifier) << QSize(300, 200);
  QTest::newRow("Maj+F1") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QSize(300, 200);
  QTest::newRow("Ctrl+F1") << Qt::KeyboardModifiers(Qt::ControlModifier) << QSize(300, 200);
  // Larger than the main window: negative offsets, truncated toward zero.
  QTest::newRow("aide plus grande") << Qt::KeyboardModifiers(Qt::NoModifier) << QSize(701, 503);
}

void TestCommandes::aide_centree() {
  QFETCH(Qt::KeyboardModifiers, modificateurs);
  QFETCH(QSize, taille_aide);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.move(10, 20);
  QDialog aide;
  aide.setObjectName(QStringLiteral("Form2"));
  aide.resize(taille_aide);
  f.Form2 = &aide;
  f.Sleep.fin_attente = false;

  // Through the window's own key handling, with the focus on a selector.
  f.niveau->bouton(1)->setFocus();
  QTest::keyClick(f.windowHandle(), Qt::Key_F1, modificateurs);
  QCOMPARE(banc.systeme.journal.filter(QStringLiteral("modal:")),
           QStringList{QStringLiteral("modal:Form2")});
  QVERIFY(f.Sleep.fin_attente);
  const QRect principale = f.frameGeometry();
  const QSize externe = aide.frameGeometry().size();
  const QPoint attendu((principale.width() - externe.width()) / 2 + principale.left(),
                       (principale.height() - externe.height()) / 2 + principale.top());
  QCOMPARE(banc.systeme.position_modal, attendu);

  // Other keys do nothing.
  QTest::keyClick(f.windowHandle(), Qt::Key_F2, modificateurs);
  QTest::keyClick(f.windowHandle(), Qt::Key_A, modificateurs);
  QCOMPARE(banc.systeme.journal.filter(QStringLiteral("modal:")).size(), 1);
}

void TestCommandes::f1_ouvre_et_echap_ferme() {
  Banc banc(EDITION_14);
  TForm1 &f = banc.f();
  TForm2 aide(EDITION_14, &f);
  f.Form2 = &aide;
  bool ouverte = false;
  banc.systeme.pendant_modal = [&](QDialog &fiche) {
    QTimer::singleShot(0, &fiche, [&] {
      ouverte = fiche.isVisible();
      QTest::keyClick(fiche.windowHandle(), Qt::Key_Escape);
    });
    fiche.exec();
  };
  f.Quitte->setFocus();
  QTest::keyClick(f.windowHandle(), Qt::Key_F1);
  QVERIFY(ouverte);
  QVERIFY(!aide.isVisible());
  QCOMPARE(banc.systeme.journal.filter(QStringLiteral("modal:")).size(), 1);
}

void TestCommandes::pause() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QElapsedTimer chrono;

  chrono.start();
  f.Sleep.attente(250);
  QVERIFY(chrono.elapsed() >= 245);
  QVERIFY(!f.Timer1->isActive());
  QVERIFY(f.Sleep.fin_attente);

  // A help request made before a pause does not shorten it.
  f.Sleep.fin_attente = true;
  chrono.restart();
  f.Sleep.attente(100);
  QVERIFY(chrono.elapsed() >= 95);

  // The help command ends a pause as soon as its window closes.
  QDialog aide;
  f.Form2 = &aide;
  QTimer::singleShot(20, &f, [&] { f.BtnaideClick(f.Btnaide); });
  chrono.restart();
  f.Sleep.attente(60000);
  QVERIFY(chrono.elapsed() < 30000);
  QVERIFY(!f.Timer1->isActive());
  QCOMPARE(banc.systeme.journal.filter(QStringLiteral("modal:")).size(), 1);
}

// A confirmed size change leaves the window normal, at its size, and the
// save says so: under Wayland too, where the compositor holds the state.
void TestCommandes::taille_laisse_la_fiche_normale() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  const QSize avant = f.size();
  banc.change_taille(1);
  QCOMPARE(banc.jeu().taille(), 18);
  // The compositor answers a window's requests in their order: once a
  // window shown after the change is on screen, the main window has had
  // every answer to the change.
  QWidget temoin;
  temoin.resize(20, 20);
  temoin.show();
  QVERIFY(QTest::qWaitForWindowExposed(&temoin));
  temoin.hide();
  QCoreApplication::processEvents();
  QVERIFY(!f.isMaximized());
  QCOMPARE(f.size(), avant);
  const QString chemin = banc.dossier_reglages.filePath(QStringLiteral("quintarel22.ini"));
  banc.f().close();
  banc.fiche.reset();
  QFile fichier(chemin);
  QVERIFY(fichier.open(QIODevice::ReadOnly));
  const QByteArray texte = fichier.readAll();
  QVERIFY2(texte.contains("\nShowCmd=1\n"), texte.constData());
}

void TestCommandes::raccourcis_pendant_le_flash_data() {
  QTest::addColumn<int>("touche");
  QTest::newRow("Alt+N") << int(Qt::Key_N);
  QTest::newRow("Alt+O") << int(Qt::Key_O);
  QTest::newRow("Alt+Q") << int(Qt::Key_Q);
}

// A shortcut pressed during the computer's flash is dropped as a click then
// is, even when the click it animates would land after the flash: here the
// flash ends right after the key.
void TestCommandes::raccourcis_pendant_le_flash() {
  QFETCH(int, touche);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  // The key comes while the flash is shown; the pause then ends at once,
  // before the click the key animates.
  bool pendant = false;
  bool tapee = false;
  QTimer guetteur;
  guetteur.setInterval(0);
  QObject::connect(&guetteur, &QTimer::timeout, &f, [&] {
    if (!tapee && banc.f().occupe != 0) {
      tapee = true;
      pendant = true;
      QTest::keyClick(&f, static_cast<Qt::Key>(touche), Qt::AltModifier);
    } else if (tapee && f.Timer1->isActive()) {
      f.Sleep.fin_attente = true;
      guetteur.stop();
    }
  });
  guetteur.start();
  f.Ordi_joue->click();
  QVERIFY(pendant);
  QCOMPARE(banc.f().occupe, FAUX);
  for (QPushButton *bouton : {f.Quitte, f.Nouveau_jeu, f.Ordi_joue}) {
    QTRY_VERIFY(!bouton->isDown());
  }
  QCoreApplication::processEvents();
  QCOMPARE(banc.jeu().nb_coups(), 1);
  QCOMPARE(banc.jeu().partie_en_cours(), VRAI);
  QVERIFY(!banc.systeme.journal.contains(QStringLiteral("termine:0")));
}

void TestCommandes::actions_accessibles_bloquees_par_une_boite_data() {
  QTest::addColumn<QString>("bouton");
  QTest::newRow("Nouveau jeu") << QStringLiteral("Nouveau_jeu");
  QTest::newRow("Quitter") << QStringLiteral("Quitte");
  QTest::newRow("Ordi joue") << QStringLiteral("Ordi_joue");
}

// While a modal question is open, the mouse cannot reach the window under
// it; neither can a screen reader's press.
void TestCommandes::actions_accessibles_bloquees_par_une_boite() {
  QFETCH(QString, bouton);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  banc.clique(banc.numero("H8"));
  QTRY_VERIFY(banc.jeu().nb_coups() > 0 && banc.f().occupe == FAUX);
  const auto coups = banc.jeu().nb_coups();
  auto *cible = f.findChild<QPushButton *>(bouton);
  QVERIFY(cible != nullptr);
  f.Ordi_joue->setEnabled(true);

  QDialog question(&f);
  question.setWindowModality(Qt::ApplicationModal);
  question.show();
  QCOMPARE(QApplication::activeModalWidget(), &question);
  QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(cible);
  QVERIFY(acces != nullptr && acces->actionInterface() != nullptr);
  acces->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(!cible->isDown());
  QCoreApplication::processEvents();
  QCOMPARE(banc.jeu().nb_coups(), coups);
  QVERIFY(!banc.systeme.journal.contains(QStringLiteral("termine:0")));
  QVERIFY(f.isVisible());
  question.close();
}

void TestCommandes::une_regle_par_commande_data() {
  QTest::addColumn<QString>("etat");
  // Whether each kind acts: partie, taille, aide, choix, fermeture.
  QTest::addColumn<QList<bool>>("agit");
  QTest::newRow("idle") << "" << QList<bool>{true, true, true, true, true};
  QTest::newRow("a turn shown") << "tour" << QList<bool>{false, false, true, true, false};
  QTest::newRow("a modal box") << "boite" << QList<bool>{false, false, false, false, true};
  QTest::newRow("the help window") << "aide" << QList<bool>{false, false, false, false, true};
  QTest::newRow("the board being built")
      << "demarrage" << QList<bool>{true, false, true, true, true};
}

// Where the handlers of every command look: a turn holds back all but the
// help and a choice, a box all but closing, the board's build the size.
void TestCommandes::une_regle_par_commande() {
  QFETCH(QString, etat);
  QFETCH(QList<bool>, agit);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QDialog boite(&f);
  boite.setWindowModality(Qt::ApplicationModal);
  QDialog aide(&f);
  f.Form2 = &aide;
  if (etat == "tour") {
    banc.f().occupe = VRAI;
  } else if (etat == "boite") {
    boite.show();
    QCOMPARE(QApplication::activeModalWidget(), &boite);
  } else if (etat == "aide") {
    aide.show();
  } else if (etat == "demarrage") {
    banc.f().demarrage = VRAI;
  }
  using C = TForm1::Commande;
  const C commandes[] = {C::partie, C::taille, C::aide, C::choix, C::fermeture};
  for (std::size_t i = 0; i < std::size(commandes); ++i) {
    QVERIFY2(f.peut_agir(commandes[i]) == agit[static_cast<qsizetype>(i)],
             qPrintable(QStringLiteral("kind %1").arg(i)));
  }
  banc.f().occupe = FAUX;
  banc.f().demarrage = FAUX;
  boite.hide();
  aide.hide();
  f.Form2 = nullptr;
}

QTEST_MAIN(TestCommandes)
#include "test_commandes.moc"
