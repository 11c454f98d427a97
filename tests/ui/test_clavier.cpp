// A whole game without a mouse: F6 and the keys of the board, the cursor's
// focus frame, and the selectors moved by the arrow keys. Every key goes
// through the window, as the keyboard's would, and the board, the cursor
// and the focus are checked afterwards.
#include "banc_fiche.h"
#include "etat_partie.h"
#include "pendant_la_pause.h"

#include "clavier_plateau.h"
#include "platform/annonce_accessible.h"
#include "platform/etiquette.h"
#include "platform/forme.h"

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

using namespace quintarel;

namespace {

struct Touche {
  Qt::Key cle;
  Qt::KeyboardModifiers modificateurs;
};

// "F6 Left C-Home S-Tab Enter": keys by their Qt names, "C-" for Ctrl and
// "S-" for Shift.
QList<Touche> touches(const QString &suite) {
  QList<Touche> liste;
  for (QString mot : suite.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    Qt::KeyboardModifiers modificateurs;
    if (mot.startsWith(QLatin1String("C-"))) {
      modificateurs |= Qt::ControlModifier;
      mot = mot.mid(2);
    }
    if (mot.startsWith(QLatin1String("S-"))) {
      modificateurs |= Qt::ShiftModifier;
      mot = mot.mid(2);
    }
    const QKeySequence sequence = QKeySequence::fromString(mot);
    liste.append({static_cast<Qt::Key>(sequence[0].key()), modificateurs});
  }
  return liste;
}

void tape(TForm1 &f, const QString &suite) {
  for (const Touche &t : touches(suite)) {
    QTest::keyClick(f.windowHandle(), t.cle, t.modificateurs);
  }
}

// The control with the focus: its name, a selector's item as
// "<selector>.<item>", a cell by its coordinate.
QString focus_de(TForm1 &f) {
  QWidget *focus = f.focusWidget();
  if (focus == nullptr) {
    return QStringLiteral("<none>");
  }
  if (auto *groupe = qobject_cast<TRadioGroup *>(focus->parentWidget())) {
    return groupe->objectName() + QLatin1Char('.') + QString::number(groupe->index_bouton(focus));
  }
  if (auto *cellule = qobject_cast<TImage *>(focus)) {
    return QString::fromStdString(f.jeu.coord_case(cellule->Tag()));
  }
  return focus->objectName();
}

QString coord(TForm1 &f, Case k) {
  return k == 0 ? QString() : QString::fromStdString(f.jeu.coord_case(k));
}

// The cells holding crosses, by coordinate, and the number of circles.
QStringList croix(Banc &banc) {
  QStringList liste;
  for (Case k = 1; k <= banc.jeu().nb_cases(); ++k) {
    if (banc.jeu().plateau()[k] == CROIX) {
      liste.append(coord(banc.f(), k));
    }
  }
  return liste;
}
int ronds(Banc &banc) {
  int n = 0;
  for (Case k = 1; k <= banc.jeu().nb_cases(); ++k) {
    n += banc.jeu().plateau()[k] == ROND ? 1 : 0;
  }
  return n;
}

const AnneauCurseur *anneau_de(TForm1 &f) {
  return f.findChild<AnneauCurseur *>();
}

} // namespace

class TestClavier : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void touches_du_plateau_data();
  void touches_du_plateau();
  void depart_sur_la_derniere_case_jouee();
  void cadre_du_curseur();
  void derniers_coups_dits();
  void touche_tenue_une_fois();
  void case_redite_sauf_apres_la_fin();
  void rangees_ordi_et_saisie();
  void selecteurs_aux_fleches_data();
  void selecteurs_aux_fleches();
};

