#pragma once

#include <QList>
#include <QString>

class QAccessibleInterface;
class QWidget;

// A window's spoken notices. A desktop program has no live region that a
// screen reader watches, but screen readers read a notification out as soon
// as it shows, wherever the keyboard focus is: so each notice shows one of
// the window's notifications, holding the text as its label, as desktop
// notifications do. Nothing is drawn: the notifications stand for no widget.
//
// A screen reader reads a notification's text when it gets to the event,
// which may be after the next notice: so notices take turns among a few
// notifications, and each keeps its text for a few seconds, then hides.
void annonce(QWidget &fiche, const QString &texte);

// The window's notifications, made on first use and deleted with the window.
// Those that never held a notice are invisible.
QList<QAccessibleInterface *> notifications_accessibles(QWidget &fiche);
