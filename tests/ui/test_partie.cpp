// The player's turn: what one click does by outcome, the labels and
// messages, games played to each end, and what other events do while the
// computer's move is flashing.
#include "banc_fiche.h"
#include "etat_partie.h"
#include "pendant_la_pause.h"
#include "plateaux.h"

#include "platform/etiquette.h"
#include "platform/forme.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace quintarel;

namespace {

const QColor BLEU(0x00, 0x00, 0xFF);
const QColor OLIVE(0x80, 0x80, 0x00);

// The shared board on which nobody can win any more, shown.
void remplit_sans_gain(Banc &banc) {
  test::remplit_sans_gain(banc.jeu().taille(),
                          [&](Case k, std::int32_t pierre) { banc.pose(k, pierre); });
}

struct Etat {
  Drapeau partie_finie;
  Drapeau partie_en_cours;
  bool ordi_joue_actif;
  Drapeau occupe;
  bool lbl_gp_visible;
};

} // namespace

class TestPartie : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void clic_par_issue_data();
  void clic_par_issue();
  void textes_des_coups();
  void apres_fin_sans_gain_un_clic_bipe();
  void niveau_lu_a_chaque_clic();
  void curseur_en_croix();
  void pendant_le_clignotement_data();
  void pendant_le_clignotement();
  void partie_jouee_jusqua_cinq();
  void double_clic_data();
  void double_clic();
};

void TestPartie::clic_par_issue_data() {
  QTest::addColumn<QString>("cas");
  for (const char *cas : {"partie finie", "case occupee", "occupe", "reponse", "cinq du joueur",
                          "quatre de l'ordi", "plus de gain", "pas de coup pour l'ordi"}) {
    QTest::newRow(cas) << QString::fromUtf8(cas);
  }
}

