#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

namespace accessibilite {

// The context menu as a screen reader sees it: a popup menu inside the main
// window, not a window of its own beside it. Qt's own menu names the
// application as its parent; a reader then takes the menu for another
// window, and when the window's focus changes as the menu grabs the keyboard
// (which Qt's bridge reports as the window activated again) it reads the
// whole window after the first item, and the window's name again as the
// menu closes.
class MenuAccessible final : public QAccessibleWidget {
public:
  explicit MenuAccessible(QMenu &menu);

  QAccessibleInterface *parent() const override;
  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *enfant) const override;
  QAccessibleInterface *childAt(int x, int y) const override;

private:
  QMenu &menu() const;
};

// An item of the context menu as a screen reader hears it: its text without
// the dots that announce a box, which a reader spells out ("points de
// suspension"), and without its key, given as the item's shortcut. A greyed
// item is reached by the arrows like the others and said unavailable; it
// does nothing when pressed.
class ItemMenuAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  ItemMenuAccessible(QMenu &menu, QAction &action);

  bool isValid() const override;
  QObject *object() const override;
  QWindow *window() const override;
  QAccessibleInterface *parent() const override;
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void *interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString &action) override;
  QStringList keyBindingsForAction(const QString &action) const override;

private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

// As the context menu closes, Qt gives the keyboard back to the window's
// control but tells a screen reader so only when the menu had taken the
// focus itself, which depends on how soon the X server's keyboard grab came.
// Otherwise the reader stays on the item gone: it says nothing, and nothing
// either on that item when the arrows find it in the next menu. The control
// is then told as focused again.
void redit_focus_a_la_fermeture(QMenu &menu);

// The name a screen reader is given for a menu item's text: the part before
// the key, "Enregistrer la partie..." read "Enregistrer la partie".
QString nom_item_menu(const QString &texte);

} // namespace accessibilite
