// Saving the game as a record (Ctrl+S), opening one (Ctrl+O, or a file named
// on the command line), and the tally of games. None of them is on a
// designed control: keys that did nothing, and the context menu.
#include "clavier_plateau.h"
#include "fiche_statistiques.h"
#include "form1.h"
#include "marque_conseil.h"
#include "platform/groupe_radio.h"
#include "platform/stockage_fiche.h"
#include "platform/systeme.h"
#include "refus_traduit.h"
#include "textes.h"

#include <emplacement_reglages.h>
#include <partie_disque.h>
#include <partie_enregistree.h>
#include <statistiques.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>

using namespace quintarel;

namespace {

int force_de(Niveau niveau) {
  switch (niveau) {
  case Niveau::Force1:
    return 1;
  case Niveau::Force2:
    return 2;
  case Niveau::Force3:
    break;
  }
  return 3;
}

// The player as the records name them: the login name, which is all the
// system says of the person at the keyboard.
std::string nom_joueur() {
  const QString nom = qEnvironmentVariable("USER");
  return nom.isEmpty() ? std::string("Joueur") : nom.toStdString();
}

QString dossier_des_parties() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Paths are bytes: a name that is not valid UTF-8 is still a file.
std::filesystem::path chemin_de(const QString &texte) {
  return std::filesystem::path(QFile::encodeName(texte).toStdString());
}

QString nom_de(const std::filesystem::path &chemin) {
  return QFile::decodeName(QByteArray::fromStdString(chemin.filename().native()));
}

} // namespace

bool TForm1::touche_fichier(const QKeyEvent &touche) {
  const Qt::KeyboardModifiers mods = touche.modifiers() & ~Qt::KeypadModifier;
  if (mods != Qt::ControlModifier || touche.isAutoRepeat()) {
    return false;
  }
  if (touche.key() == Qt::Key_S) {
    EnregistrerClick(this);
    return true;
  }
  if (touche.key() == Qt::Key_O) {
    OuvrirClick(this);
    return true;
  }
  return false;
}

void TForm1::ajoute_actions_fichier(QMenu &menu) {
  menu.addSeparator();
  const auto action = [this, &menu](const QString &texte, const char *nom, auto methode) {
    QAction *a = menu.addAction(texte);
    a->setObjectName(QLatin1String(nom));
    connect(a, &QAction::triggered, this, [this, methode] { (this->*methode)(this); });
  };
  action(textes::MENU_ENREGISTRER(), "ActionEnregistrer", &TForm1::EnregistrerClick);
  action(textes::MENU_OUVRIR(), "ActionOuvrir", &TForm1::OuvrirClick);
  action(textes::MENU_STATISTIQUES(), "ActionStatistiques", &TForm1::StatistiquesClick);
}

void TForm1::EnregistrerClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  const QString nom = QStringLiteral("quintarel-") +
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
                      QStringLiteral(".sgf");
  const QString choisi =
      systeme.fichier_a_enregistrer(this, QDir(dossier_des_parties()).filePath(nom));
  if (choisi.isEmpty()) {
    return;
  }
  Enregistrement partie = enregistrement_de(jeu, nom_joueur(), force_de(niveau_choisi()));
  partie.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  const std::filesystem::path chemin = chemin_de(choisi);
  const Ecriture ecriture = enregistrer_partie(chemin, partie, edition.programme, edition.version);
  if (!ecriture) {
    // The error box is read out by screen readers: said once, by it.
    systeme.erreur(this, textes::NON_ENREGISTREE().arg(QDir::toNativeSeparators(choisi)) +
                             QStringLiteral("\r\n") + refus_traduit(raison_echec(ecriture)));
    return;
  }
  systeme.annonce(this, textes::PARTIE_ENREGISTREE() + nom_de(chemin));
}

void TForm1::OuvrirClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  const QString choisi = systeme.fichier_a_ouvrir(this, dossier_des_parties());
  if (!choisi.isEmpty()) {
    ouvre_partie(chemin_de(choisi));
  }
}

