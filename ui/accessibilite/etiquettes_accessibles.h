#pragma once

#include <QAccessibleWidget>

class TLabel;
class TShape;

namespace accessibilite {

// A label of the main window. Its name follows its caption, on one line.
// The letters left of the board and the numbers under it head the board's
// rows and columns: "ligne H", "colonne 8".
class EtiquetteAccessible final : public QAccessibleWidget {
public:
  explicit EtiquetteAccessible(TLabel &etiquette);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessibleInterface *parent() const override;

private:
  const TLabel &etiquette() const;
};

// The level indicator: named "Niveau", described by the level selected,
// which its colour shows: "Force 1" or "Force 2".
class NiveauAccessible final : public QAccessibleWidget {
public:
  explicit NiveauAccessible(TShape &indicateur);

  QString text(QAccessible::Text t) const override;
};

} // namespace accessibilite
