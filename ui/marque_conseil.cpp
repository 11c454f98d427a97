// The hint's blinking frame.
#include "marque_conseil.h"

#include "clavier_plateau.h"
#include "form1.h"
#include "platform/image.h"

#include <QTimer>

using namespace quintarel;

MarqueConseil::MarqueConseil(TForm1 &fiche)
    : QObject(&fiche), fiche_(fiche), anneau_(new AnneauCurseur(&fiche)),
      minuterie_(new QTimer(this)) {
  anneau_->setObjectName(QStringLiteral("CadreConseil"));
  minuterie_->setObjectName(QStringLiteral("ClignoteConseil"));
  minuterie_->setInterval(DEMI_PERIODE_MS);
  connect(minuterie_, &QTimer::timeout, this, &MarqueConseil::bascule);
}

void MarqueConseil::marque(Case k) {
  // The old mark goes first, so asking for a cell that fiche_ does not find leaves no mark at all.
  efface();
  TImage *cellule = fiche_.cellule(k);
  if (cellule == nullptr) {
    return;
  }
  cellule_ = cellule;
  case_ = k;
  coups_ = fiche_.jeu.nb_coups();
  restants_ = CLIGNOTEMENTS;
  // A board rebuilt under the mark takes it away.
  connect(cellule, &QObject::destroyed, this, &MarqueConseil::efface, Qt::UniqueConnection);
  anneau_->entoure(cellule);
  minuterie_->start();
}

void MarqueConseil::efface() {
  minuterie_->stop();
  anneau_->entoure(nullptr);
  // When the cell's own destruction led here, the QPointer is already null and there is nothing
  // left to disconnect.
  if (cellule_ != nullptr) {
    disconnect(cellule_, &QObject::destroyed, this, &MarqueConseil::efface);
  }
  cellule_ = nullptr;
  case_ = 0;
  restants_ = 0;
}

Case MarqueConseil::case_marquee() const {
  return case_;
}

void MarqueConseil::bascule() {
  // Once the time is up, or the game has moved on, the advice is spent.
  const Unit1 &jeu = fiche_.jeu;
  // The null test comes first, so case_ indexes the board only while a cell is marked. The count
  // starts at 8: seven ticks toggle the frame and the eighth, at 8 x 250 ms = 2 s, erases it.
  if (cellule_ == nullptr || --restants_ <= 0 || jeu.nb_coups() != coups_ ||
      jeu.plateau()[case_] != VIDE) {
    efface();
    return;
  }
  // The frame's own visibility holds the phase of the blink.
  anneau_->entoure(anneau_->isVisible() ? nullptr : cellule_.data());
}
