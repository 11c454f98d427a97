#include "annonce_accessible.h"

#include "interface_virtuelle.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

namespace {

class Notification;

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
  explicit Notification(QWidget &fiche) : fiche_(&fiche) {}

  QString texte;
  // Counts the notices it held, so that a late timer hides only its own.
  quint64 numero = 0;
  // Registered beside the notification and deleted with it.
  TexteNotification *etiquette = nullptr;

  QAccessibleInterface *parent() const override {
    return fiche_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(fiche_.data());
  }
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
  QPointer<QWidget> fiche_;
};

QAccessibleInterface *TexteNotification::parent() const {
  return &notification_;
}

QString TexteNotification::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? notification_.texte : QString();
}

QAccessible::State TexteNotification::state() const {
  return notification_.state();
}

// Enough for the notices of one move (the computer's cell, then a message)
// and those of the next, however late the screen reader reads.
constexpr std::size_t NOTIFICATIONS = 4;

// How long a notice shows: screen readers read it within a moment.
constexpr int DUREE_NOTIFICATION = 5000;

struct Notifications {
  std::array<Notification *, NOTIFICATIONS> tour{};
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
  QList<QAccessible::Id> ids;
  for (Notification *&notification : nouvelles.tour) {
    notification = new Notification(fiche);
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

void signale(QAccessibleInterface *interface, QAccessible::Event type) {
  QAccessibleEvent evenement(interface, type);
  QAccessible::updateAccessibility(&evenement);
}

} // namespace

QList<QAccessibleInterface *> notifications_accessibles(QWidget &fiche) {
  const Notifications &notifications = notifications_de(fiche);
  return {notifications.tour.cbegin(), notifications.tour.cend()};
}

void annonce(QWidget &fiche, const QString &texte) {
  Notifications &notifications = notifications_de(fiche);
  Notification &notification = *notifications.tour[notifications.suivante];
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
