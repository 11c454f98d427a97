// What assistive technology gets of the main window, read through Qt's
// accessibility interfaces as a screen reader reads them: the board as a
// table of named cells whose press action plays as a click does, the names
// of the other controls, the notices said during a game; and the alert sound
// falling back to the X bell.
//
// Offscreen, Qt delivers no accessibility event (no platform bridge is
// active), so the notices are read from the recorder's journal and from the
// window's notification itself.
#include "banc_fiche.h"
#include "etat_partie.h"

#include "accessibilite/plateau_accessible.h"
#include "aide.h"

#include "platform/annonce_accessible.h"
#include "platform/etiquette.h"
#include "platform/forme.h"
#include "platform/son_alerte.h"

#include <QAccessible>

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace quintarel;

Q_DECLARE_METATYPE(const quintarel::Edition *)

namespace {

QAccessibleInterface *interface_de(QObject *objet) {
  return QAccessible::queryAccessibleInterface(objet);
}

QAccessibleInterface *plateau(TForm1 &f) {
  QAccessibleInterface *fiche = interface_de(&f);
  return fiche != nullptr ? fiche->child(0) : nullptr;
}

QAccessibleInterface *case_accessible(Banc &banc, const char *coord) {
  return interface_de(banc.f().cellule(banc.numero(coord)));
}

QString nom(QAccessibleInterface *interface) {
  return interface != nullptr ? interface->text(QAccessible::Name) : QStringLiteral("<none>");
}

void appuie(QAccessibleInterface *cellule) {
  QVERIFY(cellule != nullptr && cellule->actionInterface() != nullptr);
  cellule->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The stones on the board in play, cell by cell.
QList<std::int32_t> plateau_de(Banc &banc) {
  QList<std::int32_t> pierres;
  for (Case k = 1; k <= banc.jeu().nb_cases(); ++k) {
    pierres.append(banc.jeu().plateau()[k]);
  }
  return pierres;
}

// The notices and boxes of the journal, in order.
QStringList paroles(const SystemeEnregistreur &systeme) {
  QStringList lignes;
  for (const QString &ligne : systeme.journal) {
    if (ligne.startsWith(QLatin1String("annonce:")) ||
        ligne.startsWith(QLatin1String("message:"))) {
      lignes.append(ligne);
    }
  }
  return lignes;
}

} // namespace

class TestAccessibilite : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void plateau_en_table_data();
  void plateau_en_table();
  void forme_apres_changement_de_taille();
  void changement_de_taille_dit();
  void nom_des_cases_data();
  void nom_des_cases();
  void commandes_nommees_data();
  void commandes_nommees();
  void touches_enseignees();
  void niveau_suit_sa_couleur();
  void appui_joue_la_case();
  void appui_refuse_comme_un_clic_data();
  void appui_refuse_comme_un_clic();
  void appui_bloque_par_une_fiche_modale();
  void items_des_selecteurs_data();
  void items_des_selecteurs();
  void coup_ou_refus_dits_data();
  void coup_ou_refus_dits();
  void annonces_d_une_partie_data();
  void annonces_d_une_partie();
  void fin_dite_une_fois_data();
  void fin_dite_une_fois();
  void notification_de_la_fiche();
  void alerte_sans_son_retombe_sur_la_cloche_x();
};

void TestAccessibilite::plateau_en_table_data() {
  QTest::addColumn<const Edition *>("edition");
  QTest::addColumn<int>("taille");
  QTest::newRow("quintarel22") << &EDITION_22 << 16;
  QTest::newRow("quintarel14") << &EDITION_14 << 10;
}

