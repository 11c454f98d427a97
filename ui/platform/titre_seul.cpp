#include "titre_seul.h"

#include "gestionnaire_fiches.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The Motif hints every X window manager reads.
constexpr std::uint32_t MWM_HINTS_FUNCTIONS = 1U << 0;
constexpr std::uint32_t MWM_HINTS_DECORATIONS = 1U << 1;
constexpr std::uint32_t MWM_FUNC_MOVE = 1U << 2;
constexpr std::uint32_t MWM_DECOR_BORDER = 1U << 1;
constexpr std::uint32_t MWM_DECOR_TITLE = 1U << 3;

// The atom named so, or XCB_ATOM_NONE.
xcb_atom_t atome(xcb_connection_t *connexion, std::string_view nom) {
  xcb_intern_atom_reply_t *reponse = xcb_intern_atom_reply(
      connexion, xcb_intern_atom(connexion, 0, static_cast<std::uint16_t>(nom.size()), nom.data()),
      nullptr);
  if (reponse == nullptr) {
    return XCB_ATOM_NONE;
  }
  const xcb_atom_t resultat = reponse->atom;
  std::free(reponse);
  return resultat;
}

void ecrit_indications_motif(xcb_connection_t *connexion, xcb_window_t id_fiche) {
  const xcb_atom_t motif = atome(connexion, "_MOTIF_WM_HINTS");
  if (motif == XCB_ATOM_NONE) {
    return;
  }
  // Qt writes these hints from the window flags, but asks for every function
  // whenever no button is wanted; a window manager then draws them all.
  const std::array<std::uint32_t, 5> indications{MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
                                                 MWM_FUNC_MOVE, MWM_DECOR_BORDER | MWM_DECOR_TITLE,
                                                 0, 0};
  xcb_change_property(connexion, XCB_PROP_MODE_REPLACE, id_fiche, motif, motif, 32,
                      static_cast<std::uint32_t>(indications.size()), indications.data());
}

// A window manager draws its own buttons from the window's type, and reads
// the Motif hints for the whole frame or nothing: openbox keeps a minimise
// box on a dialog or a utility window, and iconifies the main window with
// it, which leaves the game out of reach where there is no task bar. A
// toolbar of the main window is the one type that keeps its title bar and
// loses the minimise and maximise boxes there. Other managers give a dialog
// no minimise box, and may keep a toolbar from the keyboard or above every
// window: the type is written for openbox only. The utility and dialog
// types follow, for an openbox that would know no toolbars.
void ecrit_type_sans_icone(xcb_connection_t *connexion, xcb_window_t id_fiche) {
  const xcb_atom_t type = atome(connexion, "_NET_WM_WINDOW_TYPE");
  const std::array<xcb_atom_t, 3> types{atome(connexion, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                        atome(connexion, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                        atome(connexion, "_NET_WM_WINDOW_TYPE_DIALOG")};
  if (type == XCB_ATOM_NONE ||
      std::find(types.begin(), types.end(), XCB_ATOM_NONE) != types.end()) {
    return;
  }
  xcb_change_property(connexion, XCB_PROP_MODE_REPLACE, id_fiche, type, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(types.size()), types.data());
}

} // namespace

void titre_seul(QWidget &fiche) {
  const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  xcb_connection_t *connexion = x11->connection();
  const auto id_fiche = static_cast<xcb_window_t>(fiche.winId());
  ecrit_indications_motif(connexion, id_fiche);
  if (nom_gestionnaire_x11() == u"Openbox") {
    ecrit_type_sans_icone(connexion, id_fiche);
  }
  xcb_flush(connexion);
}
