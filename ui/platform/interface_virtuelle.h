#pragma once

#include <QAccessibleInterface>

// An accessible object that stands for no widget of its own: a notice, or a
// table made of separate controls. Assistive technology sees it like any
// other; the program registers it and deletes it itself.
class InterfaceVirtuelle : public QAccessibleInterface {
public:
  bool isValid() const override { return parent() != nullptr; }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override;
  QAccessibleInterface *childAt(int x, int y) const override;
  void setText(QAccessible::Text, const QString &) override {}
  QAccessible::State state() const override { return {}; }
};