// The window shows one table in place of its cells and margin labels; the
// table's cells sit at their row and column, under the letter and number
// that head them.
void TestAccessibilite::plateau_en_table() {
  QFETCH(const Edition *, edition);
  QFETCH(int, taille);
  Banc banc(*edition);
  TForm1 &f = banc.f();

  QAccessibleInterface *fiche = interface_de(&f);
  QCOMPARE(fiche->role(), QAccessible::Window);
  QCOMPARE(nom(fiche), QStringLiteral("Quintarel"));
  for (int i = 1; i < fiche->childCount(); ++i) {
    const QAccessible::Role role = fiche->child(i)->role();
    QVERIFY2(role != QAccessible::Cell && role != QAccessible::RowHeader &&
                 role != QAccessible::ColumnHeader,
             qPrintable(nom(fiche->child(i))));
  }

  // A chart for its role, so that Orca reads neither its rows nor its name
  // around the cursor's cell; a table by its interface.
  QAccessibleInterface *table = plateau(f);
  QCOMPARE(table->role(), QAccessible::Chart);
  QCOMPARE(nom(table), QStringLiteral("Plateau"));
  QCOMPARE(table->parent(), fiche);
  QCOMPARE(fiche->indexOfChild(table), 0);
  QAccessibleTableInterface *grille = table->tableInterface();
  QVERIFY(grille != nullptr);
  QCOMPARE(grille->rowCount(), taille);
  QCOMPARE(grille->columnCount(), taille);
  QCOMPARE(table->childCount(), taille * taille + 2 * taille);

  // H8: row 7, column 7 from 0.
  QAccessibleInterface *h8 = grille->cellAt(7, 7);
  QCOMPARE(h8, case_accessible(banc, "H8"));
  QCOMPARE(h8->role(), QAccessible::Cell);
  QCOMPARE(nom(h8), QStringLiteral("H8, vide"));
  QCOMPARE(h8->parent(), table);
  QCOMPARE(table->indexOfChild(h8), 7 * taille + 7);
  QCOMPARE(table->child(7 * taille + 7), h8);
  QAccessibleTableCellInterface *cellule = h8->tableCellInterface();
  QVERIFY(cellule != nullptr);
  QCOMPARE(cellule->rowIndex(), 7);
  QCOMPARE(cellule->columnIndex(), 7);
  QCOMPARE(cellule->table(), table);
  QCOMPARE(grille->rowDescription(7), QStringLiteral("ligne H"));
  QCOMPARE(grille->columnDescription(7), QStringLiteral("colonne 8"));

  // The cell's name says its row and column: no header is said again
  // before it. The letters and numbers still head the table's rows and
  // columns, as its children.
  QVERIFY(cellule->rowHeaderCells().isEmpty());
  QVERIFY(cellule->columnHeaderCells().isEmpty());
  QAccessibleInterface *ligne = accessibilite::plateau_de(f)->entete_ligne(7);
  QAccessibleInterface *colonne = accessibilite::plateau_de(f)->entete_colonne(7);
  QVERIFY(ligne != nullptr && colonne != nullptr);
  QCOMPARE(ligne->role(), QAccessible::RowHeader);
  QCOMPARE(nom(ligne), QStringLiteral("ligne H"));
  QCOMPARE(ligne->object(), f.composants.FindComponent(QStringLiteral("Colonne_8")));
  QCOMPARE(colonne->role(), QAccessible::ColumnHeader);
  QCOMPARE(nom(colonne), QStringLiteral("colonne 8"));
  QCOMPARE(ligne->parent(), table);
  QVERIFY(table->indexOfChild(ligne) >= taille * taille);
  QCOMPARE(table->child(table->indexOfChild(colonne)), colonne);

  // The last cell and the corner labels.
  const QString derniere = QString(QChar(u'A' + taille - 1)) + QString::number(taille);
  QCOMPARE(nom(grille->cellAt(taille - 1, taille - 1)), derniere + QStringLiteral(", vide"));
  QVERIFY(grille->cellAt(taille, 0) == nullptr);

  // A point on a cell: the window finds the table there, the table the cell.
  const QPoint centre = h8->rect().center();
  QCOMPARE(fiche->childAt(centre.x(), centre.y()), table);
  QCOMPARE(table->childAt(centre.x(), centre.y()), h8);

  // The templates are never shown, to a screen reader either.
  for (int i = 0; i < fiche->childCount(); ++i) {
    QVERIFY(qobject_cast<TImage *>(fiche->child(i)->object()) == nullptr);
  }
  QAccessibleInterface *modele = interface_de(f.Image2);
  QCOMPARE(modele->role(), QAccessible::Graphic);
  QVERIFY(modele->tableCellInterface() == nullptr);
}