void TestClavier::touches_du_plateau_data() {
  QTest::addColumn<QString>("avant");   // the game before the keys
  QTest::addColumn<QString>("suite");   // keys, from Nouveau_jeu's focus (or Ordi_joue's)
  QTest::addColumn<QString>("pendant"); // keys during the first flash
  QTest::addColumn<QString>("curseur"); // cursor cell afterwards, "" off the board
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QStringList>("croix");
  QTest::addColumn<int>("ronds");
  QTest::addColumn<int>("bips");
  QTest::addColumn<QStringList>("dit"); // notices, the computer's left out

  const QStringList rien;
  QTest::newRow("F6: centre") << ""
                              << "F6"
                              << ""
                              << "H8"
                              << "H8" << rien << 0 << 0 << rien;
  QTest::newRow("F6 again: back") << ""
                                  << "F6 F6"
                                  << ""
                                  << ""
                                  << "Nouveau_jeu" << rien << 0 << 0 << rien;
  QTest::newRow("Esc: back") << ""
                             << "F6 Right Esc"
                             << ""
                             << ""
                             << "Nouveau_jeu" << rien << 0 << 0 << rien;
  QTest::newRow("arrows") << ""
                          << "F6 Left Left Up Down Down Down Right"
                          << ""
                          << "J7"
                          << "J7" << rien << 0 << 0 << rien;
  QTest::newRow("top-left edge") << ""
                                 << "F6 C-Home Left Up"
                                 << ""
                                 << "A1"
                                 << "A1" << rien << 0 << 0 << QStringList{"bord", "bord"};
  QTest::newRow("bottom-right edge")
      << ""
      << "F6 C-End Right Down PgDown"
      << ""
      << "P16"
      << "P16" << rien << 0 << 0 << QStringList{"bord", "bord", "bord"};
  QTest::newRow("Home") << ""
                        << "F6 Home"
                        << ""
                        << "H1"
                        << "H1" << rien << 0 << 0 << rien;
  QTest::newRow("End") << ""
                       << "F6 End"
                       << ""
                       << "H16"
                       << "H16" << rien << 0 << 0 << rien;
  QTest::newRow("page up, clamped") << ""
                                    << "F6 PgUp Down PgUp"
                                    << ""
                                    << "A8"
                                    << "A8" << rien << 0 << 0 << rien;
  QTest::newRow("page down") << ""
                             << "F6 PgDown"
                             << ""
                             << "M8"
                             << "M8" << rien << 0 << 0 << rien;
  QTest::newRow("Tab: after F6's control") << ""
                                           << "F6 Down Tab"
                                           << ""
                                           << ""
                                           << "Ordi_joue" << rien << 0 << 0 << rien;
  QTest::newRow("Shift+Tab: before it") << ""
                                        << "F6 S-Tab"
                                        << ""
                                        << ""
                                        << "Quitte" << rien << 0 << 0 << rien;
  QTest::newRow("from a control disabled since: Tab")
      << "ordi"
      << "F6 Enter Tab"
      << ""
      << ""
      << "Btnaide" << QStringList{"H8"} << 1 << 0 << QStringList{"Joueur : H8", "H8, croix"};
  QTest::newRow("from a control disabled since: Shift+Tab")
      << "ordi"
      << "F6 Enter S-Tab"
      << ""
      << ""
      << "Nouveau_jeu" << QStringList{"H8"} << 1 << 0 << QStringList{"Joueur : H8", "H8, croix"};
  QTest::newRow("from a control disabled since: Esc")
      << "ordi"
      << "F6 Enter Esc"
      << ""
      << ""
      << "Btnaide" << QStringList{"H8"} << 1 << 0 << QStringList{"Joueur : H8", "H8, croix"};
  QTest::newRow("Tab after Esc: the Tab cycle") << ""
                                                << "F6 Esc Tab"
                                                << ""
                                                << ""
                                                << "Ordi_joue" << rien << 0 << 0 << rien;
  QTest::newRow("Enter plays") << ""
                               << "F6 Up Enter"
                               << ""
                               << "G8"
                               << "G8" << QStringList{"G8"} << 1 << 0
                               << QStringList{"Joueur : G8", "G8, croix"};
  QTest::newRow("Space plays") << ""
                               << "F6 Space"
                               << ""
                               << "H8"
                               << "H8" << QStringList{"H8"} << 1 << 0
                               << QStringList{"Joueur : H8", "H8, croix"};
  QTest::newRow("keypad Enter plays")
      << ""
      << "F6 Right Enter"
      << ""
      << "H9"
      << "H9" << QStringList{"H9"} << 1 << 0 << QStringList{"Joueur : H9", "H9, croix"};
  QTest::newRow("Enter on a circle") << "H8 rond"
                                     << "F6 Esc F6 Enter"
                                     << ""
                                     << "H8"
                                     << "H8" << rien << 0 << 1 << QStringList{"case occupée"};
  QTest::newRow("Enter twice") << ""
                               << "F6 Enter Enter"
                               << ""
                               << "H8"
                               << "H8" << QStringList{"H8"} << 1 << 1
                               << QStringList{"Joueur : H8", "H8, croix", "case occupée"};
  QTest::newRow("Enter after the end") << "finie"
                                       << "F6 Enter"
                                       << ""
                                       << "H8"
                                       << "H8" << rien << 0 << 1 << QStringList{"partie terminée"};
  QTest::newRow("during the flash: empty cell dropped")
      << ""
      << "F6 Enter"
      << "C-Home Enter"
      << "A1"
      << "A1" << QStringList{"H8"} << 1 << 0 << QStringList{"Joueur : H8", "A1, vide"};
  QTest::newRow("during the flash: own cross beeps")
      << ""
      << "F6 Enter"
      << "Enter"
      << "H8"
      << "H8" << QStringList{"H8"} << 1 << 1
      << QStringList{"Joueur : H8", "case occupée", "H8, croix"};
  QTest::newRow("keys do nothing off the board") << ""
                                                 << "PgDown L Home"
                                                 << ""
                                                 << ""
                                                 << "Nouveau_jeu" << rien << 0 << 0 << rien;
}

