// The window's create event and the restore that builds the first board.
#include "form1.h"
#include "platform/groupe_radio.h"
#include "platform/stockage_fiche.h"
#include "platform/systeme.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace quintarel;

void TForm1::FormCreate(QObject *) {
  jeu.demarrage = VRAI;
  // The settings file lies beside the program and bears its name.
  const QFileInfo programme(QCoreApplication::applicationFilePath());
  FormStorage1->IniFileName =
      programme.path() + QLatin1Char('/') + programme.completeBaseName() + QStringLiteral(".ini");
}

void TForm1::FormStorage1RestorePlacement(QObject *) {
  systeme.curseur_sablier();
  jeu.fixe_taille(jeu.taille_demarrage(RadioGroup1->Tag()));
  jeu.occupe = FAUX;
  jeu.reinitialise_partie();
  affiche_textes_reinitialises();
  limites_cadre();
  setWindowState(windowState() | Qt::WindowMaximized);
  Trace_Cadre();
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  place_commandes(*this);
  agrandit_pour_plateau(*this);
  jeu.demarrage = FAUX;
  peint_niveau(niveau_choisi());
  systeme.curseur_defaut();
}
