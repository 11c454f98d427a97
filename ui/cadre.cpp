// The board view: one picture per cell, row letters down the left margin,
// column numbers under the board, and the side column to the right.
#include "form1.h"
#include "noms_cadre.h"
#include "platform/etiquette.h"
#include "platform/forme.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

using namespace quintarel;

namespace {

TLabel *cree_etiquette(TForm1 &fiche, const QRect &zone, const QString &nom, const QString &texte) {
  auto *etiquette = new TLabel(&fiche);
  etiquette->setAutoSize(false);
  etiquette->setGeometry(zone);
  fiche.composants.nomme(*etiquette, nom);
  QFont police = etiquette->font();
  police.setBold(fiche.edition.etiquettes_grasses);
  // On a scaled screen a scalable face stands in for the bitmap one, and a
  // wide one would run two-digit numbers into their neighbours: it is
  // narrowed until a gap of a few pixels stays between them. The bitmap face
  // fits by design, and is not measured here, as its loading may still wait
  // for the window to be mapped.
  if (police.family() != QStringLiteral("MS Sans Serif")) {
    const int largeur = QFontMetrics(police).horizontalAdvance(texte);
    const int place = zone.width() - 4;
    if (largeur > place && QFontDatabase::isSmoothlyScalable(QFontInfo(police).family())) {
      police.setStretch(std::max(50, 100 * place / largeur));
    }
  }
  etiquette->setFont(police);
  etiquette->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  etiquette->setCaption(texte);
  etiquette->show();
  return etiquette;
}

} // namespace

TImage *TForm1::cellule(Case k) const {
  return k >= 1 && k <= nb_images() ? cellules_[static_cast<std::size_t>(k)] : nullptr;
}

Aspect TForm1::aspect(Case k) const {
  return k >= 1 && k <= nb_images() ? aspects_[static_cast<std::size_t>(k)] : Aspect::vide;
}

TLabel *TForm1::etiquette_ligne(std::int32_t j) const {
  return j >= 1 && j <= static_cast<std::int32_t>(etiquettes_lignes_.size())
             ? etiquettes_lignes_[static_cast<std::size_t>(j - 1)]
             : nullptr;
}

TLabel *TForm1::etiquette_colonne(std::int32_t i) const {
  return i >= 1 && i <= static_cast<std::int32_t>(etiquettes_colonnes_.size())
             ? etiquettes_colonnes_[static_cast<std::size_t>(i - 1)]
             : nullptr;
}

const TImage &TForm1::modele_de(Aspect a) const {
  const TImage *const modeles[] = {Image_0, Image1, Image2, Image3, Image4, Image5};
  return *modeles[numero_modele(a)];
}

void TForm1::montre_case(Case k, Aspect a) {
  if (k < 1 || k > nb_images()) {
    return;
  }
  aspects_[static_cast<std::size_t>(k)] = a;
  cellules_[static_cast<std::size_t>(k)]->copie_image(modele_de(a));
}

void TForm1::Trace_Cadre() {
  const int W = Image_0->width();
  const int H = Image_0->height();
  cellules_.reserve(static_cast<std::size_t>(jeu.nb_cases()) + 1);
  aspects_.reserve(cellules_.capacity());
  while (nb_images() < jeu.nb_cases()) {
    const Case k = nb_images() + 1;
    const Coordonnee ou = Coordonnee::de(k, jeu.taille());
    // Each cell takes the size of the one built before it, cell 1 that of
    // the template.
    const TImage *precedente = cellule(k - 1);
    const QSize taille = precedente != nullptr ? precedente->size() : QSize(W, H);
    auto *image = new TImage(this);
    image->setGeometry(W * ou.colonne, H * ou.ligne, taille.width(), taille.height());
    // Named as in the design, for whatever finds a cell by its name.
    composants.nomme(*image, noms_cadre::image(k));
    connect(image, &TImage::OnClick, this, &TForm1::Image_0Click);
    connect(image, &TImage::OnMouseMove, this, &TForm1::Image_0MouseMove);
    cellules_.push_back(image);
    aspects_.push_back(Aspect::vide);
    montre_case(k, Aspect::vide);
    image->setTag(k);
    image->show();
  }
  for (std::int32_t j = 1; j <= jeu.taille(); ++j) {
    etiquettes_lignes_.push_back(cree_etiquette(*this, QRect(0, H * j, W, H), noms_cadre::lettre(j),
                                                QString(QChar(Coordonnee::lettre(j)))));
  }
  for (std::int32_t i = 1; i <= jeu.taille(); ++i) {
    etiquettes_colonnes_.push_back(cree_etiquette(*this, QRect(W * i, W * (jeu.taille() + 1), W, H),
                                                  noms_cadre::numero(jeu.taille() + i),
                                                  QString::number(i)));
  }
}

