#include "stockage_fiche.h"

#include "emplacement_reglages.h"
#include "fichier_ini.h"
#include "reglages_fiche.h"
#include "systeme.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <exception>
#include <filesystem>

using namespace quintarel;

namespace {

Rectangle rectangle_de(const QRect &r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect rect_de(const Rectangle &r) {
  return {r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut};
}

Ecran ecran_actuel() {
  const QScreen *ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) {
    return {};
  }
  return {ecran->size().width(), ecran->size().height(), rectangle_de(ecran->virtualGeometry())};
}

// For the error box only: bytes that are not UTF-8 show as replacement
// characters, the file itself is always named by its bytes.
QString nom_affiche(const std::filesystem::path &chemin) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(chemin.native())));
}

// The error box's texts end with a full stop.
QString phrase(QString texte) {
  if (!texte.endsWith(QLatin1Char('.'))) {
    texte += QLatin1Char('.');
  }
  return texte;
}

} // namespace

FormStorage::FormStorage(QWidget &fiche, Systeme &systeme)
    : QObject(&fiche), fiche_(fiche), systeme_(systeme) {
  setObjectName(QStringLiteral("FormStorage1"));
  fiche_.installEventFilter(this);
}

bool FormStorage::eventFilter(QObject *objet, QEvent *evenement) {
  // Qt sends the show event before the window is mapped, so whatever the
  // restore changes is in place for the first paint.
  if (objet == &fiche_ && evenement->type() == QEvent::Show && !restaure_) {
    restaure();
  }
  return false;
}

// A property that is not there (no such control, no such property) is
// passed over; the others are kept all the same.
std::vector<FormStorage::Propriete> FormStorage::proprietes_trouvees() const {
  std::vector<Propriete> trouvees;
  for (const QString &nom : StoredProps) {
    const QStringList parties = nom.split(QLatin1Char('.'));
    if (parties.size() != 2) {
      continue;
    }
    QObject *composant = fiche_.findChild<QObject *>(parties[0]);
    const QByteArray nom_qt = parties[1].toLatin1();
    if (composant == nullptr || !composant->property(nom_qt.constData()).canConvert<int>()) {
      continue;
    }
    trouvees.push_back({composant, nom_qt, nom.toStdString()});
  }
  return trouvees;
}

// A selector's item index is kept within its items, as the selector keeps it.
std::vector<ProprieteStockee>
FormStorage::valeurs_actuelles(const std::vector<Propriete> &proprietes) {
  std::vector<ProprieteStockee> valeurs;
  for (const Propriete &p : proprietes) {
    ProprieteStockee valeur{p.nom, p.composant->property(p.nom_qt.constData()).toInt(), {}};
    const QVariant items = p.composant->property("Items");
    if (p.nom_qt == "ItemIndex" && items.canConvert<QStringList>()) {
      valeur.nb_items = static_cast<std::int32_t>(items.toStringList().size());
    }
    valeurs.push_back(valeur);
  }
  return valeurs;
}

void FormStorage::restaure() {
  restaure_ = true;
  // Whatever goes wrong, the window is shown; the user is told why.
  try {
    const EtatFiche etat = lit_et_applique();
    emit OnRestorePlacement(this);
    // Once the board is built, which takes the window through maximised and
    // back to normal. The window is not mapped yet: it maps as an icon.
    if (etat == EtatFiche::minimise) {
      fiche_.setWindowState(fiche_.windowState() | Qt::WindowMinimized);
    }
  } catch (const std::exception &erreur) {
    signale_erreur(QString::fromLocal8Bit(erreur.what()));
  }
}

EtatFiche FormStorage::lit_et_applique() {
  FichierIni ini;
  if (!IniFileName.empty()) {
    // A file that cannot be read counts as none: every value keeps its own.
    ini.charger(IniFileName);
  }
  const std::vector<Propriete> proprietes = proprietes_trouvees();
  const std::vector<ProprieteStockee> actuelles = valeurs_actuelles(proprietes);
  const ReglagesLus lus = lire_reglages(ini, IniSection.toStdString(), ecran_actuel(),
                                        rectangle_de(fiche_.geometry()), actuelles);
  applique_placement(lus);
  // Setting a selector's item raises its click event, as a user's click would.
  for (std::size_t i = 0; i < proprietes.size(); ++i) {
    proprietes[i].composant->setProperty(proprietes[i].nom_qt.constData(), lus.proprietes[i]);
  }
  return lus.etat;
}

