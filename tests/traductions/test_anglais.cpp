// The program in English, as an English or German system gets it: the words
// of the main controls, the boxes, the notices and the help, and every text
// of the main window inside the width it was designed for (ctest runs this
// at 100 % and at QT_SCALE_FACTOR=2). QUINTAREL_CAPTURES=FOLDER saves the
// windows as pictures to look at.

#include "../ui/banc_fiche.h"

#include "affichage.h"
#include "aide.h"
#include "langue.h"
#include "platform/etiquette.h"
#include "refus_traduit.h"
#include "textes.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <edition.h>
#include <enregistrement.h>

using namespace quintarel;

namespace {

QString sans_esperluette(QString texte) {
  return texte.remove(QLatin1Char('&'));
}

// The widest line of a text, as the widget's face draws it.
int largeur_texte(const QWidget &controle, const QString &texte) {
  const QFontMetrics mesures(controle.font());
  int largeur = 0;
  for (const QString &ligne : texte.split(u'\n')) {
    largeur = std::max(largeur, mesures.horizontalAdvance(ligne));
  }
  return largeur;
}

void capture(QWidget &fenetre, const QString &nom) {
  const QString dossier = qEnvironmentVariable("QUINTAREL_CAPTURES");
  if (!dossier.isEmpty()) {
    const QString echelle = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    fenetre.grab().save(dossier + u'/' + nom + QStringLiteral("_x") + echelle +
                        QStringLiteral(".png"));
  }
}

} // namespace

class TestAnglais : public QObject {
  Q_OBJECT

