// The hint's blinking frame.
#include "marque_conseil.h"

#include "clavier_plateau.h"
#include "form1.h"
#include "platform/image.h"

#include <QTimer>

using namespace quintarel;

MarqueConseil::MarqueConseil(TForm1 &fenetre)
    : QObject(&fenetre), fenetre_(fenetre), cadre_(new CadreCurseur(&fenetre)),
      minuterie_(new QTimer(this)) {
  cadre_->setObjectName(QStringLiteral("CadreConseil"));
  minuterie_->setObjectName(QStringLiteral("ClignoteConseil"));
  minuterie_->setInterval(DEMI_PERIODE_MS);
  connect(minuterie_, &QTimer::timeout, this, &MarqueConseil::bascule);
}

void MarqueConseil::marque(Case k) {
  efface();
  TImage *cellule = fenetre_.cellule(k);
  if (cellule == nullptr) {
    return;
  }
  cellule_ = cellule;
  case_ = k;
  coups_ = fenetre_.jeu.nb_coups;
  restants_ = CLIGNOTEMENTS;
  // A board rebuilt under the mark takes it away.
  connect(cellule, &QObject::destroyed, this, &MarqueConseil::efface, Qt::UniqueConnection);
  cadre_->entoure(cellule);
  minuterie_->start();
}

void MarqueConseil::efface() {
  minuterie_->stop();
  cadre_->entoure(nullptr);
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
  const Unit1 &jeu = fenetre_.jeu;
  if (cellule_ == nullptr || --restants_ <= 0 || jeu.nb_coups != coups_ ||
      jeu.plateau[case_] != VIDE) {
    efface();
    return;
  }
  cadre_->entoure(cadre_->isVisible() ? nullptr : cellule_.data());
}