// The table is the board in play: a new size gives a new shape and new
// cells, headed by the new margin labels.
void TestAccessibilite::forme_apres_changement_de_taille() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QCOMPARE(plateau(f)->tableInterface()->rowCount(), 16);

  for (const auto &[item, taille] : {std::pair{3, 22}, std::pair{0, 16}, std::pair{1, 18}}) {
    banc.change_taille(item);
    QAccessibleInterface *table = plateau(f);
    QAccessibleTableInterface *grille = table->tableInterface();
    QCOMPARE(grille->rowCount(), taille);
    QCOMPARE(grille->columnCount(), taille);
    QCOMPARE(table->childCount(), taille * taille + 2 * taille);
    QAccessibleInterface *coin = grille->cellAt(taille - 1, taille - 1);
    const QString lettre(QChar(u'A' + taille - 1));
    QCOMPARE(nom(coin), lettre + QString::number(taille) + QStringLiteral(", vide"));
    QCOMPARE(coin->object(), f.cellule(taille * taille));
    QCOMPARE(nom(accessibilite::plateau_de(f)->entete_ligne(taille - 1)),
             QStringLiteral("ligne ") + lettre);
    QCOMPARE(nom(accessibilite::plateau_de(f)->entete_colonne(taille - 1)),
             QStringLiteral("colonne %1").arg(taille));
    QCOMPARE(table->indexOfChild(coin), taille * taille - 1);
  }
}

// A confirmed size change is said, with the new size and the empty board,
// on one of the window's notifications, once the window has settled.
void TestAccessibilite::changement_de_taille_dit() {
  Banc banc(EDITION_22);
  banc.systeme.relaie_annonces = true;
  QAccessibleInterface *barre = barre_des_annonces(banc.f());
  const auto dit = [barre](const QString &texte) {
    for (int i = 0; i < barre->childCount(); ++i) {
      if (!barre->child(i)->state().invisible && nom(barre->child(i)) == texte) {
        return true;
      }
    }
    return false;
  };
  banc.change_taille(1);
  // Asked of the window's system, after the new board's cursor came back.
  QCOMPARE(banc.systeme.journal.last(), QStringLiteral("annonce:Plateau 18 sur 18, vide"));
  QCOMPARE(banc.systeme.journal.count(QStringLiteral("annonce:Plateau 18 sur 18, vide")), 1);
  QTRY_VERIFY_WITH_TIMEOUT(dit(QStringLiteral("Plateau 18 sur 18, vide")), 20000);
}

void TestAccessibilite::nom_des_cases_data() {
  QTest::addColumn<int>("modele");
  QTest::addColumn<QString>("attendu");
  QTest::newRow("vide") << 0 << "H8, vide";
  QTest::newRow("rond") << 1 << "H8, rond";
  QTest::newRow("croix") << 2 << "H8, croix";
  QTest::newRow("rond gagnant") << 3 << "H8, rond gagnant";
  QTest::newRow("croix gagnante") << 4 << "H8, croix gagnante";
  QTest::newRow("clignotement") << 5 << "H8, rond";
  QTest::newRow("rond gagnant dessine") << 6 << "H8, rond gagnant";
}

// A cell is named by what it shows, the flash and the highlighted stones
// included, and named empty again by a new game.
void TestAccessibilite::nom_des_cases() {
  QFETCH(int, modele);
  QFETCH(QString, attendu);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  const Aspect aspects[] = {Aspect::vide,         Aspect::rond,           Aspect::croix,
                            Aspect::rond_gagnant, Aspect::croix_gagnante, Aspect::eclair,
                            Aspect::rond_dessine};
  QAccessibleInterface *h8 = case_accessible(banc, "H8");

  f.montre_case(banc.numero("H8"), aspects[modele]);
  QCOMPARE(banc.image_de(banc.numero("H8")), modele == 6 ? 3 : modele);
  QCOMPARE(nom(h8), attendu);

  f.Nouveau_jeuClick(f.Nouveau_jeu);
  QCOMPARE(nom(h8), QStringLiteral("H8, vide"));
}

void TestAccessibilite::commandes_nommees_data() {
  QTest::addColumn<QString>("controle");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("attendu");
  QTest::addColumn<QString>("description");
  const auto ligne = [](const char *controle, QAccessible::Role role, const char *attendu,
                        const char *description) {
    QTest::newRow(controle) << QString::fromUtf8(controle) << role << QString::fromUtf8(attendu)
                            << QString::fromUtf8(description);
  };
  ligne("Quitte", QAccessible::Button, "Quitter", "Quitte le jeu.");
  // Without the dots of their tooltips, which a screen reader spells out.
  ligne("Nouveau_jeu", QAccessible::Button, "Nouveau jeu", "Commence une nouvelle partie.");
  ligne("Ordi_joue", QAccessible::Button, "Ordi joue", "L'ordinateur joue le premier coup.");
  ligne("Btnaide", QAccessible::Button, "Aide", "Affiche l'aide");
  ligne("RadioGroup1", QAccessible::Grouping, "Taille du jeu",
        "Change la taille du plateau et initialise une nouvelle partie.");
  ligne("niveau", QAccessible::Grouping, "Niveau de jeu",
        "Niveau de jeu : il peut être modifié en cours de partie.");
  ligne("Lbl_coup", QAccessible::StaticText, "Coup : 0", "Nombre de coups joués");
  ligne("Lbl_J", QAccessible::StaticText, "Joueur : --", "Dernière case jouée par le joueur");
  ligne("Lbl_O", QAccessible::StaticText, "Ordi : --", "Dernière case jouée par l'ordinateur");
  ligne("Lbl_GP", QAccessible::StaticText, "Pas de Gain possible !",
        "Plus aucune ligne de cinq ne peut être complétée");
  ligne("top_niveau", QAccessible::Graphic, "Niveau", "Force 2");
}

