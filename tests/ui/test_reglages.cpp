// The settings file: what a run writes on its way out, and what the next run
// restores from it before its window first shows, whatever the file holds.
#include "banc_fiche.h"

#include "platform/forme.h"

#include "emplacement_reglages.h"
#include "fichier_disque.h"

#include <QDir>
#include <QFile>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace quintarel;

Q_DECLARE_METATYPE(const quintarel::Edition *)

namespace {

const QColor BLEU(0x00, 0x00, 0xFF);
const QColor OLIVE(0x80, 0x80, 0x00);
const QColor ROUGE(0xFF, 0x00, 0x00);

// The indicator's colour for the level's item: olive for none or Force 1.
QColor couleur_du_niveau(int item) {
  return item == 1 ? BLEU : item == 2 ? ROUGE : OLIVE;
}

// The client area of a window with no settings: the design's size, its
// frame's top-left corner at the screen's.
QRect dessin(const Edition &edition) {
  Banc banc(edition);
  return banc.f().geometry();
}

QString suffixe_ecran() {
  const QSize taille = QGuiApplication::primaryScreen()->size();
  return QStringLiteral("(%1x%2)").arg(taille.width()).arg(taille.height());
}

std::filesystem::path chemin_disque(const QString &chemin) {
  return QFile::encodeName(chemin).toStdString();
}

QByteArray lit(const QString &chemin) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

void ecrit(const QString &chemin, const QByteArray &octets) {
  QFile fichier(chemin);
  QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(fichier.write(octets), octets.size());
}

QString texte_rect(const QRect &r) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(r.left())
      .arg(r.top())
      .arg(r.left() + r.width())
      .arg(r.top() + r.height());
}

// A first save of this window's settings, keys in their order of writing.
QByteArray premier_fichier(const QRect &normale, int show_cmd, int tag, int item, int niveau) {
  const QString e = suffixe_ecran();
  const QString n = texte_rect(normale);
  return QStringLiteral("[Position]\n"
                        "Flags=0\n"
                        "ShowCmd=%1\n"
                        "MinMaxPos%2=-1,-1,-1,-1\n"
                        "MinMaxPos=-1,-1,-1,-1\n"
                        "NormPos%2=%3\n"
                        "NormPos=%3\n"
                        "Visible=1\n"
                        "RadioGroup1_Tag=%4\n"
                        "RadioGroup1_ItemIndex=%5\n"
                        "niveau_ItemIndex=%6\n")
      .arg(show_cmd)
      .arg(e, n)
      .arg(tag)
      .arg(item)
      .arg(niveau)
      .toUtf8();
}

std::string lit_octets(const std::filesystem::path &chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

void ecrit_octets(const std::filesystem::path &chemin, const std::string &octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

// A window on a settings file of the test's choosing.
std::unique_ptr<Banc> ouvre(const Edition &edition, const QString &chemin,
                            const std::function<void(TForm1 &)> &avant = {}) {
  return std::make_unique<Banc>(edition, [&chemin, &avant](TForm1 &f) {
    f.FormStorage1->IniFileName = chemin_disque(chemin);
    if (avant) {
      avant(f);
    }
  });
}

// The way out of a run: the close request, then the window's destruction.
void ferme(std::unique_ptr<Banc> &banc) {
  banc->f().close();
  QVERIFY(banc->systeme.journal.contains(QStringLiteral("termine:0")));
  banc.reset();
}

// Closes the window as ferme() does and gives what the recorder saw up to the
// window's destruction, where the save happens.
QStringList ferme_et_journal(std::unique_ptr<Banc> &banc) {
  QStringList journal;
  SystemeEnregistreur *systeme = &banc->systeme;
  QObject::connect(banc->fiche.get(), &QObject::destroyed,
                   [&journal, systeme] { journal = systeme->journal; });
  ferme(banc);
  return journal;
}

} // namespace

class TestReglages : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void premier_demarrage_data();
  void premier_demarrage();
  void sauve_puis_restaure_data();
  void sauve_puis_restaure();
  void restaurations_data();
  void restaurations();
  void changement_refuse_garde_la_taille();
  void fichier_non_inscriptible_data();
  void fichier_non_inscriptible();
  void fichier_trop_grand_garde();
  void fichier_a_la_limite_reste_lisible();
  void autres_lignes_gardees();
  void fermeture_refusee_n_ecrit_rien();
  void sans_affichage_rien_n_est_ecrit();
  void erreur_pendant_restauration();
  void nomme_a_cote_du_programme();
  void dossier_latin1();
  void fichier_protege_garde_ses_octets();
  void lien_symbolique_garde();
  void dossier_utilisateur_cree();
  void sans_place_le_dit_a_la_fin();
};

