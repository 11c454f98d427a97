/*
 * Checks the help window TForm2 from the outside: its text for two editions, its layout and fonts,
 * its logo, and how it answers the keyboard. Each test builds its own window, so the only state
 * shared between tests is whether the bitmap font file was found. The expected text is put
 * together by texte_attendu and compared with what texte_memo reads back from the window. Tests of
 * focus and keys first show the window through montre, or run it with exec and a key press queued
 * beforehand.
 */
#include "aide.h"
#include "images.h"

#include <version.h>

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <array>

// Lets a pointer to an Edition serve as a test data column, which QFETCH reads back by its type.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(const quintarel::Edition *)

namespace {

// The help text as the user must read it; the entries left empty here are
// the edition's own lines (1, 42..45) and the credit line (2).
constexpr std::array<const char *, 66> TEXTE_COMMUN{
    "Quintarel",
    nullptr,
    nullptr,
    "",
    "Pour gagner à ce jeu, il faut aligner 5 croix",
    "horizontalement, verticalement ou en",
    "diagonale.",
    "",
    "De son côté, l'ordinateur doit aligner",
    "5 ronds dans les mêmes conditions.",
    "",
    "Il vous faudra être vigilant si vous voulez",
    "gagner...",
    "",
    "Pour jouer, il faut cliquer sur une case libre",
    "avec le bouton gauche de la souris.",
    "",
    "Si vous souhaitez que l'ordinateur ",
    "commence, cliquez sur le bouton",
    "'Ordi joue' pour que l'ordinateur exécute",
    "le 1er coup.",
    "",
    "Le bouton 'nouveau jeu' permet de",
    "commencer une nouvelle partie ou",
    "d'interrompre la partie en cours.",
    "",
    "Le numéro des coups ainsi que les",
    "coordonnées des derniers coups joués",
    "s'affichent en haut et à droite du plateau",
    "de jeu.",
    "",
    "S'il n'y a plus de possibilité de gain de",
    "la partie de part et d'autre, un message",
    "'Pas de gain possible' apparaît au-dessus",
    "du bouton 'Ordi joue'. Une boîte de",
    "dialogue signale la fin de la partie.",
    "",
    "Si vous gagnez ou si l'ordinateur gagne,",
    "la ligne gagnante s'affiche en jaune, et",
    "la partie prend fin.",
    "",
    "Quatre plateaux de jeu sont disponibles :",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "",
    " ",
    "",
    "",
    "",
    "",
    "",
    "(cependant, si le logiciel vous plaît et si",
    "vous l'utilisez, rien ne vous empêche de",
    "donner 5 ou 10 F au SDF de votre quartier,",
    "ou même simplement un sourire...",
    "",
    "",
    "Vous trouverez sur ma page personnelle",
    "d'autres logiciels gratuits.",
    "",
    "Page personnelle : ",
    "https://quintarel.example.org/",
    "",
    "E-mail : auteur@example.org",
};

// Fills the holes of TEXTE_COMMUN by position, so a line added to or taken from the table shifts
// the indexes 1, 2 and 42 to 45 used here. A null entry first becomes an empty string, then is
// replaced.
QStringList texte_attendu(const quintarel::Edition &edition) {
  QStringList lignes;
  for (const char *ligne : TEXTE_COMMUN) {
    lignes.append(QString::fromUtf8(ligne));
  }
  // The length goes along because a string view need not end with a zero.
  lignes[1] = QString::fromUtf8(edition.ligne_version.data(), edition.ligne_version.size());
  for (int i = 0; i < 4; ++i) {
    const std::string_view plateau = edition.lignes_plateaux[static_cast<std::size_t>(i)];
    lignes[42 + i] = QString::fromUtf8(plateau.data(), plateau.size());
  }
  lignes[2] = QStringLiteral("L'Equipe de Quintarel - août 2000");
  return lignes;
}

// Gives a copy, so that a test can take the text before an action and compare it with the text
// afterwards.
QStringList texte_memo(const TForm2 &fenetre) {
  QStringList lignes;
  for (int i = 0; i < fenetre.nombre_lignes(); ++i) {
    lignes.append(fenetre.ligne(i));
  }
  return lignes;
}

// Waits until the window is active, since show() returns before the window system has given it the
// focus that the key and focus tests rely on.
void montre(TForm2 &fenetre) {
  fenetre.show();
  QVERIFY(QTest::qWaitForWindowActive(&fenetre));
}

} // namespace