void TestClavier::touches_du_plateau() {
  QFETCH(QString, avant);
  QFETCH(QString, suite);
  QFETCH(QString, pendant);
  QFETCH(QString, curseur);
  QFETCH(QString, focus);
  QFETCH(QStringList, croix);
  QFETCH(int, ronds);
  QFETCH(int, bips);
  QFETCH(QStringList, dit);

  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  if (avant == "H8 rond") {
    banc.pose(banc.numero("H8"), ROND);
  } else if (avant == "finie") {
    test::change_etat(jeu, [&](EtatPartie &e) { e.partie_finie = VRAI; });
  }
  const int ronds_avant = ::ronds(banc);
  // F6 from "Ordi joue...", which the move then disables.
  QWidget *depart = avant == "ordi" ? static_cast<QWidget *>(f.Ordi_joue) : f.Nouveau_jeu;
  depart->setFocus();
  QCOMPARE(focus_de(f), depart->objectName());

  bool vu = pendant.isEmpty();
  std::optional<PendantLaPause> sonde;
  if (!pendant.isEmpty()) {
    sonde.emplace(f, [&] {
      QVERIFY(f.occupe != 0);
      QCOMPARE(banc.image_de(jeu.coup_ordi()), 5);
      tape(f, pendant);
      vu = true;
    });
  }
  tape(f, suite);
  QVERIFY(vu);

  QCOMPARE(coord(f, f.clavier->curseur()), curseur);
  QCOMPARE(focus_de(f), focus);
  QCOMPARE(::croix(banc), croix);
  QCOMPARE(::ronds(banc), ronds_avant + ronds);
  QCOMPARE(banc.systeme.bips(), bips);
  QStringList paroles =
      banc.systeme.annonces().filter(QRegularExpression(QStringLiteral("^(?!Ordi)")));
  QCOMPARE(paroles, dit);
  QCOMPARE(f.occupe, FAUX);
  QCOMPARE(jeu.nb_coups(), croix.size());
  // A key plays exactly as the click would: the move's labels.
  if (!croix.isEmpty()) {
    QCOMPARE(f.Lbl_J->Caption(), QStringLiteral("Joueur : ") + croix.last());
  }
}