void TestReglages::premier_demarrage_data() {
  QTest::addColumn<const Edition *>("edition");
  QTest::addColumn<int>("taille");
  QTest::addColumn<int>("item");
  QTest::newRow("quintarel22") << &EDITION_22 << 16 << 0;
  QTest::newRow("quintarel14") << &EDITION_14 << 10 << 1;
}

void TestReglages::premier_demarrage() {
  QFETCH(const Edition *, edition);
  QFETCH(int, taille);
  QFETCH(int, item);
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  auto banc = ouvre(*edition, chemin);
  QCOMPARE(banc->jeu().taille(), taille);
  QCOMPARE(banc->f().geometry(), dessin(*edition));
  QCOMPARE(banc->f().top_niveau->BrushColor(), BLEU);
  // Nothing is written until the run ends.
  QVERIFY(!QFile::exists(chemin));
  ferme(banc);
  QCOMPARE(QString::fromUtf8(lit(chemin)),
           QString::fromUtf8(premier_fichier(dessin(*edition), 1, taille, item, 1)));
}

void TestReglages::sauve_puis_restaure_data() {
  QTest::addColumn<const Edition *>("edition");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<QRect>("normale");
  QTest::addColumn<int>("etat");
  QTest::addColumn<int>("show_cmd");
  const QRect r(37, 41, 700, 520);
  QTest::newRow("22, normal") << &EDITION_22 << 1 << 0 << r << int(Qt::WindowNoState) << 1;
  QTest::newRow("22, maximised") << &EDITION_22 << 3 << 1 << QRect(5, 6, 690, 500)
                                 << int(Qt::WindowMaximized) << 3;
  QTest::newRow("22, minimised") << &EDITION_22 << 2 << 0 << r << int(Qt::WindowMinimized) << 2;
  QTest::newRow("14, normal") << &EDITION_14 << 0 << 1 << r << int(Qt::WindowNoState) << 1;
  QTest::newRow("22, Force 3") << &EDITION_22 << 1 << 2 << r << int(Qt::WindowNoState) << 1;
  QTest::newRow("14, Force 3") << &EDITION_14 << 2 << 2 << r << int(Qt::WindowNoState) << 1;
  QTest::newRow("14, maximised") << &EDITION_14 << 3 << 0 << r << int(Qt::WindowMaximized) << 3;
  QTest::newRow("14, minimised") << &EDITION_14 << 2 << 1 << r << int(Qt::WindowMinimized) << 2;
}

// Everything a run leaves comes back in the next: board size, both items,
// the normal rectangle and the state it was closed in.
void TestReglages::sauve_puis_restaure() {
  QFETCH(const Edition *, edition);
  QFETCH(int, item);
  QFETCH(int, niveau);
  QFETCH(QRect, normale);
  QFETCH(int, etat);
  QFETCH(int, show_cmd);
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  const int taille = edition->TAILLES[static_cast<std::size_t>(item)];

  auto premier = ouvre(*edition, chemin);
  premier->change_taille(item);
  premier->f().niveau->setItemIndex(niveau);
  premier->f().setGeometry(normale);
  premier->f().setWindowState(static_cast<Qt::WindowState>(etat));
  QCoreApplication::processEvents();
  if (etat == Qt::WindowMaximized) {
    QVERIFY(premier->f().geometry() != normale);
  }
  ferme(premier);
  QCOMPARE(QString::fromUtf8(lit(chemin)),
           QString::fromUtf8(premier_fichier(normale, show_cmd, taille, item, niveau)));

  auto second = ouvre(*edition, chemin);
  QCoreApplication::processEvents();
  TForm1 &f = second->f();
  QCOMPARE(second->jeu().taille(), taille);
  QCOMPARE(second->f().nb_images(), taille * taille);
  QCOMPARE(f.RadioGroup1->ItemIndex(), item);
  QCOMPARE(f.RadioGroup1->Tag(), taille);
  QCOMPARE(f.niveau->ItemIndex(), niveau);
  QCOMPARE(f.top_niveau->BrushColor(), couleur_du_niveau(niveau));
  // A window closed maximised opens normal at its normal rectangle; one
  // closed minimised opens minimised, its board built.
  QCOMPARE(f.isMinimized(), etat == Qt::WindowMinimized);
  QVERIFY(!f.isMaximized());
  QCOMPARE(f.normalGeometry(), normale);
  QVERIFY(second->systeme.journal.filter(QStringLiteral("confirme")).isEmpty());
}

