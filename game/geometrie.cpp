#include "unit1.h"

#include <algorithm>

namespace quintarel {

void Unit1::fixe_taille(std::int32_t n) {
  taille = n;
  nb_lignes = n;
  nb_cases = n * nb_lignes;
  pas_montant = n - 1;
  pas_descendant = n + 1;
  nb_colonnes = n;
  derniere_case = nb_cases;
}

std::int32_t Unit1::taille_demarrage(std::int32_t tag) const {
  std::int32_t n = tag;
  n = std::min(n, edition.taille_max());
  n = std::max(n, edition.taille_min());
  return n;
}

std::string Unit1::coord_case(Case k) const {
  std::int32_t q = k / taille;
  std::int32_t c = k % taille;
  if (c == 0) {
    c = taille;
    q -= 1;
  }
  std::string texte(1, static_cast<char>('A' + q));
  texte += std::to_string(c);
  return texte;
}

} // namespace quintarel
