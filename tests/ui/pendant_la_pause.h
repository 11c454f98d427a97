#pragma once

// Acts inside the pause that leaves the computer's move flashing. The pause
// has begun when its timer runs; a delay fixed in advance would, on a loaded
// machine, land before it (in the single dispatch as the flash is shown) or
// after it.

#include "form1.h"

#include <QTimer>

#include <functional>
#include <utility>

class PendantLaPause {
public:
  // `action` runs once, at the first pass of the event loop that finds the
  // pause's timer running. A probe of interval 0 runs at every pass, so it
  // comes before the timer's own event however late that pass is.
  PendantLaPause(TForm1 &f, std::function<void()> action) : action_(std::move(action)) {
    sonde_.setInterval(0);
    QObject::connect(&sonde_, &QTimer::timeout, [this, &f] {
      if (f.Timer1->isActive()) {
        sonde_.stop();
        action_();
      }
    });
    sonde_.start();
  }
  PendantLaPause(const PendantLaPause &) = delete;
  PendantLaPause &operator=(const PendantLaPause &) = delete;

private:
  std::function<void()> action_;
  QTimer sonde_;
};
