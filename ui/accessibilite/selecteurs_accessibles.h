#pragma once

#include <QAccessibleWidget>

class QRadioButton;
class QWidget;

namespace accessibilite {

// An item of a selector (board size, level): a radio button, checked when it
// is the selected item. Its actions click it as the mouse does, so choosing
// an item from a screen reader raises the selector's click event, question
// and all, and never ticks two items.
class ItemSelecteurAccessible final : public QAccessibleWidget {
public:
  // Whether the item's window lets a press act now.
  using Permis = bool (*)(const QWidget &fenetre);

  ItemSelecteurAccessible(QRadioButton &bouton, Permis permis);

  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString &action) override;
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
  QRadioButton &bouton() const;
  Permis permis_;
};

} // namespace accessibilite
