/*
 * Shows a grid of counts, one row per level and three columns, above a reset button and a close
 * button. The constructor creates the labels once and keeps their pointers in comptes_; actualise
 * rereads the file and rewrites only their text and accessible names. A reset changes the file
 * first, then refreshes the labels from it, so the grid keeps no tally of its own.
 */
#include "fiche_statistiques.h"

#include "platform/gestionnaire_fiches.h"
#include "platform/systeme.h"
#include "textes.h"

#include <statistiques.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quintarel;

TStatistiques::TStatistiques(std::filesystem::path fichier, Systeme &systeme, QWidget *parent)
    : QDialog(parent), fichier_(std::move(fichier)), systeme_(systeme) {
  setObjectName(QStringLiteral("Statistiques"));
  setWindowTitle(textes::STATISTIQUES());
  garde_hors_icone(*this);
  auto *grille = new QGridLayout;
  for (std::size_t c = 0; c < 3; ++c) {
    grille->addWidget(new QLabel(textes::COLONNE_STATISTIQUES(c), this), 0, static_cast<int>(c) + 1,
                      Qt::AlignRight);
  }
  for (int n = 0; n < static_cast<int>(NOMBRE_NIVEAUX); ++n) {
    grille->addWidget(
        new QLabel(QCoreApplication::translate("statistiques", "Force %1").arg(n + 1), this), n + 1,
        0);
    for (int c = 0; c < 3; ++c) {
      auto *compte = new QLabel(this);
      // The level counts from 1 and the column from 0: n = 0, c = 2 gives "Force1_2".
      compte->setObjectName(QStringLiteral("Force%1_%2").arg(n + 1).arg(c));
      grille->addWidget(compte, n + 1, c + 1, Qt::AlignRight);
      comptes_[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] = compte;
    }
  }
  // A screen reader reads the labels of a box that label nothing as it
  // opens, in their places on screen, when they hold three words or more:
  // each number is named with its level and its column.
  auto *boutons = new QDialogButtonBox(this);
  QPushButton *zero = boutons->addButton(
      QCoreApplication::translate("statistiques", "&Remettre à zéro"), QDialogButtonBox::ResetRole);
  zero->setObjectName(QStringLiteral("RemettreAZero"));
  QPushButton *fermer = boutons->addButton(QCoreApplication::translate("statistiques", "&Fermer"),
                                           QDialogButtonBox::AcceptRole);
  fermer->setDefault(true);
  // A ResetRole button does not make the button box emit accepted, so it needs its own connection
  // and leaves the box open.
  connect(zero, &QPushButton::clicked, this, &TStatistiques::remet_a_zero);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto *colonne = new QVBoxLayout(this);
  colonne->addLayout(grille);
  colonne->addWidget(boutons);
  // Must come after the loops: it writes through every pointer in comptes_.
  actualise();
}

void TStatistiques::actualise() {
  const Statistiques s = statistiques_du_fichier(fichier_);
  for (std::size_t n = 0; n < NOMBRE_NIVEAUX; ++n) {
    const CompteNiveau &c = s.niveaux[n];
    // This order must match the column headings and the column index that compte_dit receives.
    const std::array<std::int32_t, 3> nombres{c.gagnees, c.perdues, c.sans_gain};
    for (std::size_t colonne = 0; colonne < 3; ++colonne) {
      QLabel *compte = comptes_[n][colonne];
      compte->setText(QString::number(nombres[colonne]));
      compte->setAccessibleName(
          textes::compte_dit(static_cast<int>(n) + 1, colonne, nombres[colonne]));
    }
  }
}

void TStatistiques::remet_a_zero() {
  if (!systeme_.confirme(this, textes::CONFIRME_REMISE_A_ZERO())) {
    return;
  }
  const bool remises = remettre_a_zero(fichier_);
  // Refreshed on failure too, before the error box opens, so the labels behind it show what was
  // read back.
  actualise();
  if (!remises) {
    // Read out by the box itself.
    systeme_.erreur(this, textes::STATISTIQUES_NON_REMISES());
    return;
  }
  systeme_.annonce(this, textes::STATISTIQUES_REMISES_A_ZERO());
}
