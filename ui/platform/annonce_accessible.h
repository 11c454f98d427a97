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

// The same notice, said once the window, activated again, has been active
// for a moment without a change. After a box closes and the board is
// rebuilt, a screen reader first reads the window afresh as it becomes
// active again, and drops what comes in the flood of the rebuild's events
// when the window's activation comes after it: a notice said at once would
// be lost. A window that is not activated again has it said all the same, a
// few seconds later.
void annonce_au_calme(QWidget &fiche, const QString &texte);

// The window's status bar of notices, which holds its notifications; made
// on first use and deleted with the window. A notification that holds no
// notice is invisible, and so is the bar when none does.
QAccessibleInterface *barre_des_annonces(QWidget &fiche);