void TestReglages::restaurations_data() {
  QTest::addColumn<const Edition *>("edition");
  QTest::addColumn<QByteArray>("fichier");
  QTest::addColumn<int>("taille");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<QRect>("geometrie"); // empty: the design's

  const QByteArray e = suffixe_ecran().toUtf8();
  const QRect design;
  auto ligne = [](const char *nom, const Edition &ed, const QByteArray &texte, int taille, int item,
                  int niveau, const QRect &geometrie) {
    QTest::newRow(nom) << &ed << texte << taille << item << niveau << geometrie;
  };
  const auto &G = EDITION_22;
  const auto &P = EDITION_14;

  // The worked restores.
  ligne("tag 17", G, "[Position]\nRadioGroup1_Tag=17\n", 17, 0, 1, design);
  ligne("tag abc", G, "[Position]\nRadioGroup1_Tag=abc\n", 16, 0, 1, design);
  ligne("tag abc, small", P, "[Position]\nRadioGroup1_Tag=abc\n", 8, 1, 1, design);
  ligne("tag 0", G, "[Position]\nRadioGroup1_Tag=0\n", 16, 0, 1, design);
  ligne("tag 99", G, "[Position]\nRadioGroup1_Tag=99\n", 22, 0, 1, design);
  ligne("tag 9, small", P, "[Position]\nRadioGroup1_Tag=9\n", 9, 1, 1, design);
  ligne("level item 0", G, "[Position]\nniveau_ItemIndex=0\n", 16, 0, 0, design);
  // Force 3 is item 2; beyond it, the last item (once Force 2, now Force 3).
  ligne("level item 1", G, "[Position]\nniveau_ItemIndex=1\n", 16, 0, 1, design);
  ligne("level item 2", G, "[Position]\nniveau_ItemIndex=2\n", 16, 0, 2, design);
  ligne("level item 2, small", P, "[Position]\nniveau_ItemIndex=2\n", 10, 1, 2, design);
  ligne("level item 5", G, "[Position]\nniveau_ItemIndex=5\n", 16, 0, 2, design);
  ligne("level item 7", G, "[Position]\nniveau_ItemIndex=7\n", 16, 0, 2, design);
  ligne("tag and item disagree", G, "[Position]\nRadioGroup1_Tag=16\nRadioGroup1_ItemIndex=3\n", 16,
        3, 1, design);

  // Values that are missing, not numbers, out of range or absurd.
  ligne("tag negative", G, "[Position]\nRadioGroup1_Tag=-2147483648\n", 16, 0, 1, design);
  ligne("tag overflowing", G, "[Position]\nRadioGroup1_Tag=99999999999\n", 16, 0, 1, design);
  ligne("tag empty", P, "[Position]\nRadioGroup1_Tag=\n", 8, 1, 1, design);
  ligne("tag with spaces inside", G, "[Position]\nRadioGroup1_Tag=1 8\n", 16, 0, 1, design);
  ligne("items below -1", G, "[Position]\nRadioGroup1_ItemIndex=-5\nniveau_ItemIndex=-9\n", 16, -1,
        -1, design);
  ligne("items beyond the last", G, "[Position]\nRadioGroup1_ItemIndex=99\nniveau_ItemIndex=3\n",
        16, 3, 2, design);
  ligne("items not numbers", P, "[Position]\nRadioGroup1_ItemIndex=x\nniveau_ItemIndex=1.0\n", 10,
        0, 0, design);
  ligne("show state not a number", G, "[Position]\nShowCmd=abc\n", 16, 0, 1, design);
  ligne("show state unknown", G, "[Position]\nShowCmd=-3\n", 16, 0, 1, design);
  ligne("keys in other case", G, "[POSITION]\nradiogroup1_tag=20\nNIVEAU_ITEMINDEX=0\n", 20, 0, 0,
        design);
  ligne("other section", G, "[Autre]\nRadioGroup1_Tag=20\n", 16, 0, 1, design);
  ligne("no section", G, "RadioGroup1_Tag=20\n", 16, 0, 1, design);
  ligne("crlf and mark", G, "\xEF\xBB\xBF[Position]\r\nRadioGroup1_Tag=18\r\n", 18, 0, 1, design);

  // The normal rectangle.
  ligne("rectangle", G, "[Position]\nNormPos=10,20,710,520\n", 16, 0, 1, QRect(10, 20, 700, 500));
  ligne("rectangle for this screen first", G,
        "[Position]\nNormPos" + e + "=10,20,710,520\nNormPos=30,40,700,500\n", 16, 0, 1,
        QRect(10, 20, 700, 500));
  ligne("empty key for this screen", G, "[Position]\nNormPos" + e + "=\nNormPos=30,40,700,500\n",
        16, 0, 1, QRect(30, 40, 670, 460));
  ligne("rectangle of another screen only", G, "[Position]\nNormPos(1x1)=10,20,710,520\n", 16, 0, 1,
        design);
  // A number missing keeps the design's: right 640, bottom 465.
  ligne("two numbers", G, "[Position]\nNormPos=20,10\n", 16, 0, 1, QRect(20, 10, 620, 455));
  // Too short for the buttons, which end at 436 since the level selector
  // took a third item: the window grows to show "Quitter" whole.
  ligne("too short for the buttons", G, "[Position]\nNormPos=20,30,640,400\n", 16, 0, 1,
        QRect(20, 30, 620, 436));
  ligne("numbers not numbers", G, "[Position]\nNormPos=a,20,b,\n", 16, 0, 1,
        QRect(0, 20, 640, 445));
  ligne("right not past left", G, "[Position]\nNormPos=500,20,500,520\n", 16, 0, 1, design);
  ligne("bottom not below top", G, "[Position]\nNormPos=10,520,710,20\n", 16, 0, 1, design);
  ligne("huge", G, "[Position]\nNormPos=0,0,2147483647,2147483647\n", 16, 0, 1, design);
  ligne("overflowing", G, "[Position]\nNormPos=-2147483648,0,2147483647,500\n", 16, 0, 1, design);
  ligne("off the screen", G, "[Position]\nNormPos=-5000,-5000,-4300,-4500\n", 16, 0, 1, design);
  // Partly off the screen, the window is moved in whole (the offscreen
  // screen is 800 x 800), its size kept: no button out of reach. At the
  // top-left corner the platform keeps the frame on the screen, as it does
  // for the design's place.
  ligne("partly on the screen", G, "[Position]\nNormPos=-600,-400,100,100\n", 16, 0, 1,
        QRect(2, 2, 700, 500));
  ligne("past the right and bottom", G, "[Position]\nNormPos=500,500,1200,1000\n", 16, 0, 1,
        QRect(100, 300, 700, 500));
  ligne("only the other positions", G, "[Position]\nMinMaxPos=1,2,3,4\n", 16, 0, 1, design);

  // Files that are no settings file at all.
  ligne("empty", G, "", 16, 0, 1, design);
  ligne("binary", G, QByteArray("\x00\xFF[Position\x00]\n\x01=\x02\xC3\x28", 19), 16, 0, 1, design);
  ligne("truncated", G, "[Position]\nRadioGroup1_Tag=18\nNormPos=10,2", 18, 0, 1,
        QRect(10, 2, 630, 463));
  ligne("truncated in a key", G, "[Position]\nRadioGroup1_T", 16, 0, 1, design);
  QByteArray enorme = "[Position]\nRadioGroup1_Tag=20\n";
  enorme += QByteArray(1024 * 1024, ';');
  ligne("enormous", G, enorme, 16, 0, 1, design);
}

