#pragma once

#include "platform/interface_virtuelle.h"

#include <QAccessibleWidget>
#include <QPointer>

class TForm1;
class TImage;
class TLabel;

namespace accessibilite {

// The main window a control belongs to, or nullptr.
TForm1 *fiche_de(const QObject *controle);

// The board as a table: its cells row by row, then the row letters, then
// the column numbers, which head the rows and columns. The board has no
// widget of its own: its cells and labels lie on the window.
//
// It offers the table interface but is no table by its role: Orca reads
// the whole row of a table's cell each time the row changes, and the
// table's name and size each time the focus comes in, so that the cell the
// cursor reached came last. A board is a chart, which Orca never reads
// aloud around its cells.
class PlateauAccessible final : public InterfaceVirtuelle, public QAccessibleTableInterface {
public:
  explicit PlateauAccessible(TForm1 &fiche) : fiche_(&fiche) {}

  QAccessibleInterface *parent() const override;
  QAccessibleInterface *child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface *enfant) const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Chart; }
  void *interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface *caption() const override { return nullptr; }
  QAccessibleInterface *summary() const override { return nullptr; }
  QAccessibleInterface *cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface *> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent *) override {}

  // The label heading row `ligne` (the letter) or column `colonne` (the
  // number), from 0; nullptr when the board has no such label.
  QAccessibleInterface *entete_ligne(int ligne) const;
  QAccessibleInterface *entete_colonne(int colonne) const;

private:
  QPointer<TForm1> fiche_;
};

// The table of the board of that window.
PlateauAccessible *plateau_de(const TForm1 &fiche);

// A picture of the main window. A cell of the board is a table cell named
// by its coordinate and what it shows ("H8, croix"), whose press action
// plays it as a left click does; a template is a plain, hidden picture. Its
// name says its row and column: no header cell is given to be said again
// before it ("ligne H colonne 8 H8, vide").
class ImageAccessible final : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
  explicit ImageAccessible(TImage &image);

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QAccessibleInterface *parent() const override;
  void *interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString &action) override;
  // The press in the player's language, "Appuyer" or "Press", and what it
  // does; Qt's bridge sends the description, and the name to a reader that
  // asks for the localized one.
  QString localizedActionName(const QString &action) const override;
  QString localizedActionDescription(const QString &action) const override;
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface *> columnHeaderCells() const override;
  QList<QAccessibleInterface *> rowHeaderCells() const override;
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface *table() const override;

private:
  TImage &image() const;
  // The cell number, or 0 for a picture that is no cell of the board.
  int numero() const;
};

} // namespace accessibilite