// Each row sets up a position by writing the game's state, clicks H8 (or
// A1), and checks the state table of one click.
void TestPartie::clic_par_issue() {
  QFETCH(QString, cas);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  Case cible = banc.numero("H8");
  Etat attendu{};
  QStringList messages;
  int bips = 0;
  // Cells whose picture and stone the click should leave as they are.
  bool plateau_intact = false;

  if (cas == "partie finie") {
    test::change_etat(jeu, [&](EtatPartie &e) {
      e.partie_finie = VRAI;
      e.partie_en_cours = VRAI;
    });
    f.Ordi_joue->setEnabled(false);
    attendu = {VRAI, FAUX, true, FAUX, false};
    bips = 1;
    plateau_intact = true;
  } else if (cas == "case occupee") {
    banc.pose(cible, ROND);
    test::change_etat(jeu, [&](EtatPartie &e) { e.partie_en_cours = VRAI; });
    f.Ordi_joue->setEnabled(false);
    attendu = {FAUX, VRAI, false, FAUX, false};
    bips = 1;
    plateau_intact = true;
  } else if (cas == "occupe") {
    f.occupe = VRAI;
    attendu = {FAUX, FAUX, true, VRAI, false};
    plateau_intact = true;
  } else if (cas == "reponse") {
    attendu = {FAUX, VRAI, false, FAUX, false};
  } else if (cas == "cinq du joueur") {
    for (const char *c : {"H4", "H5", "H6", "H7"}) {
      banc.pose(banc.numero(c), CROIX);
    }
    attendu = {VRAI, FAUX, true, FAUX, false};
    messages = {QStringLiteral("Bravo, vous avez gagné !")};
  } else if (cas == "quatre de l'ordi") {
    for (const char *c : {"C3", "C4", "C5", "C6"}) {
      banc.pose(banc.numero(c), ROND);
    }
    cible = banc.numero("M13");
    attendu = {VRAI, FAUX, true, FAUX, false};
    messages = {QStringLiteral("Désolé, vous avez perdu !")};
  } else if (cas == "plus de gain") {
    remplit_sans_gain(banc);
    // Two empty cells too far apart to share a line.
    cible = 1;
    banc.pose(1, VIDE);
    banc.pose(jeu.nb_cases(), VIDE);
    attendu = {VRAI, VRAI, false, FAUX, true};
    messages = {QStringLiteral("Plus de possibilité de gain.\r\nPartie terminée...")};
  } else if (cas == "pas de coup pour l'ordi") {
    remplit_sans_gain(banc);
    cible = 1;
    banc.pose(1, VIDE);
    attendu = {VRAI, VRAI, false, FAUX, true};
    messages = {QStringLiteral("Plus de case à jouer..."),
                QStringLiteral("Plus de possibilité de gain.\r\nPartie terminée...")};
  }

  QList<std::int32_t> avant;
  QList<int> images_avant;
  for (Case k = 1; k <= jeu.nb_cases(); ++k) {
    avant.append(jeu.plateau()[k]);
    images_avant.append(banc.image_de(k));
  }
  const std::int32_t coups_avant = jeu.nb_coups();

  banc.clique(cible);

  QCOMPARE(jeu.partie_finie(), attendu.partie_finie);
  QCOMPARE(jeu.partie_en_cours(), attendu.partie_en_cours);
  QCOMPARE(f.Ordi_joue->isEnabled(), attendu.ordi_joue_actif);
  QCOMPARE(f.occupe, attendu.occupe);
  QCOMPARE(f.Lbl_GP->isVisible(), attendu.lbl_gp_visible);
  QCOMPARE(banc.systeme.bips(), bips);
  QCOMPARE(banc.systeme.messages(), messages);

  if (plateau_intact) {
    QCOMPARE(jeu.nb_coups(), coups_avant);
    for (Case k = 1; k <= jeu.nb_cases(); ++k) {
      QCOMPARE(jeu.plateau()[k], avant[k - 1]);
      QCOMPARE(banc.image_de(k), images_avant[k - 1]);
    }
    return;
  }
  // An accepted click: the cross, the counter, the player's label.
  QCOMPARE(jeu.plateau()[cible], CROIX);
  QCOMPARE(jeu.nb_coups(), coups_avant + 1);
  QCOMPARE(f.Lbl_coup->text(), QStringLiteral("Coup : 1"));
  QCOMPARE(f.Lbl_J->text(),
           QStringLiteral("Joueur : ") + QString::fromStdString(jeu.coord_case(cible)));

  if (cas == "cinq du joueur") {
    for (const Case c : jeu.fenetre_cinq()) {
      QCOMPARE(banc.image_de(c), 4);
      QCOMPARE(jeu.plateau()[c], CROIX);
    }
    QVERIFY(std::count(jeu.fenetre_cinq().cbegin(), jeu.fenetre_cinq().cend(), cible) == 1);
    QCOMPARE(std::count(avant.cbegin(), avant.cend(), ROND), 0);
    QCOMPARE(f.Lbl_O->text(), QStringLiteral("Ordi :      --"));
  } else if (cas == "quatre de l'ordi") {
    // The winning stone is drawn on the free cell, which stays empty.
    Case libre = 0;
    for (const Case c : jeu.fenetre_quatre()) {
      QCOMPARE(banc.image_de(c), 3);
      if (jeu.plateau()[c] == VIDE) {
        QCOMPARE(libre, 0);
        libre = c;
      }
    }
    QVERIFY(libre != 0);
    QCOMPARE(f.Lbl_O->text(),
             QStringLiteral("Ordi :      ") + QString::fromStdString(jeu.coord_case(libre)));
  } else if (cas == "reponse" || cas == "plus de gain") {
    const Case reponse = jeu.coup_ordi();
    QVERIFY(reponse != cible && reponse != 0);
    QCOMPARE(jeu.plateau()[reponse], ROND);
    QCOMPARE(banc.image_de(reponse), 1);
    QCOMPARE(f.Lbl_O->text(),
             QStringLiteral("Ordi :      ") + QString::fromStdString(jeu.coord_case(reponse)));
    if (cas == "plus de gain") {
      QCOMPARE(reponse, jeu.nb_cases());
    }
  } else if (cas == "pas de coup pour l'ordi") {
    QCOMPARE(f.Lbl_O->text(), QStringLiteral("Ordi :      --"));
  }
}

