#include "groupe_radio.h"

#include "marque_focus.h"
#include "police.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// One item of the group. The whole row is the item, as in the classic
// toolkit: a click anywhere on it selects it, not only on the circle and the
// text. Its keyboard focus is a black dotted rectangle around the row, which
// stands out on the window's colour (lime: 15 to 1) where the style's own
// mark, a box in a shade of the background, hardly shows.
class ElementRadio final : public QRadioButton {
public:
  using QRadioButton::QRadioButton;

protected:
  bool hitButton(const QPoint &position) const override { return rect().contains(position); }

  void paintEvent(QPaintEvent * /*event*/) override {
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool marque = (option.state & QStyle::State_HasFocus) &&
                        (option.state & QStyle::State_KeyboardFocusChange);
    option.state &= ~QStyle::State_HasFocus;
    QPainter peintre(this);
    style()->drawControl(QStyle::CE_RadioButton, &option, &peintre, this);
    if (marque) {
      marque_focus(peintre, rect(), MarqueFocus::sur_fond);
    }
  }
};

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent) {}

void TRadioGroup::setItems(const QStringList &items) {
  qDeleteAll(boutons_);
  boutons_.clear();
  items_ = items;
  for (int i = 0; i < items_.size(); ++i) {
    auto *bouton = new ElementRadio(items_[i], this);
    // Exclusivity is ours, so that "no item" (-1) can be shown too.
    bouton->setAutoExclusive(false);
    connect(bouton, &QRadioButton::clicked, this, [this, i] { bouton_clique(i); });
    bouton->installEventFilter(this);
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

int TRadioGroup::index_bouton(const QObject *bouton) const {
  for (int i = 0; i < boutons_.size(); ++i) {
    if (boutons_[i] == bouton) {
      return i;
    }
  }
  return -1;
}

bool TRadioGroup::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() != QEvent::KeyPress) {
    return QGroupBox::eventFilter(objet, evenement);
  }
  const auto *touche = static_cast<const QKeyEvent *>(evenement);
  const int i = index_bouton(objet);
  if (i < 0 || (touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return QGroupBox::eventFilter(objet, evenement);
  }
  int pas = 0;
  switch (touche->key()) {
  case Qt::Key_Up:
  case Qt::Key_Left:
    pas = -1;
    break;
  case Qt::Key_Down:
  case Qt::Key_Right:
    pas = 1;
    break;
  default:
    return QGroupBox::eventFilter(objet, evenement);
  }
  const int n = static_cast<int>(boutons_.size());
  QRadioButton *suivant = boutons_[(i + pas + n) % n];
  // The item takes the focus before its click, so that it holds the focus
  // while the click's handler asks its question; and the click is the
  // mouse's own path, so the handler cannot tell the two apart.
  suivant->setFocus(Qt::TabFocusReason);
  suivant->click();
  // A handler that disabled the group for a while (the board rebuilt for
  // a new size) leaves the keyboard nowhere: it comes back to the item.
  const QWidget *focus = window()->focusWidget();
  if (isEnabled() && (focus == nullptr || !focus->isEnabled()) && ItemIndex() >= 0) {
    boutons_[ItemIndex()]->setFocus(Qt::OtherFocusReason);
  }
  return true;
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

void TRadioGroup::paintEvent(QPaintEvent * /*event*/) {
  // Nothing is filled: the window's colour shows through, inside the frame
  // as around it. The items sit below the caption (range_boutons), so the
  // frame line at half the caption's height stays clear of them.
  QPainter peintre(this);
  const QFontMetrics mesures = fontMetrics();
  const QRect zone = rect().adjusted(0, mesures.height() / 2, 0, 0);
  qDrawShadeRect(&peintre, zone, palette(), true, 1);
  if (title().isEmpty()) {
    return;
  }
  const QRect legende(8, 0, mesures.horizontalAdvance(title()), mesures.height());
  peintre.fillRect(legende, palette().brush(QPalette::Window));
  peintre.setPen(palette().color(QPalette::WindowText));
  peintre.drawText(legende, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
