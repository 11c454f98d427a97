// The player's turn and the computer's reply: one click on an empty cell
// plays a whole turn.
#include "form1.h"
#include "platform/etiquette.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"
#include "platform/systeme.h"
#include "textes.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace quintarel;

namespace {

// The empty cell of the computer's four, where its winning stone goes.
Case case_libre(const Unit1 &jeu, const std::array<Case, 5> &fenetre) {
  for (const Case c : fenetre) {
    if (c != 0 && jeu.plateau[c] == VIDE) {
      return c;
    }
  }
  return 0;
}

} // namespace

void TForm1::Image_0Click(QObject *Sender) {
  const auto *image = qobject_cast<const TImage *>(Sender);
  if (image == nullptr) {
    return;
  }
  const Case k = image->Tag();
  if (jeu.partie_finie) {
    systeme.bip();
    jeu.partie_en_cours = FAUX;
    montre_partie_en_cours();
    return;
  }
  // Only the cells of the board in play are numbered; the template is not.
  if (k < 1 || k > jeu.nb_cases) {
    return;
  }
  if (jeu.plateau[k] != VIDE) {
    systeme.bip();
    return;
  }
  if (jeu.occupe) {
    return;
  }

  jeu.occupe = VRAI;
  jeu.partie_en_cours = VRAI;
  montre_partie_en_cours();
  Lbl_GP->hide();
  donne_image(k, *Image2);
  jeu.plateau[k] = CROIX;
  Lbl_J->setCaption(textes::texte_coup(textes::JOUEUR, jeu.coord_case(k), textes::LONGUEUR_JOUEUR));

  // The level is read afresh at every move.
  if (niveau->ItemIndex() == 1) {
    analyse();
  } else {
    analyse1();
  }
  ++jeu.nb_coups;
  Lbl_coup->setCaption(textes::COUP + QString::number(jeu.nb_coups));

  if (jeu.cinq_joueur) {
    jeu.partie_finie = VRAI;
    for (const Case c : jeu.fenetre_cinq) {
      donne_image(c, *Image4);
    }
    montre_message(textes::BRAVO);
    jeu.partie_en_cours = FAUX;
    montre_partie_en_cours();
    jeu.occupe = FAUX;
    return;
  }
  if (jeu.quatre_ordi) {
    jeu.partie_finie = VRAI;
    for (const Case c : jeu.fenetre_quatre) {
      donne_image(c, *Image3);
    }
    // The winning stone is only drawn: its cell stays empty on the board.
    if (const Case gagnante = case_libre(jeu, jeu.fenetre_quatre); gagnante != 0) {
      Lbl_O->setCaption(
          textes::texte_coup(textes::ORDI, jeu.coord_case(gagnante), textes::LONGUEUR_ORDI));
      systeme.annonce(this, textes::annonce_ordi(jeu.coord_case(gagnante)));
    }
    montre_message(textes::PERDU);
    jeu.partie_en_cours = FAUX;
    montre_partie_en_cours();
    jeu.occupe = FAUX;
    return;
  }

  if (jeu.coup_ordi != 0 && jeu.plateau[jeu.coup_ordi] == VIDE) {
    joue_coup_ordi();
  } else {
    montre_message(textes::PLUS_DE_CASE);
  }
  Lbl_GP->setVisible(!jeu.gain_possible);
  if (!jeu.gain_possible) {
    jeu.partie_finie = VRAI;
    montre_message(textes::PLUS_DE_GAIN);
  }
  jeu.occupe = FAUX;
}

void TForm1::Image_0MouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int) {
  if (auto *controle = qobject_cast<QWidget *>(Sender)) {
    controle->setCursor(Qt::CrossCursor);
  }
}

void TForm1::joue_coup_ordi() {
  const Case coup = jeu.coup_ordi;
  donne_image(coup, *Image5);
  // The flash is painted before the pause starts.
  QCoreApplication::processEvents();
  Sleep.attente(250);
  donne_image(coup, *Image1);
  jeu.plateau[coup] = ROND;
  Lbl_O->setCaption(textes::texte_coup(textes::ORDI, jeu.coord_case(coup), textes::LONGUEUR_ORDI));
  systeme.annonce(this, textes::annonce_ordi(jeu.coord_case(coup)));
}

void TForm1::montre_message(const QString &texte) {
  // Said first: the box then waits for the player.
  systeme.annonce(this, texte);
  systeme.message(this, texte);
}

void TForm1::donne_image(Case k, const TImage &modele) {
  if (TImage *image = cellule(k)) {
    image->copie_image(modele);
  }
}

void TForm1::montre_partie_en_cours() {
  Ordi_joue->setEnabled(jeu.partie_en_cours == FAUX);
}
