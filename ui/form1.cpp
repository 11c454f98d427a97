#include "form1.h"

#include "accessibilite/accessibilite.h"
#include "clavier_plateau.h"
#include "images.h"
#include "marque_conseil.h"
#include "platform/etiquette.h"
#include "platform/forme.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"
#include "platform/stockage_fiche.h"
#include "platform/systeme.h"
#include "police.h"
#include "textes.h"
#include "ui_form1.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The window as designed has a classic frame around its client area: 4
// pixels each side and a 19-pixel title bar. X11 draws frames outside the
// client area, so the client area gets the design's size less that frame.
constexpr int BORD_DECOR = 4;
constexpr int BARRE_TITRE = 19;

QPixmap modele(const quintarel::Edition &edition, const char *nom) {
  return image(QStringLiteral("%1/%2").arg(edition.taille_image).arg(QLatin1String(nom)));
}

// The help glyph's corners are silver, its transparent colour.
QIcon glyphe_aide() {
  QPixmap glyphe = image(QStringLiteral("btnaide"));
  if (!glyphe.isNull() && !glyphe.hasAlpha()) {
    glyphe.setMask(glyphe.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
  }
  return QIcon(glyphe);
}

// Virtual key codes as the key-down event reports them: F1 .. F24 from 112,
// letters and digits as their upper-case character, anything else 0.
std::uint16_t code_touche(int cle) {
  if (cle >= Qt::Key_F1 && cle <= Qt::Key_F24) {
    return static_cast<std::uint16_t>(VK_F1 + (cle - Qt::Key_F1));
  }
  if ((cle >= Qt::Key_0 && cle <= Qt::Key_9) || (cle >= Qt::Key_A && cle <= Qt::Key_Z)) {
    return static_cast<std::uint16_t>(cle);
  }
  return 0;
}

// A translated caption longer than the French one widens its button, up to
// the selectors' width under it, rather than being cut; a caption that fits
// leaves the button as designed. Measured once the window's face is loaded.
void elargit_boutons(TForm1 &f) {
  for (QPushButton *bouton : {f.Quitte, f.Nouveau_jeu, f.Ordi_joue}) {
    QString texte = bouton->text();
    texte.remove(QLatin1Char('&'));
    // The frame and the focus rectangle take 4 pixels a side.
    const int besoin = bouton->fontMetrics().horizontalAdvance(texte) + 8;
    if (besoin > bouton->width()) {
      bouton->resize(std::min(besoin, f.RadioGroup1->width()), bouton->height());
    }
  }
}

} // namespace

