#pragma once

#include <statistiques.h>

#include <QDialog>

#include <array>
#include <filesystem>

class QLabel;

// The tally of games, level by level, in a small box with "Remettre à zéro".
// It reads the settings file when shown and after a reset, so that it shows
// what the file keeps.
class TStatistiques : public QDialog {
  Q_OBJECT

public:
  TStatistiques(std::filesystem::path fichier, QWidget *parent);

private:
  void actualise();
  void remet_a_zero();

  std::filesystem::path fichier_;
  // Won, lost and ended with no possible win, one row per level from
  // "Force 1" down.
  std::array<std::array<QLabel *, 3>, quintarel::NOMBRE_NIVEAUX> comptes_{};
};
