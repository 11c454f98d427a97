// The board from the keyboard: the cursor cell, its focus ring, and the
// keys that move it and press it.
#include "clavier_plateau.h"

#include "accessibilite/accessibilite.h"
#include "form1.h"
#include "platform/etiquette.h"
#include "platform/image.h"
#include "platform/systeme.h"
#include "textes.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>

using namespace quintarel;

namespace {

// How far the ring reaches out of the cell, and into it: it straddles the
// cell's edge, so it shows on the cell's light edge and on its neighbours'
// dark edges and black rims alike.
constexpr int DEBORD = 2;

// Rows that Page Up and Page Down skip.
constexpr std::int32_t PAGE = 5;

} // namespace

AnneauCurseur::AnneauCurseur(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AnneauCurseur"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void AnneauCurseur::entoure(const QWidget *cellule) {
  if (cellule == nullptr) {
    hide();
    return;
  }
  setGeometry(cellule->geometry().adjusted(-DEBORD, -DEBORD, DEBORD, DEBORD));
  // Cells built after the ring lie above it.
  raise();
  show();
}

void AnneauCurseur::paintEvent(QPaintEvent *) {
  QPainter peintre(this);
  const QRect tout = rect();
  // Red, the one colour the board never shows on a cell's edges, between a
  // black line outside and a white one inside, which part it from the
  // window's green and from the cell's black rim.
  const auto anneau = [&](int retrait, int epaisseur, const QColor &couleur) {
    const QRect r = tout.adjusted(retrait, retrait, -retrait, -retrait);
    peintre.fillRect(QRect(r.left(), r.top(), r.width(), epaisseur), couleur);
    peintre.fillRect(QRect(r.left(), r.bottom() - epaisseur + 1, r.width(), epaisseur), couleur);
    peintre.fillRect(QRect(r.left(), r.top(), epaisseur, r.height()), couleur);
    peintre.fillRect(QRect(r.right() - epaisseur + 1, r.top(), epaisseur, r.height()), couleur);
  };
  anneau(0, 1, Qt::black);
  anneau(1, 3, QColor(0xFF, 0x00, 0x00));
  anneau(4, 1, Qt::white);
}

ClavierPlateau::ClavierPlateau(TForm1 &fiche)
    : QObject(&fiche), fiche_(fiche), anneau_(new AnneauCurseur(&fiche)) {}

bool ClavierPlateau::actif() const {
  return cellule_ != nullptr && fiche_.focusWidget() == cellule_;
}

Case ClavierPlateau::case_depart() const {
  const Unit1 &jeu = fiche_.jeu;
  if (jeu.nb_cases() < 1) {
    return 0;
  }
  const Case derniere = fiche_.case_montree_en_dernier;
  if (jeu.nb_coups() > 0 && derniere >= 1 && derniere <= jeu.nb_cases()) {
    return derniere;
  }
  const std::int32_t milieu = (jeu.taille() + 1) / 2;
  return Coordonnee::en(milieu, milieu, jeu.taille()).numero;
}

namespace {

bool arret_tabulation(const QWidget &controle, const QWidget &fiche) {
  return (controle.focusPolicy() & Qt::TabFocus) != 0 && controle.isEnabled() &&
         controle.isVisibleTo(&fiche) && controle.window() == &fiche;
}

} // namespace

QWidget *ClavierPlateau::controle_retour(bool suivant) const {
  if (retour_ == nullptr) {
    // The first control of the Tab cycle.
    return fiche_.Quitte;
  }
  if (arret_tabulation(*retour_, fiche_)) {
    return retour_;
  }
  // Disabled since F6 ("Ordi joue..." once a game is under way): the
  // nearest stop of the Tab cycle after it, or before it for Shift+Tab.
  QWidget *controle = retour_;
  do {
    controle = suivant ? controle->nextInFocusChain() : controle->previousInFocusChain();
    if (arret_tabulation(*controle, fiche_)) {
      return controle;
    }
  } while (controle != retour_);
  return fiche_.Quitte;
}

namespace {

// Any modifiers at all, for a key whose action does not depend on them.
constexpr Qt::KeyboardModifiers TOUS = Qt::KeyboardModifierMask;

// Far enough to reach the edge, for Home and End along a row.
constexpr std::int32_t BORD = 1 << 16;

} // namespace

