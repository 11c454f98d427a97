// Taking a turn back (Ctrl+Z), putting it back (Ctrl+Shift+Z, Ctrl+Y), the
// hint (H), and the context menu that offers the three. None of them is on
// a designed control: keys that did nothing, and a menu shown only when
// asked for.
#include "accessibilite/menu_accessible.h"
#include "clavier_plateau.h"
#include "form1.h"
#include "marque_conseil.h"
#include "platform/etiquette.h"
#include "platform/image.h"
#include "platform/systeme.h"
#include "textes.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>

using namespace quintarel;

bool TForm1::touche_reprise(const QKeyEvent &touche) {
  const Qt::KeyboardModifiers mods = touche.modifiers() & ~Qt::KeypadModifier;
  const int cle = touche.key();
  const bool ctrl = mods == Qt::ControlModifier;
  const bool ctrl_maj = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  if (cle == Qt::Key_Z && ctrl) {
    ReprendreClick(this);
    return true;
  }
  if ((cle == Qt::Key_Z && ctrl_maj) || (cle == Qt::Key_Y && ctrl)) {
    RejouerClick(this);
    return true;
  }
  // With or without Shift or Caps Lock, as L on the board.
  if (cle == Qt::Key_H && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    // A held key is one request.
    if (!touche.isAutoRepeat()) {
      ConseilClick(this);
    }
    return true;
  }
  if ((cle == Qt::Key_Menu && mods == Qt::NoModifier) ||
      (cle == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    MenuContextuel(position_menu_clavier(), true);
    return true;
  }
  return false;
}

namespace {

QString coup_dit(const Unit1 &jeu, const Tour &tour) {
  QStringList parties;
  if (tour.croix != 0) {
    parties.append(textes::REPRISE_JOUEUR() + QString::fromStdString(jeu.coord_case(tour.croix)));
  }
  if (tour.rond != 0) {
    parties.append(textes::REPRISE_ORDI() + QString::fromStdString(jeu.coord_case(tour.rond)));
  }
  return parties.join(QStringLiteral(", "));
}

// The arrows stop on a greyed item too, so that a screen reader says it,
// unavailable, rather than nothing at all; it still does nothing.
class StyleMenuContextuel final : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *retour) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) {
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, retour);
  }
};

} // namespace

void TForm1::ReprendreClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  if (jeu.historique().nombre() == 0 && jeu.rend_partie_de_cote()) {
    partie_comptee = partie_comptee_de_cote;
    marque_conseil->efface();
    montre_tour_en_jeu();
    systeme.annonce(this, textes::partie_rendue(jeu.nb_coups(), jeu.partie_finie() != FAUX));
    return;
  }
  const Tour *tour = jeu.reprend();
  if (tour == nullptr) {
    systeme.annonce(this, textes::RIEN_A_REPRENDRE());
    return;
  }
  marque_conseil->efface();
  montre_tour_en_jeu();
  systeme.annonce(this, textes::COUP_REPRIS() + coup_dit(jeu, *tour));
}

void TForm1::RejouerClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  const Tour *tour = jeu.rejoue();
  if (tour == nullptr) {
    systeme.annonce(this, textes::RIEN_A_REJOUER());
    return;
  }
  marque_conseil->efface();
  montre_tour_en_jeu();
  systeme.annonce(this, textes::COUP_REJOUE() + coup_dit(jeu, *tour));
}

void TForm1::ConseilClick(QObject *) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  const Case k = conseil.pour_les_croix(jeu);
  if (k == 0) {
    systeme.annonce(this, textes::PARTIE_TERMINEE());
    return;
  }
  if (clavier->actif()) {
    clavier->va_a(k);
  }
  marque_conseil->marque(k);
  systeme.annonce(this, textes::CONSEIL() + QString::fromStdString(jeu.coord_case(k)));
}

