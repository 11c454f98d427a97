#pragma once

#include <QPixmap>
#include <QWidget>

// A picture control: shows one pixmap, optionally sizes itself to it, carries
// an integer tag, and reports clicks and mouse moves. Cells of the board and
// the six picture templates are all of this kind.
class TImage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Tag READ Tag WRITE setTag)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)

public:
  explicit TImage(QWidget *parent = nullptr);

  const QPixmap &Picture() const { return picture_; }
  void setPicture(const QPixmap &picture);
  // Gives this control a copy of another control's picture, as a cell takes
  // a template's look. Pixmaps are shared until written, so this is cheap.
  void copie_image(const TImage &modele) { setPicture(modele.Picture()); }

  // A click that came from elsewhere than the mouse, such as assistive
  // technology pressing the control: the same event as a mouse click.
  void Click() { emit OnClick(this); }

  int Tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  bool AutoSize() const { return auto_size_; }
  void setAutoSize(bool actif);

  QSize sizeHint() const override;

signals:
  void OnClick(QObject *Sender);
  void OnMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

private:
  QPixmap picture_;
  int tag_ = 0;
  bool auto_size_ = false;
  bool bouton_enfonce_ = false;
};
