#pragma once

#include <unit1.h>

#include <QObject>
#include <QPointer>

class AnneauCurseur;
class QTimer;
class QWidget;
class TForm1;

// The hint's mark: the board cursor's frame, blinking round the advised
// cell for about two seconds. A frame, never a picture of a stone, and it
// lies over the cell without taking its clicks.
class MarqueConseil final : public QObject {
  Q_OBJECT

public:
  explicit MarqueConseil(TForm1 &fiche);

  void marque(quintarel::Case k);
  void efface();
  // The cell marked now, 0 for none.
  quintarel::Case case_marquee() const;

  // Blinks: on, off, ... eight times a quarter of a second.
  static constexpr int DEMI_PERIODE_MS = 250;
  static constexpr int CLIGNOTEMENTS = 8;

private:
  void bascule();

  TForm1 &fiche_;
  AnneauCurseur *anneau_;
  QTimer *minuterie_;
  QPointer<QWidget> cellule_;
  quintarel::Case case_ = 0;
  std::int32_t coups_ = 0;
  int restants_ = 0;
};