// F6 starts on the last cell played: the computer's reply, the computer's
// opening, the player's winning move; on a new game, the centre again.
void TestClavier::depart_sur_la_derniere_case_jouee() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  f.Quitte->setFocus();
  banc.source.tirages = {3}; // the fourth opening cell: I9
  f.Ordi_joue->click();
  tape(f, QStringLiteral("F6"));
  QCOMPARE(focus_de(f), QStringLiteral("I9"));

  tape(f, QStringLiteral("C-Home Enter"));
  QVERIFY(jeu.plateau()[jeu.coup_ordi()] == ROND);
  tape(f, QStringLiteral("Esc F6"));
  QCOMPARE(f.clavier->curseur(), jeu.coup_ordi());

  for (const char *c : {"B2", "B3", "B4", "B5"}) {
    banc.pose(banc.numero(c), CROIX);
  }
  tape(f, QStringLiteral("C-Home Down Right Right Right Right Right Enter"));
  QVERIFY(jeu.cinq_joueur() != 0);
  tape(f, QStringLiteral("Esc F6"));
  QCOMPARE(focus_de(f), QStringLiteral("B6"));

  tape(f, QStringLiteral("Esc"));
  f.Nouveau_jeu->click();
  tape(f, QStringLiteral("F6"));
  QCOMPARE(focus_de(f), QStringLiteral("H8"));

  // On the smaller edition and an odd size alike, the centre.
  Banc petit(EDITION_14);
  QCOMPARE(coord(petit.f(), petit.f().clavier->case_depart()), QStringLiteral("E5"));
}

// The frame stands around the cursor's cell only while the board has the
// focus, over its edges and its neighbours', and never changes what a cell
// shows: on an empty cell, a cross, a circle and the flash.
void TestClavier::cadre_du_curseur() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  const AnneauCurseur *anneau = anneau_de(f);
  QVERIFY(anneau != nullptr);
  QVERIFY(!anneau->isVisible());
  f.Quitte->setFocus();

  const auto verifie_autour = [&](const char *ou) {
    const TImage *cellule = f.cellule(banc.numero(ou));
    QVERIFY2(anneau->isVisible(), ou);
    QVERIFY(anneau->geometry().contains(cellule->geometry()));
    QVERIFY(anneau->geometry() != cellule->geometry());
    // Above the cells, so that the whole frame shows.
    const QObjectList enfants = f.children();
    QVERIFY(enfants.indexOf(const_cast<AnneauCurseur *>(anneau)) >
            enfants.indexOf(const_cast<TImage *>(cellule)));
  };
  tape(f, QStringLiteral("F6"));
  verifie_autour("H8");
  const qint64 vide = f.cellule(banc.numero("H8"))->Picture().cacheKey();
  QCOMPARE(vide, f.Image_0->Picture().cacheKey());

  int image_sous_le_cadre = -1;
  const PendantLaPause pendant(f, [&] {
    const Case flash = jeu.coup_ordi();
    const QString ou = coord(f, flash);
    // Onto the flashing cell: keys move the cursor while the computer plays.
    tape(f, QStringLiteral("C-Home"));
    const Coordonnee ou_flash = Coordonnee::de(flash, jeu.taille());
    for (int i = 1; i < ou_flash.ligne; ++i) {
      tape(f, QStringLiteral("Down"));
    }
    for (int i = 1; i < ou_flash.colonne; ++i) {
      tape(f, QStringLiteral("Right"));
    }
    QCOMPARE(f.clavier->curseur(), flash);
    verifie_autour(qPrintable(ou));
    image_sous_le_cadre = banc.image_de(flash);
  });
  tape(f, QStringLiteral("Enter"));
  QCOMPARE(image_sous_le_cadre, 5);
  // The flash ended under the frame into the circle; the cross beside it.
  QCOMPARE(banc.image_de(jeu.coup_ordi()), 1);
  QCOMPARE(banc.image_de(banc.numero("H8")), 2);
  verifie_autour(qPrintable(coord(f, jeu.coup_ordi())));

  // Focus elsewhere, by keys or by the mouse: no frame.
  tape(f, QStringLiteral("Esc"));
  QCoreApplication::processEvents();
  QVERIFY(!anneau->isVisible());
  tape(f, QStringLiteral("F6"));
  QVERIFY(anneau->isVisible());
  QTest::mouseClick(f.niveau->bouton(0), Qt::LeftButton);
  QCoreApplication::processEvents();
  QCOMPARE(focus_de(f), QStringLiteral("niveau.0"));
  QVERIFY(!anneau->isVisible());
  // A mouse player's click on a cell moves no focus and shows no frame.
  banc.clique(banc.numero("A1"));
  QCoreApplication::processEvents();
  QVERIFY(!anneau->isVisible());
  QCOMPARE(focus_de(f), QStringLiteral("niveau.0"));

  // A new board under the cursor takes the frame away.
  tape(f, QStringLiteral("F6"));
  QVERIFY(anneau->isVisible());
  banc.change_taille(2);
  QCoreApplication::processEvents();
  QCOMPARE(jeu.taille(), 20);
  QVERIFY(!anneau->isVisible());
  QCOMPARE(f.clavier->curseur(), 0);
  tape(f, QStringLiteral("F6"));
  QCOMPARE(focus_de(f), QStringLiteral("J10"));
  verifie_autour("J10");
}

