#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QtGlobal>

#include <array>
#include <deque>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// A screen reader's bridge holds every key event back until the reader has
// seen it, then hands the window a copy with no time: by then the keyboard
// may no longer hold the key, and the last repeat of a held key would count
// as a new press. This reads the X server's own key events as they arrive,
// for one window, and remembers of each press of a key whether it repeated
// the one before (the same time as the key's release), until its copy comes.
class FluxTouches final : public QAbstractNativeEventFilter {
public:
  explicit FluxTouches(const QWidget &fiche);
  bool nativeEventFilter(const QByteArray &type, void *message, qintptr *resultat) override;
  // For the copy of a press of the key of that native code: whether its
  // press repeated the key held, if the server's event was seen.
  std::optional<bool> repetition(quint32 code);
  // A press that came with its time needs nothing from here.
  void oublie(quint32 code);

private:
  QPointer<const QWidget> fiche_;
  std::array<quint32, 256> lachee_a_{};
  std::array<std::deque<bool>, 256> pressions_;
};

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
  // The server's events as they came, for copies with no time.
  FluxTouches *flux = nullptr;

private:
  int cle_ = 0;
  // The last release of that key was a repeat's, and its time.
  bool repetee_ = false;
  quint64 lachee_a_ = 0;
};

// The keys that act (play, say, take back, open a box...), which act once
// however long they are held; the keys that move a cursor repeat.
bool touche_agissante(const QKeyEvent &touche);
