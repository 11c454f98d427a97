/*
 * Presents a popup menu and its actions to assistive technology, and tells the focus again when
 * the menu closes. The menu's children are its actions in their own order, each with an interface
 * that holds guarded pointers to menu and action and reads its text, place and state from them at
 * each query. Pressing an item closes the menu before it triggers the action. A separate event
 * filter, owned by the menu, follows it from show to hide to decide whether the focus must be
 * announced.
 */
#include "menu_accessible.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWindow>

namespace accessibilite {

// The dots go before the final trim, so "Ouvrir ...", a tab and a key give "Ouvrir", with no space
// left at the end. Both three typed dots and the single ellipsis character are removed.
QString nom_item_menu(const QString &texte) {
  QString nom = texte.section(QLatin1Char('\t'), 0, 0);
  nom.remove(QLatin1Char('&'));
  while (nom.endsWith(QLatin1Char('.')) || nom.endsWith(QChar(0x2026))) {
    nom.chop(1);
  }
  return nom.trimmed();
}

MenuAccessible::MenuAccessible(QMenu &menu) : QAccessibleWidget(&menu, QAccessible::PopupMenu) {}

QMenu &MenuAccessible::menu() const {
  return *static_cast<QMenu *>(widget());
}

QAccessibleInterface *MenuAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(menu().parentWidget());
}

int MenuAccessible::childCount() const {
  return static_cast<int>(menu().actions().size());
}

QAccessibleInterface *MenuAccessible::child(int index) const {
  // By the index of the action: Qt's menu names its current item so.
  const QList<QAction *> actions = menu().actions();
  // Separators and hidden actions count too, so an index here is the same as in childCount and
  // indexOfChild.
  return index >= 0 && index < actions.size()
             ? QAccessible::queryAccessibleInterface(actions[index])
             : nullptr;
}

int MenuAccessible::indexOfChild(const QAccessibleInterface *enfant) const {
  return enfant != nullptr
             ? static_cast<int>(menu().actions().indexOf(qobject_cast<QAction *>(enfant->object())))
             : -1;
}

QAccessibleInterface *MenuAccessible::childAt(int x, int y) const {
  QAction *action = menu().actionAt(menu().mapFromGlobal(QPoint(x, y)));
  return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

namespace {

// The flag covers one opening of the menu: Show clears it, FocusIn sets it, Hide reads it. Without
// the reset, a focus taken in one opening would silence the announcement in the next.
class FocusApresMenu final : public QObject {
public:
  explicit FocusApresMenu(QMenu &menu) : QObject(&menu) { menu.installEventFilter(this); }

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    switch (evenement->type()) {
    case QEvent::Show:
      menu_avait_le_focus_ = false;
      break;
    case QEvent::FocusIn:
      menu_avait_le_focus_ = true;
      break;
    case QEvent::Hide:
      // Qt has given the focus back already (the popup is closed before
      // its hide event), with a word to the reader if the menu had it.
      if (!menu_avait_le_focus_) {
        redit(*static_cast<QMenu *>(objet));
      }
      break;
    default:
      break;
    }
    // The base class returns false, so the menu still receives the events watched here.
    return QObject::eventFilter(objet, evenement);
  }

private:
  static void redit(const QMenu &menu) {
    const QWidget *fenetre =
        menu.parentWidget() != nullptr ? menu.parentWidget()->window() : nullptr;
    QWidget *controle = fenetre != nullptr ? fenetre->focusWidget() : nullptr;
    // A window remembers its focus widget even while inactive; hasFocus keeps the reader from
    // being told of a control that does not have the keyboard.
    if (controle != nullptr && controle->hasFocus()) {
      QAccessibleEvent focus(controle, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
  }

  bool menu_avait_le_focus_ = false;
};

} // namespace

void redit_focus_a_la_fermeture(QMenu &menu) {
  // The menu is the filter's parent and deletes it. Call this once per menu: a second filter would
  // announce the focus twice.
  new FocusApresMenu(menu);
}

ItemMenuAccessible::ItemMenuAccessible(QMenu &menu, QAction &action)
    : menu_(&menu), action_(&action) {}

bool ItemMenuAccessible::isValid() const {
  return menu_ != nullptr && action_ != nullptr;
}

QObject *ItemMenuAccessible::object() const {
  return action_;
}

QWindow *ItemMenuAccessible::window() const {
  return menu_ != nullptr ? menu_->windowHandle() : nullptr;
}

QAccessibleInterface *ItemMenuAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(menu_.data());
}

QString ItemMenuAccessible::text(QAccessible::Text t) const {
  if (action_ == nullptr || action_->isSeparator()) {
    return {};
  }
  switch (t) {
  case QAccessible::Name:
    return nom_item_menu(action_->text());
  case QAccessible::Accelerator:
    return action_->text().section(QLatin1Char('\t'), 1);
  default:
    return {};
  }
}

QRect ItemMenuAccessible::rect() const {
  if (!isValid()) {
    return {};
  }
  // The geometry is in the menu's coordinates, while accessibility wants the screen's; only the
  // corner needs mapping.
  const QRect place = menu_->actionGeometry(action_);
  return QRect(menu_->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role ItemMenuAccessible::role() const {
  return action_ != nullptr && action_->isSeparator() ? QAccessible::Separator
                                                      : QAccessible::MenuItem;
}

QAccessible::State ItemMenuAccessible::state() const {
  QAccessible::State etat;
  if (!isValid()) {
    etat.invalid = true;
    return etat;
  }
  etat.disabled = !action_->isEnabled();
  etat.invisible = !action_->isVisible() || !menu_->isVisible();
  if (action_->isSeparator()) {
    return etat;
  }
  etat.focusable = true;
  etat.selectable = true;
  // The menu's active action stands for the focus, since an action is no widget and cannot hold
  // it.
  if (menu_->activeAction() == action_) {
    etat.focused = menu_->isVisible();
    etat.selected = true;
  }
  return etat;
}

void *ItemMenuAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast comes before the conversion to void*, because the action interface is a second base
  // class with an address of its own.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                              : nullptr;
}

QStringList ItemMenuAccessible::actionNames() const {
  if (action_ == nullptr || action_->isSeparator() || !action_->isEnabled()) {
    return {};
  }
  return {pressAction()};
}

void ItemMenuAccessible::doAction(const QString &action) {
  // As a click on the item: the menu closes, and a greyed item does nothing.
  if (action != pressAction() || !isValid() || !action_->isEnabled()) {
    return;
  }
  menu_->setActiveAction(action_);
  // After hide() only this local pointer is used, no member of the interface.
  QAction *a = action_;
  menu_->hide();
  a->trigger();
}

QStringList ItemMenuAccessible::keyBindingsForAction(const QString &action) const {
  const QString touche = text(QAccessible::Accelerator);
  if (action != pressAction() || touche.isEmpty()) {
    return {};
  }
  return {touche};
}

} // namespace accessibilite
