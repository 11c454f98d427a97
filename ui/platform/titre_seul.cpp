#include "titre_seul.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// The Motif hints every X window manager reads.
constexpr std::uint32_t MWM_HINTS_FUNCTIONS = 1U << 0;
constexpr std::uint32_t MWM_HINTS_DECORATIONS = 1U << 1;
constexpr std::uint32_t MWM_FUNC_MOVE = 1U << 2;
constexpr std::uint32_t MWM_DECOR_BORDER = 1U << 1;
constexpr std::uint32_t MWM_DECOR_TITLE = 1U << 3;

} // namespace

void titre_seul(QWidget &fiche) {
  const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  xcb_connection_t *connexion = x11->connection();
  static constexpr char NOM[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t *atome =
      xcb_intern_atom_reply(connexion, xcb_intern_atom(connexion, 0, sizeof NOM - 1, NOM), nullptr);
  if (atome == nullptr) {
    return;
  }
  // Qt writes these hints from the window flags, but asks for every function
  // whenever no button is wanted; a window manager then draws them all.
  const std::array<std::uint32_t, 5> indications{MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
                                                 MWM_FUNC_MOVE, MWM_DECOR_BORDER | MWM_DECOR_TITLE,
                                                 0, 0};
  xcb_change_property(connexion, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(fiche.winId()),
                      atome->atom, atome->atom, 32, static_cast<std::uint32_t>(indications.size()),
                      indications.data());
  xcb_flush(connexion);
  std::free(atome);
}
