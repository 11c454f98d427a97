#pragma once

#include <unit1.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QKeyEvent;
class TForm1;
class TImage;

// The focus ring around the board's cursor cell. It lies over the cell and
// its edges without taking their clicks, and never touches the cell's
// picture.
class AnneauCurseur final : public QWidget {
  Q_OBJECT

public:
  explicit AnneauCurseur(QWidget *parent);

  // Around that cell, or hidden for nullptr.
  void entoure(const QWidget *cellule);

protected:
  void paintEvent(QPaintEvent *event) override;
};

// The board from the keyboard. F6 gives the keyboard focus to a cursor cell
// of the board (the last cell played, else the centre) and gives it back to
// the control that had it; on the board the arrows, Home, End and the page
// keys move the cursor, Enter or Space presses the cursor's cell as a left
// click does, L says the last moves, Esc goes back, and Tab goes on from the
// control F6 came from, so that the board adds no stop to the Tab cycle.
class ClavierPlateau final : public QObject {
  Q_OBJECT

public:
  explicit ClavierPlateau(TForm1 &fiche);

  // A key pressed in the window, before the control with the focus sees it;
  // true when the board used it.
  bool touche(const QKeyEvent &touche);
  // A cell's name being typed after G: its letters and digits are the
  // board's, not the window's (H there is a row, not the hint).
  bool en_saisie() const { return !saisie_.isEmpty(); }

  // Whether the board has the keyboard focus, and on which cell.
  bool actif() const;
  quintarel::Case curseur() const { return actif() ? curseur_ : 0; }

  // Moves the cursor to cell k while the board has the keyboard.
  void va_a(quintarel::Case k);
  // Gives the board the keyboard back after a box, on the cursor's cell, or
  // where F6 starts when the board was rebuilt meanwhile; Esc and Tab still
  // go back to the control F6 came from.
  void reprend();

  // The cell F6 starts from: the last cell played, else the centre.
  quintarel::Case case_depart() const;

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  // What a key does on the board, and which key with which modifiers does it.
  using Action = void (*)(ClavierPlateau &clavier, const QKeyEvent &touche);
  struct Liaison {
    int cle;
    Qt::KeyboardModifiers modificateurs;
    Action action;
  };
  static const std::array<Liaison, 27> LIAISONS;

  void entre();
  void sort();
  void poursuit_tabulation(bool suivant);
  void place(quintarel::Case k);
  // The cursor moved by rows and columns, stopping at the edges.
  void deplace(std::int32_t lignes, std::int32_t colonnes);
  // Plays the cursor's cell through the window's one door.
  void appuie(const QKeyEvent &touche);
  // Says what a row (R) or a column (C) of the cursor holds: "ligne H :
  // croix en 5 et 6, rond en 7, le reste vide".
  void dit_rangee(bool ligne);
  // The cursor onto the computer's last stone (O).
  void va_ordi();
  // A key while a coordinate is typed after G.
  void saisit(const QKeyEvent &touche);
  void va_saisie();
  // Whether a press of Enter or Space is the held key's repeat.
  bool repetition(const QKeyEvent &touche) const;
  void lachee(const QKeyEvent &touche);
  // The control F6 came from, or the one that stands in its place; after it
  // (Tab) or before it (Shift+Tab) when it cannot take the focus any more.
  QWidget *controle_retour(bool suivant = true) const;
  void montre_anneau();

  TForm1 &fiche_;
  AnneauCurseur *anneau_;
  // Held as a QWidget: the filter still sees the cell's last events while
  // its destructor runs, when it is no longer a TImage.
  QPointer<QWidget> cellule_;
  QPointer<QWidget> retour_;
  quintarel::Case curseur_ = 0;
  // The key that played or was refused and is not released yet: its
  // repeats, flagged or not by the X server, are no new presses.
  int touche_tenue_ = 0;
  // The key whose press is playing, and whether it was let go meanwhile.
  int touche_jouee_ = 0;
  bool lachee_pendant_ = false;
  // The coordinate typed after G so far ("G", "GH", "GH1"), empty outside.
  QString saisie_;
};
