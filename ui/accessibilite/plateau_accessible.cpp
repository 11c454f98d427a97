/*
 * Shows the board, which has no widget of its own, as a table built from the window's pictures and
 * labels. The table computes its size and children from the window at each query, and finds cells
 * and headers by position through Qt's interface cache. Each picture first checks that it is a
 * numbered cell of the board in play; if so it names the table as its parent and offers a position
 * and a press action, otherwise it answers as a plain picture. Table and cells must agree on
 * parent and index, or a reader loses its way between them.
 */
#include "plateau_accessible.h"

#include "accessibilite.h"
#include "fiche_accessible.h"
#include "form1.h"
#include "noms_cadre.h"
#include "platform/etiquette.h"
#include "platform/image.h"
#include "textes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

using namespace quintarel;

namespace accessibilite {

namespace {

QAccessibleInterface *interface_de(QObject *objet) {
  return objet != nullptr ? QAccessible::queryAccessibleInterface(objet) : nullptr;
}

// What a cell shows, in the words a screen reader says after its
// coordinate; the flash is the computer's stone on its way.
QString contenu(Aspect aspect) {
  switch (aspect) {
  case Aspect::vide:
    return QCoreApplication::translate("accessibilite", "vide");
  case Aspect::rond:
  case Aspect::eclair:
    return QCoreApplication::translate("accessibilite", "rond");
  case Aspect::croix:
    return QCoreApplication::translate("accessibilite", "croix");
  case Aspect::rond_gagnant:
  case Aspect::rond_dessine:
    return QCoreApplication::translate("accessibilite", "rond gagnant");
  case Aspect::croix_gagnante:
    return QCoreApplication::translate("accessibilite", "croix gagnante");
  }
  return {};
}

} // namespace

// Looks at the direct parent only: a control nested inside another widget gets nullptr, as does
// one whose parent is no TForm1.
TForm1 *fiche_de(const QObject *controle) {
  return controle != nullptr ? qobject_cast<TForm1 *>(controle->parent()) : nullptr;
}

PlateauAccessible *plateau_de(const TForm1 &fiche) {
  // The cast gives nullptr when the window's interface is not a FicheAccessible, so callers must
  // be ready to do without a table.
  auto *interface = dynamic_cast<FicheAccessible *>(
      QAccessible::queryAccessibleInterface(const_cast<TForm1 *>(&fiche)));
  return interface != nullptr ? interface->plateau() : nullptr;
}

// The table ----------------------------------------------------------------

QAccessibleInterface *PlateauAccessible::parent() const {
  return interface_de(fiche_.data());
}

int PlateauAccessible::rowCount() const {
  return fiche_ ? fiche_->jeu.taille() : 0;
}

int PlateauAccessible::columnCount() const {
  return fiche_ ? fiche_->jeu.taille() : 0;
}

QAccessibleInterface *PlateauAccessible::cellAt(int row, int column) const {
  if (!fiche_ || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
    return nullptr;
  }
  return interface_de(fiche_->cellule(Coordonnee::en(row + 1, column + 1, columnCount()).numero));
}

QAccessibleInterface *PlateauAccessible::entete_ligne(int ligne) const {
  if (!fiche_ || ligne < 0 || ligne >= rowCount()) {
    return nullptr;
  }
  return interface_de(fiche_->etiquette_ligne(ligne + 1));
}

QAccessibleInterface *PlateauAccessible::entete_colonne(int colonne) const {
  if (!fiche_ || colonne < 0 || colonne >= columnCount()) {
    return nullptr;
  }
  return interface_de(fiche_->etiquette_colonne(colonne + 1));
}

QString PlateauAccessible::rowDescription(int row) const {
  return row >= 0 && row < rowCount() ? QCoreApplication::translate("accessibilite", "ligne %1")
                                            .arg(QChar(Coordonnee::lettre(row + 1)))
                                      : QString();
}

QString PlateauAccessible::columnDescription(int column) const {
  return column >= 0 && column < columnCount()
             ? QCoreApplication::translate("accessibilite", "colonne %1").arg(column + 1)
             : QString();
}

int PlateauAccessible::childCount() const {
  const int cases = rowCount() * columnCount();
  // On a board of 15 lines this is 225 + 15 + 15 = 255 children: cells 0 to 224, row letters 225
  // to 239, column numbers 240 to 254. child and indexOfChild rely on this order.
  return cases + rowCount() + columnCount();
}

QAccessibleInterface *PlateauAccessible::child(int index) const {
  const int cases = rowCount() * columnCount();
  if (index < 0) {
    return nullptr;
  }
  if (index < cases) {
    // On 15 columns, index 17 is row 1, column 2. Without a window there are no cells, so this
    // branch is not reached and nothing is divided by zero.
    return cellAt(index / columnCount(), index % columnCount());
  }
  if (index < cases + rowCount()) {
    return entete_ligne(index - cases);
  }
  // An index past the end is turned down by entete_colonne's own bounds test.
  return entete_colonne(index - cases - rowCount());
}

int PlateauAccessible::indexOfChild(const QAccessibleInterface *enfant) const {
  if (enfant == nullptr || enfant->parent() != this) {
    return -1;
  }
  const int cases = rowCount() * columnCount();
  auto *interface = const_cast<QAccessibleInterface *>(enfant);
  // A cell knows its place, so its index is computed, the reverse of child: row 1, column 2 on 15
  // columns gives 17. Labels offer no cell interface and go on to the search below.
  if (const QAccessibleTableCellInterface *cellule = interface->tableCellInterface()) {
    return cellule->rowIndex() * columnCount() + cellule->columnIndex();
  }
  for (int i = cases; i < childCount(); ++i) {
    // Comparing pointers works because Qt's cache hands back the same interface for the same
    // label.
    if (child(i) == enfant) {
      return i;
    }
  }
  return -1;
}

QString PlateauAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    return QCoreApplication::translate("accessibilite", "Plateau");
  }
  if (t == QAccessible::Description && rowCount() > 0) {
    // The column count fills both %3 marks with one arg() call.
    return QCoreApplication::translate("accessibilite",
                                       "%1 lignes de A à %2, %3 colonnes de 1 à %3. %4")
        .arg(rowCount())
        .arg(QChar(Coordonnee::lettre(rowCount())))
        .arg(columnCount())
        .arg(textes::TOUCHES_PLATEAU());
  }
  return {};
}

