#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// A window's components by name: the board view names its cells and margin
// labels as the design did ("Image_" + k), for whatever finds them by name,
// though it holds them itself. Names given through `nomme` are indexed, so
// that a board of 484 cells is not walked child by child per lookup; any
// other child is found by a plain search.
class Composants {
public:
  explicit Composants(QObject &proprietaire) : proprietaire_(proprietaire) {}

  void nomme(QObject &composant, const QString &nom);
  // The owner's direct child of that name, or nullptr when none has it.
  QObject *FindComponent(const QString &nom) const;

  template <typename T> T *trouve(const QString &nom) const {
    return qobject_cast<T *>(FindComponent(nom));
  }

private:
  QObject &proprietaire_;
  QHash<QString, QObject *> index_;
  // Context of the index's connections, so that none outlives the index
  // while the owner destroys its children.
  QObject garde_;
};
