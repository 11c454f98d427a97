/*
 * Keeps an index from name to object, which lookups try before searching the owner's direct
 * children.
 */
#include "composants.h"

void Composants::nomme(QObject &composant, const QString &nom) {
  composant.setObjectName(nom);
  index_.insert(nom, &composant);
  QObject::connect(&composant, &QObject::destroyed, &garde_, [this, nom](QObject *detruit) {
    // If the name has since gone to another object, that newer entry stays.
    const auto it = index_.constFind(nom);
    if (it != index_.cend() && it.value() == detruit) {
      index_.erase(it);
    }
  });
}

QObject *Composants::FindComponent(const QString &nom) const {
  const auto it = index_.constFind(nom);
  if (it != index_.cend() && it.value()->objectName() == nom) {
    return it.value();
  }
  return proprietaire_.findChild<QObject *>(nom, Qt::FindDirectChildrenOnly);
}
