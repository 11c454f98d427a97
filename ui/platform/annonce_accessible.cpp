#include "annonce_accessible.h"

#include "interface_virtuelle.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QWidget>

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

private:
  Notification &notification_;
};

class Notification final : public InterfaceVirtuelle {
public:
  explicit Notification(QWidget &fenetre) : fenetre_(&fenetre) {}

  QString texte;
  // Registered beside the notification and deleted with it.
  TexteNotification *etiquette = nullptr;

  QAccessibleInterface *parent() const override {
    return fenetre_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(fenetre_.data());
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

private:
  QPointer<QWidget> fenetre_;
};

QAccessibleInterface *TexteNotification::parent() const {
  return &notification_;
}

QString TexteNotification::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? notification_.texte : QString();
}

QHash<const QWidget *, Notification *> &notifications() {
  static QHash<const QWidget *, Notification *> toutes;
  return toutes;
}

Notification &notification_de(QWidget &fenetre) {
  Notification *&notification = notifications()[&fenetre];
  if (notification == nullptr) {
    notification = new Notification(fenetre);
    notification->etiquette = new TexteNotification(*notification);
    // The cache owns both from here on.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(notification);
    const QAccessible::Id id_etiquette =
        QAccessible::registerAccessibleInterface(notification->etiquette);
    QObject::connect(&fenetre, &QObject::destroyed, [cle = &fenetre, id, id_etiquette] {
      notifications().remove(cle);
      QAccessible::deleteAccessibleInterface(id_etiquette);
      QAccessible::deleteAccessibleInterface(id);
    });
  }
  return *notification;
}

void signale(QAccessibleInterface *interface, QAccessible::Event type) {
  QAccessibleEvent evenement(interface, type);
  QAccessible::updateAccessibility(&evenement);
}

} // namespace

QAccessibleInterface *notification_accessible(QWidget &fenetre) {
  return &notification_de(fenetre);
}

void annonce(QWidget &fenetre, const QString &texte) {
  Notification &notification = notification_de(fenetre);
  // Line breaks are for boxes; a voice reads one sentence after the other.
  notification.texte = texte.simplified();
  signale(&notification, QAccessible::NameChanged);
  signale(notification.etiquette, QAccessible::NameChanged);
  // What makes screen readers speak: a notification that shows.
  signale(&notification, QAccessible::ObjectShow);
}