// L says the last move of each side and the count, without moving.
void TestClavier::derniers_coups_dits() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  f.Quitte->setFocus();
  tape(f, QStringLiteral("F6 L"));
  QCOMPARE(banc.systeme.annonces().last(), QStringLiteral("Joueur : --, Ordi : --, coup 0"));
  tape(f, QStringLiteral("Enter Right Enter"));
  const QString ordi = coord(f, jeu.coup_ordi());
  tape(f, QStringLiteral("L"));
  QCOMPARE(banc.systeme.annonces().last(),
           QStringLiteral("Joueur : H9, Ordi : ") + ordi + QStringLiteral(", coup 2"));
  QCOMPARE(focus_de(f), QStringLiteral("H9"));
  test::change_etat(jeu, [&](EtatPartie &e) { e.partie_finie = VRAI; });
  tape(f, QStringLiteral("S-L"));
  QVERIFY(banc.systeme.annonces().last().endsWith(QStringLiteral(", coup 2, partie terminée")));
  // L is a letter like any other off the board.
  const qsizetype dits = banc.systeme.annonces().size();
  tape(f, QStringLiteral("Esc L"));
  QCOMPARE(banc.systeme.annonces().size(), dits);
}

// A held Enter is one press, whether or not its repeats are flagged as
// such: one move, then on the cross one refusal, said and sounded once,
// until the key is let go.
void TestClavier::touche_tenue_une_fois() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  f.Quitte->setFocus();
  tape(f, QStringLiteral("F6"));
  const auto tient = [&f](int repetitions) {
    for (int i = 0; i < repetitions; ++i) {
      QTest::keyPress(f.windowHandle(), Qt::Key_Return);
    }
    QTest::keyRelease(f.windowHandle(), Qt::Key_Return);
  };
  tient(4);
  QCOMPARE(::croix(banc), QStringList{QStringLiteral("H8")});
  QCOMPARE(::ronds(banc), 1);
  QCOMPARE(banc.systeme.bips(), 0);
  tient(5);
  QCOMPARE(banc.systeme.bips(), 1);
  QCOMPARE(banc.systeme.annonces().count(QStringLiteral("case occupée")), 1);
  // Let go, pressed again: refused again.
  tient(1);
  QCOMPARE(banc.systeme.bips(), 2);
  QCOMPARE(::ronds(banc), 1);

  // X repeats a held key as a release and a press, which Qt does not
  // always flag as a repeat: a release while the keyboard still holds the
  // key down is a repeat's. Also for a key that says something (L), and not
  // for one that moves (Right).
  bool tenue = false;
  f.touche_tenue.enfoncee = [&tenue](quint32) { return tenue; };
  const auto envoie = [&f](QEvent::Type type, Qt::Key cle) {
    QKeyEvent e(type, cle, Qt::NoModifier, 36, 36, 0);
    QCoreApplication::sendEvent(f.windowHandle(), &e);
  };
  const auto tient_sous_x = [&](Qt::Key cle, int repetitions) {
    tenue = true;
    envoie(QEvent::KeyPress, cle);
    for (int i = 1; i <= repetitions; ++i) {
      envoie(QEvent::KeyRelease, cle);
      envoie(QEvent::KeyPress, cle);
    }
    tenue = false;
    envoie(QEvent::KeyRelease, cle);
  };
  tient_sous_x(Qt::Key_Return, 6);
  QCOMPARE(banc.systeme.bips(), 3);
  QCOMPARE(banc.systeme.annonces().count(QStringLiteral("case occupée")), 3);
  const qsizetype dites = banc.systeme.annonces().size();
  tient_sous_x(Qt::Key_L, 6);
  QCOMPARE(banc.systeme.annonces().size(), dites + 1);
  const QString depart = focus_de(f);
  tient_sous_x(Qt::Key_Right, 3);
  QCOMPARE(focus_de(f), coord(f, banc.numero("H12")));
  QVERIFY(depart != focus_de(f));
  // Held on an empty cell: one move, then nothing until let go.
  tient_sous_x(Qt::Key_Return, 6);
  QCOMPARE(::croix(banc).size(), 2);
  QCOMPARE(banc.systeme.bips(), 3);

  // Under a screen reader the window gets each event as a copy with no
  // time, once the reader has seen it: the key is let go by the time the
  // last repeat's copy comes. The server's own events, seen as they came,
  // still tell that repeat from a new press.
  const auto serveur = [&f](std::uint8_t genre, xcb_timestamp_t temps) {
    xcb_key_press_event_t e{};
    e.response_type = genre;
    e.detail = 36;
    e.time = temps;
    e.event = static_cast<xcb_window_t>(f.internalWinId());
    f.flux_touches.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &e, nullptr);
  };
  const auto copies = [&](int repetitions) {
    envoie(QEvent::KeyPress, Qt::Key_Return);
    for (int i = 1; i <= repetitions; ++i) {
      envoie(QEvent::KeyRelease, Qt::Key_Return);
      envoie(QEvent::KeyPress, Qt::Key_Return);
    }
    envoie(QEvent::KeyRelease, Qt::Key_Return);
  };
  serveur(XCB_KEY_PRESS, 1000);
  for (const xcb_timestamp_t repete : {1660U, 1700U, 1740U}) {
    serveur(XCB_KEY_RELEASE, repete);
    serveur(XCB_KEY_PRESS, repete);
  }
  serveur(XCB_KEY_RELEASE, 1750);
  copies(3);
  QCOMPARE(banc.systeme.bips(), 4);
  QCOMPARE(banc.systeme.annonces().count(QStringLiteral("case occupée")), 4);
  // Let go, pressed again: a new press, refused again.
  serveur(XCB_KEY_PRESS, 2000);
  serveur(XCB_KEY_RELEASE, 2100);
  copies(0);
  QCOMPARE(banc.systeme.bips(), 5);
  QCOMPARE(::croix(banc).size(), 2);
}