// Every control has a French name and description; a label's name follows
// its caption, on one line.
void TestAccessibilite::commandes_nommees() {
  QFETCH(QString, controle);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, attendu);
  QFETCH(QString, description);
  Banc banc(EDITION_22);
  QAccessibleInterface *interface =
      interface_de(banc.f().findChild<QWidget *>(controle, Qt::FindDirectChildrenOnly));
  QVERIFY(interface != nullptr);
  QCOMPARE(interface->role(), role);
  QCOMPARE(nom(interface), attendu);
  QCOMPARE(interface->text(QAccessible::Description), description);
  QCOMPARE(interface->parent(), interface_de(&banc.f()));

  if (auto *etiquette = qobject_cast<TLabel *>(interface->object())) {
    etiquette->setCaption(QStringLiteral("Ordi :      K11"));
    QCOMPARE(nom(interface), QStringLiteral("Ordi : K11"));
  }
}

// The keys are told where a screen reader looks first: the window's
// description, read as it opens, names the help and the board's keys; the
// board's names each key of the board; the help's text has a name.
void TestAccessibilite::touches_enseignees() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  const QString fiche = interface_de(&f)->text(QAccessible::Description);
  QVERIFY2(fiche.contains(QStringLiteral("F1")) && fiche.contains(QStringLiteral("F6")) &&
               fiche.contains(QStringLiteral("Clic droit")) &&
               fiche.contains(QStringLiteral("Maj+F10")),
           qPrintable(fiche));
  const QString plateau_decrit = plateau(f)->text(QAccessible::Description);
  for (const char *touche : {"Flèches", "Entrée", "L :", "R :", "C :", "O :", "G,", "Échap"}) {
    QVERIFY2(plateau_decrit.contains(QString::fromUtf8(touche)), touche);
  }
  TForm2 aide(EDITION_22);
  QCOMPARE(nom(interface_de(aide.MoAide)), QStringLiteral("Texte de l'aide"));
}

void TestAccessibilite::niveau_suit_sa_couleur() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  QAccessibleInterface *indicateur = interface_de(f.top_niveau);
  f.niveau->setItemIndex(0);
  QCOMPARE(indicateur->text(QAccessible::Description), QStringLiteral("Force 1"));
  f.niveau->setItemIndex(1);
  QCOMPARE(indicateur->text(QAccessible::Description), QStringLiteral("Force 2"));
  f.niveau->setItemIndex(2);
  QCOMPARE(indicateur->text(QAccessible::Description), QStringLiteral("Force 3"));
  // An evaluation paints the level that played.
  f.niveau->setItemIndex(0);
  banc.clique(banc.numero("H8"));
  QCOMPARE(indicateur->text(QAccessible::Description), QStringLiteral("Force 1"));
}

// Pressing a cell plays the whole turn, as a left click does, once the
// screen reader has had its answer.
void TestAccessibilite::appui_joue_la_case() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  const Case h8 = banc.numero("H8");
  QAccessibleInterface *cellule = case_accessible(banc, "H8");
  QCOMPARE(cellule->actionInterface()->actionNames(),
           QStringList{QAccessibleActionInterface::pressAction()});
  // The bus carries the programmatic name, "Press"; the player's words are
  // the localized name and the description.
  const QString appui = QAccessibleActionInterface::pressAction();
  QCOMPARE(appui, QStringLiteral("Press"));
  QCOMPARE(cellule->actionInterface()->localizedActionName(appui), QStringLiteral("Appuyer"));
  QCOMPARE(cellule->actionInterface()->localizedActionDescription(appui),
           QStringLiteral("Joue cette case"));

  appuie(cellule);
  QCOMPARE(jeu.plateau()[h8], VIDE);
  QTRY_COMPARE(jeu.nb_coups(), 1);
  QCOMPARE(jeu.plateau()[h8], CROIX);
  QCOMPARE(nom(cellule), QStringLiteral("H8, croix"));
  QCOMPARE(f.Lbl_J->Caption(), QStringLiteral("Joueur : H8"));
  QVERIFY(jeu.coup_ordi() != 0);
  QCOMPARE(jeu.plateau()[jeu.coup_ordi()], ROND);
  const QString reponse = QString::fromStdString(jeu.coord_case(jeu.coup_ordi()));
  QCOMPARE(nom(interface_de(f.cellule(jeu.coup_ordi()))), reponse + QStringLiteral(", rond"));
  QCOMPARE(banc.systeme.bips(), 0);
}

