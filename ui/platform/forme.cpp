#include "forme.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *parent) : QWidget(parent) {}

void TShape::setBrushColor(const QColor &couleur) {
  const bool autre = couleur != brosse_;
  brosse_ = couleur;
  update();
  // The colour is what the shape means; assistive technology describes it.
  if (autre && isVisible()) {
    QAccessibleEvent evenement(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evenement);
  }
}

void TShape::paintEvent(QPaintEvent *) {
  QPainter peintre(this);
  peintre.setPen(QPen(Qt::black, 1));
  peintre.setBrush(brosse_);
  // The largest circle that fits, centred, its outline inside the control.
  const int diametre = std::min(width(), height()) - 1;
  peintre.drawEllipse((width() - 1 - diametre) / 2, (height() - 1 - diametre) / 2, diametre,
                      diametre);
}