void TestPartie::textes_des_coups() {
  // After the computer opens, the counter counts the opening too.
  Banc banc(EDITION_14);
  TForm1 &f = banc.f();
  f.Ordi_joue->click();
  QCOMPARE(f.Lbl_coup->text(), QStringLiteral("Coup : 1"));
  const Case ouverture = banc.jeu().coup_ordi();
  QCOMPARE(f.Lbl_O->text(), QStringLiteral("Ordi :      ") +
                                QString::fromStdString(banc.jeu().coord_case(ouverture)));
  banc.clique(banc.numero("A1"));
  QCOMPARE(f.Lbl_coup->text(), QStringLiteral("Coup : 2"));
  QCOMPARE(f.Lbl_J->text(), QStringLiteral("Joueur : A1"));
  banc.clique(banc.numero("J10"));
  QCOMPARE(f.Lbl_J->text(), QStringLiteral("Joueur : J10"));
  QCOMPARE(f.Lbl_coup->text(), QStringLiteral("Coup : 3"));
  QVERIFY(f.Lbl_O->text().startsWith(QStringLiteral("Ordi :      ")));
  QVERIFY(f.Lbl_O->text().size() <= 15);
}

void TestPartie::apres_fin_sans_gain_un_clic_bipe() {
  Banc banc(EDITION_22);
  remplit_sans_gain(banc);
  banc.pose(1, VIDE);
  banc.pose(banc.jeu().nb_cases(), VIDE);
  banc.clique(1);
  QVERIFY(!banc.f().Ordi_joue->isEnabled());
  QCOMPARE(banc.systeme.bips(), 0);
  // Any cell, empty or not, now only beeps and gives the button back.
  banc.clique(2);
  QCOMPARE(banc.systeme.bips(), 1);
  QVERIFY(banc.f().Ordi_joue->isEnabled());
  QCOMPARE(banc.jeu().nb_coups(), 1);
  banc.clique(2);
  QCOMPARE(banc.systeme.bips(), 2);
  QVERIFY(banc.f().Lbl_GP->isVisible());
}

void TestPartie::niveau_lu_a_chaque_clic() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  f.niveau->setItemIndex(0);
  QCOMPARE(f.top_niveau->BrushColor(), OLIVE);
  banc.clique(banc.numero("A1"));
  QCOMPARE(f.top_niveau->BrushColor(), OLIVE);
  // Painting blue by hand shows that the next evaluation paints its own level.
  f.top_niveau->setBrushColor(BLEU);
  banc.clique(banc.numero("P16"));
  QCOMPARE(f.top_niveau->BrushColor(), OLIVE);
  f.niveau->setItemIndex(1);
  f.top_niveau->setBrushColor(OLIVE);
  banc.clique(banc.numero("A16"));
  QCOMPARE(f.top_niveau->BrushColor(), BLEU);
}