void TestAccessibilite::appui_refuse_comme_un_clic_data() {
  QTest::addColumn<QString>("cas");
  QTest::addColumn<int>("bips");
  QTest::newRow("case occupee") << "case occupee" << 1;
  QTest::newRow("partie finie") << "partie finie" << 1;
  QTest::newRow("tour en cours") << "tour en cours" << 0;
}

// Where a click is refused, pressing is refused the same way: the same
// beep, the board and the counter unchanged.
void TestAccessibilite::appui_refuse_comme_un_clic() {
  QFETCH(QString, cas);
  QFETCH(int, bips);
  for (const bool par_appui : {false, true}) {
    Banc banc(EDITION_22);
    Unit1 &jeu = banc.jeu();
    const Case h8 = banc.numero("H8");
    if (cas == "case occupee") {
      banc.pose(h8, ROND);
    } else if (cas == "partie finie") {
      test::change_etat(jeu, [&](EtatPartie &e) { e.partie_finie = VRAI; });
    } else {
      banc.f().occupe = VRAI;
    }
    const QList<std::int32_t> avant = plateau_de(banc);
    if (par_appui) {
      appuie(case_accessible(banc, "H8"));
      QCoreApplication::processEvents();
    } else {
      banc.clique(h8);
    }
    QCOMPARE(banc.systeme.bips(), bips);
    QCOMPARE(plateau_de(banc), avant);
    QCOMPARE(jeu.nb_coups(), 0);
    QCOMPARE(banc.image_de(h8), cas == "case occupee" ? 1 : 0);
  }
}

// While a modal box or window is open, a click cannot reach the board, and
// neither can a press: it is dropped without a sound. Once it is closed, a
// press plays.
void TestAccessibilite::appui_bloque_par_une_fiche_modale() {
  Banc banc(EDITION_22);
  Unit1 &jeu = banc.jeu();
  QAccessibleInterface *h8 = case_accessible(banc, "H8");
  QDialog boite;
  boite.setModal(true);
  boite.show();
  QCOMPARE(QApplication::activeModalWidget(), &boite);

  appuie(h8);
  QCoreApplication::processEvents();
  QCOMPARE(jeu.nb_coups(), 0);
  QCOMPARE(jeu.plateau()[banc.numero("H8")], VIDE);
  QCOMPARE(banc.systeme.bips(), 0);

  boite.hide();
  appuie(h8);
  QTRY_COMPARE(jeu.nb_coups(), 1);
  QCOMPARE(jeu.plateau()[banc.numero("H8")], CROIX);
}

void TestAccessibilite::annonces_d_une_partie_data() {
  QTest::addColumn<QString>("fin");
  QTest::newRow("le joueur gagne") << "cinq";
  QTest::newRow("l'ordi gagne") << "quatre";
}