// Qt Test runs the private slots in their order here; one whose name ends in _data supplies the
// rows for the slot of the same name, which then runs once per row.
class TestAide : public QObject {
  Q_OBJECT

  bool police_chargee_ = false;

private slots:
  // Run once before the tests; polices() chooses its expectations by the flag set here.
  void initTestCase() {
    // The window loads the face itself, with the strike it uses.
    police_chargee_ = QFile::exists(QStringLiteral(POLICE_MS_SANS_SERIF));
  }

  void texte_data() {
    // The column name must match the variable name given to QFETCH.
    QTest::addColumn<const quintarel::Edition *>("edition");
    QTest::newRow("quintarel22") << &quintarel::EDITION_22;
    QTest::newRow("quintarel14") << &quintarel::EDITION_14;
  }

  void texte() {
    QFETCH(const quintarel::Edition *, edition);
    TForm2 fenetre(*edition);
    const QStringList attendu = texte_attendu(*edition);
    const QStringList lu = texte_memo(fenetre);
    // The designed text first, unchanged; what the program offers beyond it
    // comes after (suite_apres_le_texte).
    QVERIFY(lu.size() > 66);
    // Compared line by line rather than as two lists, so that a failure names the line and shows
    // both texts. The size check above also keeps lu[i] within range.
    for (int i = 0; i < 66; ++i) {
      QVERIFY2(
          lu[i] == attendu[i],
          qPrintable(
              QStringLiteral("ligne %1 : \"%2\" au lieu de \"%3\"").arg(i).arg(lu[i], attendu[i])));
    }
    // These lines end in a space in the table too. They are checked apart so that stripping
    // trailing spaces from both the table and the window's text would still fail.
    for (int i : {17, 47, 62}) {
      QVERIFY2(lu[i].endsWith(u' '), qPrintable(QString::number(i)));
    }
  }

  // After the designed text, a blank line and the added section: every
  // command the window offers beyond the design, with its keys, and the
  // version, for each program its own name.
  void suite_apres_le_texte_data() { texte_data(); }
  void suite_apres_le_texte() {
    QFETCH(const quintarel::Edition *, edition);
    TForm2 fenetre(*edition);
    const QStringList lu = texte_memo(fenetre);
    // value() gives an empty string past the end, so a text that is too short fails at the title
    // below instead of reading out of range.
    QCOMPARE(lu.value(66), QString());
    QCOMPARE(lu.value(67), QStringLiteral("Ce que le programme offre en plus"));
    // Only the added section is searched; a word of the designed text must not satisfy the checks
    // below.
    const QString suite = lu.mid(66).join(u'\n');
    const QString programme = QString::fromUtf8(edition->programme.data(),
                                                static_cast<qsizetype>(edition->programme.size()));
    for (const QString &attendu : {QStringLiteral("Force 1, Force 2 ou Force 3"),
                                   QStringLiteral("F6"),
                                   QStringLiteral("Entrée ou Espace"),
                                   QStringLiteral("- R :"),
                                   QStringLiteral("- C :"),
                                   QStringLiteral("- O :"),
                                   QStringLiteral("- L :"),
                                   QStringLiteral("- G,"),
                                   QStringLiteral("- H :"),
                                   QStringLiteral("Ctrl+Z"),
                                   QStringLiteral("Ctrl+Maj+Z"),
                                   QStringLiteral("Conseil (H)"),
                                   QStringLiteral("clic droit"),
                                   QStringLiteral("touche Menu"),
                                   QStringLiteral("Maj+F10"),
                                   QStringLiteral("Ctrl+S"),
                                   QStringLiteral("Ctrl+O"),
                                   QStringLiteral("Statistiques"),
                                   QStringLiteral("pbrain-quintarel"),
                                   programme + QStringLiteral(" partie.sgf"),
                                   programme + QStringLiteral(" --help")}) {
      QVERIFY2(suite.contains(attendu), qPrintable(attendu));
    }
    // The designed text has an '@' in its last line, 65, which the cut at 66 leaves out; the added
    // section must bring no other.
    QVERIFY(!suite.contains(u'@'));
    QCOMPARE(lu.constLast(), QStringLiteral("Quintarel, version " QUINTAREL_VERSION));
  }

