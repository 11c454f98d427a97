#pragma once

#include <string>
#include <string_view>

// With no display to open, Qt stops the program while the application is
// made: an abort, and an English text advising to reinstall. This guard
// watches that moment instead. If Qt gives up, the program prints one French
// line naming the display it could not have and ends at once with status 1,
// before anything else is done: no window, no settings file touched. If Qt
// succeeds, whatever it said meanwhile is passed on as usual.
// Make the guard just before the application and end it just after.
class GardeAffichage {
public:
  explicit GardeAffichage(std::string_view programme);
  GardeAffichage(const GardeAffichage &) = delete;
  GardeAffichage &operator=(const GardeAffichage &) = delete;
  ~GardeAffichage();
};

// The line printed, from the variables that name a display and the platform
// asked of Qt (null when unset): "quintarel22 : aucun affichage, ni DISPLAY
// ni WAYLAND_DISPLAY n'est défini." when nothing names one, otherwise what
// could not be opened. With QT_QPA_PLATFORM set, only the displays of the
// platforms it names are blamed: "wayland" with a good DISPLAY names
// WAYLAND_DISPLAY, not DISPLAY.
std::string ligne_sans_affichage(std::string_view programme, const char *display,
                                 const char *wayland_display, const char *plateforme = nullptr);
