#pragma once

#include <QPushButton>

// A push button that is all glyph: the button face shows only through the
// glyph's transparent pixels, the glyph moves by a pixel while pressed, and a
// dotted frame over it marks the keyboard focus.
class TBitBtn : public QPushButton {
  Q_OBJECT

public:
  explicit TBitBtn(QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;
};