void TForm1::Efface_Cadre() {
  // The build count, not the size in force, bounds the cells: the size may
  // already describe another board.
  for (std::int32_t n = nb_images(); n >= 1; --n) {
    TImage *image = cellules_[static_cast<std::size_t>(n)];
    cellules_.pop_back();
    aspects_.pop_back();
    delete image;
  }
  for (auto *etiquettes : {&etiquettes_lignes_, &etiquettes_colonnes_}) {
    for (TLabel *etiquette : *etiquettes) {
      delete etiquette;
    }
    etiquettes->clear();
  }
}

void place_commandes(TForm1 &Form1) {
  const int x = Form1.Image_0->width() * (Form1.jeu.taille() + 2);
  const auto gauche = [](QWidget *controle, int left) { controle->move(left, controle->y()); };
  for (QWidget *controle : std::initializer_list<QWidget *>{
           Form1.Btnaide, Form1.Lbl_coup, Form1.Lbl_J, Form1.Lbl_O, Form1.RadioGroup1}) {
    gauche(controle, x);
  }
  gauche(Form1.Lbl_GP, x + 82);
  for (QWidget *controle : std::initializer_list<QWidget *>{Form1.Ordi_joue, Form1.Nouveau_jeu,
                                                            Form1.Quitte, Form1.niveau}) {
    gauche(controle, x);
  }
  Form1.top_niveau->move(0, Form1.top_niveau->y());
  Form1.top_niveau->move(Form1.top_niveau->x(), 0);
}

void agrandit_pour_plateau(TForm1 &Form1) {
  QRect besoin;
  for (const QWidget *controle : std::initializer_list<const QWidget *>{
           Form1.Btnaide, Form1.Lbl_coup, Form1.Lbl_J, Form1.Lbl_O, Form1.RadioGroup1, Form1.Lbl_GP,
           Form1.Ordi_joue, Form1.Nouveau_jeu, Form1.Quitte, Form1.niveau}) {
    besoin |= controle->geometry();
  }
  const auto &jeu = Form1.jeu;
  if (const TImage *derniere = Form1.cellule(Form1.nb_images())) {
    besoin |= derniere->geometry();
  }
  for (const TLabel *etiquette :
       {Form1.etiquette_ligne(jeu.taille()), Form1.etiquette_colonne(jeu.taille())}) {
    if (etiquette != nullptr) {
      besoin |= etiquette->geometry();
    }
  }
  const auto couvre = [&besoin](QSize base) {
    return QSize(std::max(base.width(), besoin.right() + 1),
                 std::max(base.height(), besoin.bottom() + 1));
  };
  // The size to grow from: the one before our last growth while the window
  // still has the size that growth gave it; the design's when the window has
  // just the size the design grown for this board would have (a placement
  // saved after a growth); otherwise the player's.
  QSize base = Form1.size();
  if (base == Form1.taille_agrandie && Form1.taille_avant_agrandissement.isValid()) {
    base = Form1.taille_avant_agrandissement;
  } else if (base == couvre(Form1.taille_conception)) {
    base = Form1.taille_conception;
  }
  const QSize taille = couvre(base);
  Form1.taille_avant_agrandissement = taille != base ? base : QSize();
  Form1.taille_agrandie = taille != base ? taille : QSize();
  if (taille != Form1.size()) {
    Form1.resize(taille);
  }
}
