#pragma once

#include <statistiques.h>

#include <QDialog>

#include <array>
#include <filesystem>

class QLabel;
class Systeme;

// The tally of games, level by level, in a small box with "Remettre à zéro".
// It reads the settings file when shown and after a reset, so that it shows
// what the file keeps. A screen reader reads each number with its meaning
// as the box opens ("Force 1, gagnées : 3"); a reset asks first and says
// when it is done.
class TStatistiques : public QDialog {
  Q_OBJECT

public:
  TStatistiques(std::filesystem::path fichier, Systeme &systeme, QWidget *parent);

private:
  void actualise();
  void remet_a_zero();

  std::filesystem::path fichier_;
  Systeme &systeme_;
  // Won, lost and ended with no possible win, one row per level from
  // "Force 1" down.
  std::array<std::array<QLabel *, 3>, quintarel::NOMBRE_NIVEAUX> comptes_{};
};
