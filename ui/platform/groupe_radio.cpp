#include "groupe_radio.h"

#include "police.h"

#include <QEvent>
#include <QRadioButton>

#include <algorithm>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent) {}

void TRadioGroup::setItems(const QStringList &items) {
  qDeleteAll(boutons_);
  boutons_.clear();
  items_ = items;
  for (int i = 0; i < items_.size(); ++i) {
    auto *bouton = new QRadioButton(items_[i], this);
    // Exclusivity is ours, so that "no item" (-1) can be shown too.
    bouton->setAutoExclusive(false);
    connect(bouton, &QRadioButton::clicked, this, [this, i] { bouton_clique(i); });
    boutons_.append(bouton);
    // Given a size, the button does not measure its text as it is shown,
    // which could be before the fonts are loaded; range_boutons() places it.
    bouton->resize(bouton->size());
    bouton->show();
  }
  item_index_ = std::clamp(item_index_, -1, static_cast<int>(items_.size()) - 1);
  range_boutons();
  coche_selection();
}

void TRadioGroup::setItemIndex(int index) {
  // A design sets the index before the items exist; it is kept as it is and
  // fitted to the items when they come.
  if (items_.isEmpty()) {
    item_index_ = index;
    return;
  }
  index = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
  if (index == item_index_) {
    coche_selection();
    return;
  }
  item_index_ = index;
  coche_selection();
  emit OnClick(this);
}

void TRadioGroup::bouton_clique(int index) {
  if (mise_a_jour_) {
    return;
  }
  // Clicking the selected item again changes nothing and raises nothing.
  setItemIndex(index);
}

void TRadioGroup::coche_selection() {
  mise_a_jour_ = true;
  for (int i = 0; i < boutons_.size(); ++i) {
    boutons_[i]->setChecked(i == item_index_);
    // Only the selected item is a tab stop, so Tab enters and leaves the
    // group in one step; the first item stands in when none is selected.
    const bool arret = i == item_index_ || (item_index_ < 0 && i == 0);
    boutons_[i]->setFocusPolicy(arret ? Qt::StrongFocus : Qt::ClickFocus);
  }
  mise_a_jour_ = false;
}

void TRadioGroup::setTitle(const QString &titre) {
  titre_ = titre;
  if (mesures_permises()) {
    QGroupBox::setTitle(titre_);
  }
}

void TRadioGroup::mesure() {
  QGroupBox::setTitle(titre_);
  range_boutons();
}

void TRadioGroup::range_boutons() {
  if (boutons_.isEmpty() || !mesures_permises()) {
    return;
  }
  // The items share the room under the caption evenly, with the small
  // margins of the classic look.
  const int hauteur_texte = fontMetrics().height();
  const int n = static_cast<int>(boutons_.size());
  const int hauteur_bouton = std::max(1, (height() - hauteur_texte - 5) / n);
  const int marge_haut =
      hauteur_texte + 1 + (height() - hauteur_texte - 5 - hauteur_bouton * n) / 2;
  for (int i = 0; i < n; ++i) {
    boutons_[i]->setGeometry(8, marge_haut + i * hauteur_bouton, width() - 10, hauteur_bouton);
  }
}

void TRadioGroup::resizeEvent(QResizeEvent *event) {
  QGroupBox::resizeEvent(event);
  range_boutons();
}

void TRadioGroup::changeEvent(QEvent *event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    range_boutons();
  }
}