void TestPartie::curseur_en_croix() {
  Banc banc(EDITION_22);
  TImage *cellule = banc.f().cellule(banc.numero("B2"));
  QCOMPARE(cellule->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(cellule, QPoint(3, 4));
  emit cellule->OnMouseMove(cellule, Qt::NoModifier, 3, 4);
  QCOMPARE(cellule->cursor().shape(), Qt::CrossCursor);
}

void TestPartie::pendant_le_clignotement_data() {
  QTest::addColumn<QString>("evenement");
  for (const char *e :
       {"clic sur la case qui clignote", "clic sur une case vide", "clic sur une case occupee",
        "nouvelle partie", "ordi joue", "changement de taille", "fermeture", "niveau", "aide"}) {
    QTest::newRow(e) << QString::fromUtf8(e);
  }
}

// One event arrives while the computer's reply to H8 is flashing; the turn
// must then complete as if nothing had happened, apart from the event's own
// allowed effect.
void TestPartie::pendant_le_clignotement() {
  QFETCH(QString, evenement);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  QDialog aide;
  aide.setObjectName(QStringLiteral("Form2"));
  f.Form2 = &aide;
  const Case h8 = banc.numero("H8");

  bool vu = false;
  QColor couleur_pendant;
  // Inside the pause's loop: an event at once would arrive in the single
  // dispatch before the pause, which the pause then ignores.
  const PendantLaPause pendant(f, [&] {
    vu = true;
    const Case flash = jeu.coup_ordi();
    QVERIFY(f.occupe != 0);
    QCOMPARE(banc.image_de(flash), 5);
    QCOMPARE(jeu.plateau()[flash], VIDE);
    if (evenement == "clic sur la case qui clignote") {
      banc.clique(flash);
    } else if (evenement == "clic sur une case vide") {
      banc.clique(banc.numero("A1"));
    } else if (evenement == "clic sur une case occupee") {
      banc.clique(h8);
    } else if (evenement == "nouvelle partie") {
      f.Nouveau_jeuClick(f.Nouveau_jeu);
    } else if (evenement == "ordi joue") {
      f.Ordi_joueClick(f.Ordi_joue);
    } else if (evenement == "changement de taille") {
      f.RadioGroup1->setItemIndex(2);
    } else if (evenement == "fermeture") {
      f.Quitte->click();
    } else if (evenement == "niveau") {
      f.niveau->setItemIndex(0);
      couleur_pendant = f.top_niveau->BrushColor();
    } else if (evenement == "aide") {
      std::uint16_t touche = VK_F1;
      f.FormKeyDown(&f, touche, Qt::NoModifier);
    }
  });
  const QSignalSpy tic(f.Timer1, &QTimer::timeout);
  QElapsedTimer chrono;
  chrono.start();
  banc.clique(h8);
  const qint64 duree = chrono.elapsed();
  QVERIFY(vu);

  // The turn completed.
  const Case reponse = jeu.coup_ordi();
  QCOMPARE(jeu.plateau()[h8], CROIX);
  QCOMPARE(jeu.plateau()[reponse], ROND);
  QCOMPARE(banc.image_de(reponse), 1);
  QCOMPARE(jeu.nb_coups(), 1);
  QCOMPARE(f.occupe, FAUX);
  QCOMPARE(jeu.partie_en_cours(), VRAI);
  QVERIFY(!f.Ordi_joue->isEnabled());
  QCOMPARE(jeu.plateau()[banc.numero("A1")], VIDE);
  QVERIFY(f.isVisible());
  QVERIFY(!banc.systeme.journal.contains(QStringLiteral("termine:0")));
  QCOMPARE(jeu.taille(), 16);
  QCOMPARE(f.RadioGroup1->Tag(), 16);
  QVERIFY(banc.systeme.journal.filter(QStringLiteral("confirme")).isEmpty());

  const int bips_attendus = evenement == "clic sur une case occupee" ? 1 : 0;
  QCOMPARE(banc.systeme.bips(), bips_attendus);
  if (evenement == "changement de taille") {
    // The selector shows the clicked item over the old board.
    QCOMPARE(f.RadioGroup1->ItemIndex(), 2);
  }
  if (evenement == "niveau") {
    QCOMPARE(couleur_pendant, OLIVE);
    QCOMPARE(f.top_niveau->BrushColor(), OLIVE);
  }
  if (evenement == "aide") {
    QCOMPARE(banc.systeme.journal.filter(QStringLiteral("modal:")),
             QStringList{QStringLiteral("modal:Form2")});
    // The help command ended the pause: no quarter of a second waited out,
    // so its timer never fired (a time measured would also count the load
    // of the machine).
    QCOMPARE(tic.count(), 0);
  } else {
    QCOMPARE(tic.count(), 1);
    QVERIFY2(duree >= 240, qPrintable(QString::number(duree)));
  }
}

void TestPartie::partie_jouee_jusqua_cinq() {
  // Three crosses in a row with both ends open; the player makes an open
  // four, the computer can block only one end, the player takes the other.
  Banc banc(EDITION_14, [](TForm1 &f) { f.niveau->setItemIndex(0); });
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  for (const char *c : {"E3", "E4", "E5"}) {
    banc.pose(banc.numero(c), CROIX);
  }
  test::change_etat(jeu, [&](EtatPartie &e) { e.partie_en_cours = VRAI; });
  banc.clique(banc.numero("E6"));
  QCOMPARE(jeu.partie_finie(), FAUX);
  const Case bloquee = jeu.coup_ordi();
  const Case e2 = banc.numero("E2");
  const Case e7 = banc.numero("E7");
  QVERIFY2(bloquee == e2 || bloquee == e7, jeu.coord_case(bloquee).c_str());
  banc.clique(bloquee == e2 ? e7 : e2);
  QCOMPARE(jeu.partie_finie(), VRAI);
  QCOMPARE(banc.systeme.messages(), QStringList{QStringLiteral("Bravo, vous avez gagné !")});
  QVERIFY(f.Ordi_joue->isEnabled());
  QCOMPARE(jeu.nb_coups(), 2);
  // Over: every click beeps, the board stays.
  banc.clique(banc.numero("A1"));
  QCOMPARE(banc.systeme.bips(), 1);
  QCOMPARE(jeu.plateau()[banc.numero("A1")], VIDE);
}

void TestPartie::double_clic_data() {
  QTest::addColumn<QString>("cas");
  QTest::addColumn<int>("coups");
  QTest::addColumn<int>("bips");
  QTest::newRow("case vide") << QStringLiteral("case vide") << 1 << 0;
  QTest::newRow("case occupee") << QStringLiteral("case occupee") << 0 << 1;
  QTest::newRow("partie finie") << QStringLiteral("partie finie") << 0 << 1;
}

// A double click, through the window as the system delivers it (press,
// release, press with the double-click event, release), is one click: on an
// empty cell one turn and no beep, though its second press lands on the
// cross the first one put there; on a refused cell a single beep.
void TestPartie::double_clic() {
  QFETCH(QString, cas);
  QFETCH(int, coups);
  QFETCH(int, bips);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  const Case cible = banc.numero("H8");
  if (cas == "case occupee") {
    banc.pose(cible, ROND);
  } else if (cas == "partie finie") {
    test::change_etat(banc.jeu(), [&](EtatPartie &e) { e.partie_finie = VRAI; });
  }
  TImage *cellule = f.cellule(cible);
  QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {},
                     cellule->mapTo(&f, cellule->rect().center()));
  QCoreApplication::processEvents();
  QCOMPARE(banc.jeu().nb_coups(), coups);
  QCOMPARE(banc.systeme.bips(), bips);
  if (cas == "case vide") {
    QCOMPARE(banc.jeu().plateau()[cible], CROIX);
    QCOMPARE(banc.image_de(cible), 2);
    int ronds = 0;
    for (Case k = 1; k <= banc.jeu().nb_cases(); ++k) {
      ronds += banc.jeu().plateau()[k] == ROND ? 1 : 0;
    }
    QCOMPARE(ronds, 1);
  }
  // The next click, a single one, is a click again.
  banc.clique(banc.numero("A1"));
  const bool finie = cas == "partie finie";
  QCOMPARE(banc.systeme.bips(), bips + (finie ? 1 : 0));
  QCOMPARE(banc.jeu().nb_coups(), coups + (finie ? 0 : 1));
}

QTEST_MAIN(TestPartie)
#include "test_partie.moc"
