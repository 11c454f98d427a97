/*
 * Gives a screen reader its view of the window's labels and level indicator. A label's object
 * name, checked against the board's current size, decides whether it heads a row, a column or
 * nothing. Its role, spoken name and accessible parent each ask that question afresh, so the three
 * agree and follow a change of size. Labels that head a line are handed to the board's table, the
 * others keep Qt's parent.
 */
#include "etiquettes_accessibles.h"

#include <QCoreApplication>

#include "form1.h"
#include "noms_cadre.h"
#include "plateau_accessible.h"
#include "platform/etiquette.h"
#include "platform/forme.h"

namespace accessibilite {

namespace {

enum class Marge { Aucune, Ligne, Colonne };

// The letters stand in the column left of the board, the numbers on the line
// under it, hence their names (noms_cadre.h).
Marge marge_de(const TLabel &etiquette) {
  const TForm1 *fiche = fiche_de(&etiquette);
  if (fiche == nullptr) {
    return Marge::Aucune;
  }
  const QString nom = etiquette.objectName();
  const int lignes = fiche->jeu.taille();
  bool nombre = false;
  if (nom.startsWith(noms_cadre::LETTRE)) {
    const int j = nom.mid(noms_cadre::LETTRE.size()).toInt(&nombre);
    return nombre && j >= 1 && j <= lignes ? Marge::Ligne : Marge::Aucune;
  }
  if (nom.startsWith(noms_cadre::NUMERO)) {
    // Column suffixes carry on after the row count: on a board of 15 lines, suffix 16 is column 1
    // and suffix 30 is column 15. Text that is no number gives 0, here -15, and is turned down.
    const int i = nom.mid(noms_cadre::NUMERO.size()).toInt(&nombre) - lignes;
    return nombre && i >= 1 && i <= fiche->jeu.taille() ? Marge::Colonne : Marge::Aucune;
  }
  return Marge::Aucune;
}

} // namespace

EtiquetteAccessible::EtiquetteAccessible(TLabel &etiquette)
    : QAccessibleWidget(&etiquette, QAccessible::StaticText) {}

const TLabel &EtiquetteAccessible::etiquette() const {
  return *static_cast<const TLabel *>(widget());
}

QAccessible::Role EtiquetteAccessible::role() const {
  switch (marge_de(etiquette())) {
  case Marge::Ligne:
    return QAccessible::RowHeader;
  case Marge::Colonne:
    return QAccessible::ColumnHeader;
  case Marge::Aucune:
    break;
  }
  return QAccessible::StaticText;
}

QString EtiquetteAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) {
    return QAccessibleWidget::text(t);
  }
  const QString legende = etiquette().Caption().simplified();
  switch (marge_de(etiquette())) {
  case Marge::Ligne:
    return QCoreApplication::translate("accessibilite", "ligne %1").arg(legende);
  case Marge::Colonne:
    return QCoreApplication::translate("accessibilite", "colonne %1").arg(legende);
  case Marge::Aucune:
    break;
  }
  // A name set on the label wins over its caption.
  return etiquette().accessibleName().isEmpty() ? legende : etiquette().accessibleName();
}

QAccessibleInterface *EtiquetteAccessible::parent() const {
  // A margin other than Aucune implies a window, so fiche_de is not null below. The table's
  // indexOfChild rejects a label that names another parent.
  if (marge_de(etiquette()) != Marge::Aucune) {
    if (PlateauAccessible *plateau = plateau_de(*fiche_de(widget()))) {
      return plateau;
    }
  }
  return QAccessibleWidget::parent();
}

NiveauAccessible::NiveauAccessible(TShape &indicateur)
    : QAccessibleWidget(&indicateur, QAccessible::Graphic) {}

QString NiveauAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    return QCoreApplication::translate("accessibilite", "Niveau");
  }
  if (t == QAccessible::Description) {
    // The level selected, which the indicator is painted for.
    const TForm1 *fiche = fiche_de(widget());
    if (fiche == nullptr) {
      return {};
    }
    return nom_niveau(fiche->niveau_choisi());
  }
  return QAccessibleWidget::text(t);
}

} // namespace accessibilite