// The board's keys. A key pressed with exactly these modifiers, the
// keypad's aside, does its action; any other is left to the window. L is
// said with or without Shift (or Caps Lock); Shift+Tab comes as Backtab, or
// as Tab with Shift.
const std::array<ClavierPlateau::Liaison, 27> ClavierPlateau::LIAISONS{{
    {Qt::Key_Left, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(0, -1); }},
    {Qt::Key_Right, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(0, 1); }},
    {Qt::Key_Up, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(-1, 0); }},
    {Qt::Key_Down, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(1, 0); }},
    {Qt::Key_PageUp, Qt::NoModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(-PAGE, 0); }},
    {Qt::Key_PageDown, Qt::NoModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(PAGE, 0); }},
    {Qt::Key_Home, Qt::NoModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(0, -BORD); }},
    {Qt::Key_End, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.deplace(0, BORD); }},
    {Qt::Key_Home, Qt::ControlModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.place(1); }},
    {Qt::Key_End, Qt::ControlModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.place(c.fiche_.jeu.nb_cases()); }},
    {Qt::Key_Return, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &t) { c.appuie(t); }},
    {Qt::Key_Enter, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &t) { c.appuie(t); }},
    {Qt::Key_Space, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &t) { c.appuie(t); }},
    {Qt::Key_L, Qt::NoModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { accessibilite::dit_derniers_coups(c.fiche_); }},
    {Qt::Key_L, Qt::ShiftModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { accessibilite::dit_derniers_coups(c.fiche_); }},
    {Qt::Key_R, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.dit_rangee(true); }},
    {Qt::Key_R, Qt::ShiftModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.dit_rangee(true); }},
    {Qt::Key_C, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.dit_rangee(false); }},
    {Qt::Key_C, Qt::ShiftModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.dit_rangee(false); }},
    {Qt::Key_O, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.va_ordi(); }},
    {Qt::Key_O, Qt::ShiftModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.va_ordi(); }},
    {Qt::Key_G, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.saisie_ = u'G'; }},
    {Qt::Key_G, Qt::ShiftModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.saisie_ = u'G'; }},
    {Qt::Key_Escape, Qt::NoModifier, [](ClavierPlateau &c, const QKeyEvent &) { c.sort(); }},
    {Qt::Key_Tab, Qt::NoModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.poursuit_tabulation(true); }},
    {Qt::Key_Tab, Qt::ShiftModifier,
     [](ClavierPlateau &c, const QKeyEvent &) { c.poursuit_tabulation(false); }},
    {Qt::Key_Backtab, TOUS,
     [](ClavierPlateau &c, const QKeyEvent &) { c.poursuit_tabulation(false); }},
}};

bool ClavierPlateau::touche(const QKeyEvent &touche) {
  const Qt::KeyboardModifiers modificateurs = touche.modifiers() & ~Qt::KeypadModifier;
  if (touche.key() == Qt::Key_F6 && modificateurs == Qt::NoModifier) {
    if (actif()) {
      sort();
    } else {
      entre();
    }
    return true;
  }
  if (!actif()) {
    saisie_.clear();
    return false;
  }
  if (!saisie_.isEmpty()) {
    saisit(touche);
    return true;
  }
  for (const Liaison &liaison : LIAISONS) {
    if (liaison.cle == touche.key() &&
        (liaison.modificateurs == modificateurs || liaison.modificateurs == TOUS)) {
      liaison.action(*this, touche);
      return true;
    }
  }
  return false;
}

void ClavierPlateau::deplace(std::int32_t lignes, std::int32_t colonnes) {
  const Unit1 &jeu = fiche_.jeu;
  const std::int32_t n = jeu.taille();
  const Coordonnee ici = Coordonnee::de(curseur_, n);
  const std::int32_t ligne = std::clamp(ici.ligne + lignes, 1, n);
  const std::int32_t colonne = std::clamp(ici.colonne + colonnes, 1, n);
  const Case k = Coordonnee::en(ligne, colonne, n).numero;
  if (k == curseur_) {
    // No focus moves: a screen reader would say nothing.
    fiche_.systeme.annonce(&fiche_, QCoreApplication::translate("clavier", "bord"));
    return;
  }
  place(k);
}

namespace {

// "5", "5 et 6", "5, 6 et 9".
QString enumere(const QStringList &liste) {
  if (liste.size() < 2) {
    return liste.value(0);
  }
  return liste.mid(0, liste.size() - 1).join(QStringLiteral(", ")) +
         QCoreApplication::translate("clavier", " et ") + liste.last();
}

} // namespace

