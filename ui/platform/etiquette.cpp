#include "etiquette.h"

#include "police.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::setCaption(const QString &texte) {
  setText(texte);
  ajuste_taille();
}

void TLabel::setAutoSize(bool actif) {
  auto_size_ = actif;
  ajuste_taille();
}

void TLabel::ajuste_taille() {
  // Until the fonts are loaded, text is not measured; the window sizes its
  // labels then.
  if (auto_size_ && mesures_permises()) {
    adjustSize();
  }
}

void TLabel::paintEvent(QPaintEvent *event) {
  // A bitmap face has no bold strike; like the classic system, draw the text
  // twice a pixel apart so that bold still shows.
  if (!font().bold() || QFontDatabase::isSmoothlyScalable(QFontInfo(font()).family())) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter peintre(this);
  QFont maigre = font();
  maigre.setBold(false);
  peintre.setFont(maigre);
  if (autoFillBackground()) {
    peintre.fillRect(rect(), palette().window());
  }
  peintre.setPen(palette().color(foregroundRole()));
  const QRect zone = contentsRect();
  peintre.drawText(zone, static_cast<int>(alignment()), text());
  peintre.drawText(zone.translated(1, 0), static_cast<int>(alignment()), text());
}