void FormStorage::applique_placement(const ReglagesLus &lus) {
  // The normal rectangle is the client area: a window manager frames the
  // window only once it is mapped, so only the client area can be put back
  // exactly where it was.
  if (lus.placement) {
    fiche_.setGeometry(rect_de(*lus.placement));
  }
  if (lus.etat == EtatFiche::maximise) {
    fiche_.setWindowState(fiche_.windowState() | Qt::WindowMaximized);
  }
}

void FormStorage::sauve_a_la_destruction() {
  if (restaure_ && !sauve_) {
    sauve();
  }
}

void FormStorage::sauve() {
  sauve_ = true;
  if (IniFileName.empty()) {
    if (!fichier_sans_place.isEmpty()) {
      signale_erreur(QCoreApplication::translate("stockage", "Ne peut écrire dans %1")
                         .arg(fichier_sans_place));
    }
    return;
  }
  Sauvegarde fin = Sauvegarde::echouee;
  // Runs from the window's destructor: nothing may escape from here.
  try {
    fin = ecrit_fichier();
  } catch (const std::exception &) {
    fin = Sauvegarde::echouee;
  }
  if (fin == Sauvegarde::ecrite) {
    return;
  }
  QString texte = QCoreApplication::translate("stockage", "Ne peut écrire dans %1")
                      .arg(nom_affiche(IniFileName));
  // The one refusal the player can mend: a file grown by hand past what is
  // read back is neither read nor replaced until it is made smaller.
  if (fin == Sauvegarde::trop_grande) {
    texte += QCoreApplication::translate("stockage",
                                         ".\r\nUn fichier de réglages ne peut dépasser 1 Mio "
                                         "(1 048 576 octets) : réduisez-le ou effacez-le");
  }
  signale_erreur(texte);
}

FormStorage::Sauvegarde FormStorage::ecrit_fichier() const {
  EtatFiche etat = EtatFiche::normal;
  if (fiche_.isMinimized()) {
    etat = EtatFiche::minimise;
  } else if (fiche_.isMaximized()) {
    etat = EtatFiche::maximise;
  }
  const std::vector<Propriete> trouvees = proprietes_trouvees();
  const std::vector<ProprieteStockee> proprietes = valeurs_actuelles(trouvees);
  const ReglagesAEcrire reglages{rectangle_de(fiche_.normalGeometry()), etat, proprietes};
  // Other keys and sections of the file are kept, so it is read again first.
  // A file too large to read, or one that cannot be read, is left as it is
  // rather than replaced by the few lines written here.
  const std::filesystem::path &chemin = IniFileName;
  if (dossier_a_creer && !creer_dossier_utilisateur(chemin.parent_path())) {
    return Sauvegarde::echouee;
  }
  FichierIni ini;
  const FichierIni::Chargement lu = ini.charger(chemin);
  if (lu == FichierIni::Chargement::trop_grand) {
    return Sauvegarde::trop_grande;
  }
  if ((lu != FichierIni::Chargement::lu && lu != FichierIni::Chargement::absent) ||
      !ecrire_reglages(ini, IniSection.toStdString(), ecran_actuel(), reglages)) {
    return Sauvegarde::echouee;
  }
  // The keys written may take a file read at the limit past it.
  if (ini.texte().size() > FichierIni::TAILLE_MAX) {
    return Sauvegarde::trop_grande;
  }
  // A file that may be written in a folder that takes no new file is still
  // the place chosen for the settings: it is then written in place.
  return ini.enregistrer(chemin, EcritureSurPlace::permise) ? Sauvegarde::ecrite
                                                            : Sauvegarde::echouee;
}

void FormStorage::signale_erreur(const QString &texte) {
  systeme_.erreur(nullptr, phrase(texte));
}
