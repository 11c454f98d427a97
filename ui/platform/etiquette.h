#pragma once

#include <QLabel>

// A text label that can size itself to its caption, as the move labels of the
// side column do; the board's margin labels keep the box they are given.
class TLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)

public:
  explicit TLabel(QWidget *parent = nullptr);

  QString Caption() const { return text(); }
  void setCaption(const QString &texte);

  bool AutoSize() const { return auto_size_; }
  void setAutoSize(bool actif);
  // Fits an auto-sized label to its caption; does nothing before the fonts
  // are loaded (police.h).
  void ajuste_taille();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  bool auto_size_ = false;
};
