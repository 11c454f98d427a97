// The rules of a turn: the player's cross and what it comes to, the
// computer's stone, and the computer's opening.
#include "unit1.h"

namespace quintarel {

namespace {

// The opening cells: the 2 x 2 block at the centre of an even board; on an
// odd board the centre cell, the one left of it and the two below these.
std::array<Case, 4> candidats_ouverture(const Unit1 &u) {
  const Case base = u.taille() % 2 != 0 ? u.nb_cases() / 2 : u.nb_cases() / 2 - u.taille() / 2;
  return {base, base + 1, base + u.taille(), base + u.taille() + 1};
}

} // namespace

Case Unit1::case_du_quatre() const {
  for (const Case c : etat_.fenetre_quatre) {
    if (c != 0 && plateau_[c] == VIDE) {
      return c;
    }
  }
  return 0;
}

Issue Unit1::refus_croix(Case k, bool tour_montre) const {
  if (etat_.partie_finie) {
    return Issue::partie_finie;
  }
  if (k < 1 || k > nb_cases_) {
    return Issue::hors_plateau;
  }
  // An occupied cell is refused even while a turn is being shown, so that
  // it answers the same whenever it is clicked.
  if (plateau_[k] != VIDE) {
    return Issue::case_occupee;
  }
  if (tour_montre) {
    return Issue::occupe;
  }
  return Issue::reponse;
}

Niveau Unit1::evalue(Niveau niveau) {
  switch (niveau) {
  case Niveau::Force1:
    return analyse1();
  case Niveau::Force2:
    return analyse();
  case Niveau::Force3:
    return analyse3();
  }
  return analyse1();
}

CoupJoueur Unit1::joue_croix(Case k, Niveau niveau, bool tour_montre) {
  const Issue refus = refus_croix(k, tour_montre);
  if (refus == Issue::partie_finie) {
    etat_.partie_en_cours = FAUX;
  }
  if (refus != Issue::reponse) {
    return {refus};
  }

  etat_.partie_en_cours = VRAI;
  plateau_[k] = CROIX;
  etat_.derniere_croix = k;
  evalue(niveau);
  ++etat_.nb_coups;

  if (etat_.cinq_joueur) {
    etat_.partie_finie = VRAI;
    return {Issue::cinq_joueur, etat_.fenetre_cinq, 0, k};
  }
  if (etat_.quatre_ordi) {
    etat_.partie_finie = VRAI;
    const Case gagnante = case_du_quatre();
    if (gagnante != 0) {
      etat_.dernier_rond = gagnante;
    }
    return {Issue::quatre_ordi, etat_.fenetre_quatre, gagnante, k};
  }
  if (etat_.coup_ordi != 0 && plateau_[etat_.coup_ordi] == VIDE) {
    return {Issue::reponse, {}, etat_.coup_ordi, k};
  }
  return {Issue::plus_de_case, {}, 0, k};
}

Suite Unit1::termine_tour(const CoupJoueur &coup) {
  const Suite suite = acheve_tour(coup);
  historique_.note_tour(etat_, coup.croix, coup.case_ordi, coup.issue, suite);
  return suite;
}

Suite Unit1::acheve_tour(const CoupJoueur &coup) {
  if (coup.issue == Issue::cinq_joueur || coup.issue == Issue::quatre_ordi) {
    etat_.partie_en_cours = FAUX;
    return Suite::terminee;
  }
  if (coup.issue == Issue::reponse) {
    place_rond();
  }
  if (!etat_.gain_possible) {
    etat_.partie_finie = VRAI;
    return Suite::sans_gain;
  }
  return Suite::a_vous;
}

Case Unit1::choisit_ouverture() {
  resemer();
  ouvre_sur(candidats_ouverture(*this)[static_cast<std::size_t>(hasard(4) - 1)]);
  return etat_.coup_ordi;
}

void Unit1::ouvre_sur(Case k) {
  etat_.partie_en_cours = VRAI;
  etat_.coup_ordi = k;
  ++etat_.nb_coups;
}

void Unit1::repond_sur(CoupJoueur &coup, Case rond) {
  coup.issue = Issue::reponse;
  coup.case_ordi = rond;
  etat_.coup_ordi = rond;
}

void Unit1::gagne_sur(CoupJoueur &coup, Case rond, const std::array<Case, 5> &cinq) {
  coup.case_ordi = rond;
  coup.fenetre = cinq;
  // The window shows the line and the last stone from the game state, as
  // after any turn.
  etat_.fenetre_quatre = cinq;
  etat_.dernier_rond = rond;
}

Case Unit1::pose_rond() {
  place_rond();
  // The opening is a turn of its own, without a cross.
  historique_.note_tour(etat_, 0, etat_.coup_ordi, Issue::reponse, Suite::a_vous);
  return etat_.coup_ordi;
}

void Unit1::rouvre() {
  etat_.partie_finie = FAUX;
  etat_.nb_coups = 0;
}

void Unit1::pose_le_cinquieme(const CoupJoueur &coup) {
  etat_.coup_ordi = coup.case_ordi;
  place_rond();
  historique_.note_tour(etat_, coup.croix, etat_.coup_ordi, Issue::reponse, Suite::terminee);
}

void Unit1::place_rond() {
  plateau_[etat_.coup_ordi] = ROND;
  etat_.dernier_rond = etat_.coup_ordi;
}

} // namespace quintarel
