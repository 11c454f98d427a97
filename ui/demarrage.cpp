// The window's create event and the restore that builds the first board.
#include "form1.h"
#include "platform/groupe_radio.h"
#include "platform/stockage_fiche.h"
#include "platform/systeme.h"

#include "emplacement_reglages.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace quintarel;

namespace {

// The program file's full path, as bytes. Qt's own path is text: it stands
// in only where the system does not tell, and only when it gives the bytes
// back whole, for a path that failed to decode would name another file.
std::optional<std::filesystem::path> chemin_programme() {
  if (auto reel = chemin_programme_reel()) {
    return reel;
  }
  const QString texte = QCoreApplication::applicationFilePath();
  const QByteArray octets = QFile::encodeName(texte);
  if (texte.isEmpty() || texte.contains(QChar::ReplacementCharacter) ||
      QFile::decodeName(octets) != texte || !octets.startsWith('/')) {
    return std::nullopt;
  }
  return std::filesystem::path(octets.toStdString());
}

} // namespace

void TForm1::FormCreate(QObject *) {
  demarrage = VRAI;
  // The settings file lies beside the program and bears its name, unless
  // that folder cannot keep it (a system-wide install): then it goes to the
  // user's settings folder.
  const EmplacementReglages emplacement =
      choisir_emplacement(chemin_programme(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  FormStorage1->IniFileName = emplacement.fichier;
  FormStorage1->dossier_a_creer = emplacement.dossier_a_creer;
  if (emplacement.fichier.empty()) {
    FormStorage1->fichier_sans_place =
        QString::fromUtf8(edition.programme.data(),
                          static_cast<qsizetype>(edition.programme.size())) +
        QStringLiteral(".ini");
  }
}

void TForm1::FormStorage1RestorePlacement(QObject *) {
  systeme.curseur_sablier();
  jeu.fixe_taille(jeu.taille_demarrage(RadioGroup1->Tag()));
  occupe = FAUX;
  jeu.reinitialise_partie();
  // The labels show the fresh game before the board is built: the window is
  // fitted to them, not to the design's texts.
  montre_tour_en_jeu();
  // The size selector's tag stays as the settings file gave it, even one
  // out of range: the file is written back as it was read.
  bati_plateau(jeu.taille());
  demarrage = FAUX;
  peint_niveau(niveau_choisi());
  systeme.curseur_defaut();
}
