#include "systeme.h"

#include "annonce_accessible.h"
#include "gestionnaire_fiches.h"
#include "langue.h"
#include "son_alerte.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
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
  rend_clavier_apres_boite(parent);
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

void SystemeQt::message(QWidget *parent, const QString &texte, const QString &dit) {
  BoiteCentree boite(QMessageBox::NoIcon, QString::fromUtf8(TITRE_APPLICATION),
                     texte_affiche(texte), QMessageBox::Ok, parent);
  // A screen reader reads an alert's labels by their names as it opens.
  if (auto *etiquette = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
    etiquette->setAccessibleName(dit);
  }
  boite.exec();
  apres_boite(parent);
}

bool SystemeQt::confirme(QWidget *parent, const QString &texte) {
  BoiteCentree boite(QMessageBox::Question, QCoreApplication::translate("systeme", "Confirmation"),
                     texte_affiche(texte), QMessageBox::NoButton, parent);
  QPushButton *oui =
      boite.addButton(QCoreApplication::translate("systeme", "&Oui"), QMessageBox::YesRole);
  QPushButton *non =
      boite.addButton(QCoreApplication::translate("systeme", "&Non"), QMessageBox::NoRole);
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

namespace {

// Qt's own texts for the file box's inner parts (its folder view and its
// menus) in the program's language, loaded only while the box is open so
// that nothing of the designed windows changes language or size. English is
// Qt's own.
class TraductionPassagere {
public:
  TraductionPassagere() {
    if (langue_choisie() == Langue::francais &&
        traduction_.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&traduction_);
    }
  }
  TraductionPassagere(const TraductionPassagere &) = delete;
  TraductionPassagere &operator=(const TraductionPassagere &) = delete;
  ~TraductionPassagere() { QCoreApplication::removeTranslator(&traduction_); }

private:
  QTranslator traduction_;
};

// The types the file box offers; the second is PSQ's, whose name gives its
// extension to a bare name.
const char *const FILTRES_PARTIES[] = {
    QT_TRANSLATE_NOOP("systeme", "Parties SGF (*.sgf)"),
    QT_TRANSLATE_NOOP("systeme", "Parties PSQ (*.psq)"),
    QT_TRANSLATE_NOOP("systeme", "Parties SGF ou PSQ (*.sgf *.psq)"),
    QT_TRANSLATE_NOOP("systeme", "Tous les fichiers (*)")};

QString filtre_partie(int i) {
  return QCoreApplication::translate("systeme", FILTRES_PARTIES[i]);
}

QStringList filtres_parties() {
  QStringList filtres;
  for (const char *filtre : FILTRES_PARTIES) {
    filtres.append(QCoreApplication::translate("systeme", filtre));
  }
  return filtres;
}

// Qt's own box rather than the desktop's, whose language and texts the
// program cannot choose.
QString choisit_fichier(QWidget *parent, QFileDialog::AcceptMode mode, const QString &titre,
                        const QString &bouton, const QString &propose) {
  const TraductionPassagere traduction;
  QFileDialog boite(parent, titre);
  boite.setOption(QFileDialog::DontUseNativeDialog);
  garde_hors_icone(boite);
  boite.setAcceptMode(mode);
  boite.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
  boite.setNameFilters(filtres_parties());
  if (mode == QFileDialog::AcceptSave) {
    boite.selectFile(propose);
    // A name typed without an extension takes the chosen type's: the format
    // follows the name, and the box asks before replacing the file really
    // written.
    boite.setDefaultSuffix(suffixe_enregistre(boite.selectedNameFilter()));
    QObject::connect(&boite, &QFileDialog::filterSelected, &boite, [&boite](const QString &filtre) {
      boite.setDefaultSuffix(suffixe_enregistre(filtre));
    });
  } else {
    boite.selectNameFilter(filtre_partie(2));
    boite.setDirectory(propose);
  }
  boite.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("systeme", "Dossier :"));
  boite.setLabelText(QFileDialog::FileName,
                     QCoreApplication::translate("systeme", "Nom du fichier :"));
  boite.setLabelText(QFileDialog::FileType, QCoreApplication::translate("systeme", "Type :"));
  boite.setLabelText(QFileDialog::Accept, bouton);
  boite.setLabelText(QFileDialog::Reject, QCoreApplication::translate("systeme", "Annuler"));
  const bool choisi = boite.exec() == QDialog::Accepted;
  apres_boite(parent);
  active_si_delaissee(parent);
  if (!choisi || boite.selectedFiles().isEmpty()) {
    return {};
  }
  return boite.selectedFiles().constFirst();
}

} // namespace

QString suffixe_enregistre(const QString &filtre) {
  return filtre == filtre_partie(1) ? QStringLiteral("psq") : QStringLiteral("sgf");
}

QString SystemeQt::fichier_a_enregistrer(QWidget *parent, const QString &propose) {
  return choisit_fichier(parent, QFileDialog::AcceptSave,
                         QCoreApplication::translate("systeme", "Enregistrer la partie"),
                         QCoreApplication::translate("systeme", "Enregistrer"), propose);
}

QString SystemeQt::fichier_a_ouvrir(QWidget *parent, const QString &dossier) {
  return choisit_fichier(parent, QFileDialog::AcceptOpen,
                         QCoreApplication::translate("systeme", "Ouvrir une partie"),
                         QCoreApplication::translate("systeme", "Ouvrir"), dossier);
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

void SystemeQt::annonce_au_calme(QWidget *fiche, const QString &texte) {
  if (fiche != nullptr) {
    ::annonce_au_calme(*fiche->window(), texte);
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