  void ligne_de_credit() {
    const QString credit = ligne_credit();
    // The credit without its date: "L'Equipe de Quintarel" is 21 characters.
    QCOMPARE(credit.size(), 21);
    const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz '-");
    // A digit, an accent or a control character in the credit fails here, with the whole credit in
    // the message.
    for (QChar c : credit) {
      QVERIFY2(alphabet.contains(c), qPrintable(credit));
    }
    TForm2 fenetre(quintarel::EDITION_14);
    QCOMPARE(fenetre.ligne(2), credit + QStringLiteral(" - août 2000"));
    QCOMPARE(fenetre.ligne(2).size(), 33);
    QCOMPARE(fenetre.ligne(3), QString());
  }

  void conception() {
    TForm2 fenetre(quintarel::EDITION_22);
    QCOMPARE(fenetre.objectName(), QStringLiteral("Form2"));
    QCOMPARE(fenetre.windowTitle(), QStringLiteral("Aide de Quintarel"));
    QCOMPARE(fenetre.size(), QSize(277, 273));
    // Equal smallest and largest sizes mean that the user cannot resize the window.
    QCOMPARE(fenetre.minimumSize(), fenetre.maximumSize());
    const Qt::WindowFlags drapeaux = fenetre.windowFlags();
    QVERIFY(drapeaux.testFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                  Qt::WindowMinMaxButtonsHint, Qt::WindowContextHelpButtonHint}) {
      // Qt::WindowMinMaxButtonsHint is two bits; testAnyFlag fails if either is set, where a test
      // for the full mask would let one button through.
      QVERIFY(!drapeaux.testAnyFlag(absent));
    }
    QCOMPARE(fenetre.palette().color(QPalette::Window), fenetre.palette().color(QPalette::Button));
    QCOMPARE(fenetre.palette().color(QPalette::WindowText), QColor(Qt::black));

    // The object names must lead to the same widgets as the public members;
    // echap_ferme_depuis_chaque_controle finds its controls by these names.
    QCOMPARE(fenetre.findChild<QPlainTextEdit *>(QStringLiteral("MoAide")), fenetre.MoAide);
    QCOMPARE(fenetre.findChild<QFrame *>(QStringLiteral("Panel1")), fenetre.Panel1);
    QCOMPARE(fenetre.findChild<QPushButton *>(QStringLiteral("BtnOk")), fenetre.BtnOk);
    QCOMPARE(fenetre.findChild<QLabel *>(QStringLiteral("Image1")), fenetre.Image1);

    // The panel fills the window below the memo: the memo's 235 pixels and the panel's 38 make the
    // height of 273.
    QCOMPARE(fenetre.Panel1->geometry(), QRect(0, 235, 277, 38));
    QCOMPARE(fenetre.Panel1->frameShape(), QFrame::Panel);
    QCOMPARE(fenetre.Panel1->frameShadow(), QFrame::Raised);
    QCOMPARE(fenetre.Image1->parentWidget(), fenetre.Panel1);
    QCOMPARE(fenetre.Image1->geometry(), QRect(241, 3, 32, 32));
    QCOMPARE(fenetre.BtnOk->parentWidget(), fenetre.Panel1);
    // Relative to the panel, and centred across it: 94 pixels on the left, 89 of button, and 277 -
    // 183 = 94 on the right.
    QCOMPARE(fenetre.BtnOk->geometry(), QRect(94, 7, 89, 23));
    QCOMPARE(fenetre.BtnOk->text(), QStringLiteral("OK"));
    QVERIFY(fenetre.BtnOk->isDefault());
    QCOMPARE(fenetre.BtnOk->palette().color(QPalette::ButtonText), QColor(0, 0, 255));

