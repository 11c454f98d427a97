#include "sleep_u.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void Sleep_u::attente(int duree_ms) {
  fin_attente = false;
  Timer1_->setTimerType(Qt::PreciseTimer);
  Timer1_->setInterval(duree_ms);
  Timer1_->start();
  // Each pass handles what has arrived and then sleeps until the next event,
  // the timer's included, so the pause costs no processor time.
  while (!fin_attente) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  Timer1_->stop();
}