// After a move by key the cursor's cell is said again, the moves said
// first; not after a winning move, whose box took the focus and gives it
// back to the cell, which a screen reader then says by itself.
void TestClavier::case_redite_sauf_apres_la_fin() {
  Banc banc(EDITION_22);
  banc.systeme.relaie_annonces = true;
  TForm1 &f = banc.f();
  const auto dite = [&f](const QString &texte) {
    QAccessibleInterface *barre = barre_des_annonces(f);
    for (int i = 0; i < barre->childCount(); ++i) {
      if (!barre->child(i)->state().invisible &&
          barre->child(i)->text(QAccessible::Name) == texte) {
        return true;
      }
    }
    return false;
  };
  for (const char *c : {"H4", "H5", "H6"}) {
    banc.pose(banc.numero(c), CROIX);
  }
  f.Quitte->setFocus();
  tape(f, QStringLiteral("F6 Left Return"));
  QCOMPARE(::croix(banc).size(), 4);
  QVERIFY(dite(QStringLiteral("H7, croix")));
  // After the player's move and the computer's, through the window's system.
  const QStringList dites = banc.systeme.annonces();
  QCOMPARE(dites.last(), QStringLiteral("H7, croix"));
  QVERIFY(dites.indexOf(QStringLiteral("Joueur : H7")) >= 0);
  QVERIFY(dites.indexOf(QStringLiteral("Joueur : H7")) < dites.size() - 2);

  // The computer's reply may have closed the line: the five goes where it
  // is still open.
  const bool ouverte = banc.jeu().plateau()[banc.numero("H8")] == VIDE;
  tape(f, ouverte ? QStringLiteral("Right Return") : QStringLiteral("Left Left Left Left Return"));
  QVERIFY(banc.jeu().partie_finie() != FAUX);
  QCOMPARE(banc.systeme.messages(), QStringList{QStringLiteral("Bravo, vous avez gagné !")});
  const QString gagnante = ouverte ? QStringLiteral("H8") : QStringLiteral("H3");
  QVERIFY(!dite(gagnante + QStringLiteral(", croix gagnante")));
  QVERIFY(!banc.systeme.annonces().contains(gagnante + QStringLiteral(", croix gagnante")));
}

