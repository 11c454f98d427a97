#include "bouton_glyphe.h"

#include "marque_focus.h"

#include <QPainter>
#include <QStyleOptionButton>

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent) {}

void TBitBtn::paintEvent(QPaintEvent * /*event*/) {
  QStyleOptionButton option;
  initStyleOption(&option);
  QPainter peintre(this);
  peintre.fillRect(rect(), palette().brush(QPalette::Button));

  const bool enfonce = option.state & QStyle::State_Sunken;
  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  icon().paint(&peintre, rect().translated(enfonce ? 1 : 0, enfonce ? 1 : 0), Qt::AlignCenter,
               mode);

  // The glyph fills the button, so the focus frame goes over it, as the
  // style shows focus on the other controls: once the keyboard has moved it.
  // It runs along the button's edge, next to the window's colour, and not
  // lost inside a glyph of 16 x 13 pixels.
  if ((option.state & QStyle::State_HasFocus) &&
      (option.state & QStyle::State_KeyboardFocusChange)) {
    marque_focus(peintre, rect(), MarqueFocus::sur_image);
  }
}
