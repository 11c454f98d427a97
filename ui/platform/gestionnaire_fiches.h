#pragma once

class QString;
class QWidget;

// Whether the program runs on an X server with no window manager, as one
// following the desktop's conventions names itself on the root window. Under
// Wayland, offscreen or with a manager: false.
bool sans_gestionnaire_x11();

// The name the running X window manager gives itself ("Openbox", ...), empty
// without one or off X11.
QString nom_gestionnaire_x11();

// With no window manager, nothing gives the keyboard back when a dialog
// closes: X hands it to the root window and every key is lost until a click.
// This gives it to the window of `fiche` then; a manager is left to do it
// its own way. Also for a dialog as it opens.
void rend_clavier(QWidget *fiche);

// When a box or a dialog has closed, the window under it takes the keyboard
// again, with a window manager too: the manager, asked, gives it back.
void rend_clavier_apres_boite(QWidget *fiche);

// After a file box: openbox may give the keyboard back to the window under
// it without a word the program sees, and Qt then holds no window active. A
// screen reader, told of no activation, lets every later key go unsaid, and
// the window asked again (rend_clavier_apres_boite) gets no answer. Unless
// the manager's word has come by a short while later, the window is made
// active then, as that word would have made it, which a screen reader hears.
void active_si_delaissee(QWidget *fiche);

// A window manager may offer a minimise box on a dialog whatever it asks
// (openbox does, by choice), and iconifies the window it belongs to with it:
// the game would seem gone. Once this is called for any box, every dialog of
// the program iconified comes back at once, file boxes and Qt's own
// questions included, and the windows under it too.
void garde_hors_icone(QWidget &dialogue);

// Whether the X keyboard holds down the key of that keycode now; false off
// X11.
bool touche_enfoncee_x11(unsigned int code);