void TestReglages::restaurations() {
  QFETCH(const Edition *, edition);
  QFETCH(QByteArray, fichier);
  QFETCH(int, taille);
  QFETCH(int, item);
  QFETCH(int, niveau);
  QFETCH(QRect, geometrie);
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  ecrit(chemin, fichier);
  auto banc = ouvre(*edition, chemin);
  TForm1 &f = banc->f();
  QVERIFY(f.isVisible());
  QCOMPARE(banc->jeu().taille(), taille);
  QCOMPARE(banc->f().nb_images(), taille * taille);
  QCOMPARE(banc->f().demarrage, 0);
  QCOMPARE(f.RadioGroup1->ItemIndex(), item);
  QCOMPARE(f.niveau->ItemIndex(), niveau);
  QCOMPARE(f.top_niveau->BrushColor(), couleur_du_niveau(niveau));
  QCOMPARE(f.geometry(), geometrie.isNull() ? dessin(*edition) : geometrie);
  QVERIFY(!f.isMaximized() && !f.isMinimized());
  // Restoring the size item raised its click, which asked nothing.
  QCOMPARE(banc->systeme.journal, (QStringList{"sablier", "defaut"}));
}

// A "No" to the size question keeps the old size and puts the selector back
// on it (the design left the selector on the item refused, and saved it so);
// the next run builds the old size again and asks nothing.
void TestReglages::changement_refuse_garde_la_taille() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  auto premier = ouvre(EDITION_22, chemin);
  premier->systeme.reponses.push_back(false);
  premier->f().RadioGroup1->setItemIndex(3);
  QCOMPARE(premier->jeu().taille(), 16);
  ferme(premier);
  const QByteArray texte = lit(chemin);
  QVERIFY(texte.contains("\nRadioGroup1_Tag=16\nRadioGroup1_ItemIndex=0\n"));

  auto second = ouvre(EDITION_22, chemin);
  QCOMPARE(second->jeu().taille(), 16);
  QCOMPARE(second->f().RadioGroup1->ItemIndex(), 0);
  QCOMPARE(second->f().RadioGroup1->Tag(), 16);
  QVERIFY(second->systeme.journal.filter(QStringLiteral("confirme")).isEmpty());
}

