#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Keeps a window's placement and a few control properties between runs. It
// takes over the window's first show: before the window becomes visible it
// restores what was saved and then raises OnRestorePlacement, which builds
// the board. The window calls `sauve_a_la_destruction` from its destructor.
class FormStorage : public QObject {
  Q_OBJECT

public:
  explicit FormStorage(QWidget &fenetre);

  // The settings file; the window names it in its create event.
  QString IniFileName;
  QString IniSection = QStringLiteral("Position");

  bool a_restaure() const { return restaure_; }
  void sauve_a_la_destruction();

signals:
  void OnRestorePlacement(QObject *Sender);

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  void restaure();
  void sauve();

  QWidget &fenetre_;
  bool restaure_ = false;
  bool sauve_ = false;
};