  std::unique_ptr<Traductions> traductions_;

private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    traductions_ = std::make_unique<Traductions>(Langue::anglais);
    QCOMPARE(langue_choisie(), Langue::anglais);
  }

  void cleanupTestCase() { traductions_.reset(); }

  // The system's languages, first first, as Qt lists them: French for
  // French, C and POSIX, English for any other.
  void langue_du_systeme_data() {
    QTest::addColumn<QStringList>("langues");
    QTest::addColumn<bool>("francais");
    QTest::newRow("C") << QStringList{QStringLiteral("C")} << true;
    QTest::newRow("POSIX") << QStringList{QStringLiteral("POSIX")} << true;
    QTest::newRow("none") << QStringList{} << true;
    QTest::newRow("fr-FR") << QStringList{QStringLiteral("fr-FR"), QStringLiteral("fr")} << true;
    QTest::newRow("fr-CA") << QStringList{QStringLiteral("fr-CA")} << true;
    QTest::newRow("en-US") << QStringList{QStringLiteral("en-US"), QStringLiteral("en")} << false;
    QTest::newRow("de-DE") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << false;
    QTest::newRow("de then fr") << QStringList{QStringLiteral("de"), QStringLiteral("fr")} << false;
    QTest::newRow("fr then de") << QStringList{QStringLiteral("fr"), QStringLiteral("de")} << true;
  }
  void langue_du_systeme() {
    QFETCH(QStringList, langues);
    QFETCH(bool, francais);
    QCOMPARE(langue_pour(langues) == Langue::francais, francais);
  }

  void commandes_data() {
    QTest::addColumn<const Edition *>("edition");
    QTest::newRow("quintarel22") << &EDITION_22;
    QTest::newRow("quintarel14") << &EDITION_14;
  }

  // The words players and their tools look for.
  void commandes() {
    QFETCH(const Edition *, edition);
    Banc banc(*edition);
    TForm1 &f = banc.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.Nouveau_jeu->text(), QStringLiteral("&New game"));
    QCOMPARE(f.Quitte->text(), QStringLiteral("&Quit"));
    QCOMPARE(f.Ordi_joue->text(), QStringLiteral("Computer &plays..."));
    QCOMPARE(f.Ordi_joue->accessibleName(), QStringLiteral("Computer plays"));
    QCOMPARE(f.RadioGroup1->title(), QStringLiteral("Board size: "));
    QCOMPARE(f.niveau->title(), QStringLiteral("Level: "));
    QCOMPARE(f.Lbl_coup->text(), QStringLiteral("Move: 0"));
    QCOMPARE(f.Lbl_GP->text(), QStringLiteral("No win\npossible!"));
    QCOMPARE(f.toolTip(), QStringLiteral("Right click, Menu key or Shift+F10: the menu (take "
                                         "back, hint, save, open, statistics)."));
    const QList<QRadioButton *> niveaux = f.niveau->findChildren<QRadioButton *>();
    QCOMPARE(niveaux.value(0)->text(), QStringLiteral("Force 1"));
    QCOMPARE(niveaux.value(1)->text(), QStringLiteral("Force 2"));
    QRadioButton *premiere_taille = f.RadioGroup1->findChildren<QRadioButton *>().value(0);
    const QString taille = QString::number(edition->TAILLES[0]);
    QCOMPARE(premiere_taille->text(), taille + QStringLiteral(" x ") + taille);
    QCOMPARE(QAccessible::queryAccessibleInterface(premiere_taille)->text(QAccessible::Name),
             taille + QStringLiteral(" by ") + taille);

    banc.clique(banc.numero("H8"));
    QTRY_VERIFY(!f.occupe);
    QCOMPARE(f.Lbl_J->text(), QStringLiteral("You: H8"));
    QVERIFY2(f.Lbl_O->text().startsWith(QStringLiteral("Computer: ")), qPrintable(f.Lbl_O->text()));
    QCOMPARE(f.Lbl_coup->text(), QStringLiteral("Move: %1").arg(f.jeu.nb_coups()));
    QVERIFY(banc.systeme.journal.contains(QStringLiteral("annonce:You: H8")));
    QAccessibleInterface *cellule =
        QAccessible::queryAccessibleInterface(f.cellule(banc.numero("A1")));
    const QString appui = QAccessibleActionInterface::pressAction();
    QCOMPARE(cellule->actionInterface()->localizedActionName(appui), QStringLiteral("Press"));
    QCOMPARE(cellule->actionInterface()->localizedActionDescription(appui),
             QStringLiteral("Plays this cell"));
    QCOMPARE(cellule->text(QAccessible::Name), QStringLiteral("A1, empty"));
    capture(f, QString::fromUtf8(edition->programme));
  }

  // The boxes' and the notices' texts, as the program takes them.
  void boites_et_annonces() {
    QCOMPARE(textes::BRAVO(), QStringLiteral("Well done, you won!"));
    QCOMPARE(textes::PERDU(), QStringLiteral("Sorry, you lost!"));
    QCOMPARE(textes::fin_dite(textes::BRAVO(), "H4", "H8"),
             QStringLiteral("Well done, you won! Five from H4 to H8"));
    QCOMPARE(textes::annonce_ordi("H9"), QStringLiteral("Computer: H9"));
    QCOMPARE(textes::CONFIRME_TAILLE(),
             QStringLiteral("The current board will be cleared. Do you want to go on?"));
    Banc banc(EDITION_22);
    banc.change_taille(1);
    QVERIFY(banc.systeme.journal.contains(
        QStringLiteral("confirme:The current board will be cleared. Do you want to go on?")));
  }

  // A record's refusal, as the readers word it, in English, its variable
  // parts carried over and the words inside them translated.
  void refus_des_parties_data() {
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("neither") << QByteArray("hello")
                             << "This file is neither an SGF nor a PSQ game.";
    QTest::newRow("size") << QByteArray("(;GM[4]SZ[9];B[aa])")
                          << "This program does not play on a 9 x 9 board: it plays on 16 x 16, "
                             "18 x 18, 20 x 20 or 22 x 22.";
    QTest::newRow("off the board")
        << QByteArray("(;GM[4]SZ[16];B[zz])") << "Move 1 falls outside the 16 x 16 board.";
    QTest::newRow("same side twice")
        << QByteArray("(;GM[4]SZ[16];B[aa];B[bb])")
        << "Moves 1 and 2 are both black's: the sides must take turns.";
    QTest::newRow("game") << QByteArray("(;GM[1]SZ[19])")
                          << "This SGF file is not a five-in-a-row game (GM[1]).";
  }
  void refus_des_parties() {
    QFETCH(QByteArray, fichier);
    QFETCH(QString, attendu);
    const LecturePartie lue = lire_enregistrement(fichier.toStdString(), EDITION_22);
    QVERIFY(!lue.partie);
    QCOMPARE(refus_traduit(lue.refus), attendu);
  }

  // The line said when no display opens, before Qt starts: in the system's
  // language, which ctest sets to English or German here.
  void sans_affichage() {
    QCOMPARE(QString::fromStdString(ligne_sans_affichage("q", nullptr, nullptr, nullptr)),
             QStringLiteral("q: no display: neither DISPLAY nor WAYLAND_DISPLAY is set."));
    QCOMPARE(QString::fromStdString(ligne_sans_affichage("q", nullptr, nullptr, "wayland")),
             QStringLiteral("q: cannot open the display (QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY "
                            "not set)."));
  }

  // Every text of the main window is drawn whole: no caption wider than its
  // control, no control past the window's edge, and the side labels clear
  // of the "no win" notice they stand beside.
  void textes_dans_leur_largeur_data() { commandes_data(); }
  void textes_dans_leur_largeur() {
    QFETCH(const Edition *, edition);
    Banc banc(*edition);
    TForm1 &f = banc.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Longest captions the labels take in a game.
    f.Lbl_J->setCaption(textes::texte_coup(textes::JOUEUR(), "V22", textes::LONGUEUR_JOUEUR));
    f.Lbl_O->setCaption(textes::texte_coup(textes::ORDI(), "V22", textes::LONGUEUR_ORDI));
    f.Lbl_coup->setCaption(textes::COUP() + QStringLiteral("484"));
    f.Lbl_GP->setVisible(true);
    const QRect fenetre = f.rect();
    for (QPushButton *bouton : {f.Quitte, f.Nouveau_jeu, f.Ordi_joue}) {
      // The button's frame and its focus rectangle take 4 pixels a side.
      const int largeur = largeur_texte(*bouton, sans_esperluette(bouton->text()));
      QVERIFY2(largeur + 8 <= bouton->width(), qPrintable(QStringLiteral("%1: %2 + 8 > %3")
                                                              .arg(bouton->text())
                                                              .arg(largeur)
                                                              .arg(bouton->width())));
    }
    for (TLabel *etiquette : {f.Lbl_coup, f.Lbl_J, f.Lbl_O, f.Lbl_GP}) {
      QVERIFY2(largeur_texte(*etiquette, etiquette->text()) <= etiquette->contentsRect().width(),
               qPrintable(etiquette->text()));
      QVERIFY2(fenetre.contains(etiquette->geometry()), qPrintable(etiquette->text()));
    }
    for (TLabel *etiquette : {f.Lbl_coup, f.Lbl_J, f.Lbl_O}) {
      QVERIFY2(!etiquette->geometry().intersects(f.Lbl_GP->geometry()),
               qPrintable(etiquette->text()));
      // They end before the selectors' right edge, as the French ones do.
      QVERIFY2(etiquette->geometry().right() < f.RadioGroup1->geometry().right(),
               qPrintable(etiquette->text()));
    }
    for (TRadioGroup *selecteur : {f.RadioGroup1, f.niveau}) {
      // The title is drawn from 8 pixels in.
      QVERIFY2(8 + largeur_texte(*selecteur, selecteur->title()) <= selecteur->width(),
               qPrintable(selecteur->title()));
      for (QRadioButton *item : selecteur->findChildren<QRadioButton *>()) {
        QVERIFY2(item->sizeHint().width() <= item->width() ||
                     item->geometry().right() < selecteur->width(),
                 qPrintable(item->text()));
      }
    }
    capture(f, QString::fromUtf8(edition->programme) + QStringLiteral("_textes_longs"));
  }

  // The designed text first, in English, then what the program offers
  // beyond it; each line inside the memo.
  void aide() {
    TForm2 aide(EDITION_22);
    aide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&aide));
    QCOMPARE(aide.windowTitle(), QStringLiteral("Quintarel Help"));
    QCOMPARE(aide.ligne(4), QStringLiteral("To win this game, line up 5 crosses"));
    QVERIFY(aide.ligne(2).endsWith(QStringLiteral(" - August 2000")));
    QCOMPARE(aide.ligne(42), QStringLiteral("- 16 X 16"));
    QStringList suite;
    for (int i = 66; i < aide.nombre_lignes(); ++i) {
      suite.append(aide.ligne(i));
    }
    const QString texte = suite.join(u'\n');
    for (const char *attendu :
         {"What the program offers besides", "F6", "Ctrl+Z", "Shift+F10", "right click", "Ctrl+S",
          "Statistics", "pbrain-quintarel", "quintarel22 --help", "version"}) {
      QVERIFY2(texte.contains(QLatin1String(attendu)), attendu);
    }
    QPlainTextEdit *memo = aide.MoAide;
    const int largeur =
        memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
    for (int i = 0; i < aide.nombre_lignes(); ++i) {
      QVERIFY2(QFontMetrics(memo->font()).horizontalAdvance(aide.ligne(i)) <= largeur,
               qPrintable(aide.ligne(i)));
    }
    capture(aide, QStringLiteral("aide"));
  }
};

QTEST_MAIN(TestAnglais)
#include "test_anglais.moc"