void TestReglages::fichier_non_inscriptible_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<bool>("dossier");
  QTest::newRow("name taken by a folder") << "q.ini" << true;
  QTest::newRow("folder missing") << "absent/q.ini" << false;
}

// The run starts on its defaults, says it could not write when it ends, and
// still ends normally.
void TestReglages::fichier_non_inscriptible() {
  QFETCH(QString, nom);
  QFETCH(bool, dossier);
  QTemporaryDir racine;
  const QString chemin = racine.filePath(nom);
  if (dossier) {
    QVERIFY(QDir(racine.path()).mkdir(nom));
  }
  auto banc = ouvre(EDITION_22, chemin);
  QCOMPARE(banc->jeu().taille(), 16);
  SystemeEnregistreur *systeme = &banc->systeme;
  QStringList journal;
  banc->f().close();
  QCOMPARE(systeme->journal.last(), QStringLiteral("termine:0"));
  // The recorder dies with the bench: keep what it saw at the destruction.
  QObject::connect(banc->fiche.get(), &QObject::destroyed,
                   [&journal, systeme] { journal = systeme->journal; });
  banc.reset();
  QCOMPARE(journal.filter(QStringLiteral("erreur:")),
           QStringList{QStringLiteral("erreur:Ne peut écrire dans %1.").arg(chemin)});
  QCOMPARE(QFileInfo(chemin).isDir(), dossier);
  QCOMPARE(QDir(racine.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           dossier ? QStringList{nom} : QStringList{});
}

// A file too large to be a settings file is neither read nor replaced.
void TestReglages::fichier_trop_grand_garde() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  QByteArray enorme = "[Position]\nRadioGroup1_Tag=20\n" + QByteArray(2 * 1024 * 1024, 'x');
  ecrit(chemin, enorme);
  auto banc = ouvre(EDITION_22, chemin);
  QCOMPARE(banc->jeu().taille(), 16);
  QStringList journal;
  SystemeEnregistreur *systeme = &banc->systeme;
  QObject::connect(banc->fiche.get(), &QObject::destroyed,
                   [&journal, systeme] { journal = systeme->journal; });
  ferme(banc);
  QCOMPARE(journal.filter(QStringLiteral("erreur:")).size(), 1);
  QVERIFY(lit(chemin) == enorme);
}

