#pragma once

// What every window test needs: a system that records instead of showing
// boxes, a random source with scripted draws, and a main window shown
// offscreen with its first board built.

#include "form1.h"
#include "platform/annonce_accessible.h"
#include "platform/etiquette.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"
#include "platform/stockage_fiche.h"
#include "platform/systeme.h"
#include "sources_hasard.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class SystemeEnregistreur final : public Systeme {
public:
  // Everything asked, in order: "bip", "message:<text>", "confirme:<text>",
  // "erreur:<text>", "modal:<name>", "annonce:<text>", "enregistrer:<path
  // offered>", "ouvrir:<folder>", "sablier", "defaut", "termine:<code>".
  QStringList journal;
  // Answers to the Yes/No question, in order; then `reponse_defaut`.
  std::deque<bool> reponses;
  bool reponse_defaut = true;
  // Run while a box or a modal window is open, as the user would act then.
  std::function<void(const QString &)> pendant_message;
  std::function<void(QDialog &)> pendant_modal;
  QPoint position_modal;
  // The file the player picks in the file boxes; empty cancels.
  QString fichier_choisi;
  // Run while the open box is up, as the real box takes the keyboard.
  std::function<void()> pendant_ouverture;
  // Notices also reach the window's real notifications, as the program's
  // system sends them, for a test of what a screen reader gets to read.
  bool relaie_annonces = false;

  int bips() const { return static_cast<int>(journal.count(QStringLiteral("bip"))); }
  // The texts of the boxes shown, and of the notices given to the screen
  // reader, in order.
  QStringList messages() const { return textes(QStringLiteral("message:")); }
  QStringList annonces() const { return textes(QStringLiteral("annonce:")); }
  QStringList textes(const QString &genre) const {
    QStringList choisis;
    for (const QString &ligne : journal) {
      if (ligne.startsWith(genre)) {
        choisis.append(ligne.mid(genre.size()));
      }
    }
    return choisis;
  }

  void bip() override { journal.append(QStringLiteral("bip")); }
  void message(QWidget *, const QString &texte, const QString &) override {
    journal.append(QStringLiteral("message:") + texte);
    if (pendant_message) {
      pendant_message(texte);
    }
  }
  bool confirme(QWidget *, const QString &texte) override {
    journal.append(QStringLiteral("confirme:") + texte);
    if (reponses.empty()) {
      return reponse_defaut;
    }
    const bool reponse = reponses.front();
    reponses.pop_front();
    return reponse;
  }
  void erreur(QWidget *, const QString &texte) override {
    journal.append(QStringLiteral("erreur:") + texte);
  }
  void montre_modal(QDialog &fiche) override {
    journal.append(QStringLiteral("modal:") + fiche.objectName());
    position_modal = fiche.pos();
    if (pendant_modal) {
      pendant_modal(fiche);
    }
  }
  void annonce(QWidget *fiche, const QString &texte) override {
    journal.append(QStringLiteral("annonce:") + texte);
    if (relaie_annonces && fiche != nullptr) {
      ::annonce(*fiche->window(), texte);
    }
  }
  void annonce_au_calme(QWidget *fiche, const QString &texte) override {
    journal.append(QStringLiteral("annonce:") + texte);
    if (relaie_annonces && fiche != nullptr) {
      ::annonce_au_calme(*fiche->window(), texte);
    }
  }
  QString fichier_a_enregistrer(QWidget *, const QString &propose) override {
    journal.append(QStringLiteral("enregistrer:") + propose);
    return fichier_choisi;
  }
  QString fichier_a_ouvrir(QWidget *, const QString &dossier) override {
    journal.append(QStringLiteral("ouvrir:") + dossier);
    if (pendant_ouverture) {
      pendant_ouverture();
    }
    return fichier_choisi;
  }
  void curseur_sablier() override { journal.append(QStringLiteral("sablier")); }
  void curseur_defaut() override { journal.append(QStringLiteral("defaut")); }
  void termine_programme(int code) override {
    journal.append(QStringLiteral("termine:") + QString::number(code));
  }
};

using quintarel::test::SourceScriptee;

// A scripted draw gone wrong fails the window test that made it.
inline const bool faute_de_script_signalee = [] {
  SourceScriptee::signale_faute = [](const std::string &message) {
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
  };
  return true;
}();

