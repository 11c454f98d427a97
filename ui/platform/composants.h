#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Finds a window's components by name, as the board view addresses its cells
// ("Image_" + k). Names given through `nomme` are indexed, so that building
// or clearing a board of 484 cells does not walk every child per lookup;
// any other child is found by a plain search.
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