// A file at the very size limit is read; the keys the save adds would take it
// past what is read back, so the save is refused with its reason and the file
// stays as it was, read again at the next start.
void TestReglages::fichier_a_la_limite_reste_lisible() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  QByteArray plein = "[Position]\nRadioGroup1_Tag=20\n;";
  plein += QByteArray(1024 * 1024 - plein.size() - 1, 'x') + "\n";
  QCOMPARE(plein.size(), 1024 * 1024);
  ecrit(chemin, plein);
  for (int run = 0; run < 2; ++run) {
    auto banc = ouvre(EDITION_22, chemin);
    QCOMPARE(banc->jeu().taille(), 20);
    QStringList journal;
    SystemeEnregistreur *systeme = &banc->systeme;
    QObject::connect(banc->fiche.get(), &QObject::destroyed,
                     [&journal, systeme] { journal = systeme->journal; });
    ferme(banc);
    const QStringList erreurs = journal.filter(QStringLiteral("erreur:"));
    QCOMPARE(erreurs.size(), 1);
    QVERIFY(
        erreurs[0].startsWith(QStringLiteral("erreur:Ne peut écrire dans %1.\r\n").arg(chemin)));
    QVERIFY(erreurs[0].contains(QStringLiteral("1 Mio")));
    QVERIFY(lit(chemin) == plein);
  }
}

// Writing replaces the keys where they stand and adds the missing ones at the
// end of the section; every other line stays as it was.
void TestReglages::autres_lignes_gardees() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  ecrit(chemin, "; written by hand\r\n[Autre]\r\nRadioGroup1_Tag=9\r\n\r\n[position]\r\n"
                "radiogroup1_tag = 20\r\nMaCle=1\r\nNormPos=10,20,710,520\r\n\r\n[Fin]\r\n");
  auto banc = ouvre(EDITION_22, chemin);
  QCOMPARE(banc->jeu().taille(), 20);
  ferme(banc);
  const QString e = suffixe_ecran();
  QCOMPARE(QString::fromUtf8(lit(chemin)),
           QStringLiteral("; written by hand\r\n[Autre]\r\nRadioGroup1_Tag=9\r\n\r\n[position]\r\n"
                          "radiogroup1_tag = 20\r\nMaCle=1\r\nNormPos=10,20,710,520\r\n"
                          "Flags=0\r\nShowCmd=1\r\nMinMaxPos%1=-1,-1,-1,-1\r\n"
                          "MinMaxPos=-1,-1,-1,-1\r\nNormPos%1=10,20,710,520\r\nVisible=1\r\n"
                          "RadioGroup1_ItemIndex=0\r\nniveau_ItemIndex=1\r\n\r\n[Fin]\r\n")
               .arg(e));
}

// Closing during a turn is refused and writes nothing; the close that ends
// the run writes the file as the window is destroyed.
void TestReglages::fermeture_refusee_n_ecrit_rien() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  auto banc = ouvre(EDITION_22, chemin);
  banc->change_taille(2);
  banc->f().occupe = VRAI;
  banc->f().close();
  QVERIFY(banc->f().isVisible());
  QVERIFY(!banc->systeme.journal.contains(QStringLiteral("termine:0")));
  QVERIFY(!QFile::exists(chemin));
  banc->f().occupe = FAUX;
  banc->f().close();
  QVERIFY(banc->f().isHidden());
  QVERIFY(!QFile::exists(chemin));
  banc.reset();
  QVERIFY(lit(chemin).contains("\nRadioGroup1_Tag=20\n"));
}

