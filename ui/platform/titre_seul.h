#pragma once

class QWidget;

// Asks the X window manager for a title bar and a border and nothing else:
// no window menu, no minimise, maximise or close box, no resizing; the window
// can still be moved. Under openbox, which reads the buttons from the type
// alone, its type says the same: a toolbar of its main window. Call it once the native window
// exists and before it maps (from a show event). Elsewhere than on X11 it does nothing.
void titre_seul(QWidget &fiche);
