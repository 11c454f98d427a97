// Saving and opening game records from the window, and the tally of games:
// a saved game reopens as it was in another window, a record from elsewhere
// opens on its own size, each refusal says why and leaves the game alone,
// and each game counts once, at its first end.

#include "banc_fiche.h"

#include "clavier_plateau.h"
#include "platform/etiquette.h"
#include "platform/image.h"

#include <partie_disque.h>
#include <statistiques.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <fstream>
#include <sys/stat.h>
#include <vector>

using namespace quintarel;

namespace {

void touche(TForm1 &f, Qt::Key cle, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(f.windowHandle(), cle, mods);
}

struct Vue {
  std::int32_t taille = 0;
  std::vector<std::int32_t> plateau;
  std::vector<int> images;
  QString lbl_j, lbl_o, lbl_coup;
  EtatPartie etat;
  bool operator==(const Vue &) const = default;
};

Vue vue_de(Banc &banc) {
  Vue v;
  v.taille = banc.jeu().taille();
  for (Case k = 1; k <= banc.jeu().nb_cases(); ++k) {
    v.plateau.push_back(banc.jeu().plateau()[k]);
    v.images.push_back(banc.image_de(k));
  }
  v.lbl_j = banc.f().Lbl_J->Caption();
  v.lbl_o = banc.f().Lbl_O->Caption();
  v.lbl_coup = banc.f().Lbl_coup->Caption();
  v.etat = banc.jeu().etat();
  return v;
}

void ecrit(const QString &chemin, const std::string &octets) {
  std::ofstream(QFile::encodeName(chemin).toStdString(), std::ios::binary) << octets;
}

// The player's crosses three cells apart: the computer wins in the end.
void joue_jusqu_a_la_fin(Banc &banc) {
  const std::int32_t n = banc.jeu().taille();
  for (std::int32_t r = 0; r < n && !banc.jeu().partie_finie(); r += 3) {
    for (std::int32_t c = 0; c < n && !banc.jeu().partie_finie(); c += 3) {
      const Case k = Coordonnee::en(r + 1, c + 1, n).numero;
      if (banc.jeu().plateau()[k] == VIDE) {
        banc.clique(k);
      }
    }
  }
}

} // namespace

