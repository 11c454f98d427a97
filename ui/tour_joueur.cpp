// The player's turn and the computer's reply: one click on an empty cell
// plays a whole turn.
#include "form1.h"
#include "platform/etiquette.h"
#include "platform/image.h"
#include "platform/systeme.h"
#include "textes.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>
#include <string>

using namespace quintarel;

// The mouse's click on a cell, and a click synthesized on it.
void TForm1::Image_0Click(QObject *Sender) {
  if (const auto *image = qobject_cast<const TImage *>(Sender)) {
    joue_case(image->Tag());
  }
}

// The game decides; this shows. The window's own part is `occupe`, held
// from the accepted cross until the player has seen the whole turn: other
// events are handled during the flash and the message boxes, and the game
// refuses another cross meanwhile.
void TForm1::joue_case(Case k) {
  // The level is read afresh at every move.
  const Niveau force = niveau_choisi();
  const CoupJoueur coup = jeu.joue_croix(k, force, occupe != FAUX);
  if (coup.refuse()) {
    montre_refus(coup.issue);
    return;
  }
  occupe = VRAI;
  // Said before the computer's reply, which is said in its turn.
  systeme.annonce(this, textes::annonce_joueur(jeu.coord_case(k)));
  montre_croix(k, force);
  montre_issue(coup);
  if (coup.issue == Issue::reponse) {
    Sleep.attente(250);
  }
  const Suite suite = jeu.termine_tour(coup);
  compte_fin(coup.issue, force);
  montre_suite(coup, suite);
  occupe = FAUX;
}

// A beep says a move is refused; a screen reader is told why as it sounds.
// A move dropped while the computer plays goes without a word, as without a
// sound.
void TForm1::montre_refus(Issue refus) {
  if (refus == Issue::partie_finie) {
    systeme.annonce(this, textes::PARTIE_TERMINEE());
    systeme.bip();
    // After the end, a click gives the computer's opening back.
    montre_partie_en_cours();
  } else if (refus == Issue::case_occupee) {
    systeme.annonce(this, textes::CASE_OCCUPEE());
    systeme.bip();
  }
}

void TForm1::montre_croix(Case k, Niveau force) {
  montre_partie_en_cours();
  Lbl_GP->hide();
  montre_case(k, Aspect::croix);
  Lbl_J->setCaption(
      textes::texte_coup(textes::JOUEUR(), jeu.coord_case(k), textes::LONGUEUR_JOUEUR));
  case_montree_en_dernier = k;
  peint_niveau(force);
  Lbl_coup->setCaption(textes::COUP() + QString::number(jeu.nb_coups()));
}

void TForm1::montre_issue(const CoupJoueur &coup) {
  switch (coup.issue) {
  case Issue::cinq_joueur:
    montre_ligne_gagnante(coup.issue, coup.fenetre, 0);
    montre_message(textes::BRAVO(), coup.fenetre);
    break;
  case Issue::quatre_ordi:
    montre_ligne_gagnante(coup.issue, coup.fenetre, coup.case_ordi);
    if (coup.case_ordi != 0) {
      montre_coup_ordi(coup.case_ordi);
    }
    montre_message(textes::PERDU(), coup.fenetre);
    break;
  case Issue::reponse:
    montre_flash(coup.case_ordi);
    break;
  case Issue::plus_de_case:
    montre_message(textes::PLUS_DE_CASE());
    break;
  default: // refusals are not shown here
    break;
  }
}

void TForm1::montre_ligne_gagnante(Issue issue, std::span<const Case> ligne, Case dessinee) {
  for (const Case c : ligne) {
    // The computer's winning stone is only drawn: its cell stays empty on
    // the board.
    montre_case(c, issue == Issue::cinq_joueur ? Aspect::croix_gagnante
                   : c == dessinee             ? Aspect::rond_dessine
                                               : Aspect::rond_gagnant);
  }
}

void TForm1::montre_suite(const CoupJoueur &coup, Suite suite) {
  if (coup.issue == Issue::reponse) {
    montre_rond(coup.case_ordi);
  }
  if (suite == Suite::terminee) {
    montre_partie_en_cours();
    return;
  }
  Lbl_GP->setVisible(suite == Suite::sans_gain);
  if (suite == Suite::sans_gain) {
    montre_message(textes::PLUS_DE_GAIN());
  }
}

void TForm1::Image_0MouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int) {
  if (auto *controle = qobject_cast<QWidget *>(Sender)) {
    controle->setCursor(Qt::CrossCursor);
  }
}

void TForm1::montre_flash(Case k) {
  montre_case(k, Aspect::eclair);
  // The flash is painted before the pause starts.
  QCoreApplication::processEvents();
}

void TForm1::montre_rond(Case k) {
  montre_case(k, Aspect::rond);
  montre_coup_ordi(k);
}

void TForm1::montre_coup_ordi(Case k) {
  Lbl_O->setCaption(textes::texte_coup(textes::ORDI(), jeu.coord_case(k), textes::LONGUEUR_ORDI));
  case_montree_en_dernier = k;
  systeme.annonce(this, textes::annonce_ordi(jeu.coord_case(k)));
}

void TForm1::montre_message(const QString &texte, std::span<const Case> ligne) {
  // The box alone says it, as it opens: a notice before it would be heard
  // too. Its cells ordered by number, a line's ends are its first and last.
  std::string debut;
  std::string fin;
  if (!ligne.empty()) {
    const auto [premiere, derniere] = std::minmax_element(ligne.begin(), ligne.end());
    if (*premiere != 0) {
      debut = jeu.coord_case(*premiere);
      fin = jeu.coord_case(*derniere);
    }
  }
  systeme.message(this, texte, textes::fin_dite(texte, debut, fin));
}

void TForm1::montre_partie_en_cours() {
  Ordi_joue->setEnabled(jeu.partie_en_cours() == FAUX);
}
