#include "selecteurs_accessibles.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTimer>

namespace accessibilite {

ItemSelecteurAccessible::ItemSelecteurAccessible(QRadioButton &bouton, Permis permis)
    : QAccessibleWidget(&bouton, QAccessible::RadioButton), permis_(permis) {}

QRadioButton &ItemSelecteurAccessible::bouton() const {
  return *static_cast<QRadioButton *>(widget());
}

QAccessible::State ItemSelecteurAccessible::state() const {
  QAccessible::State etat = QAccessibleWidget::state();
  etat.checkable = true;
  etat.checked = bouton().isChecked();
  return etat;
}

QString ItemSelecteurAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && bouton().accessibleName().isEmpty()) {
    // "16 x 16" is read "seize x seize": said as a player says it.
    return bouton()
        .text()
        .remove(QLatin1Char('&'))
        .replace(QStringLiteral(" x "), QCoreApplication::translate("accessibilite", " sur "));
  }
  return QAccessibleWidget::text(t);
}

QStringList ItemSelecteurAccessible::actionNames() const {
  if (!bouton().isEnabled()) {
    return {};
  }
  // Screen readers ask a radio button to be pressed or toggled: both are
  // the click.
  return {pressAction(), toggleAction()};
}

void ItemSelecteurAccessible::doAction(const QString &action) {
  if ((action != pressAction() && action != toggleAction()) || !bouton().isEnabled()) {
    return;
  }
  // Through the event loop, as the mouse's click comes: the screen reader
  // gets its answer before the size question waits for the player, and a
  // window that a modal box blocks is not reached.
  QTimer::singleShot(0, &bouton(), [item = &bouton(), permis = permis_] {
    if (item->isEnabled() && permis(*item->window())) {
      item->click();
    }
  });
}

} // namespace accessibilite