void ClavierPlateau::dit_rangee(bool ligne) {
  const Unit1 &jeu = fiche_.jeu;
  const std::int32_t n = jeu.taille();
  const Coordonnee ici = Coordonnee::de(curseur_, n);
  QStringList croix;
  QStringList ronds;
  for (std::int32_t i = 1; i <= n; ++i) {
    const Case k =
        ligne ? Coordonnee::en(ici.ligne, i, n).numero : Coordonnee::en(i, ici.colonne, n).numero;
    const QString ou = ligne ? QString::number(i) : QString(QChar(Coordonnee::lettre(i)));
    switch (fiche_.aspect(k)) {
    case Aspect::croix:
    case Aspect::croix_gagnante:
      croix.append(ou);
      break;
    case Aspect::vide:
      break;
    default:
      ronds.append(ou);
      break;
    }
  }
  QStringList parties;
  if (!croix.isEmpty()) {
    parties.append(QCoreApplication::translate("clavier", "croix en ") + enumere(croix));
  }
  if (!ronds.isEmpty()) {
    parties.append(QCoreApplication::translate("clavier", "rond en ") + enumere(ronds));
  }
  if (croix.size() + ronds.size() < n) {
    parties.append(parties.isEmpty() ? QCoreApplication::translate("clavier", "vide")
                                     : QCoreApplication::translate("clavier", "le reste vide"));
  }
  const QString nom = ligne ? QCoreApplication::translate("clavier", "ligne %1")
                                  .arg(QChar(Coordonnee::lettre(ici.ligne)))
                            : QCoreApplication::translate("clavier", "colonne %1").arg(ici.colonne);
  fiche_.systeme.annonce(&fiche_, nom + QStringLiteral(" : ") + parties.join(QStringLiteral(", ")));
}

void ClavierPlateau::va_ordi() {
  const Unit1 &jeu = fiche_.jeu;
  const Case k = jeu.coup_ordi();
  if (jeu.nb_coups() == 0 || k < 1 || k > jeu.nb_cases() || fiche_.aspect(k) == Aspect::vide) {
    fiche_.systeme.annonce(&fiche_,
                           QCoreApplication::translate("clavier", "pas de coup de l'ordinateur"));
    return;
  }
  place(k);
}

void ClavierPlateau::saisit(const QKeyEvent &touche) {
  // G, then the row's letter, then the column's number: the cursor goes
  // there as soon as no more digit can follow; Enter takes the number as
  // it is, Esc or any other key gives up.
  const Unit1 &jeu = fiche_.jeu;
  const int cle = touche.key();
  const bool lettre = saisie_.size() == 1;
  if (lettre && cle >= Qt::Key_A && cle < Qt::Key_A + jeu.taille()) {
    saisie_ += QChar(Coordonnee::lettre(cle - Qt::Key_A + 1));
    return;
  }
  const QString nombre = saisie_.mid(2);
  const bool chiffre = !lettre && cle >= Qt::Key_0 && cle <= Qt::Key_9;
  const bool entree = cle == Qt::Key_Return || cle == Qt::Key_Enter;
  if (chiffre) {
    const int colonne = (nombre + QChar(u'0' + (cle - Qt::Key_0))).toInt();
    if (colonne >= 1 && colonne <= jeu.taille()) {
      saisie_ += QChar(u'0' + (cle - Qt::Key_0));
      if (colonne * 10 > jeu.taille()) {
        va_saisie();
      }
      return;
    }
  } else if (entree && !nombre.isEmpty()) {
    va_saisie();
    return;
  }
  saisie_.clear();
  fiche_.systeme.annonce(&fiche_, QCoreApplication::translate("clavier", "annulé"));
}

void ClavierPlateau::va_saisie() {
  // saisit lets through only a letter and a number of the board.
  const auto ou = Coordonnee::lue(saisie_.mid(1).toStdString(), fiche_.jeu.taille());
  saisie_.clear();
  place(ou ? ou->numero : 0);
}