// A short game: the computer opens, the player answers, and the game ends.
// Each move is said as it is shown; the end is left to its box, which says
// it as it opens (fin_dite_une_fois).
void TestAccessibilite::annonces_d_une_partie() {
  QFETCH(QString, fin);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  Unit1 &jeu = banc.jeu();
  banc.source.tirages = {0}; // the first opening cell: H8

  f.Ordi_joue->click();
  QCOMPARE(paroles(banc.systeme), QStringList{QStringLiteral("annonce:Ordi : H8")});

  banc.clique(banc.numero("J10"));
  const QString reponse = QString::fromStdString(jeu.coord_case(jeu.coup_ordi()));
  QCOMPARE(paroles(banc.systeme).mid(1),
           (QStringList{QStringLiteral("annonce:Joueur : J10"),
                        QStringLiteral("annonce:Ordi : ") + reponse}));

  banc.systeme.journal.clear();
  QStringList attendu;
  if (fin == "cinq") {
    for (const char *c : {"B2", "B3", "B4", "B5"}) {
      banc.pose(banc.numero(c), CROIX);
    }
    banc.clique(banc.numero("B6"));
    attendu = {QStringLiteral("annonce:Joueur : B6"),
               QStringLiteral("message:Bravo, vous avez gagné !")};
  } else {
    // At the edge, only one window holds the four: its free cell is P5.
    for (const char *c : {"P1", "P2", "P3", "P4"}) {
      banc.pose(banc.numero(c), ROND);
    }
    banc.clique(banc.numero("A16"));
    attendu = {QStringLiteral("annonce:Joueur : A16"), QStringLiteral("annonce:Ordi : P5"),
               QStringLiteral("message:Désolé, vous avez perdu !")};
    // The computer's winning cell, drawn and not played, is named by what it
    // shows.
    QCOMPARE(nom(case_accessible(banc, "P1")), QStringLiteral("P1, rond gagnant"));
  }
  QCOMPARE(paroles(banc.systeme), attendu);
  QVERIFY(jeu.partie_finie() != 0);
}

void TestAccessibilite::fin_dite_une_fois_data() {
  QTest::addColumn<QStringList>("croix");
  QTest::addColumn<QStringList>("ronds");
  QTest::addColumn<QString>("jouee");
  QTest::addColumn<QString>("montre");
  QTest::addColumn<QString>("dit");
  // A line is named by its two ends, whichever cell completed it and
  // whichever way it runs.
  QTest::newRow("cinq en ligne, par le milieu")
      << QStringList{"B2", "B3", "B5", "B6"} << QStringList{} << "B4"
      << "Bravo, vous avez gagné !"
      << "Bravo, vous avez gagné ! Cinq de B2 à B6";
  QTest::newRow("cinq en diagonale montante")
      << QStringList{"D8", "E7", "G5", "H4"} << QStringList{} << "F6"
      << "Bravo, vous avez gagné !"
      << "Bravo, vous avez gagné ! Cinq de D8 à H4";
  QTest::newRow("quatre de l'ordi") << QStringList{} << QStringList{"P1", "P2", "P3", "P4"} << "A16"
                                    << "Désolé, vous avez perdu !"
                                    << "Désolé, vous avez perdu ! Cinq de P1 à P5";
}

// The end of a game, with the running program's boxes: the box shows its
// text, and a screen reader, which reads an alert's labels by their names as
// it opens, hears the text and where the five lies, once. No notice says it
// before the box.
void TestAccessibilite::fin_dite_une_fois() {
  QFETCH(QStringList, croix);
  QFETCH(QStringList, ronds);
  QFETCH(QString, jouee);
  QFETCH(QString, montre);
  QFETCH(QString, dit);
  SystemeQt systeme;
  Banc banc(EDITION_22, {}, &systeme);
  TForm1 &f = banc.f();
  for (const QString &c : croix) {
    banc.pose(banc.numero(qPrintable(c)), CROIX);
  }
  for (const QString &c : ronds) {
    banc.pose(banc.numero(qPrintable(c)), ROND);
  }

  QString texte_montre;
  QAccessible::Role role = QAccessible::NoRole;
  QStringList etiquettes;
  QStringList notices;
  QTimer guetteur;
  guetteur.setInterval(10);
  QObject::connect(&guetteur, &QTimer::timeout, [&] {
    auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (boite == nullptr || !boite->isVisible()) {
      return;
    }
    texte_montre = boite->text();
    QAccessibleInterface *alerte = interface_de(boite);
    role = alerte->role();
    for (int i = 0; i < alerte->childCount(); ++i) {
      QAccessibleInterface *enfant = alerte->child(i);
      if (enfant->role() == QAccessible::StaticText && !nom(enfant).isEmpty()) {
        etiquettes.append(nom(enfant));
      }
    }
    // What the window's notices hold while the box is open.
    QAccessibleInterface *barre = barre_des_annonces(f);
    for (int i = 0; i < barre->childCount(); ++i) {
      if (!barre->child(i)->state().invisible) {
        notices.append(nom(barre->child(i)));
      }
    }
    boite->done(0);
  });
  guetteur.start();
  banc.clique(banc.numero(qPrintable(jouee)));
  guetteur.stop();

  QVERIFY(banc.jeu().partie_finie() != 0);
  QCOMPARE(texte_montre, montre);
  QCOMPARE(role, QAccessible::AlertMessage);
  QCOMPARE(etiquettes, QStringList{dit});
  for (const QString &notice : notices) {
    QVERIFY2(!notice.contains(montre), qPrintable(notice));
  }
  QVERIFY(notices.contains(QStringLiteral("Joueur : ") + jouee));
}

