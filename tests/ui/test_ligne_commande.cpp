// The command line, read before Qt starts: the record to open, --help,
// --version, "--" and options not understood, with Qt's own options let
// through.
#include "ligne_commande.h"

#include <QtTest>

#include <string>
#include <vector>

// Checks how the words of a command line are sorted into a request, a record and an unknown
// option, and where the line is cut for Qt. The table of lecture_data feeds lecture, which runs
// each row through lit and compares the three results. The cutting test builds a writable argv
// instead, because it also looks at what the call leaves in that array.
Q_DECLARE_METATYPE(LigneCommande::Demande)

namespace {

// The program's name goes first, so the arguments start at index 1 as in a real argv. No null
// follows the last word here: the count alone marks the end.
LigneCommande lit(const QStringList &arguments) {
  std::vector<QByteArray> octets{QByteArrayLiteral("quintarel22")};
  for (const QString &argument : arguments) {
    octets.push_back(argument.toUtf8());
  }
  // Pointers are taken only once octets is complete, and they last no longer than it does. The
  // caller reads the result after lit has returned, so that result must not point into these
  // bytes.
  std::vector<const char *> argv;
  for (const QByteArray &argument : octets) {
    argv.push_back(argument.constData());
  }
  return lit_ligne_commande(static_cast<int>(argv.size()), argv.data());
}

} // namespace

class TestLigneCommande : public QObject {
  Q_OBJECT

private slots:
  void lecture_data() {
    using D = LigneCommande::Demande;
    QTest::addColumn<QStringList>("arguments");
    // QFETCH gets the value back through Qt's metatype system, hence the Q_DECLARE_METATYPE at
    // global scope.
    QTest::addColumn<D>("demande");
    QTest::addColumn<QString>("partie"); // "<none>" for no record
    QTest::addColumn<QString>("inconnue");
    const QString aucune = QStringLiteral("<none>");
    QTest::newRow("nothing") << QStringList{} << D::jouer << aucune << QString();
    QTest::newRow("record") << QStringList{"p.sgf"} << D::jouer << "p.sgf" << QString();
    QTest::newRow("two records: the first")
        << QStringList{"a.sgf", "b.sgf"} << D::jouer << "a.sgf" << QString();
    QTest::newRow("--help") << QStringList{"--help"} << D::usage << aucune << QString();
    QTest::newRow("-h") << QStringList{"-h"} << D::usage << aucune << QString();
    QTest::newRow("--version") << QStringList{"--version"} << D::version << aucune << QString();
    QTest::newRow("record then --version")
        << QStringList{"p.sgf", "--version"} << D::version << "p.sgf" << QString();
    QTest::newRow("unknown") << QStringList{"--vesion"} << D::erreur << aucune << "--vesion";
    // The record after the unknown option is not reported: partie stays without a value.
    QTest::newRow("unknown short") << QStringList{"-x", "p.sgf"} << D::erreur << aucune << "-x";
    QTest::newRow("-- then a dash")
        << QStringList{"--", "-p.sgf"} << D::jouer << "-p.sgf" << QString();
    QTest::newRow("-- then --help")
        << QStringList{"--", "--help"} << D::jouer << "--help" << QString();
    QTest::newRow("-- alone") << QStringList{"--"} << D::jouer << aucune << QString();
    QTest::newRow("a lone dash is a name") << QStringList{"-"} << D::jouer << "-" << QString();
    QTest::newRow("Qt's option and its value")
        << QStringList{"-platform", "offscreen", "p.sgf"} << D::jouer << "p.sgf" << QString();
    QTest::newRow("Qt's option, two dashes, =")
        << QStringList{"--style=fusion", "p.sgf"} << D::jouer << "p.sgf" << QString();
    QTest::newRow("Qt's option alone")
        << QStringList{"-reverse"} << D::jouer << aucune << QString();
    // The value is missing, yet the line is still accepted.
    QTest::newRow("Qt's option, value last")
        << QStringList{"-display"} << D::jouer << aucune << QString();
  }

  void lecture() {
    QFETCH(QStringList, arguments);
    QFETCH(LigneCommande::Demande, demande);
    QFETCH(QString, partie);
    QFETCH(QString, inconnue);
    const LigneCommande ligne = lit(arguments);
    QCOMPARE(ligne.demande, demande);
    QCOMPARE(ligne.partie ? QString::fromStdString(*ligne.partie) : QStringLiteral("<none>"),
             partie);
    QCOMPARE(QString::fromStdString(ligne.option_inconnue), inconnue);
  }

  // Qt is shown only the words before "--": a record named after it is
  // never read as one of Qt's options.
  void qt_ne_lit_que_les_mots_avant_deux_tirets() {
    const struct {
      std::vector<std::string> mots; // argv, the program's name first
      // Counts the program's name, so a line starting with "--" gives 1.
      int mots_qt;
    } cas[] = {
        {{"quintarel22"}, 1},
        {{"quintarel22", "f.sgf"}, 2},
        {{"quintarel22", "-platform", "xcb", "--", "f.sgf"}, 3},
        {{"quintarel22", "--", "--"}, 1},
        {{"quintarel22", "--", "-platform", "x"}, 1},
        {{"quintarel22", "--"}, 1},
    };
    for (const auto &c : cas) {
      std::vector<std::string> mots = c.mots;
      std::vector<char *> argv;
      // By reference: a copy of the word would leave its pointer dangling after each pass.
      for (std::string &mot : mots) {
        argv.push_back(mot.data());
      }
      argv.push_back(nullptr);
      // The count leaves out the final null.
      const LigneCoupee ligne = coupe_ligne(static_cast<int>(argv.size()) - 1, argv.data());
      QCOMPARE(ligne.mots_qt, c.mots_qt);
      // With "-platform xcb -- f.sgf", mots_qt is 3 and argv[3], which held "--", must now be
      // null. Without "--", the index falls on the null added above.
      QVERIFY(argv[static_cast<std::size_t>(ligne.mots_qt)] == nullptr);
    }
  }
};

// Creates no application object, so the reading has to work without one.
QTEST_APPLESS_MAIN(TestLigneCommande)
#include "test_ligne_commande.moc"