// Only a run that restored writes: a window never shown leaves no file.
void TestReglages::sans_affichage_rien_n_est_ecrit() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  SystemeEnregistreur systeme;
  SourceScriptee source;
  {
    TForm1 f(EDITION_22, systeme, &source);
    f.FormStorage1->IniFileName = chemin_disque(chemin);
  }
  QVERIFY(!QFile::exists(chemin));
  QVERIFY(systeme.journal.isEmpty());
}

// An error while restoring is told in the error box, and the window shows.
void TestReglages::erreur_pendant_restauration() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  ecrit(chemin, "[Position]\nRadioGroup1_Tag=18\n");
  auto banc = ouvre(EDITION_22, chemin, [](TForm1 &f) {
    QObject::connect(f.FormStorage1, &FormStorage::OnRestorePlacement, &f,
                     [](QObject *) { throw std::runtime_error("Plus de place"); });
  });
  QVERIFY(banc->f().isVisible());
  QCOMPARE(banc->jeu().taille(), 18);
  QCOMPARE(banc->systeme.journal.filter(QStringLiteral("erreur:")),
           QStringList{QStringLiteral("erreur:Plus de place.")});
}

// Left to itself, the window names the file beside the program that runs,
// from the path the system gives as bytes.
void TestReglages::nomme_a_cote_du_programme() {
  SystemeEnregistreur systeme;
  SourceScriptee source;
  TForm1 f(EDITION_14, systeme, &source);
  const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe");
  QVERIFY(f.FormStorage1->fichier_sans_place.isEmpty());
  if (inscriptible(programme.parent_path())) {
    QCOMPARE(f.FormStorage1->IniFileName, programme.parent_path() / "test_reglages.ini");
    QVERIFY(!f.FormStorage1->dossier_a_creer);
  } else {
    // A test program built in a folder the tester cannot write.
    const auto dossier = dossier_utilisateur(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    QVERIFY(dossier.has_value());
    QCOMPARE(f.FormStorage1->IniFileName, *dossier / "test_reglages.ini");
    QVERIFY(f.FormStorage1->dossier_a_creer);
  }
}

// A folder whose name is not UTF-8 (a Latin-1 "é") is a folder like any: the
// file in it is read at start and written at the end, and nothing else.
void TestReglages::dossier_latin1() {
  QTemporaryDir racine;
  const std::filesystem::path dossier =
      std::filesystem::path(QFile::encodeName(racine.path()).toStdString()) / "r\xE9glages";
  std::filesystem::create_directory(dossier);
  const std::filesystem::path chemin = dossier / "quintarel22.ini";
  ecrit_octets(chemin, "[Position]\nRadioGroup1_Tag=18\nRadioGroup1_ItemIndex=1\n");
  auto banc = std::make_unique<Banc>(
      EDITION_22, [&chemin](TForm1 &f) { f.FormStorage1->IniFileName = chemin; });
  QCOMPARE(banc->jeu().taille(), 18);
  banc->change_taille(2);
  const QStringList journal = ferme_et_journal(banc);
  QVERIFY(journal.filter(QStringLiteral("erreur:")).isEmpty());
  const std::string texte = lit_octets(chemin);
  QVERIFY(texte.find("\nRadioGroup1_Tag=20\nRadioGroup1_ItemIndex=2\n") != std::string::npos);
  std::vector<std::string> noms;
  for (const auto &entree : std::filesystem::directory_iterator(racine.path().toStdString())) {
    noms.push_back(entree.path().filename().native());
  }
  QCOMPARE(noms, std::vector<std::string>{"r\xE9glages"});
  // Qt cannot name this folder to remove it.
  std::filesystem::remove_all(dossier);
}

// A settings file the player made read-only is restored from, never
// replaced: the run ends saying it cannot write, and the file keeps its bytes.
void TestReglages::fichier_protege_garde_ses_octets() {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("q.ini"));
  const QByteArray avant = "[Position]\nRadioGroup1_Tag=18\nRadioGroup1_ItemIndex=1\n";
  ecrit(chemin, avant);
  QVERIFY(::chmod(QFile::encodeName(chemin).constData(), 0444) == 0);
  auto banc = ouvre(EDITION_22, chemin);
  QCOMPARE(banc->jeu().taille(), 18);
  banc->change_taille(3);
  const QStringList journal = ferme_et_journal(banc);
  QCOMPARE(journal.filter(QStringLiteral("erreur:")),
           QStringList{QStringLiteral("erreur:Ne peut écrire dans %1.").arg(chemin)});
  QCOMPARE(lit(chemin), avant);
  QCOMPARE(std::filesystem::status(chemin_disque(chemin)).permissions() &
               std::filesystem::perms::all,
           std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
               std::filesystem::perms::others_read);
  QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("q.ini")});
}

