#include "systeme.h"

#include "annonce_accessible.h"
#include "gestionnaire_fenetres.h"
#include "son_alerte.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace {

// A box that comes up over the middle of its window, as a window manager
// would place it; without one it would open at a corner. Its size is known
// only once it is being shown, just before it maps.
class BoiteCentree final : public QMessageBox {
public:
  BoiteCentree(QMessageBox::Icon icone, const QString &titre, const QString &texte,
               QMessageBox::StandardButtons boutons, QWidget *parent)
      : QMessageBox(icone, titre, texte, boutons, parent) {
    garde_hors_icone(*this);
  }

protected:
  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event);
    if (const QWidget *parent = parentWidget()) {
      const QRect fiche = parent->window()->frameGeometry();
      QRect boite = frameGeometry();
      boite.moveCenter(fiche.center());
      move(boite.topLeft());
    }
    rend_clavier(this);
  }
};

// The box or dialog has closed: the window under it takes the keyboard again.
void apres_boite(QWidget *parent) {
  rend_clavier(parent);
}

} // namespace

QString texte_affiche(const QString &texte) {
  QString affiche = texte;
  affiche.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return affiche;
}

void SystemeQt::bip() {
  son_alerte();
}

void SystemeQt::message(QWidget *parent, const QString &texte) {
  BoiteCentree boite(QMessageBox::NoIcon, QString::fromUtf8(TITRE_APPLICATION),
                     texte_affiche(texte), QMessageBox::Ok, parent);
  boite.exec();
  apres_boite(parent);
}

bool SystemeQt::confirme(QWidget *parent, const QString &texte) {
  BoiteCentree boite(QMessageBox::Question, QStringLiteral("Confirmation"), texte_affiche(texte),
                     QMessageBox::NoButton, parent);
  QPushButton *oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  QPushButton *non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  boite.setDefaultButton(oui);
  // Esc answers No, the question's way out.
  boite.setEscapeButton(non);
  boite.exec();
  apres_boite(parent);
  return boite.clickedButton() == oui;
}

void SystemeQt::erreur(QWidget *parent, const QString &texte) {
  BoiteCentree boite(QMessageBox::Critical, QString::fromUtf8(TITRE_APPLICATION),
                     texte_affiche(texte), QMessageBox::Ok, parent);
  boite.exec();
  apres_boite(parent);
}

void SystemeQt::montre_modal(QDialog &fiche) {
  fiche.exec();
  apres_boite(fiche.parentWidget());
}

void SystemeQt::annonce(QWidget *fiche, const QString &texte) {
  if (fiche != nullptr) {
    ::annonce(*fiche->window(), texte);
  }
}

void SystemeQt::curseur_sablier() {
  // A cursor shows only over a window on screen. The start-up restore runs
  // before the main window is first mapped: an hourglass there would show
  // over nothing and cost the start-up the cursor theme's loading.
  const QWindowList fiches = QGuiApplication::topLevelWindows();
  if (std::none_of(fiches.begin(), fiches.end(),
                   [](const QWindow *fiche) { return fiche->isVisible(); })) {
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++curseurs_poses_;
}

void SystemeQt::curseur_defaut() {
  // Back to the default whatever was set before, as a screen cursor is one
  // value and not a stack.
  while (curseurs_poses_ > 0) {
    QApplication::restoreOverrideCursor();
    --curseurs_poses_;
  }
}

void SystemeQt::termine_programme(int code) {
  QCoreApplication::exit(code);
}