struct Banc {
  SystemeEnregistreur systeme;
  // Draws what a test puts in `source.tirages`, then 0.
  SourceScriptee source = SourceScriptee::toujours(0);
  // Each window keeps its settings in a folder of its own, empty at first,
  // so that tests start on the design's values and never share a file.
  QTemporaryDir dossier_reglages;
  std::unique_ptr<TForm1> fiche;

  // `avant_affichage` runs between creation and the first show, where the
  // settings file would have set the stored properties; it may also name
  // another settings file. `reel`, when given, is the system the window
  // uses in place of the recorder, for a test of the real boxes.
  explicit Banc(const quintarel::Edition &edition,
                const std::function<void(TForm1 &)> &avant_affichage = {},
                Systeme *reel = nullptr) {
    fiche = std::make_unique<TForm1>(edition, reel != nullptr ? *reel : systeme, &source);
    fiche->FormStorage1->IniFileName =
        QFile::encodeName(dossier_reglages.filePath(QString::fromUtf8(edition.programme) +
                                                    QStringLiteral(".ini")))
            .toStdString();
    fiche->FormStorage1->dossier_a_creer = false;
    if (avant_affichage) {
      avant_affichage(*fiche);
    }
    fiche->show();
  }

  TForm1 &f() { return *fiche; }
  quintarel::Unit1 &jeu() { return fiche->jeu; }

  // Cell number of a coordinate such as "H8" on the board in play.
  quintarel::Case numero(const char *coord) {
    const auto ou = quintarel::Coordonnee::lue(coord, jeu().taille());
    return ou ? ou->numero : 0;
  }

  // Puts a stone on the board and shows it on the cell, as a game would.
  void pose(quintarel::Case k, std::int32_t valeur) {
    jeu().pose(k, valeur);
    fiche->montre_case(k, valeur == quintarel::CROIX  ? Aspect::croix
                          : valeur == quintarel::ROND ? Aspect::rond
                                                      : Aspect::vide);
  }

  // A left click on cell k, through the mouse.
  void clique(quintarel::Case k) {
    TImage *cellule = fiche->cellule(k);
    QVERIFY(cellule != nullptr);
    QTest::mouseClick(cellule, Qt::LeftButton);
  }

  // Which template cell k shows, as the window keeps it: 0 for Image_0,
  // 1 .. 5; -1 for no such cell, or a cell whose picture is not the one its
  // aspect is painted from.
  int image_de(quintarel::Case k) const {
    const TImage *cellule = fiche->cellule(k);
    if (cellule == nullptr) {
      return -1;
    }
    const Aspect aspect = fiche->aspect(k);
    if (cellule->Picture().cacheKey() != fiche->modele_de(aspect).Picture().cacheKey()) {
      return -1;
    }
    return numero_modele(aspect);
  }

  // A fresh game, in the state and on the screen: no stone, no move, no end,
  // a win still possible, the labels and `Ordi_joue` as at the start.
  void verifie_partie_neuve() {
    const quintarel::Unit1 &j = jeu();
    QCOMPARE(j.partie_en_cours(), quintarel::FAUX);
    QCOMPARE(j.partie_finie(), quintarel::FAUX);
    QVERIFY(j.gain_possible() != 0);
    QCOMPARE(j.quatre_ordi(), quintarel::FAUX);
    QCOMPARE(j.cinq_joueur(), quintarel::FAUX);
    QCOMPARE(j.nb_coups(), 0);
    QVERIFY(fiche->Ordi_joue->isEnabled());
    QVERIFY(fiche->Lbl_GP->isHidden());
    QCOMPARE(fiche->Lbl_coup->text(), QStringLiteral("Coup : 0"));
    QCOMPARE(fiche->Lbl_J->text(), QStringLiteral("Joueur : --"));
    QCOMPARE(fiche->Lbl_O->text(), QStringLiteral("Ordi :      --"));
    for (quintarel::Case k = 1; k <= j.nb_cases(); ++k) {
      QCOMPARE(j.plateau()[k], quintarel::VIDE);
      QCOMPARE(image_de(k), 0);
    }
  }

  // Changes the board size through the selector, answering Yes.
  void change_taille(int item) {
    systeme.reponses.push_back(true);
    fiche->RadioGroup1->setItemIndex(item);
    QCoreApplication::processEvents();
  }
};