QRect PlateauAccessible::rect() const {
  QRect zone;
  // The board's area is the union of its children's screen rectangles; with no children it stays a
  // null rectangle.
  for (int i = 0; i < childCount(); ++i) {
    if (const QAccessibleInterface *enfant = child(i)) {
      zone |= enfant->rect();
    }
  }
  return zone;
}

void *PlateauAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                             : nullptr;
}

// The cells ----------------------------------------------------------------

ImageAccessible::ImageAccessible(TImage &image) : QAccessibleWidget(&image, QAccessible::Cell) {}

TImage &ImageAccessible::image() const {
  return *static_cast<TImage *>(widget());
}

// The gate for what this class answers as a cell. A result other than 0 also proves that the
// picture has a window, which is why callers then dereference fiche_de without a test. It is
// worked out at each call, so a picture stops being a cell as soon as the board no longer holds it
// under its tag.
int ImageAccessible::numero() const {
  const TForm1 *fiche = fiche_de(widget());
  const int k = image().Tag();
  // The tag is given last when a cell is built, and the size changes before
  // the old board is cleared: only a numbered cell of the board in play is
  // one.
  if (fiche == nullptr || k < 1 || k > fiche->jeu.nb_cases() || fiche->cellule(k) != &image()) {
    return 0;
  }
  return k;
}