TForm1::TForm1(const quintarel::Edition &ed, Systeme &sys, quintarel::SourceHasard *source,
               QWidget *parent)
    : QWidget(parent), edition(ed),
      source_propre_(source != nullptr ? nullptr : std::make_unique<quintarel::SourceHorloge>()),
      ui_(std::make_unique<Ui::Form1>()), jeu(ed, source != nullptr ? *source : *source_propre_),
      systeme(sys), composants(*this), Sleep(Timer1), conseil(ed) {
  accessibilite::installe();
  QCoreApplication::instance()->installNativeEventFilter(&flux_touches);
  touche_tenue.flux = &flux_touches;
  differe_polices();
  setFont(police_fiche());
  ui_->setupUi(this);
  Image_0 = ui_->Image_0;
  Image1 = ui_->Image1;
  Image2 = ui_->Image2;
  Image3 = ui_->Image3;
  Image4 = ui_->Image4;
  Image5 = ui_->Image5;
  Lbl_GP = ui_->Lbl_GP;
  Lbl_coup = ui_->Lbl_coup;
  Lbl_J = ui_->Lbl_J;
  Lbl_O = ui_->Lbl_O;
  top_niveau = ui_->top_niveau;
  Quitte = ui_->Quitte;
  Nouveau_jeu = ui_->Nouveau_jeu;
  Ordi_joue = ui_->Ordi_joue;
  Btnaide = ui_->Btnaide;
  RadioGroup1 = ui_->RadioGroup1;
  niveau = ui_->niveau;
  // The strongest level says so in a hint of its own; the other items show
  // the selector's.
  if (QRadioButton *force3 = niveau->bouton(2)) {
    force3->setToolTip(textes::BULLE_FORCE3());
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  FormStorage1 = new FormStorage(*this, systeme);
  FormStorage1->StoredProps = {QStringLiteral("RadioGroup1.Tag"),
                               QStringLiteral("RadioGroup1.ItemIndex"),
                               QStringLiteral("niveau.ItemIndex")};

  clavier = new ClavierPlateau(*this);
  marque_conseil = new MarqueConseil(*this);
  applique_edition();
  if (mesures_permises()) {
    elargit_boutons(*this);
  }
  ordre_tabulation();
  accessibilite::decrit_commandes(*this);
  relie_evenements();
  FormCreate(this);
}

TForm1::~TForm1() {
  FormStorage1->sauve_a_la_destruction();
}

void TForm1::applique_edition() {
  taille_conception = QSize(edition.largeur_fiche - 2 * BORD_DECOR,
                            edition.hauteur_fiche - BARRE_TITRE - 2 * BORD_DECOR);
  resize(taille_conception);
  move(0, 0);

  const int w = edition.taille_image;
  Image_0->move(0, w);
  Image_0->setPicture(modele(edition, "image_0"));
  Image1->setPicture(modele(edition, "image1"));
  Image2->setPicture(modele(edition, "image2"));
  Image3->setPicture(modele(edition, "image3"));
  Image4->setPicture(modele(edition, "image4"));
  Image5->setPicture(modele(edition, "image5"));
  if (Image_0->Picture().isNull()) {
    // Without its picture the template keeps the edition's cell size, so
    // the board is laid out the same.
    Image_0->resize(w, w);
  }

  QStringList items;
  for (const std::string_view item : edition.items) {
    items.append(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
  RadioGroup1->setItems(items);
  RadioGroup1->setItemIndex(edition.item_defaut);
  RadioGroup1->setTag(edition.tag_defaut);

  Btnaide->setIcon(glyphe_aide());
}

void TForm1::ordre_tabulation() {
  // The design's order, once more now that the selectors hold their items:
  // their buttons are created with the items, after the design's order was
  // set. Only a selector's selected button takes Tab.
  QList<QWidget *> ordre{Quitte, Nouveau_jeu, Ordi_joue, Btnaide};
  for (const TRadioGroup *groupe : {RadioGroup1, niveau}) {
    for (int i = 0; i < groupe->Items().size(); ++i) {
      ordre.append(groupe->bouton(i));
    }
  }
  for (qsizetype i = 1; i < ordre.size(); ++i) {
    QWidget::setTabOrder(ordre[i - 1], ordre[i]);
  }
}

void TForm1::relie_evenements() {
  connect(Image_0, &TImage::OnClick, this, &TForm1::Image_0Click);
  connect(Image_0, &TImage::OnMouseMove, this, &TForm1::Image_0MouseMove);
  // A click that reaches a button while a modal box or question blocks this
  // window comes from no mouse (a screen reader's press): each handler asks
  // `peut_agir` first, and the box waits for the player's answer first.
  connect(Quitte, &QPushButton::clicked, this, [this] { QuitteClick(Quitte); });
  connect(Nouveau_jeu, &QPushButton::clicked, this, [this] { Nouveau_jeuClick(Nouveau_jeu); });
  connect(Ordi_joue, &QPushButton::clicked, this, [this] { Ordi_joueClick(Ordi_joue); });
  connect(Btnaide, &QPushButton::clicked, this, [this] { BtnaideClick(Btnaide); });
  // A button's shortcut animates a click that lands a tenth of a second
  // later, possibly after the computer's flash: a shortcut pressed during
  // the flash is dropped at once, as a mouse click then is.
  for (QPushButton *bouton : {Quitte, Nouveau_jeu, Ordi_joue}) {
    bouton->installEventFilter(this);
  }
  connect(RadioGroup1, &TRadioGroup::OnClick, this, &TForm1::RadioGroup1Click);
  connect(niveau, &TRadioGroup::OnClick, this, &TForm1::niveauClick);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
  connect(FormStorage1, &FormStorage::OnRestorePlacement, this,
          &TForm1::FormStorage1RestorePlacement);
}

void TForm1::Timer1Timer(QObject *) {
  Timer1->stop();
  Sleep.fin_attente = true;
}

void TForm1::closeEvent(QCloseEvent *event) {
  bool CanClose = true;
  FormCloseQuery(this, CanClose);
  if (CanClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Key preview: every key of this window passes through its native window
  // first, whichever control has the focus.
  if (QWindow *fiche = windowHandle()) {
    fiche->removeEventFilter(this);
    fiche->installEventFilter(this);
  }
  // With no window manager nothing else would give the window the keyboard,
  // and its accelerators and F1 need it.
  activateWindow();
}

void TForm1::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (visible && !mesures_permises()) {
    charge_polices();
    for (TRadioGroup *groupe : {RadioGroup1, niveau}) {
      groupe->mesure();
    }
    for (TLabel *etiquette : findChildren<TLabel *>()) {
      etiquette->ajuste_taille();
    }
    elargit_boutons(*this);
    agrandit_pour_plateau(*this);
  }
}

bool TForm1::peut_agir(Commande commande) const {
  const QWidget *modale = QApplication::activeModalWidget();
  const bool boite =
      (modale != nullptr && modale != this) || (Form2 != nullptr && Form2->isVisible());
  const bool tour = occupe != quintarel::FAUX;
  switch (commande) {
  case Commande::partie:
    return !boite && !tour;
  case Commande::taille:
    return !boite && !tour && demarrage == quintarel::FAUX;
  case Commande::aide:
  case Commande::choix:
    return !boite;
  case Commande::fermeture:
    return !tour;
  }
  return false;
}

bool TForm1::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::Shortcut && !peut_agir(Commande::partie) &&
      (objet == Quitte || objet == Nouveau_jeu || objet == Ordi_joue)) {
    return true;
  }
  if (objet == windowHandle() && evenement->type() == QEvent::KeyRelease) {
    touche_tenue.lachee(*static_cast<QKeyEvent *>(evenement));
  }
  if (objet == windowHandle() && evenement->type() == QEvent::FocusOut) {
    touche_tenue.oublie();
  }
  if (evenement->type() == QEvent::KeyPress && objet == windowHandle()) {
    const auto *touche = static_cast<QKeyEvent *>(evenement);
    // A held Enter would play, then say "case occupée" at every repeat.
    if (touche_tenue.repetition(*touche) && touche_agissante(*touche)) {
      return true;
    }
    std::uint16_t Key = code_touche(touche->key());
    FormKeyDown(this, Key, touche->modifiers());
    if (clavier->en_saisie() && clavier->touche(*touche)) {
      return true;
    }
    if (touche_reprise(*touche) || touche_fichier(*touche) || clavier->touche(*touche)) {
      return true;
    }
  }
  return QWidget::eventFilter(objet, evenement);
}
