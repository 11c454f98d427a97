#pragma once

#include <QColor>
#include <QWidget>

// A filled circle with a black one-pixel outline; only its fill colour
// changes at run time (the level indicator).
class TShape : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BrushColor READ BrushColor WRITE setBrushColor)

public:
  explicit TShape(QWidget *parent = nullptr);

  QColor BrushColor() const { return brosse_; }
  void setBrushColor(const QColor &couleur);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor brosse_{Qt::white};
};
