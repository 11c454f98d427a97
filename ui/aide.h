#pragma once

// The help window: the game's rules and notes in a read-only memo, with an OK
// button. Created hidden on the first help command; the main window shows it
// modally.

#include "edition.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class Form2;
}

// The credit text put into the help text at creation: 21 characters picked
// from a fixed 55-character alphabet, so that it is not stored as plain text.
QString ligne_credit();

// Puts `aide` over the middle of `principale`, both taken with their
// frames, in screen coordinates; the halvings truncate toward zero, so a help
// window larger than the main window is still centred.
void centre_aide(QWidget &aide, const QWidget &principale);

class TForm2 : public QDialog {
  Q_OBJECT

public:
  explicit TForm2(const quintarel::Edition &edition, QWidget *parent = nullptr);
  ~TForm2() override;

  // Line `index` (from 0) of the help text as the memo holds it.
  QString ligne(int index) const;
  int nombre_lignes() const;

  void FormCreate(QObject *Sender);
  void FormShow(QObject *Sender);
  // Key is a Qt key code (Qt::Key_Escape closes); the window sees every key
  // before the control that has the focus.
  void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

  QFrame *Panel1 = nullptr;
  QLabel *Image1 = nullptr;
  QPushButton *BtnOk = nullptr;
  QPlainTextEdit *MoAide = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  bool event(QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void setVisible(bool visible) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void remplace_ligne(int index, const QString &texte);
  // Centred again once the window manager has decorated the first showing.
  bool centree_avec_decor_ = false;

  Ui::Form2 *ui_;
};