// The running program's system puts each notice on one of the window's
// notifications, which screen readers read out as it shows: its name and its
// one label hold the notice, on one line. The notifications sit in the
// window's status bar, so that a reader says a notice without its role. A
// screen reader reads the text when it gets to the event: two notices in a
// row keep both texts.
void TestAccessibilite::notification_de_la_fiche() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  SystemeQt systeme;
  QAccessibleInterface *fiche = interface_de(&f);
  QAccessibleInterface *barre = nullptr;
  for (int i = 0; i < fiche->childCount(); ++i) {
    QVERIFY(fiche->child(i)->role() != QAccessible::Notification);
    if (fiche->child(i)->role() == QAccessible::StatusBar) {
      QVERIFY(barre == nullptr);
      barre = fiche->child(i);
    }
  }
  QVERIFY(barre != nullptr);
  QCOMPARE(barre->parent(), fiche);
  QCOMPARE(fiche->child(fiche->indexOfChild(barre)), barre);
  const auto notification_disant = [barre](const QString &texte) -> QAccessibleInterface * {
    for (int i = 0; i < barre->childCount(); ++i) {
      QAccessibleInterface *enfant = barre->child(i);
      if (enfant->role() == QAccessible::Notification && nom(enfant) == texte) {
        return enfant;
      }
    }
    return nullptr;
  };
  const auto rien_ne_se_montre = [barre] {
    QVERIFY(barre->state().invisible);
    for (int i = 0; i < barre->childCount(); ++i) {
      QCOMPARE(barre->child(i)->role(), QAccessible::Notification);
      QVERIFY(barre->child(i)->state().invisible);
    }
  };
  rien_ne_se_montre();

  const QStringList textes{QStringLiteral("Ordi : P5"), QStringLiteral("Désolé, vous avez perdu !"),
                           QStringLiteral("Plus de possibilité de gain.\r\nPartie terminée...")};
  for (const QString &texte : textes) {
    systeme.annonce(f.Lbl_O, texte);
  }
  QVERIFY(!barre->state().invisible);
  for (const QString &texte : textes) {
    const QString attendu = texte.simplified();
    QAccessibleInterface *notification = notification_disant(attendu);
    QVERIFY2(notification != nullptr, qPrintable(attendu));
    QCOMPARE(notification->parent(), barre);
    QCOMPARE(barre->child(barre->indexOfChild(notification)), notification);
    QVERIFY(!notification->state().invisible);
    QCOMPARE(notification->childCount(), 1);
    QAccessibleInterface *etiquette = notification->child(0);
    QCOMPARE(etiquette->role(), QAccessible::StaticText);
    QCOMPARE(nom(etiquette), attendu);
    QVERIFY(!etiquette->state().invisible);
    QCOMPARE(etiquette->parent(), notification);
    QCOMPARE(notification->indexOfChild(etiquette), 0);
  }
  // Then nothing is left showing in the tree.
  QTRY_VERIFY_WITH_TIMEOUT(std::none_of(textes.cbegin(), textes.cend(),
                                        [&](const QString &texte) {
                                          return notification_disant(texte.simplified()) != nullptr;
                                        }),
                           30000);
  rien_ne_se_montre();
}

// No driver can play the theme's sound here: the X bell rings instead, on
// every refusal, from the one context opened by the first.
void TestAccessibilite::alerte_sans_son_retombe_sur_la_cloche_x() {
  // Read by libcanberra when the context is opened, on the first alert of
  // this process.
  qputenv("CANBERRA_DRIVER", "aucun");
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(son_alerte(), SonAlerte::ClocheX);
  }
}

void TestAccessibilite::items_des_selecteurs_data() {
  QTest::addColumn<QString>("groupe");
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("action");
  QTest::addColumn<bool>("oui");
  QTest::addColumn<int>("questions");
  QTest::addColumn<int>("taille");
  QTest::addColumn<QString>("couleur");
  const QString appui = QAccessibleActionInterface::pressAction();
  const QString bascule = QAccessibleActionInterface::toggleAction();
  QTest::newRow("size, press, Oui") << "RadioGroup1" << 1 << appui << true << 1 << 18 << "#0000ff";
  QTest::newRow("size, toggle, Non")
      << "RadioGroup1" << 3 << bascule << false << 1 << 16 << "#0000ff";
  QTest::newRow("size, the selected item")
      << "RadioGroup1" << 0 << bascule << true << 0 << 16 << "#0000ff";
  QTest::newRow("level, press") << "niveau" << 0 << appui << true << 0 << 16 << "#808000";
  QTest::newRow("level, toggle") << "niveau" << 0 << bascule << true << 0 << 16 << "#808000";
  QTest::newRow("level Force 3, press") << "niveau" << 2 << appui << true << 0 << 16 << "#ff0000";
}

