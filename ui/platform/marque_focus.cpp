/*
 * Draws a dotted focus rectangle, over solid white on pictures, then restores the painter's state.
 */
#include "marque_focus.h"

#include <QPainter>
#include <QPen>

void marque_focus(QPainter &peintre, const QRect &zone, MarqueFocus sorte) {
  peintre.save();
  peintre.setBrush(Qt::NoBrush);
  if (sorte == MarqueFocus::sur_image) {
    peintre.setPen(QPen(Qt::white, 1));
    // With a one-pixel pen, a width of 9 covers 10 pixels.
    peintre.drawRect(zone.adjusted(0, 0, -1, -1));
  }
  QPen pointille(Qt::black, 1);
  pointille.setDashPattern({1, 1});
  peintre.setPen(pointille);
  peintre.drawRect(zone.adjusted(0, 0, -1, -1));
  peintre.restore();
}
