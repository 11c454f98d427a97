#include "image.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent) {
  // Mouse moves are reported without a button held, as the board's crosshair
  // cursor needs them.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::setPicture(const QPixmap &picture) {
  const bool autre = picture.cacheKey() != picture_.cacheKey();
  picture_ = picture;
  if (auto_size_) {
    resize(picture_.size());
  }
  update();
  // What the picture shows is what assistive technology names it by.
  if (autre && isVisible()) {
    QAccessibleEvent evenement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
  }
}

void TImage::setAutoSize(bool actif) {
  auto_size_ = actif;
  if (auto_size_ && !picture_.isNull()) {
    resize(picture_.size());
  }
}

QSize TImage::sizeHint() const {
  return picture_.isNull() ? QSize(0, 0) : picture_.size();
}

void TImage::paintEvent(QPaintEvent *) {
  QPainter peintre(this);
  if (picture_.isNull()) {
    peintre.fillRect(rect(), palette().window());
    return;
  }
  // A picture smaller than the control leaves the rest in the window's colour.
  if (picture_.width() < width() || picture_.height() < height()) {
    peintre.fillRect(rect(), palette().window());
  }
  peintre.drawPixmap(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent *event) {
  bouton_enfonce_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
  // A click is a left press and release on the same control, as the player
  // may slide off a cell to take a move back before letting go.
  const bool clic = bouton_enfonce_ && event->button() == Qt::LeftButton &&
                    rect().contains(event->position().toPoint());
  bouton_enfonce_ = false;
  event->accept();
  if (clic) {
    emit OnClick(this);
  }
}

// The second press of a double click comes as a press followed by this
// event. A double click is one click, as the player means it: that press
// makes no click on release, so a hasty double click on an empty cell plays
// the cell once and does not go on to beep at the cross just put there.
void TImage::mouseDoubleClickEvent(QMouseEvent *event) {
  bouton_enfonce_ = false;
  event->accept();
}

void TImage::mouseMoveEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  emit OnMouseMove(this, event->modifiers(), p.x(), p.y());
}
