#pragma once

#include <QAccessibleWidget>

class TForm1;

namespace accessibilite {

class PlateauAccessible;

// The main window as assistive technology sees it: a window whose first
// child is the board, a table in place of its cells and margin labels, then
// the design's controls but its hidden templates, then the window's
// notifications, which speak the computer's moves and the end of a game.
class FicheAccessible final : public QAccessibleWidget {
public:
  explicit FicheAccessible(TForm1 &fiche);

  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *enfant) const override;
  QAccessibleInterface *childAt(int x, int y) const override;

  PlateauAccessible *plateau() const { return plateau_; }

private:
  QList<QAccessibleInterface *> enfants() const;

  // Registered with Qt's cache, and deleted when the window is.
  PlateauAccessible *plateau_;
};

} // namespace accessibilite
