#include "annonce_accessible.h"

#include "interface_virtuelle.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

class Notification;
class BarreAnnonces;

// The notice's text: the label that screen readers read in a notification.
class TexteNotification final : public InterfaceVirtuelle {
public:
  explicit TexteNotification(Notification &notification) : notification_(notification) {}

  QAccessibleInterface *parent() const override;
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override;

private:
  Notification &notification_;
};

class Notification final : public InterfaceVirtuelle {
public:
  explicit Notification(BarreAnnonces &barre) : barre_(barre) {}

  QString texte;
  // Counts the notices it held, so that a late timer hides only its own.
  quint64 numero = 0;
  // Registered beside the notification and deleted with it.
  TexteNotification *etiquette = nullptr;

  QAccessibleInterface *parent() const override;
  QAccessibleInterface *child(int index) const override { return index == 0 ? etiquette : nullptr; }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface *enfant) const override {
    return enfant != nullptr && enfant == etiquette ? 0 : -1;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? texte : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State etat;
    etat.invisible = texte.isEmpty();
    return etat;
  }

private:
  BarreAnnonces &barre_;
};

// Enough for the notices of one move (the computer's cell, then a message)
// and those of the next, however late the screen reader reads.
constexpr std::size_t NOTIFICATIONS = 4;

// The notifications sit in a status bar of their own, as a desktop
// program's passing notices do: screen readers then say a notice alone,
// without the word "notification" before it. It shows while a notice does.
class BarreAnnonces final : public InterfaceVirtuelle {
public:
  explicit BarreAnnonces(QWidget &fiche) : fiche_(&fiche) {}

  std::array<Notification *, NOTIFICATIONS> tour{};

  QAccessibleInterface *parent() const override {
    return fiche_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(fiche_.data());
  }
  QAccessibleInterface *child(int index) const override {
    return index >= 0 && index < childCount() ? tour.at(static_cast<std::size_t>(index)) : nullptr;
  }
  int childCount() const override { return static_cast<int>(tour.size()); }
  int indexOfChild(const QAccessibleInterface *enfant) const override {
    const auto trouvee = std::find(tour.cbegin(), tour.cend(), enfant);
    return trouvee == tour.cend() ? -1 : static_cast<int>(trouvee - tour.cbegin());
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QCoreApplication::translate("accessibilite", "Annonces")
                                  : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override {
    QAccessible::State etat;
    etat.invisible = std::all_of(tour.cbegin(), tour.cend(),
                                 [](const Notification *n) { return n->texte.isEmpty(); });
    return etat;
  }

private:
  QPointer<QWidget> fiche_;
};

QAccessibleInterface *Notification::parent() const {
  return &barre_;
}

QAccessibleInterface *TexteNotification::parent() const {
  return &notification_;
}

QString TexteNotification::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? notification_.texte : QString();
}

QAccessible::State TexteNotification::state() const {
  return notification_.state();
}

// How long a notice shows. A screen reader reads its text when it gets to
// the event, which on a busy machine may be several seconds after it was
// sent, the board's events before it: a notice gone by then is read empty.
constexpr int DUREE_NOTIFICATION = 15000;

struct Notifications {
  BarreAnnonces *barre = nullptr;
  std::size_t suivante = 0;
};

QHash<const QWidget *, Notifications> &toutes() {
  static QHash<const QWidget *, Notifications> fiches;
  return fiches;
}

Notifications &notifications_de(QWidget &fiche) {
  const auto trouvees = toutes().find(&fiche);
  if (trouvees != toutes().end()) {
    return trouvees.value();
  }
  Notifications &nouvelles = toutes()[&fiche];
  nouvelles.barre = new BarreAnnonces(fiche);
  QList<QAccessible::Id> ids{QAccessible::registerAccessibleInterface(nouvelles.barre)};
  for (Notification *&notification : nouvelles.barre->tour) {
    notification = new Notification(*nouvelles.barre);
    notification->etiquette = new TexteNotification(*notification);
    // The cache owns them from here on.
    ids.append(QAccessible::registerAccessibleInterface(notification->etiquette));
    ids.append(QAccessible::registerAccessibleInterface(notification));
  }
  QObject::connect(&fiche, &QObject::destroyed, [cle = &fiche, ids] {
    toutes().remove(cle);
    for (const QAccessible::Id id : ids) {
      QAccessible::deleteAccessibleInterface(id);
    }
  });
  return nouvelles;
}

// How long the window must have stayed active, once it has been activated
// again, before a notice "au calme"; and how long such a notice waits at
// most, for a window that is not activated again.
constexpr int CALME = 400;
constexpr int CALME_MAX = 4000;

// Waits for the calm, then says the notice and goes. The activation that
// counts is one that comes after the notice was asked for: the window
// manager's, once the box has gone and the board is rebuilt. A screen
// reader gets the window's events in the order they are sent, so the notice
// then comes after the window's and the focus's, past the rebuild's flood.
class AnnonceAuCalme final : public QObject {
public:
  AnnonceAuCalme(QWidget &fiche, QString texte)
      : QObject(&fiche), fiche_(fiche), texte_(std::move(texte)) {
    calme_.setSingleShot(true);
    connect(&calme_, &QTimer::timeout, this, [this] {
      if (activee_ && fiche_.isActiveWindow()) {
        dit();
      }
    });
    QTimer::singleShot(CALME_MAX, this, &AnnonceAuCalme::dit);
    fiche_.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (evenement->type() == QEvent::WindowActivate) {
      activee_ = true;
    }
    if (evenement->type() == QEvent::WindowActivate ||
        evenement->type() == QEvent::WindowDeactivate) {
      calme_.start(CALME);
    }
    return QObject::eventFilter(objet, evenement);
  }

private:
  void dit() {
    if (!dite_) {
      dite_ = true;
      annonce(fiche_, texte_);
      deleteLater();
    }
  }

  QWidget &fiche_;
  QString texte_;
  QTimer calme_;
  bool activee_ = false;
  bool dite_ = false;
};

void signale(QAccessibleInterface *interface, QAccessible::Event type) {
  QAccessibleEvent evenement(interface, type);
  QAccessible::updateAccessibility(&evenement);
}

} // namespace

void annonce_au_calme(QWidget &fiche, const QString &texte) {
  new AnnonceAuCalme(fiche, texte);
}

QAccessibleInterface *barre_des_annonces(QWidget &fiche) {
  return notifications_de(fiche).barre;
}

void annonce(QWidget &fiche, const QString &texte) {
  Notifications &notifications = notifications_de(fiche);
  Notification &notification = *notifications.barre->tour.at(notifications.suivante);
  notifications.suivante = (notifications.suivante + 1) % NOTIFICATIONS;
  // Line breaks are for boxes; a voice reads one sentence after the other.
  notification.texte = texte.simplified();
  signale(&notification, QAccessible::NameChanged);
  signale(notification.etiquette, QAccessible::NameChanged);
  // What makes screen readers speak: a notification that shows.
  signale(&notification, QAccessible::ObjectShow);
  // Said by then: nothing stays in the window's tree that a player walking
  // through it would find, stale. A notice said again in the meantime is
  // left to its own turn.
  QTimer::singleShot(DUREE_NOTIFICATION, &fiche, [&notification, id = ++notification.numero] {
    if (notification.numero == id) {
      notification.texte.clear();
      signale(&notification, QAccessible::ObjectHide);
    }
  });
}
