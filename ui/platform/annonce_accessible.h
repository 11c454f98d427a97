#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

// A window's spoken notices. A desktop program has no live region that a
// screen reader watches, but screen readers read a notification out as soon
// as it shows, wherever the keyboard focus is. So each notice shows the
// window's notification anew, holding the text as a label, as desktop
// notifications do. Nothing is drawn: the notification stands for no widget.
//
// The text is kept even when no assistive technology listens, so that the
// last notice can be read back at any time.
void annonce(QWidget &fenetre, const QString &texte);

// The window's notification, made on first use and deleted with the window.
QAccessibleInterface *notification_accessible(QWidget &fenetre);