// Every cell, the labels and the buttons as the game played to the turn in
// play left them; the level stays the player's latest choice, and the hint's
// mark is its caller's to keep or take away.
void TForm1::montre_tour_en_jeu() {
  // Only the cells that change are painted again: a turn is two cells of a
  // board of up to 484.
  for (Case k = 1; k <= jeu.nb_cases(); ++k) {
    const std::int32_t v = jeu.plateau()[k];
    const Aspect a = v == CROIX ? Aspect::croix : v == ROND ? Aspect::rond : Aspect::vide;
    if (aspect(k) != a) {
      montre_case(k, a);
    }
  }
  const Historique &h = jeu.historique();
  const Tour *dernier = h.nombre() > 0 ? &h.tour(h.nombre()) : nullptr;
  if (dernier != nullptr && dernier->issue == Issue::cinq_joueur) {
    montre_ligne_gagnante(dernier->issue, jeu.fenetre_cinq(), 0);
  } else if (dernier != nullptr && dernier->issue == Issue::quatre_ordi) {
    montre_ligne_gagnante(dernier->issue, jeu.fenetre_quatre(), dernier->rond);
  }
  Lbl_coup->setCaption(textes::COUP() + QString::number(jeu.nb_coups()));
  Lbl_J->setCaption(jeu.derniere_croix() != 0
                        ? textes::texte_coup(textes::JOUEUR(), jeu.coord_case(jeu.derniere_croix()),
                                             textes::LONGUEUR_JOUEUR)
                        : textes::JOUEUR() + textes::PAS_DE_COUP);
  Lbl_O->setCaption(jeu.dernier_rond() != 0
                        ? textes::texte_coup(textes::ORDI(), jeu.coord_case(jeu.dernier_rond()),
                                             textes::LONGUEUR_ORDI)
                        : textes::ORDI() + textes::PAS_DE_COUP);
  Lbl_GP->setVisible(dernier != nullptr && dernier->suite == Suite::sans_gain);
  montre_partie_en_cours();
  // The keyboard's cursor starts where the turn in play ended.
  case_montree_en_dernier = dernier == nullptr   ? 0
                            : dernier->rond != 0 ? dernier->rond
                                                 : dernier->croix;
}

QPoint TForm1::position_menu_clavier() const {
  // Beside the board's cursor, or the control with the focus.
  const QWidget *ancre = focusWidget();
  if (ancre == nullptr || ancre->window() != this) {
    ancre = this;
  }
  return ancre->mapToGlobal(ancre->rect().center());
}

void TForm1::contextMenuEvent(QContextMenuEvent *event) {
  // The menu keys come through touche_reprise, where Shift+F10 is seen too;
  // the platform's own menu event for the Menu key would open it twice.
  if (event->reason() == QContextMenuEvent::Keyboard) {
    event->accept();
    return;
  }
  event->accept();
  MenuContextuel(event->globalPos());
}

void TForm1::MenuContextuel(const QPoint &global, bool par_clavier) {
  if (!peut_agir(Commande::partie)) {
    return;
  }
  if (menu_contextuel == nullptr) {
    menu_contextuel = new QMenu(this);
    menu_contextuel->setObjectName(QStringLiteral("MenuContextuel"));
    auto *style = new StyleMenuContextuel;
    style->setParent(menu_contextuel);
    menu_contextuel->setStyle(style);
    const auto action = [this](const QString &texte, const char *nom, auto methode) {
      QAction *a = menu_contextuel->addAction(texte);
      a->setObjectName(QLatin1String(nom));
      connect(a, &QAction::triggered, this, [this, methode] { (this->*methode)(this); });
      return a;
    };
    action_reprendre = action(textes::MENU_REPRENDRE(), "ActionReprendre", &TForm1::ReprendreClick);
    action_rejouer = action(textes::MENU_REJOUER(), "ActionRejouer", &TForm1::RejouerClick);
    action_conseil = action(textes::MENU_CONSEIL(), "ActionConseil", &TForm1::ConseilClick);
    ajoute_actions_fichier(*menu_contextuel);
    accessibilite::redit_focus_a_la_fermeture(*menu_contextuel);
  }
  action_reprendre->setEnabled(jeu.historique().peut_reprendre());
  action_rejouer->setEnabled(jeu.historique().peut_rejouer());
  action_conseil->setEnabled(conseil.pour_les_croix(jeu) != 0);
  // Its items act once it is closed, from the window's own loop.
  menu_contextuel->popup(global);
  if (par_clavier) {
    // Opened from the keyboard, it starts on its first item that can act.
    for (QAction *a : menu_contextuel->actions()) {
      if (a->isEnabled()) {
        menu_contextuel->setActiveAction(a);
        break;
      }
    }
  }
}
