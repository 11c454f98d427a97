/*
 * Answers window and hit-test queries for an object without a widget through its parent and
 * children.
 */
#include "interface_virtuelle.h"

QWindow *InterfaceVirtuelle::window() const {
  const QAccessibleInterface *ancetre = parent();
  return ancetre != nullptr ? ancetre->window() : nullptr;
}

QAccessibleInterface *InterfaceVirtuelle::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface *enfant = child(i);
    // Where children overlap, the lowest index wins.
    if (enfant != nullptr && enfant->rect().contains(x, y)) {
      return enfant;
    }
  }
  return nullptr;
}
