// The game's turns, to take them back and put them back.
#include "historique.h"

#include <utility>

namespace quintarel {

bool Tour::rond_pose() const {
  // After the computer's four, `rond` is only the cell it would win on, so reprend and rejoue must
  // leave that cell alone.
  return rond != 0 && issue != Issue::quatre_ordi;
}

void Historique::vide(const EtatPartie &depart) {
  // Resetting the counts is enough: old turns stay in the array, out of reach beyond total_.
  fait_ = 0;
  total_ = 0;
  depart_ = depart;
  de_cote_.existe = false;
}

void Historique::met_de_cote(const TableauCases<std::int32_t> &plateau, std::int32_t nb_cases) {
  if (total_ == 0) {
    return;
  }
  // The swap leaves the older game's turns in tours_ while fait_ and total_ still count the
  // current ones, so recommence has to follow before any turn is read.
  std::swap(tours_, de_cote_.tours);
  for (Case k = 1; k <= nb_cases; ++k) {
    de_cote_.plateau[k] = plateau[k];
  }
  de_cote_.fait = fait_;
  de_cote_.total = total_;
  de_cote_.depart = depart_;
  de_cote_.existe = true;
}

void Historique::recommence(const EtatPartie &depart) {
  // vide clears the flag, so it is saved here and restored after.
  const bool garde = de_cote_.existe;
  vide(depart);
  de_cote_.existe = garde;
}

bool Historique::rend_partie_de_cote(Plateau plateau, EtatPartie &etat) {
  if (fait_ != 0 || !de_cote_.existe) {
    return false;
  }
  std::swap(tours_, de_cote_.tours);
  for (Case k = 1; k <= plateau.nb_cases; ++k) {
    plateau.cases[k] = de_cote_.plateau[k];
  }
  fait_ = de_cote_.fait;
  total_ = de_cote_.total;
  depart_ = de_cote_.depart;
  de_cote_.existe = false;
  // The game may have been set aside with all its turns taken back; its state is then the starting
  // one.
  etat = fait_ == 0 ? depart_ : tours_[fait_].apres;
  return true;
}

void Historique::note_tour(const EtatPartie &apres, Case croix, Case rond, Issue issue,
                           Suite suite) {
  if (fait_ >= tours_.capacite()) {
    // Only stones laid outside the turns can bring this about: the turns
    // noted so far no longer tell how the board came to be, so none of them
    // may be taken back.
    vide(apres);
    return;
  }
  ++fait_;
  tours_[fait_] = Tour{croix, rond, issue, suite, apres};
  // Lowering the total drops the turns taken back: with 5 played and 2 taken back, a new turn
  // becomes the 4th of 4.
  total_ = fait_;
}

const Tour *Historique::reprend(Plateau plateau, EtatPartie &etat) {
  if (fait_ == 0) {
    return nullptr;
  }
  // The turn stays in its place for rejoue, so the returned pointer holds until that place is
  // written again.
  const Tour &t = tours_[fait_];
  if (t.croix != 0) {
    plateau.cases[t.croix] = VIDE;
  }
  if (t.rond_pose()) {
    plateau.cases[t.rond] = VIDE;
  }
  --fait_;
  // Turn 1 has no turn before it, so the starting state stands in.
  etat = fait_ == 0 ? depart_ : tours_[fait_].apres;
  return &t;
}

const Tour *Historique::rejoue(Plateau plateau, EtatPartie &etat) {
  if (!peut_rejouer()) {
    return nullptr;
  }
  ++fait_;
  const Tour &t = tours_[fait_];
  if (t.croix != 0) {
    plateau.cases[t.croix] = CROIX;
  }
  if (t.rond_pose()) {
    plateau.cases[t.rond] = ROND;
  }
  etat = t.apres;
  return &t;
}

std::size_t Historique::memoire() const {
  // One more for index 0, as turns and cells count from 1. Each index costs two turns, current and
  // set aside, and one cell of the saved board.
  const auto cases = static_cast<std::size_t>(tours_.capacite()) + 1;
  return sizeof(*this) + (2 * sizeof(Tour) + sizeof(std::int32_t)) * cases;
}

} // namespace quintarel
