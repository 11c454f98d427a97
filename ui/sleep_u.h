#pragma once

class QTimer;

// The pause that leaves the computer's move flashing for a moment while the
// window stays responsive: other events are handled during it, under the
// guards of the game's busy flag.
class Sleep_u {
public:
  explicit Sleep_u(QTimer *&Timer1) : Timer1_(Timer1) {}

  // Set by the timer's event, or by the help command to end a pause early.
  bool fin_attente = false;

  void attente(int duree_ms);

private:
  QTimer *&Timer1_;
};