// R and C say the cursor's row and column shortly, O goes to the
// computer's last stone, G then a letter and a number to that cell.
void TestClavier::rangees_ordi_et_saisie() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  banc.pose(banc.numero("H5"), CROIX);
  banc.pose(banc.numero("H6"), CROIX);
  banc.pose(banc.numero("H7"), ROND);
  banc.pose(banc.numero("C8"), ROND);
  f.Quitte->setFocus();
  tape(f, QStringLiteral("F6 R"));
  QCOMPARE(focus_de(f), QStringLiteral("H8"));
  QCOMPARE(banc.systeme.annonces().last(),
           QStringLiteral("ligne H : croix en 5 et 6, rond en 7, le reste vide"));
  tape(f, QStringLiteral("S-C"));
  QCOMPARE(banc.systeme.annonces().last(), QStringLiteral("colonne 8 : rond en C, le reste vide"));

  tape(f, QStringLiteral("O"));
  QCOMPARE(banc.systeme.annonces().last(), QStringLiteral("pas de coup de l'ordinateur"));
  QCOMPARE(focus_de(f), QStringLiteral("H8"));
  test::change_etat(jeu, [&](EtatPartie &e) {
    e.nb_coups = 5;
    e.coup_ordi = banc.numero("H7");
  });
  tape(f, QStringLiteral("O"));
  QCOMPARE(focus_de(f), QStringLiteral("H7"));

  // One digit that no other can follow, two digits, Enter after a 1.
  const struct {
    const char *touches;
    const char *case_atteinte;
  } saisies[] = {{"G B 3", "B3"}, {"G P 1 6", "P16"}, {"G D 1 Enter", "D1"}, {"G A 9", "A9"}};
  for (const auto &saisie : saisies) {
    tape(f, QString::fromUtf8(saisie.touches));
    QCOMPARE(focus_de(f), QString::fromUtf8(saisie.case_atteinte));
  }
  // Given up on a letter off the board; the next key is the board's again.
  tape(f, QStringLiteral("G Z Right"));
  QCOMPARE(focus_de(f), QStringLiteral("A10"));
  QCOMPARE(banc.systeme.annonces().last(), QStringLiteral("annulé"));
  QCOMPARE(::croix(banc).size(), 2);
}

