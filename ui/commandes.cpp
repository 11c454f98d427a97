// The game commands: new game, the computer's opening, the board size, the
// level, quitting and the help window.
#include "aide.h"
#include "form1.h"
#include "platform/etiquette.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"
#include "platform/systeme.h"
#include "textes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>

#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

using namespace quintarel;

void TForm1::Nouveau_jeuClick(QObject *Sender) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  // The button's own press says only its key to a screen reader; the
  // computer's opening goes on to say its move.
  if (Sender != nullptr) {
    systeme.annonce(this, QCoreApplication::translate("commandes", "Nouveau jeu"));
  }
  if (Sender != nullptr) {
    // The player's "Nouveau jeu" asks nothing: the game it discards is set
    // aside, and Ctrl+Z brings it back, its tally with it.
    if (jeu.historique().total() > 0) {
      partie_comptee_de_cote = partie_comptee;
    }
    jeu.met_partie_de_cote();
  } else {
    jeu.reinitialise_partie();
  }
  partie_comptee = false;
  montre_tour_en_jeu();
}

void TForm1::Ordi_joueClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  Nouveau_jeuClick(nullptr);
  occupe = VRAI;
  const Case ouverture = jeu.choisit_ouverture();
  montre_partie_en_cours();
  Lbl_coup->setCaption(textes::COUP() + QString::number(jeu.nb_coups()));
  montre_flash(ouverture);
  Sleep.attente(250);
  jeu.pose_rond();
  montre_rond(ouverture);
  occupe = FAUX;
}

// The board of side n, in place of the one erased, the window fitted to it.
// The size selector's tag is its callers' to set.
void TForm1::bati_plateau(std::int32_t n) {
  jeu.fixe_taille(n);
  jeu.limites_cadre();
  // Maximised, the board is built out of sight of the small window on X11.
  // Under Wayland the state of a window on screen is the compositor's, which
  // answers both requests late and leaves the window maximised: the board is
  // built in place there. At start-up the window is not on screen yet: its
  // show event builds the board before it maps. Either way it ends in the
  // normal state, a window the player maximised too.
  const bool a_l_ecran = isVisible() && demarrage == FAUX;
  if (!a_l_ecran || !QGuiApplication::platformName().startsWith(u"wayland")) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  Trace_Cadre();
  place_commandes(*this);
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  agrandit_pour_plateau(*this);
}

void TForm1::RadioGroup1Click(QObject *) {
  if (!peut_agir(Commande::taille)) {
    return;
  }
  const int item = RadioGroup1->ItemIndex();
  const auto &tailles = edition.TAILLES;
  // The selector put back after a "No" fires once more, on the size in
  // force: nothing to ask then.
  if (item >= 0 && item < static_cast<int>(tailles.size()) &&
      tailles[static_cast<std::size_t>(item)] == jeu.taille()) {
    return;
  }
  if (!systeme.confirme(this, textes::CONFIRME_TAILLE())) {
    remet_selecteur_taille();
    return;
  }
  systeme.curseur_sablier();
  const auto commandes = {static_cast<QWidget *>(Btnaide), static_cast<QWidget *>(RadioGroup1),
                          static_cast<QWidget *>(Ordi_joue), static_cast<QWidget *>(Nouveau_jeu),
                          static_cast<QWidget *>(Quitte)};
  for (QWidget *commande : commandes) {
    commande->setEnabled(false);
  }
  Efface_Cadre();
  std::int32_t n = jeu.taille();
  if (item >= 0 && item < static_cast<int>(tailles.size())) {
    n = tailles[static_cast<std::size_t>(item)];
  } else {
    systeme.bip();
  }
  bati_plateau(n);
  RadioGroup1->setTag(jeu.taille());
  jeu.reinitialise_partie();
  partie_comptee = false;
  montre_tour_en_jeu();
  for (QWidget *commande : commandes) {
    commande->setEnabled(true);
  }
  systeme.curseur_defaut();
  // After the question and the new board: the window comes first.
  systeme.annonce_au_calme(
      this, QCoreApplication::translate("commandes", "Plateau %1 sur %1, vide").arg(jeu.taille()));
}

void TForm1::remet_selecteur_taille() {
  const auto &tailles = edition.TAILLES;
  const auto en_vigueur = std::find(tailles.begin(), tailles.end(), jeu.taille());
  if (en_vigueur == tailles.end()) {
    return;
  }
  const int item = static_cast<int>(en_vigueur - tailles.begin());
  // The keyboard was on the item refused: it follows the selection back, so
  // that the arrows go on from the size in force.
  const bool au_clavier = RadioGroup1->isAncestorOf(focusWidget());
  RadioGroup1->setItemIndex(item);
  if (au_clavier && RadioGroup1->bouton(item) != nullptr) {
    RadioGroup1->bouton(item)->setFocus(Qt::OtherFocusReason);
  }
  systeme.annonce_au_calme(this, textes::taille_gardee(jeu.taille()));
}

void TForm1::niveauClick(QObject *) {
  peint_niveau(niveau_choisi());
}

void TForm1::QuitteClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  close();
}

void TForm1::FormCloseQuery(QObject *, bool &CanClose) {
  if (!peut_agir(Commande::fermeture)) {
    CanClose = false;
    return;
  }
  hide();
  Efface_Cadre();
  systeme.termine_programme(0);
}

void TForm1::BtnaideClick(QObject *) {
  if (!peut_agir(Commande::aide)) {
    return;
  }
  // Ends a pause under way as soon as the help window is closed.
  Sleep.fin_attente = true;
  QCoreApplication::processEvents();
  if (Form2 == nullptr && cree_aide) {
    Form2 = cree_aide();
  }
  if (Form2 == nullptr || Form2->isVisible()) {
    return;
  }
  centre_aide(*Form2, *this);
  systeme.montre_modal(*Form2);
}

void TForm1::FormKeyDown(QObject *, std::uint16_t &Key, Qt::KeyboardModifiers) {
  if (Key == VK_F1) {
    BtnaideClick(nullptr);
  }
}