    QPlainTextEdit *memo = fenetre.MoAide;
    QCOMPARE(memo->geometry(), QRect(0, 0, 277, 235));
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 0, 255));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // With the bar shown at all times, the text width does not depend on how long the text is.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void polices() {
    TForm2 fenetre(quintarel::EDITION_22);
    for (QWidget *controle :
         {static_cast<QWidget *>(&fenetre), static_cast<QWidget *>(fenetre.MoAide),
          static_cast<QWidget *>(fenetre.BtnOk)}) {
      const QFont police = controle->font();
      QVERIFY(!police.bold() && !police.italic());
      // A character height of 13 pixels: the bitmap face's 16-pixel cell
      // (ascent 13), or a scalable face's 13-pixel em.
      if (police_chargee_) {
        // QFontInfo describes the font really used, while QFont only holds what was asked for; a
        // substituted face would show up here.
        QCOMPARE(QFontInfo(police).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(police).pixelSize(), 16);
        QCOMPARE(QFontMetrics(police).ascent(), 13);
      } else {
        // Without the bitmap face the font used depends on the machine, so only the requested size
        // is checked.
        QCOMPARE(police.pixelSize(), 13);
      }
    }
  }

  // The lines were broken by hand for the window's text size: each fits the
  // memo's width, and the longest nearly fills it.
  void lignes_remplissent_le_memo_data() {
    QTest::addColumn<const quintarel::Edition *>("edition");
    QTest::newRow("quintarel22") << &quintarel::EDITION_22;
    QTest::newRow("quintarel14") << &quintarel::EDITION_14;
  }
  void lignes_remplissent_le_memo() {
    QFETCH(const quintarel::Edition *, edition);
    TForm2 fenetre(*edition);
    montre(fenetre);
    QPlainTextEdit *memo = fenetre.MoAide;
    // The viewport already leaves out the scroll bar; the document margin is taken off on both
    // sides. The window has to be shown first, so that the layout has given the viewport its final
    // width.
    const int largeur =
        memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
    const QFontMetrics mesures(memo->font());
    int plus_longue = 0;
    for (int i = 0; i < fenetre.nombre_lignes(); ++i) {
      const int ligne = mesures.horizontalAdvance(fenetre.ligne(i));
      // A wider line would be wrapped by the memo and break the hand-made layout.
      QVERIFY2(ligne <= largeur,
               qPrintable(QStringLiteral("%1 > %2: ").arg(ligne).arg(largeur) + fenetre.ligne(i)));
      plus_longue = std::max(plus_longue, ligne);
    }
    // At least nine tenths, in whole numbers: for a width of 250 the longest line must reach 225.
    // A font that came out too small fails here although each line fits.
    QVERIFY2(plus_longue * 10 >= largeur * 9,
             qPrintable(QStringLiteral("%1 of %2").arg(plus_longue).arg(largeur)));
  }

  // The logo is the program's own picture, compiled in.
  void logo() {
    TForm2 fenetre(quintarel::EDITION_22);
    QCOMPARE(fenetre.Image1->pixmap().size(), QSize(32, 32));
    // Compared as images because QImage's equality looks at the pixels.
    QCOMPARE(fenetre.Image1->pixmap().toImage(), image(QStringLiteral("logo")).toImage());
  }

  // The memo scrolls, selects and copies, but typing changes nothing.
  void memo_en_lecture_seule() {
    TForm2 fenetre(quintarel::EDITION_14);
    montre(fenetre);
    const QStringList avant = texte_memo(fenetre);
    fenetre.MoAide->setFocus();
    QTest::keyClicks(fenetre.MoAide, QStringLiteral("xyz"));
    QTest::keyClick(fenetre.MoAide, Qt::Key_Delete);
    QTest::keyClick(fenetre.MoAide, Qt::Key_Backspace);
    QCOMPARE(texte_memo(fenetre), avant);
    QVERIFY(fenetre.isVisible());

    // A read-only memo must still obey the navigation keys: Ctrl+End has to move the scroll bar
    // off the top.
    QTest::keyClick(fenetre.MoAide, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(fenetre.MoAide->verticalScrollBar()->value() > 0);
    QTest::keyClick(fenetre.MoAide, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fenetre.MoAide, Qt::Key_C, Qt::ControlModifier);
    // Wrapping on screen must add no line breaks to the copied text, only those between the memo's
    // own lines.
    QCOMPARE(QGuiApplication::clipboard()->text(), avant.join(u'\n'));
  }

  void focus_et_ordre_de_tabulation() {
    TForm2 fenetre(quintarel::EDITION_22);
    montre(fenetre);
    QCOMPARE(fenetre.focusWidget(), fenetre.BtnOk);
    // Sent to the window rather than to a widget, so that Qt passes the key to whatever has the
    // focus, as for a real key press. In the memo, Tab must move on and not be taken as text.
    QTest::keyClick(fenetre.windowHandle(), Qt::Key_Tab);
    QCOMPARE(fenetre.focusWidget(), fenetre.MoAide);
    QTest::keyClick(fenetre.windowHandle(), Qt::Key_Tab);
    QCOMPARE(fenetre.focusWidget(), fenetre.BtnOk);

    // Whatever had the focus when it was closed, the next showing starts on OK.
    fenetre.MoAide->setFocus();
    fenetre.hide();
    montre(fenetre);
    QCOMPARE(fenetre.focusWidget(), fenetre.BtnOk);
  }

  void entree_ferme_avec_ok() {
    TForm2 fenetre(quintarel::EDITION_22);
    // exec() blocks until the dialog closes, so the key press is queued first and fires once the
    // dialog's own event loop runs.
    QTimer::singleShot(0, &fenetre,
                       [&fenetre] { QTest::keyClick(fenetre.windowHandle(), Qt::Key_Return); });
    // 1 is QDialog::Accepted: Return has to act as the OK button.
    QCOMPARE(fenetre.exec(), 1);
    QVERIFY(!fenetre.isVisible());
  }

  void echap_ferme_depuis_chaque_controle_data() {
    QTest::addColumn<QString>("controle");
    QTest::newRow("BtnOk") << QStringLiteral("BtnOk");
    QTest::newRow("MoAide") << QStringLiteral("MoAide");
    QTest::newRow("aucun") << QString();
  }

  void echap_ferme_depuis_chaque_controle() {
    QFETCH(QString, controle);
    TForm2 fenetre(quintarel::EDITION_22);
    montre(fenetre);
    if (controle.isEmpty()) {
      // Escape must also work when no control has the focus, which is the row with the empty name.
      fenetre.BtnOk->clearFocus();
      QCOMPARE(fenetre.focusWidget(), nullptr);
    } else {
      fenetre.findChild<QWidget *>(controle)->setFocus();
    }
    QSignalSpy fermetures(&fenetre, &QDialog::finished);
    // An ordinary letter must not close the window, so the closing below is due to Escape alone.
    QTest::keyClick(fenetre.windowHandle(), Qt::Key_A);
    QVERIFY(fenetre.isVisible());
    QTest::keyClick(fenetre.windowHandle(), Qt::Key_Escape);
    QVERIFY(!fenetre.isVisible());
    QCOMPARE(fenetre.result(), int(QDialog::Rejected));
    // Rejected is 0, the result a dialog starts with, so it is this count that shows a single
    // proper closing.
    QCOMPARE(fermetures.count(), 1);
  }

  // Closed either way, the window is hidden, kept, and shows the same text again.
  void fermee_puis_rouverte() {
    // The QPointer turns null if the window gets deleted, which the check after each closing
    // relies on.
    QPointer<TForm2> fenetre = new TForm2(quintarel::EDITION_14);
    const QStringList texte = texte_memo(*fenetre);
    const std::array<std::pair<Qt::Key, int>, 2> fermetures{
        {{Qt::Key_Escape, QDialog::Rejected}, {Qt::Key_Return, QDialog::Accepted}}};
    for (const auto &fermeture : fermetures) {
      const Qt::Key touche = fermeture.first;
      const int resultat = fermeture.second;
      QTimer::singleShot(0, fenetre,
                         [fenetre, touche] { QTest::keyClick(fenetre->windowHandle(), touche); });
      QCOMPARE(fenetre->exec(), resultat);
      // Carries out any pending deleteLater at once; otherwise a window that deletes itself on
      // closing could still look alive in the next check.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!fenetre.isNull());
      QVERIFY(fenetre->isHidden());
      QCOMPARE(texte_memo(*fenetre), texte);
    }
    // The window has no parent, so the test has to delete it.
    delete fenetre;
  }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAide)
#include "test_aide.moc"
