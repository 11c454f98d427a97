#include "fiche_accessible.h"

#include "form1.h"
#include "noms_cadre.h"
#include "plateau_accessible.h"
#include "platform/annonce_accessible.h"
#include "platform/etiquette.h"
#include "platform/image.h"

#include <QMenu>

namespace accessibilite {

namespace {

// The controls the window does not list itself: the cells and the margin
// labels, which the board's table holds, the templates, which are never
// shown to anyone, and the cursor's frame, which the focused cell stands for.
bool hors_liste(const QWidget &controle) {
  if (controle.isWindow() || qobject_cast<const TImage *>(&controle) != nullptr ||
      controle.inherits("AnneauCurseur")) {
    return true;
  }
  if (qobject_cast<const TLabel *>(&controle) != nullptr) {
    const QString nom = controle.objectName();
    return nom.startsWith(noms_cadre::LETTRE) || nom.startsWith(noms_cadre::NUMERO);
  }
  return false;
}

} // namespace

FicheAccessible::FicheAccessible(TForm1 &fiche)
    : QAccessibleWidget(&fiche, QAccessible::Window), plateau_(new PlateauAccessible(fiche)) {
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(plateau_);
  QObject::connect(&fiche, &QObject::destroyed,
                   [id] { QAccessible::deleteAccessibleInterface(id); });
}

QList<QAccessibleInterface *> FicheAccessible::enfants() const {
  QList<QAccessibleInterface *> liste{plateau_};
  for (QObject *objet : widget()->children()) {
    auto *controle = qobject_cast<QWidget *>(objet);
    if (controle == nullptr || hors_liste(*controle)) {
      continue;
    }
    if (QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(controle)) {
      liste.append(interface);
    }
  }
  liste.append(barre_des_annonces(*widget()));
  // The context menu while it is shown: a part of the window, as its
  // accessible parent says.
  const auto &fiche = static_cast<const TForm1 &>(*widget());
  if (fiche.menu_contextuel != nullptr && fiche.menu_contextuel->isVisible()) {
    if (QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(fiche.menu_contextuel)) {
      liste.append(menu);
    }
  }
  return liste;
}

int FicheAccessible::childCount() const {
  return static_cast<int>(enfants().size());
}

QAccessibleInterface *FicheAccessible::child(int index) const {
  return enfants().value(index);
}

int FicheAccessible::indexOfChild(const QAccessibleInterface *enfant) const {
  return static_cast<int>(enfants().indexOf(const_cast<QAccessibleInterface *>(enfant)));
}

QAccessibleInterface *FicheAccessible::childAt(int x, int y) const {
  for (QAccessibleInterface *enfant : enfants()) {
    if (!enfant->state().invisible && enfant->rect().contains(x, y)) {
      return enfant;
    }
  }
  return nullptr;
}

} // namespace accessibilite
