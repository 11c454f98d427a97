#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A captioned group of radio buttons, one column, with one selected item,
// drawn the classic way: an etched frame whose top line runs through the
// middle of the caption, on the window's own colour.
// ItemIndex stays within -1 (none) .. count - 1, and OnClick fires whenever
// the selected item changes, whether the user clicked or code set it.
// The group is one Tab stop; the arrow keys move the selection inside it,
// from the last item round to the first, as clicks on the items would.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QStringList Items READ Items WRITE setItems)
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
  Q_PROPERTY(int Tag READ Tag WRITE setTag)

public:
  explicit TRadioGroup(QWidget *parent = nullptr);

  QStringList Items() const { return items_; }
  void setItems(const QStringList &items);

  int ItemIndex() const { return items_.isEmpty() ? -1 : item_index_; }
  void setItemIndex(int index);

  int Tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  QRadioButton *bouton(int index) const { return boutons_.value(index); }
  // The item of that button, or -1.
  int index_bouton(const QObject *bouton) const;

  // A group box measures its caption as soon as it is given one; this one
  // keeps it until the fonts are loaded (police.h), as it does the places of
  // its buttons, and the window calls mesure() then.
  void setTitle(const QString &titre);
  QString title() const { return titre_; }
  void mesure();

signals:
  void OnClick(QObject *Sender);

protected:
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  void range_boutons();
  void coche_selection();
  void bouton_clique(int index);

  QString titre_;
  QStringList items_;
  QList<QRadioButton *> boutons_;
  int item_index_ = -1;
  int tag_ = 0;
  bool mise_a_jour_ = false;
};
