#include "fiche_statistiques.h"

#include <statistiques.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quintarel;

TStatistiques::TStatistiques(std::filesystem::path fichier, QWidget *parent)
    : QDialog(parent), fichier_(std::move(fichier)) {
  setObjectName(QStringLiteral("Statistiques"));
  setWindowTitle(QCoreApplication::translate("statistiques", "Statistiques"));
  auto *grille = new QGridLayout;
  const QString entetes[] = {
      QCoreApplication::translate("statistiques", "Gagnées"),
      QCoreApplication::translate("statistiques", "Perdues"),
      QCoreApplication::translate("statistiques", "Sans possibilité de gain")};
  for (int c = 0; c < 3; ++c) {
    grille->addWidget(new QLabel(entetes[c], this), 0, c + 1, Qt::AlignRight);
  }
  for (int n = 0; n < static_cast<int>(NOMBRE_NIVEAUX); ++n) {
    grille->addWidget(
        new QLabel(QCoreApplication::translate("statistiques", "Force %1").arg(n + 1), this), n + 1,
        0);
    for (int c = 0; c < 3; ++c) {
      auto *compte = new QLabel(this);
      compte->setObjectName(QStringLiteral("Force%1_%2").arg(n + 1).arg(c));
      grille->addWidget(compte, n + 1, c + 1, Qt::AlignRight);
      comptes_[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] = compte;
    }
  }
  auto *boutons = new QDialogButtonBox(this);
  QPushButton *zero = boutons->addButton(
      QCoreApplication::translate("statistiques", "Remettre à zéro"), QDialogButtonBox::ResetRole);
  zero->setObjectName(QStringLiteral("RemettreAZero"));
  QPushButton *fermer = boutons->addButton(QCoreApplication::translate("statistiques", "Fermer"),
                                           QDialogButtonBox::AcceptRole);
  fermer->setDefault(true);
  connect(zero, &QPushButton::clicked, this, &TStatistiques::remet_a_zero);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto *colonne = new QVBoxLayout(this);
  colonne->addLayout(grille);
  colonne->addWidget(boutons);
  actualise();
}

void TStatistiques::actualise() {
  const Statistiques s = statistiques_du_fichier(fichier_);
  for (std::size_t n = 0; n < NOMBRE_NIVEAUX; ++n) {
    const CompteNiveau &c = s.niveaux[n];
    comptes_[n][0]->setText(QString::number(c.gagnees));
    comptes_[n][1]->setText(QString::number(c.perdues));
    comptes_[n][2]->setText(QString::number(c.sans_gain));
  }
}

void TStatistiques::remet_a_zero() {
  remettre_a_zero(fichier_);
  actualise();
}