// The board of another size, built as a confirmed size change builds it,
// the size selector showing the record's size.
void TForm1::reconstruit_plateau(std::int32_t taille) {
  systeme.curseur_sablier();
  Efface_Cadre();
  bati_plateau(taille);
  RadioGroup1->setTag(jeu.taille());
  const auto &tailles = edition.TAILLES;
  // Showing the record's size on the selector raises its click event, which
  // must not ask for a size change: the start-up flag keeps it quiet.
  demarrage = VRAI;
  RadioGroup1->setItemIndex(
      static_cast<int>(std::find(tailles.begin(), tailles.end(), taille) - tailles.begin()));
  demarrage = FAUX;
  systeme.curseur_defaut();
}

bool TForm1::ouvre_partie(const std::filesystem::path &chemin) {
  const auto refuse = [this](const std::string &raison) {
    // Said once, by the box, which screen readers read out.
    systeme.erreur(this, refus_traduit(raison));
    return false;
  };
  const LecturePartie lue = lire_partie(chemin, nom_de(chemin).toStdString(), edition);
  if (!lue.partie) {
    return refuse(lue.refus);
  }
  const Enregistrement &partie = *lue.partie;
  const Niveau force = niveau_choisi();
  {
    // Tried on a copy first: the rules may end the record earlier than it
    // ends, and the game on screen must then stay as it was.
    // Only ties of a reply the record leaves to the computer draw, and the
    // trial's reply is not kept.
    SourceFixe source;
    Unit1 essai(edition, source);
    essai.fixe_taille(partie.taille);
    essai.limites_cadre();
    const PartieRejouee rejouee = rejoue_enregistrement(essai, partie, force);
    if (!rejouee.refus.empty()) {
      return refuse(rejouee.refus);
    }
  }
  // A record of another size rebuilds the board, and the cell that had the
  // keyboard with it: the window would give it to its first control once
  // active again. It goes back where the player was.
  const bool au_plateau = clavier->actif();
  const QPointer<QWidget> controle = focusWidget();
  if (partie.taille != jeu.taille()) {
    reconstruit_plateau(partie.taille);
  }
  rejoue_enregistrement(jeu, partie, force);
  // A game that opens finished was not played here: it is not counted.
  partie_comptee = jeu.partie_finie() != FAUX;
  marque_conseil->efface();
  montre_tour_en_jeu();
  if (au_plateau) {
    clavier->reprend();
  } else if (controle != nullptr && focusWidget() != controle) {
    controle->setFocus(Qt::OtherFocusReason);
  }
  // After the file box, or as the program starts: the window comes first.
  systeme.annonce_au_calme(this,
                           textes::PARTIE_OUVERTE() +
                               QCoreApplication::translate("textes", "%1 sur %1, coup %2, ")
                                   .arg(jeu.taille())
                                   .arg(jeu.nb_coups()) +
                               (jeu.partie_finie() ? textes::PARTIE_TERMINEE() : textes::A_VOUS()));
  return true;
}

void TForm1::compte_fin(Issue issue, Niveau force) {
  if (partie_comptee || !jeu.partie_finie()) {
    return;
  }
  partie_comptee = true;
  const std::filesystem::path &fichier = FormStorage1->IniFileName;
  if (fichier.empty() ||
      (FormStorage1->dossier_a_creer && !creer_dossier_utilisateur(fichier.parent_path()))) {
    return;
  }
  const FinPartie fin = issue == Issue::cinq_joueur   ? FinPartie::gagnee
                        : issue == Issue::quatre_ordi ? FinPartie::perdue
                                                      : FinPartie::sans_gain;
  // A tally that cannot be written is not worth a box in the middle of a
  // game; the settings' own save says at the end that the file is not
  // writable.
  compter_partie(fichier, force_de(force), fin);
}

void TForm1::StatistiquesClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  TStatistiques boite(FormStorage1->IniFileName, systeme, this);
  systeme.montre_modal(boite);
}