// A settings file that is a link to a file kept elsewhere: read through the
// link, written to the file it names; the link stays a link.
void TestReglages::lien_symbolique_garde() {
  QTemporaryDir dossier;
  QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("ailleurs")));
  const QString cible = dossier.filePath(QStringLiteral("ailleurs/mes_reglages.ini"));
  const QString lien = dossier.filePath(QStringLiteral("q.ini"));
  ecrit(cible, "[Position]\nRadioGroup1_Tag=18\nRadioGroup1_ItemIndex=1\n");
  QVERIFY(QFile::link(QStringLiteral("ailleurs/mes_reglages.ini"), lien));
  auto banc = ouvre(EDITION_22, lien);
  QCOMPARE(banc->jeu().taille(), 18);
  banc->change_taille(2);
  const QStringList journal = ferme_et_journal(banc);
  QVERIFY(journal.filter(QStringLiteral("erreur:")).isEmpty());
  QVERIFY(QFileInfo(lien).isSymLink());
  QCOMPARE(QFile::symLinkTarget(lien), cible);
  QVERIFY(lit(cible).contains("\nRadioGroup1_Tag=20\nRadioGroup1_ItemIndex=2\n"));
  QCOMPARE(QDir(dossier.filePath(QStringLiteral("ailleurs")))
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("mes_reglages.ini")});
}

// The user's settings folder is made, for the user only, by the first save
// that needs it; a run that keeps nothing makes nothing.
void TestReglages::dossier_utilisateur_cree() {
  QTemporaryDir racine;
  const QString config = racine.filePath(QStringLiteral("config"));
  const QString chemin = config + QStringLiteral("/quintarel/quintarel22.ini");
  auto premier =
      ouvre(EDITION_22, chemin, [](TForm1 &f) { f.FormStorage1->dossier_a_creer = true; });
  QVERIFY(!QFileInfo::exists(config));
  premier->change_taille(1);
  QVERIFY(ferme_et_journal(premier).filter(QStringLiteral("erreur:")).isEmpty());
  QVERIFY(lit(chemin).contains("\nRadioGroup1_Tag=18\n"));
  QCOMPARE(
      std::filesystem::status(chemin_disque(config + QStringLiteral("/quintarel"))).permissions() &
          std::filesystem::perms::all,
      std::filesystem::perms::owner_all);
  auto second =
      ouvre(EDITION_22, chemin, [](TForm1 &f) { f.FormStorage1->dossier_a_creer = true; });
  QCOMPARE(second->jeu().taille(), 18);
}

// With no place for the file, nothing is read or written, and the end of the
// run says which file could not be written.
void TestReglages::sans_place_le_dit_a_la_fin() {
  auto banc = std::make_unique<Banc>(EDITION_14, [](TForm1 &f) {
    f.FormStorage1->IniFileName.clear();
    f.FormStorage1->fichier_sans_place = QStringLiteral("quintarel14.ini");
  });
  QCOMPARE(banc->jeu().taille(), 10);
  QCOMPARE(ferme_et_journal(banc).filter(QStringLiteral("erreur:")),
           QStringList{QStringLiteral("erreur:Ne peut écrire dans quintarel14.ini.")});
}

QTEST_MAIN(TestReglages)
#include "test_reglages.moc"
