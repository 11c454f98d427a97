#pragma once

#include <QtGlobal>

#include <functional>

class QKeyEvent;

// Tells a key held down from a key pressed again. X repeats a held key as a
// release and a press, and Qt flags the pair as a repeat only when the
// press has already arrived as the release is handled: on a loaded machine
// some pairs come through as a real release and a new press. A release of
// a key the keyboard still holds down, followed by a press of the same time,
// is such a pair's.
class ToucheTenue {
public:
  // For every key press and release of the window, in order. `repetition`
  // is true for a press that only repeats the key held.
  bool repetition(const QKeyEvent &touche);
  void lachee(const QKeyEvent &touche);
  // The window lost the keyboard: the key's release goes elsewhere.
  void oublie();

  // Whether the keyboard holds down the key of that native code now; by
  // default the X server is asked (false elsewhere). Tests replace it.
  std::function<bool(quint32)> enfoncee;

private:
  int cle_ = 0;
  // The last release of that key was a repeat's, and its time.
  bool repetee_ = false;
  quint64 lachee_a_ = 0;
};

// The keys that act (play, say, take back, open a box...), which act once
// however long they are held; the keys that move a cursor repeat.
bool touche_agissante(const QKeyEvent &touche);
