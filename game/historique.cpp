// The game's turns, to take them back and put them back.
#include "historique.h"

#include "unit1.h"

#include <utility>

namespace quintarel {

EtatPartie EtatPartie::de(const Unit1 &u) {
  return u.etat();
}

void EtatPartie::rend(Unit1 &u) const {
  u.etat_ = *this;
}

bool Tour::rond_pose() const {
  return rond != 0 && issue != Issue::quatre_ordi;
}

void Historique::vide(const Unit1 &u) {
  fait_ = 0;
  total_ = 0;
  depart_ = EtatPartie::de(u);
  de_cote_.existe = false;
}

void Historique::met_de_cote(const Unit1 &u) {
  if (total_ == 0) {
    return;
  }
  std::swap(tours_, de_cote_.tours);
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    de_cote_.plateau[k] = u.plateau()[k];
  }
  de_cote_.fait = fait_;
  de_cote_.total = total_;
  de_cote_.depart = depart_;
  de_cote_.existe = true;
}

void Historique::recommence(const Unit1 &u) {
  const bool garde = de_cote_.existe;
  vide(u);
  de_cote_.existe = garde;
}

bool Historique::rend_partie_de_cote(Unit1 &u) {
  if (fait_ != 0 || !de_cote_.existe) {
    return false;
  }
  std::swap(tours_, de_cote_.tours);
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    u.pose(k, de_cote_.plateau[k]);
  }
  fait_ = de_cote_.fait;
  total_ = de_cote_.total;
  depart_ = de_cote_.depart;
  de_cote_.existe = false;
  (fait_ == 0 ? depart_ : tours_[fait_].apres).rend(u);
  return true;
}

void Historique::note_tour(const Unit1 &u, Case croix, Case rond, Issue issue, Suite suite) {
  if (fait_ >= tours_.capacite()) {
    // Only stones laid outside the turns can bring this about: the turns
    // noted so far no longer tell how the board came to be, so none of them
    // may be taken back.
    vide(u);
    return;
  }
  ++fait_;
  tours_[fait_] = Tour{croix, rond, issue, suite, EtatPartie::de(u)};
  total_ = fait_;
}

const Tour *Historique::reprend(Unit1 &u) {
  if (fait_ == 0) {
    return nullptr;
  }
  const Tour &t = tours_[fait_];
  if (t.croix != 0) {
    u.pose(t.croix, VIDE);
  }
  if (t.rond_pose()) {
    u.pose(t.rond, VIDE);
  }
  --fait_;
  (fait_ == 0 ? depart_ : tours_[fait_].apres).rend(u);
  return &t;
}

const Tour *Historique::rejoue(Unit1 &u) {
  if (!peut_rejouer()) {
    return nullptr;
  }
  ++fait_;
  const Tour &t = tours_[fait_];
  if (t.croix != 0) {
    u.pose(t.croix, CROIX);
  }
  if (t.rond_pose()) {
    u.pose(t.rond, ROND);
  }
  t.apres.rend(u);
  return &t;
}

std::size_t Historique::memoire() const {
  const auto cases = static_cast<std::size_t>(tours_.capacite()) + 1;
  return sizeof(*this) + (2 * sizeof(Tour) + sizeof(std::int32_t)) * cases;
}

} // namespace quintarel
