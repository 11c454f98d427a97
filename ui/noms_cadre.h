#pragma once

#include <QString>

#include <cstdint>

// The names the board view gives its components, by which they are found
// again: "Image_" and the cell number for a cell; as in the design, the row
// letters left of the board are "Colonne_" and the row, the column numbers
// under it "Ligne_" and the number of rows plus the column.
namespace noms_cadre {

inline const QString IMAGE = QStringLiteral("Image_");
inline const QString LETTRE = QStringLiteral("Colonne_");
inline const QString NUMERO = QStringLiteral("Ligne_");

inline QString image(std::int32_t k) {
  return IMAGE + QString::number(k);
}
inline QString lettre(std::int32_t ligne) {
  return LETTRE + QString::number(ligne);
}
inline QString numero(std::int32_t lignes_plus_colonne) {
  return NUMERO + QString::number(lignes_plus_colonne);
}

} // namespace noms_cadre