// A selector's items are radio buttons, checked when selected; choosing one
// from a screen reader goes through the click, as the mouse's: the size
// question, the new board, the level colour, and one item checked.
void TestAccessibilite::items_des_selecteurs() {
  QFETCH(QString, groupe);
  QFETCH(int, item);
  QFETCH(QString, action);
  QFETCH(bool, oui);
  QFETCH(int, questions);
  QFETCH(int, taille);
  QFETCH(QString, couleur);
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  banc.systeme.reponse_defaut = oui;
  auto *selecteur = f.findChild<TRadioGroup *>(groupe);
  QAccessibleInterface *bouton = interface_de(selecteur->bouton(item));
  QCOMPARE(bouton->role(), QAccessible::RadioButton);
  QCOMPARE(bouton->state().checkable, true);
  QCOMPARE(bouton->state().checked, item == selecteur->ItemIndex());
  QCOMPARE(
      nom(bouton),
      QString(selecteur->Items()[item]).replace(QStringLiteral(" x "), QStringLiteral(" sur ")));
  QVERIFY(bouton->actionInterface()->actionNames().contains(action));

  bouton->actionInterface()->doAction(action);
  // A "Non" puts the size selector back on the size in force, 16 x 16.
  const int selection = questions > 0 && !oui ? 0 : item;
  QTRY_COMPARE(selecteur->ItemIndex(), selection);
  QCoreApplication::processEvents();
  QCOMPARE(banc.systeme.journal.filter(QStringLiteral("confirme:")).size(), questions);
  QCOMPARE(banc.jeu().taille(), taille);
  QCOMPARE(f.top_niveau->BrushColor().name(), couleur);
  for (int i = 0; i < selecteur->Items().size(); ++i) {
    QCOMPARE(interface_de(selecteur->bouton(i))->state().checked, i == selection);
  }
}

void TestAccessibilite::coup_ou_refus_dits_data() {
  QTest::addColumn<QString>("par");
  QTest::newRow("souris") << "souris";
  QTest::newRow("appui") << "appui";
  QTest::newRow("clic synthetise") << "clic";
}

// Whichever way a cell is played, the mouse, a screen reader's press or a
// click synthesized on it, the move is said before the computer's reply, a
// refusal says why along with the beep, and a move dropped while the
// computer plays says nothing.
void TestAccessibilite::coup_ou_refus_dits() {
  QFETCH(QString, par);
  Banc banc(EDITION_22);
  Unit1 &jeu = banc.jeu();
  const auto joue = [&](const char *coord) {
    if (par == "souris") {
      banc.clique(banc.numero(coord));
    } else if (par == "appui") {
      appuie(case_accessible(banc, coord));
    } else {
      banc.f().cellule(banc.numero(coord))->Click();
    }
  };
  joue("H8");
  QTRY_COMPARE(jeu.nb_coups(), 1);
  const QString reponse = QString::fromStdString(jeu.coord_case(jeu.coup_ordi()));
  QCOMPARE(paroles(banc.systeme), (QStringList{QStringLiteral("annonce:Joueur : H8"),
                                               QStringLiteral("annonce:Ordi : ") + reponse}));
  banc.systeme.journal.clear();
  joue("H8");
  QTRY_COMPARE(banc.systeme.bips(), 1);
  QCOMPARE(banc.systeme.journal,
           (QStringList{QStringLiteral("annonce:case occupée"), QStringLiteral("bip")}));
  banc.systeme.journal.clear();
  banc.f().occupe = VRAI;
  joue("A1");
  QCoreApplication::processEvents();
  QVERIFY(banc.systeme.journal.isEmpty());
  banc.f().occupe = FAUX;
  test::change_etat(jeu, [&](EtatPartie &e) { e.partie_finie = VRAI; });
  joue("A1");
  QTRY_COMPARE(banc.systeme.bips(), 1);
  QCOMPARE(banc.systeme.journal,
           (QStringList{QStringLiteral("annonce:partie terminée"), QStringLiteral("bip")}));
}

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