void ClavierPlateau::appuie(const QKeyEvent &touche) {
  // A held key is one press, as a held mouse button is one click: a refusal
  // is neither said nor sounded again until the key is let go.
  if (repetition(touche) || cellule_ == nullptr) {
    return;
  }
  // Held from here; unless let go while the turn ran (its pause lets the
  // release through).
  touche_jouee_ = touche.key();
  lachee_pendant_ = false;
  const std::int32_t coups = fiche_.jeu.nb_coups();
  fiche_.joue_case(curseur_);
  // The cell changed under the cursor, and the computer played elsewhere:
  // the screen reader says the cursor's cell again, after the moves. It
  // keeps the focus, so no focus event would make it speak; unless the turn
  // ended the game, whose box took the focus: the cell is said as it gets
  // the focus back, and would be heard twice.
  if (actif() && fiche_.jeu.nb_coups() != coups && fiche_.jeu.partie_finie() == quintarel::FAUX) {
    if (QAccessibleInterface *cellule = QAccessible::queryAccessibleInterface(cellule_.data())) {
      fiche_.systeme.annonce(&fiche_, cellule->text(QAccessible::Name));
    }
  }
  if (!lachee_pendant_) {
    touche_tenue_ = touche.key();
  }
}

bool ClavierPlateau::repetition(const QKeyEvent &touche) const {
  return touche.isAutoRepeat() || touche.key() == touche_tenue_;
}

void ClavierPlateau::lachee(const QKeyEvent &touche) {
  if (touche.isAutoRepeat()) {
    return;
  }
  if (touche.key() == touche_jouee_) {
    lachee_pendant_ = true;
  }
  if (touche.key() == touche_tenue_) {
    touche_tenue_ = 0;
  }
}

void ClavierPlateau::va_a(Case k) {
  if (actif()) {
    place(k);
  }
}

void ClavierPlateau::reprend() {
  place(cellule_ != nullptr ? curseur_ : case_depart());
}

void ClavierPlateau::entre() {
  QWidget *avant = fiche_.focusWidget();
  if (qobject_cast<TImage *>(avant) == nullptr) {
    retour_ = avant;
  }
  place(case_depart());
}

void ClavierPlateau::sort() {
  anneau_->entoure(nullptr);
  controle_retour()->setFocus(Qt::OtherFocusReason);
}

void ClavierPlateau::poursuit_tabulation(bool suivant) {
  // From the control F6 came from, as if Tab had been pressed there. When
  // it cannot take the focus any more, the stop that stands in its place is
  // already the next one; with none at all, the first control.
  QWidget *depart = controle_retour(suivant);
  anneau_->entoure(nullptr);
  depart->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  if (depart != retour_) {
    return;
  }
  QKeyEvent tab(QEvent::KeyPress, suivant ? Qt::Key_Tab : Qt::Key_Backtab,
                suivant ? Qt::NoModifier : Qt::ShiftModifier);
  QCoreApplication::sendEvent(depart, &tab);
}

void ClavierPlateau::place(Case k) {
  TImage *cellule = fiche_.cellule(k);
  if (cellule == nullptr) {
    return;
  }
  if (cellule_ != nullptr && cellule_ != cellule) {
    cellule_->removeEventFilter(this);
  }
  cellule_ = cellule;
  curseur_ = k;
  cellule->installEventFilter(this);
  // A board rebuilt under the cursor takes the ring with it.
  connect(cellule, &QObject::destroyed, anneau_, &QWidget::hide, Qt::UniqueConnection);
  // The cell takes the focus itself: a screen reader then reads it as the
  // table's focused cell, "H8, vide".
  cellule->setFocus(Qt::OtherFocusReason);
  montre_anneau();
}

void ClavierPlateau::montre_anneau() {
  anneau_->entoure(actif() ? cellule_.data() : nullptr);
}

bool ClavierPlateau::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == cellule_) {
    switch (evenement->type()) {
    case QEvent::KeyRelease:
      lachee(*static_cast<QKeyEvent *>(evenement));
      break;
    case QEvent::FocusOut:
      // The release may reach a message box, or another control.
      touche_tenue_ = 0;
      lachee_pendant_ = true;
      QMetaObject::invokeMethod(this, &ClavierPlateau::montre_anneau, Qt::QueuedConnection);
      break;
    case QEvent::FocusIn:
    case QEvent::Hide:
    case QEvent::Move:
      // Only while the board has the focus; and the mouse may have sent the
      // focus elsewhere.
      QMetaObject::invokeMethod(this, &ClavierPlateau::montre_anneau, Qt::QueuedConnection);
      break;
    default:
      break;
    }
  }
  return QObject::eventFilter(objet, evenement);
}
