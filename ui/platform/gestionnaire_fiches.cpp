#include "gestionnaire_fiches.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

struct Liberer {
  void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reponse = std::unique_ptr<T, Liberer>;

xcb_atom_t atome(xcb_connection_t *c, const char *nom) {
  const Reponse<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(nom)), nom), nullptr));
  return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window a manager names on the root window, when it still exists: a
// manager that died leaves the name of a window gone with it.
xcb_window_t temoin_gestionnaire(xcb_connection_t *c, xcb_window_t racine) {
  const xcb_atom_t verif = atome(c, "_NET_SUPPORTING_WM_CHECK");
  if (verif == XCB_ATOM_NONE) {
    return XCB_WINDOW_NONE;
  }
  const Reponse<xcb_get_property_reply_t> propriete(xcb_get_property_reply(
      c, xcb_get_property(c, 0, racine, verif, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (!propriete || xcb_get_property_value_length(propriete.get()) < 4) {
    return XCB_WINDOW_NONE;
  }
  const xcb_window_t temoin =
      *static_cast<const xcb_window_t *>(xcb_get_property_value(propriete.get()));
  const Reponse<xcb_get_window_attributes_reply_t> attributs(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, temoin), nullptr));
  return attributs != nullptr ? temoin : xcb_window_t{XCB_WINDOW_NONE};
}

// The connection and the manager's window, or a null connection off X11.
std::pair<xcb_connection_t *, xcb_window_t> gestionnaire_x11() {
  const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return {nullptr, XCB_WINDOW_NONE};
  }
  xcb_connection_t *c = x11->connection();
  const xcb_screen_t *ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return {c,
          ecran != nullptr ? temoin_gestionnaire(c, ecran->root) : xcb_window_t{XCB_WINDOW_NONE}};
}

void rend_visible(QWidget *fiche) {
  if (fiche != nullptr && (fiche->windowState() & Qt::WindowMinimized)) {
    fiche->setWindowState(fiche->windowState() & ~Qt::WindowMinimized);
    fiche->show();
  }
}

// Watches every window of the program: a dialog iconified (ours, or one Qt
// opens inside a file box, such as its question before replacing a file)
// comes back, and the windows under it too.
class GardeHorsIcone final : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (evenement->type() != QEvent::WindowStateChange || !objet->isWidgetType()) {
      return false;
    }
    auto *dialogue = static_cast<QWidget *>(objet);
    if (!dialogue->isWindow() || qobject_cast<QDialog *>(dialogue) == nullptr ||
        !(dialogue->windowState() & Qt::WindowMinimized)) {
      return false;
    }
    // After the manager has iconified the whole family, which it does in
    // one go: then all come back, from the main window up.
    QTimer::singleShot(0, dialogue, [dialogue] {
      QList<QPointer<QWidget>> famille;
      for (QWidget *w = dialogue; w != nullptr;
           w = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr) {
        famille.prepend(w);
      }
      for (const QPointer<QWidget> &w : famille) {
        if (w != nullptr && (w == famille.constFirst() || w->isVisible())) {
          rend_visible(w);
        }
      }
    });
    return false;
  }
};

} // namespace

void garde_hors_icone(QWidget &) {
  // One watcher for the whole program, whichever box asks first.
  static const bool installe = [] {
    qApp->installEventFilter(new GardeHorsIcone(qApp));
    return true;
  }();
  (void)installe;
}

bool sans_gestionnaire_x11() {
  const auto [c, temoin] = gestionnaire_x11();
  return c != nullptr && temoin == XCB_WINDOW_NONE;
}

QString nom_gestionnaire_x11() {
  const auto [c, temoin] = gestionnaire_x11();
  const xcb_atom_t nom = c != nullptr ? atome(c, "_NET_WM_NAME") : xcb_atom_t{XCB_ATOM_NONE};
  const xcb_atom_t utf8 = c != nullptr ? atome(c, "UTF8_STRING") : xcb_atom_t{XCB_ATOM_NONE};
  if (temoin == XCB_WINDOW_NONE || nom == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) {
    return {};
  }
  // A name is a few letters; what a manager writes beyond 256 bytes is cut.
  const Reponse<xcb_get_property_reply_t> propriete(
      xcb_get_property_reply(c, xcb_get_property(c, 0, temoin, nom, utf8, 0, 64), nullptr));
  if (!propriete) {
    return {};
  }
  return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(propriete.get())),
                           xcb_get_property_value_length(propriete.get()));
}

void rend_clavier(QWidget *fiche) {
  if (fiche != nullptr && fiche->window()->isVisible() && sans_gestionnaire_x11()) {
    fiche->window()->activateWindow();
  }
}

void rend_clavier_apres_boite(QWidget *fiche) {
  QWidget *dessous = fiche != nullptr ? fiche->window() : nullptr;
  if (dessous == nullptr || !dessous->isVisible() || dessous->isActiveWindow()) {
    return;
  }
  // Asked of the manager too: openbox, when a question and the file box
  // under it close together, gives the keyboard to no window at all; and a
  // screen reader hears the window again only once it is active again.
  dessous->activateWindow();
}

void active_si_delaissee(QWidget *fiche) {
  QWidget *dessous = fiche != nullptr ? fiche->window() : nullptr;
  if (dessous == nullptr) {
    return;
  }
  // The manager's word comes within milliseconds when it comes; a box
  // opened meanwhile keeps the keyboard.
  constexpr int ATTENTE_GESTIONNAIRE = 300;
  QTimer::singleShot(ATTENTE_GESTIONNAIRE, dessous, [dessous] {
    if (dessous->isVisible() && QApplication::activeWindow() == nullptr &&
        QApplication::activeModalWidget() == nullptr) {
      QApplication::setActiveWindow(dessous);
    }
  });
}

bool touche_enfoncee_x11(unsigned int code) {
  const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr || code > 255) {
    return false;
  }
  xcb_connection_t *c = x11->connection();
  const Reponse<xcb_query_keymap_reply_t> clavier(
      xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr));
  return clavier != nullptr && (clavier->keys[code / 8] & (1U << (code % 8))) != 0;
}