class TestPartieFichier : public QObject {
  Q_OBJECT

private slots:
  void une_partie_enregistree_se_rouvre_telle_quelle() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("partie.sgf"));
    Banc premiere(EDITION_22);
    premiere.clique(premiere.numero("H8"));
    premiere.clique(premiere.numero("C3"));
    premiere.systeme.fichier_choisi = chemin;
    touche(premiere.f(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(premiere.systeme.journal.contains(
        QStringLiteral("annonce:Partie enregistrée : partie.sgf")));
    const QString propose =
        premiere.systeme.journal.filter(QStringLiteral("enregistrer:")).value(0);
    QVERIFY2(QRegularExpression(QStringLiteral("/quintarel-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.sgf$"))
                 .match(propose)
                 .hasMatch(),
             qPrintable(propose));

    const LecturePartie lue =
        lire_partie(QFile::encodeName(chemin).toStdString(), "partie.sgf", EDITION_22);
    QVERIFY2(lue.partie.has_value(), lue.refus.c_str());
    QCOMPARE(lue.partie->coups.size(), std::size_t{4});
    QCOMPARE(lue.partie->coups[0], (Pierre{8, 8, Camp::noir}));

    Banc seconde(EDITION_22);
    seconde.systeme.fichier_choisi = chemin;
    touche(seconde.f(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(vue_de(seconde) == vue_de(premiere));
    QVERIFY(seconde.systeme.journal.contains(
        QStringLiteral("annonce:Partie ouverte : 16 sur 16, coup 2, à vous")));
    // The record's turns are the history.
    touche(seconde.f(), Qt::Key_Z, Qt::ControlModifier);
    touche(premiere.f(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(vue_de(seconde) == vue_de(premiere));
    QCOMPARE(seconde.jeu().historique().nombre(), 1);
  }

  void une_partie_d_ailleurs_s_ouvre_sur_sa_taille() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ailleurs.sgf"));
    ecrit(chemin, "(;FF[4]GM[4]SZ[18]AP[autre];B[ii];W[ij];B[ji])");
    Banc banc(EDITION_22);
    banc.systeme.fichier_choisi = chemin;
    QVERIFY(banc.f().ouvre_partie(QFile::encodeName(chemin).toStdString()));
    QCOMPARE(banc.jeu().taille(), 18);
    QCOMPARE(banc.f().RadioGroup1->Tag(), 18);
    QCOMPARE(banc.f().RadioGroup1->ItemIndex(), 1);
    QVERIFY(banc.systeme.journal.filter(QStringLiteral("confirme:")).isEmpty());
    // The player is white, the side to move, drawn as crosses.
    QCOMPARE(banc.jeu().plateau()[banc.numero("J9")], CROIX);
    QCOMPARE(banc.jeu().plateau()[banc.numero("I9")], ROND);
    QCOMPARE(banc.image_de(banc.numero("J9")), 2);
    QVERIFY(banc.systeme.journal.contains(
        QStringLiteral("annonce:Partie ouverte : 18 sur 18, coup 2, à vous")));
    banc.clique(banc.numero("A1"));
    QCOMPARE(banc.jeu().nb_coups(), 3);
  }

  // After Ctrl+O the keyboard is where the player left it: on the board,
  // rebuilt or not, at the cursor's cell or where F6 starts on the new
  // board; or on the control that had it. The box holds the keyboard while
  // the record opens, and the window has it back only later, from the
  // window manager, as under openbox.
  void le_clavier_revient_ou_il_etait_data() {
    QTest::addColumn<int>("taille");      // the record's
    QTest::addColumn<QString>("avant");   // the keys before Ctrl+O
    QTest::addColumn<QString>("apres");   // the control with the focus after
    QTest::addColumn<bool>("au_plateau"); // the board's cursor on it
    QTest::newRow("board, another size") << 18 << "F6 Down"
                                         << "I10" << true;
    QTest::newRow("board, the same size") << 16 << "F6 Down"
                                          << "I8" << true;
    QTest::newRow("button, another size") << 18 << "Tab"
                                          << "Nouveau_jeu" << false;
    QTest::newRow("button, the same size") << 16 << "Tab"
                                           << "Nouveau_jeu" << false;
    QTest::newRow("board left, another size") << 18 << "F6 Esc"
                                              << "Quitte" << false;
  }

  void le_clavier_revient_ou_il_etait() {
    QFETCH(int, taille);
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QFETCH(bool, au_plateau);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("partie.sgf"));
    // The last move on I10 in 18 by 18.
    ecrit(chemin, "(;FF[4]GM[4]SZ[" + std::to_string(taille) + "];B[ii];W[ij];B[ji])");
    Banc banc(EDITION_22);
    banc.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&banc.f()));
    banc.f().Quitte->setFocus(Qt::OtherFocusReason);
    for (const QString &nom : avant.split(QLatin1Char(' '))) {
      touche(banc.f(), static_cast<Qt::Key>(QKeySequence::fromString(nom)[0].key()));
    }
    std::unique_ptr<QDialog> boite;
    banc.systeme.pendant_ouverture = [&] {
      boite = std::make_unique<QDialog>(&banc.f());
      boite->show();
      boite->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(boite.get()));
    };
    banc.systeme.fichier_choisi = chemin;
    touche(banc.f(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(banc.jeu().taille(), taille);
    QVERIFY(boite != nullptr);
    boite.reset();
    banc.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&banc.f()));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    const auto *cellule = qobject_cast<TImage *>(focus);
    const QString nom = cellule != nullptr
                            ? QString::fromStdString(banc.jeu().coord_case(cellule->Tag()))
                            : focus->objectName();
    QCOMPARE(nom, apres);
    QCOMPARE(banc.f().clavier->actif(), au_plateau);
    if (au_plateau) {
      // The cell is of the board in play, and the keys go on from it.
      QCOMPARE(cellule, banc.f().cellule(cellule->Tag()));
      touche(banc.f(), Qt::Key_Up);
      QCOMPARE(banc.f().clavier->curseur(), cellule->Tag() - taille);
    }
  }

  void un_refus_dit_pourquoi_et_laisse_la_partie() {
    QTemporaryDir dossier;
    const struct {
      const char *nom;
      std::string octets; // none: the file is missing
      QString raison;
    } cas[] = {
        {"taille.sgf", "(;GM[4]SZ[19];B[aa])",
         QStringLiteral("Ce programme ne joue pas sur un plateau de 19 x 19 : il joue sur 16 x "
                        "16, 18 x 18, 20 x 20 ou 22 x 22.")},
        {"hors.psq", "Piskvorky 16x16, 11:11, 0\n17,1,0\n",
         QStringLiteral("Le coup 1 tombe hors du plateau de 16 x 16.")},
        {"prise.sgf", "(;GM[4]SZ[16];B[aa];W[aa])",
         QStringLiteral("Le coup 2 est joué en A1, une case déjà occupée.")},
        {"camp.sgf", "(;GM[4]SZ[16];B[aa];B[bb])",
         QStringLiteral("Les coups 1 et 2 sont tous deux du camp noir : les camps doivent jouer "
                        "chacun à son tour.")},
        {"apres_cinq.sgf",
         "(;GM[4]SZ[16];B[aa];W[ab];B[ba];W[bb];B[ca];W[cb];B[da];W[db];B[ea];W[pp])",
         QStringLiteral("Le coup 10 suit un alignement de cinq : la partie était déjà finie "
                        "avant lui.")},
        {"lettre.txt", "Bonjour",
         QStringLiteral("Ce fichier n'est ni une partie SGF ni une partie PSQ.")},
        {"gros.sgf", std::string(TAILLE_FICHIER_MAX + 1, ' '),
         QStringLiteral("Le fichier « gros.sgf » dépasse 1 Mo : ce n'est pas une partie.")},
        {"absent.sgf", {}, QStringLiteral("Le fichier « absent.sgf » n'existe pas.")},
    };
    Banc banc(EDITION_22);
    banc.clique(banc.numero("H8"));
    const Vue avant = vue_de(banc);
    for (const auto &c : cas) {
      const QString chemin = dossier.filePath(QLatin1String(c.nom));
      if (!c.octets.empty()) {
        ecrit(chemin, c.octets);
      }
      banc.systeme.journal.clear();
      banc.systeme.fichier_choisi = chemin;
      touche(banc.f(), Qt::Key_O, Qt::ControlModifier);
      QVERIFY2(banc.systeme.journal.contains(QStringLiteral("erreur:") + c.raison),
               qPrintable(banc.systeme.journal.join(QLatin1Char('\n'))));
      // Said once: by the box, not by a notice besides.
      QVERIFY(!banc.systeme.journal.contains(QStringLiteral("annonce:") + c.raison));
      QVERIFY2(vue_de(banc) == avant, c.nom);
    }
  }

  // The box names the file and says why, in French; a link to a named
  // pipe is refused and the pipe stays.
  void un_enregistrement_impossible_le_dit() {
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("tube"));
    const QString lien = dossier.filePath(QStringLiteral("lien.sgf"));
    QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    QVERIFY(QFile::link(tube, lien));
    const struct {
      QString chemin;
      QString raison;
    } cas[] = {
        {QStringLiteral("/nulle/part/partie.sgf"), QStringLiteral("Le dossier n'existe pas.")},
        {lien, QStringLiteral("Ce nom mène à un tube nommé (FIFO), pas à un fichier ordinaire.")},
    };
    Banc banc(EDITION_22);
    for (const auto &c : cas) {
      banc.systeme.journal.clear();
      banc.systeme.fichier_choisi = c.chemin;
      touche(banc.f(), Qt::Key_S, Qt::ControlModifier);
      const QString attendu =
          QStringLiteral("erreur:La partie n'a pas pu être enregistrée dans « %1 ».\r\n%2")
              .arg(c.chemin, c.raison);
      QVERIFY2(banc.systeme.journal.contains(attendu),
               qPrintable(banc.systeme.journal.join(QLatin1Char('\n'))));
      QVERIFY2(banc.systeme.annonces().isEmpty(),
               qPrintable(banc.systeme.annonces().join(QLatin1Char('\n'))));
    }
    struct stat etat {};
    QCOMPARE(::lstat(QFile::encodeName(tube).constData(), &etat), 0);
    QVERIFY(S_ISFIFO(etat.st_mode));
    QCOMPARE(QFileInfo(lien).symLinkTarget(), tube);
  }

  // The real save box, driven as a player would: a type chosen in its list
  // (before or after the name is typed), a name typed, Enter. A name
  // without an extension takes the chosen type's, and the file written is
  // in the format its name says.
  void la_boite_d_enregistrement_suit_le_type_choisi() {
    QTemporaryDir dossier;
    const struct {
      int type; // the row in the box's list of types, from "Parties SGF"
      bool type_d_abord;
      const char *tape;
      const char *fichier;
      const char *debut; // of the file written
    } cas[] = {
        {1, true, "partie", "partie.psq", "Piskvorky 16x16"},
        {1, false, "apres", "apres.psq", "Piskvorky 16x16"},
        {0, true, "sgf", "sgf.sgf", "(;FF[4]"},
        {2, true, "les_deux", "les_deux.sgf", "(;FF[4]"},
        {3, true, "tous", "tous.sgf", "(;FF[4]"},
        {1, true, "nomme.sgf", "nomme.sgf", "(;FF[4]"},
    };
    Enregistrement partie;
    partie.taille = 16;
    partie.coups = {{8, 8, Camp::noir}, {9, 8, Camp::blanc}};
    for (const auto &c : cas) {
      bool vue = false;
      QTimer::singleShot(0, [&] {
        auto *boite = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(boite != nullptr);
        vue = true;
        auto *types = boite->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *nom = boite->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(types != nullptr && nom != nullptr);
        const auto choisit_type = [&] {
          for (int i = 0; i < c.type; ++i) {
            QTest::keyClick(types, Qt::Key_Down);
          }
        };
        if (c.type_d_abord) {
          choisit_type();
        }
        nom->clear();
        QTest::keyClicks(nom, QLatin1String(c.tape));
        if (!c.type_d_abord) {
          choisit_type();
        }
        QTest::keyClick(nom, Qt::Key_Return);
        // A box that took no name must not hang the test.
        if (boite->isVisible()) {
          boite->reject();
        }
      });
      SystemeQt systeme;
      const QString choisi = systeme.fichier_a_enregistrer(
          nullptr, dossier.filePath(QStringLiteral("quintarel-2026-12-16-1200.sgf")));
      QVERIFY2(vue, c.tape);
      QCOMPARE(choisi, dossier.filePath(QLatin1String(c.fichier)));
      QVERIFY(enregistrer_partie(QFile::encodeName(choisi).toStdString(), partie, "quintarel22",
                                 "1.0"));
      QFile ecrit(choisi);
      QVERIFY(ecrit.open(QIODevice::ReadOnly));
      QVERIFY2(ecrit.readAll().startsWith(c.debut), c.fichier);
    }
  }

  // The record names the level played, Force 3 as "Quintarel Force 3".
  void l_enregistrement_nomme_le_niveau() {
    for (int item = 0; item < 3; ++item) {
      QTemporaryDir dossier;
      const QString chemin = dossier.filePath(QStringLiteral("partie.sgf"));
      Banc banc(EDITION_22);
      banc.f().niveau->setItemIndex(item);
      banc.clique(banc.numero("H8"));
      banc.systeme.fichier_choisi = chemin;
      touche(banc.f(), Qt::Key_S, Qt::ControlModifier);
      QFile ecrit(chemin);
      QVERIFY(ecrit.open(QIODevice::ReadOnly));
      const QByteArray texte = ecrit.readAll();
      QVERIFY2(texte.contains(QStringLiteral("Quintarel Force %1").arg(item + 1).toUtf8()),
               texte.constData());
    }
  }

  // A game at Force 3 counts on the third line of the tally, which the box
  // shows under "Force 3".
  void une_partie_en_force_3_compte_a_sa_ligne() {
    Banc banc(EDITION_22);
    const std::filesystem::path fichier = banc.f().FormStorage1->IniFileName;
    banc.f().niveau->setItemIndex(2);
    joue_jusqu_a_la_fin(banc);
    QVERIFY(banc.jeu().partie_finie());
    const Statistiques s = statistiques_du_fichier(fichier);
    QCOMPARE(s.niveaux[0], CompteNiveau{});
    QCOMPARE(s.niveaux[1], CompteNiveau{});
    const CompteNiveau &f3 = s.niveaux[2];
    QCOMPARE(f3.gagnees + f3.perdues + f3.sans_gain, 1);

    QStringList lignes;
    QStringList comptes;
    banc.systeme.pendant_modal = [&](QDialog &boite) {
      for (const QLabel *etiquette : boite.findChildren<QLabel *>()) {
        lignes << etiquette->text();
      }
      for (int c = 0; c < 3; ++c) {
        comptes << boite.findChild<QLabel *>(QStringLiteral("Force3_%1").arg(c))->text();
      }
    };
    banc.f().StatistiquesClick(nullptr);
    QVERIFY(lignes.contains(QStringLiteral("Force 3")));
    QCOMPARE(comptes, (QStringList{QString::number(f3.gagnees), QString::number(f3.perdues),
                                   QString::number(f3.sans_gain)}));
  }

  void chaque_partie_compte_une_fois() {
    Banc banc(EDITION_22);
    const std::filesystem::path fichier = banc.f().FormStorage1->IniFileName;
    joue_jusqu_a_la_fin(banc);
    QVERIFY(banc.jeu().partie_finie());
    const Statistiques une_perdue{{CompteNiveau{}, CompteNiveau{0, 1, 0}}};
    QCOMPARE(statistiques_du_fichier(fichier), une_perdue);
    // Taken back and ended again: the same game.
    touche(banc.f(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!banc.jeu().partie_finie());
    joue_jusqu_a_la_fin(banc);
    QVERIFY(banc.jeu().partie_finie());
    QCOMPARE(statistiques_du_fichier(fichier), une_perdue);
    // A new game counts again.
    banc.f().Nouveau_jeu->click();
    joue_jusqu_a_la_fin(banc);
    QCOMPARE(statistiques_du_fichier(fichier).niveaux[1].perdues, 2);

    // Each number is named for a screen reader with its level and column;
    // "Remettre à zéro" asks first: "Non" keeps the tally, "Oui" clears it
    // and says so.
    QString lu;
    QStringList noms;
    banc.systeme.pendant_modal = [&](QDialog &boite) {
      lu = boite.findChild<QLabel *>(QStringLiteral("Force2_1"))->text();
      for (const char *nom : {"Force1_0", "Force2_1", "Force2_2"}) {
        noms.append(boite.findChild<QLabel *>(QLatin1String(nom))->accessibleName());
      }
      auto *zero = boite.findChild<QPushButton *>(QStringLiteral("RemettreAZero"));
      banc.systeme.reponses = {false, true};
      zero->click();
      QCOMPARE(statistiques_du_fichier(fichier).niveaux[1].perdues, 2);
      QCOMPARE(boite.findChild<QLabel *>(QStringLiteral("Force2_1"))->text(), QStringLiteral("2"));
      zero->click();
      QCOMPARE(boite.findChild<QLabel *>(QStringLiteral("Force2_1"))->accessibleName(),
               QStringLiteral("Force 2, perdues : 0"));
    };
    banc.systeme.journal.clear();
    banc.f().StatistiquesClick(nullptr);
    QCOMPARE(lu, QStringLiteral("2"));
    QCOMPARE(noms, (QStringList{QStringLiteral("Force 1, gagnées : 0"),
                                QStringLiteral("Force 2, perdues : 2"),
                                QStringLiteral("Force 2, sans possibilité de gain : 0")}));
    const QString question =
        QStringLiteral("confirme:Les statistiques de tous les niveaux vont être "
                       "effacées, Voulez-vous continuer ?");
    QCOMPARE(banc.systeme.journal,
             (QStringList{QStringLiteral("modal:Statistiques"), question, question,
                          QStringLiteral("annonce:Statistiques remises à zéro")}));
    QCOMPARE(statistiques_du_fichier(fichier), Statistiques{});
  }
};

QTEST_MAIN(TestPartieFichier)
#include "test_partie_fichier.moc"
