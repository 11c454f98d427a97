#include "accessibilite.h"

#include "etiquettes_accessibles.h"
#include "fiche_accessible.h"
#include "form1.h"
#include "menu_accessible.h"
#include "plateau_accessible.h"
#include "platform/etiquette.h"
#include "platform/forme.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"
#include "platform/systeme.h"
#include "selecteurs_accessibles.h"
#include "textes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace accessibilite {

namespace {

// Qt asks for each object, once, by its class and then by each of its base
// classes; nullptr leaves the object to the next factory and to Qt.
QAccessibleInterface *fabrique(const QString &classe, QObject *objet) {
  if (classe == QLatin1String("TForm1")) {
    return new FicheAccessible(*static_cast<TForm1 *>(objet));
  }
  if (classe == QLatin1String("QRadioButton") &&
      qobject_cast<TRadioGroup *>(objet->parent()) != nullptr) {
    // Asked through the window's rule, which this file knows and the
    // selector's own does not.
    return new ItemSelecteurAccessible(
        *static_cast<QRadioButton *>(objet), [](const QWidget &fenetre) {
          const auto *fiche = qobject_cast<const TForm1 *>(&fenetre);
          return fiche != nullptr && fiche->peut_agir(TForm1::Commande::choix);
        });
  }
  if (classe == QLatin1String("QMenu") &&
      qobject_cast<TForm1 *>(static_cast<QMenu *>(objet)->parentWidget()) != nullptr) {
    return new MenuAccessible(*static_cast<QMenu *>(objet));
  }
  if (classe == QLatin1String("QAction")) {
    // The items of the main window's context menu.
    auto *menu = qobject_cast<QMenu *>(objet->parent());
    if (menu != nullptr && qobject_cast<TForm1 *>(menu->parentWidget()) != nullptr) {
      return new ItemMenuAccessible(*menu, *static_cast<QAction *>(objet));
    }
    return nullptr;
  }
  if (fiche_de(objet) == nullptr) {
    return nullptr;
  }
  if (classe == QLatin1String("TImage")) {
    return new ImageAccessible(*static_cast<TImage *>(objet));
  }
  if (classe == QLatin1String("TLabel")) {
    return new EtiquetteAccessible(*static_cast<TLabel *>(objet));
  }
  if (classe == QLatin1String("TShape")) {
    return new NiveauAccessible(*static_cast<TShape *>(objet));
  }
  return nullptr;
}

} // namespace

void installe() {
  static const bool installee = [] {
    QAccessible::installFactory(fabrique);
    return true;
  }();
  (void)installee;
}

void decrit_commandes(TForm1 &f) {
  // The buttons keep their captions as names; the help button shows only
  // its glyph.
  f.Btnaide->setAccessibleName(QCoreApplication::translate("accessibilite", "Aide"));
  // Without the dots, which a screen reader reads out one by one.
  f.Ordi_joue->setAccessibleName(QCoreApplication::translate("accessibilite", "Ordi joue"));
  // What a screen reader says as the window opens: where the keys are.
  f.setAccessibleDescription(QCoreApplication::translate(
      "accessibilite", "F1 : l'aide. F6 : le plateau au clavier, F6 ou Échap pour en revenir. "
                       "Clic droit, touche Menu ou Maj+F10 : le menu."));
  // And to the mouse, over the board, the labels and the window's ground
  // (a control without a hint of its own passes the request to the
  // window): the menu is found without the help. Nothing shows at rest.
  f.setToolTip(QCoreApplication::translate(
      "accessibilite", "Clic droit, touche Menu ou Maj+F10 : le menu (reprendre, conseil, "
                       "enregistrer, ouvrir, statistiques)."));
  f.RadioGroup1->setAccessibleName(QCoreApplication::translate("accessibilite", "Taille du jeu"));
  f.niveau->setAccessibleName(QCoreApplication::translate("accessibilite", "Niveau de jeu"));
  for (QWidget *commande :
       {static_cast<QWidget *>(f.Quitte), static_cast<QWidget *>(f.Nouveau_jeu),
        static_cast<QWidget *>(f.Ordi_joue), static_cast<QWidget *>(f.Btnaide),
        static_cast<QWidget *>(f.RadioGroup1), static_cast<QWidget *>(f.niveau)}) {
    // A hint on one line, as a description is read, its dots unspelt.
    commande->setAccessibleDescription(textes::sans_points_de_suite(commande->toolTip()));
  }
  if (QRadioButton *force3 = f.niveau->bouton(2)) {
    force3->setAccessibleDescription(textes::sans_points_de_suite(force3->toolTip()));
  }
  f.Lbl_coup->setAccessibleDescription(
      QCoreApplication::translate("accessibilite", "Nombre de coups joués"));
  f.Lbl_J->setAccessibleDescription(
      QCoreApplication::translate("accessibilite", "Dernière case jouée par le joueur"));
  f.Lbl_O->setAccessibleDescription(
      QCoreApplication::translate("accessibilite", "Dernière case jouée par l'ordinateur"));
  f.Lbl_GP->setAccessibleDescription(QCoreApplication::translate(
      "accessibilite", "Plus aucune ligne de cinq ne peut être complétée"));
}

void dit_derniers_coups(TForm1 &f) {
  // From the game, as the labels show it.
  const quintarel::Unit1 &jeu = f.jeu;
  const auto coup = [&jeu](const QString &qui, quintarel::Case k) {
    return qui + (k != 0 ? QString::fromStdString(jeu.coord_case(k)).left(3) : textes::PAS_DE_COUP);
  };
  QString texte = coup(QCoreApplication::translate("textes", "Joueur : "), jeu.derniere_croix()) +
                  QStringLiteral(", ") +
                  coup(QCoreApplication::translate("textes", "Ordi : "), jeu.dernier_rond()) +
                  QCoreApplication::translate("accessibilite", ", coup ") +
                  QString::number(jeu.nb_coups());
  if (jeu.partie_finie()) {
    texte += QStringLiteral(", ") + textes::PARTIE_TERMINEE();
  }
  f.systeme.annonce(&f, texte);
}

} // namespace accessibilite