QAccessible::State ImageAccessible::state() const {
  QAccessible::State etat = QAccessibleWidget::state();
  // F6 gives the board's cells the keyboard focus, one at a time.
  etat.focusable = numero() != 0;
  return etat;
}

QAccessible::Role ImageAccessible::role() const {
  return numero() != 0 ? QAccessible::Cell : QAccessible::Graphic;
}

QString ImageAccessible::text(QAccessible::Text t) const {
  const int k = numero();
  if (k == 0 || t != QAccessible::Name) {
    return QAccessibleWidget::text(t);
  }
  const TForm1 &fiche = *fiche_de(widget());
  // Read from the game at each query, so the name follows the stones without being updated.
  const QString coordonnee = QString::fromStdString(fiche.jeu.coord_case(k));
  return coordonnee + QStringLiteral(", ") + contenu(fiche.aspect(k));
}

QAccessibleInterface *ImageAccessible::parent() const {
  if (numero() != 0) {
    if (PlateauAccessible *plateau = plateau_de(*fiche_de(widget()))) {
      return plateau;
    }
  }
  return QAccessibleWidget::parent();
}

void *ImageAccessible::interface_cast(QAccessible::InterfaceType type) {
  // A picture that is no cell must not offer this interface, since the table's indexOfChild would
  // take its row and column for a place on the board.
  if (type == QAccessible::TableCellInterface && numero() != 0) {
    return static_cast<QAccessibleTableCellInterface *>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QStringList ImageAccessible::actionNames() const {
  return numero() != 0 ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
}

void ImageAccessible::doAction(const QString &action) {
  if (action != pressAction() || numero() == 0) {
    QAccessibleWidget::doAction(action);
    return;
  }
  // The click arrives through the event loop, as the mouse's would: the
  // screen reader that asked gets its answer at once, even when the move
  // ends in a message box that waits for the player. And like the mouse's,
  // it does not reach a window that a modal box or window blocks.
  QTimer::singleShot(0, &image(), [cellule = &image()] {
    // The board may have changed since the press was asked for, so the cell is looked up again and
    // the window asked whether a move is allowed now. The timer has the picture as its context and
    // is dropped if the picture is destroyed first. The lambda holds the picture and not this
    // interface.
    TForm1 *fiche = fiche_de(cellule);
    if (fiche != nullptr && fiche->cellule(cellule->Tag()) == cellule &&
        fiche->peut_agir(TForm1::Commande::choix)) {
      fiche->joue_case(cellule->Tag());
    }
  });
}

QString ImageAccessible::localizedActionName(const QString &action) const {
  if (action == pressAction() && numero() != 0) {
    return QCoreApplication::translate("accessibilite", "Appuyer");
  }
  return QAccessibleWidget::localizedActionName(action);
}

QString ImageAccessible::localizedActionDescription(const QString &action) const {
  if (action == pressAction() && numero() != 0) {
    return QCoreApplication::translate("accessibilite", "Joue cette case");
  }
  return QAccessibleWidget::localizedActionDescription(action);
}

int ImageAccessible::rowIndex() const {
  const int k = numero();
  const TForm1 *fiche = fiche_de(widget());
  return k != 0 ? Coordonnee::de(k, fiche->jeu.taille()).ligne - 1 : -1;
}

int ImageAccessible::columnIndex() const {
  const int k = numero();
  const TForm1 *fiche = fiche_de(widget());
  return k != 0 ? Coordonnee::de(k, fiche->jeu.taille()).colonne - 1 : -1;
}

QList<QAccessibleInterface *> ImageAccessible::rowHeaderCells() const {
  return {};
}

QList<QAccessibleInterface *> ImageAccessible::columnHeaderCells() const {
  return {};
}

QAccessibleInterface *ImageAccessible::table() const {
  // The same table as parent() gives for a cell; it can be nullptr if the window's interface holds
  // none.
  return numero() != 0 ? plateau_de(*fiche_de(widget())) : nullptr;
}

} // namespace accessibilite