void TestClavier::selecteurs_aux_fleches_data() {
  QTest::addColumn<QString>("groupe");
  QTest::addColumn<QString>("suite");
  QTest::addColumn<QList<bool>>("reponses"); // to the size question, in order
  QTest::addColumn<int>("item");             // selected afterwards
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("questions");
  QTest::addColumn<int>("taille");
  QTest::addColumn<QString>("couleur"); // of the level indicator

  const QList<bool> aucune;
  QTest::newRow("size Down, Oui") << "RadioGroup1"
                                  << "Down" << QList<bool>{true} << 1 << "RadioGroup1.1" << 1 << 18
                                  << "#0000ff";
  // "Non" puts the selection, and the keyboard, back on the size in force.
  QTest::newRow("size Down, Non") << "RadioGroup1"
                                  << "Down" << QList<bool>{false} << 0 << "RadioGroup1.0" << 1 << 16
                                  << "#0000ff";
  QTest::newRow("size Right, Non, Right, Oui")
      << "RadioGroup1"
      << "Right Right" << QList<bool>{false, true} << 1 << "RadioGroup1.1" << 2 << 18 << "#0000ff";
  QTest::newRow("size Up from the first: the last")
      << "RadioGroup1"
      << "Up" << QList<bool>{true} << 3 << "RadioGroup1.3" << 1 << 22 << "#0000ff";
  QTest::newRow("size Tab: one stop") << "RadioGroup1"
                                      << "Tab" << aucune << 0 << "niveau.1" << 0 << 16 << "#0000ff";
  QTest::newRow("level Up: Force 1") << "niveau"
                                     << "Up" << aucune << 0 << "niveau.0" << 0 << 16 << "#808000";
  QTest::newRow("level Down: Force 3")
      << "niveau"
      << "Down" << aucune << 2 << "niveau.2" << 0 << 16 << "#ff0000";
  QTest::newRow("level Down from the last: the first")
      << "niveau"
      << "Down Down" << aucune << 0 << "niveau.0" << 0 << 16 << "#808000";
  QTest::newRow("level Up from the first: the last, Force 3")
      << "niveau"
      << "Up Up" << aucune << 2 << "niveau.2" << 0 << 16 << "#ff0000";
  QTest::newRow("level Right Left: Force 2")
      << "niveau"
      << "Right Left" << aucune << 1 << "niveau.1" << 0 << 16 << "#0000ff";
  QTest::newRow("level Left Right: Force 2")
      << "niveau"
      << "Left Right" << aucune << 1 << "niveau.1" << 0 << 16 << "#0000ff";
  QTest::newRow("level S-Tab: one stop back")
      << "niveau"
      << "S-Tab" << aucune << 1 << "RadioGroup1.0" << 0 << 16 << "#0000ff";
}

// The arrows move a selector's selection and raise its click event the
// mouse's way: the size question, the new board or none, the level colour.
void TestClavier::selecteurs_aux_fleches() {
  QFETCH(QString, groupe);
  QFETCH(QString, suite);
  QFETCH(QList<bool>, reponses);
  QFETCH(int, item);
  QFETCH(QString, focus);
  QFETCH(int, questions);
  QFETCH(int, taille);
  QFETCH(QString, couleur);

  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  banc.clique(banc.numero("A1"));
  QCOMPARE(banc.jeu().nb_coups(), 1);
  for (const bool reponse : reponses) {
    banc.systeme.reponses.push_back(reponse);
  }
  auto *selecteur = f.findChild<TRadioGroup *>(groupe);
  selecteur->bouton(selecteur->ItemIndex())->setFocus();
  tape(f, suite);
  QCoreApplication::processEvents();

  if (focus.startsWith(groupe)) {
    QCOMPARE(selecteur->ItemIndex(), item);
    for (int i = 0; i < selecteur->Items().size(); ++i) {
      QCOMPARE(selecteur->bouton(i)->isChecked(), i == item);
    }
  }
  QCOMPARE(focus_de(f), focus);
  QCOMPARE(banc.systeme.journal.filter(QStringLiteral("confirme:")).size(), questions);
  QCOMPARE(banc.jeu().taille(), taille);
  QCOMPARE(f.RadioGroup1->Tag(), taille);
  // A confirmed size starts a new game; anything else keeps the move.
  const bool nouveau = taille != 16;
  QCOMPARE(banc.jeu().nb_coups(), nouveau ? 0 : 1);
  QCOMPARE(f.top_niveau->BrushColor().name(), couleur);
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
