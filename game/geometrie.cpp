/*
 * Sets the board's side and cell count together, brings a requested size within the edition's
 * range, and turns cells into names and names back into cells.
 */
#include "unit1.h"

#include <algorithm>

namespace quintarel {

void Unit1::fixe_taille(std::int32_t n) {
  taille_ = n;
  nb_cases_ = n * n;
}

std::int32_t Unit1::taille_demarrage(std::int32_t tag) const {
  std::int32_t n = tag;
  n = std::min(n, edition.taille_max());
  n = std::max(n, edition.taille_min());
  return n;
}

std::string Unit1::coord_case(Case k) const {
  return Coordonnee::de(k, taille_).nom();
}

std::optional<Coordonnee> Coordonnee::lue(std::string_view nom, std::int32_t taille) {
  if (nom.size() < 2 || nom.size() > 3 || nom[0] < 'A' || nom[0] >= 'A' + taille || nom[1] == '0') {
    return std::nullopt;
  }
  std::int32_t colonne = 0;
  for (const char c : nom.substr(1)) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    colonne = colonne * 10 + (c - '0');
  }
  // The column cannot be 0 here, a leading zero having been refused above. "H8" gives row 8,
  // column 8.
  if (colonne > taille) {
    return std::nullopt;
  }
  return en(nom[0] - 'A' + 1, colonne, taille);
}

} // namespace quintarel
