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

// The line printed, from the two variables that name a display (null when
// unset): "quintarel22 : aucun affichage, ni DISPLAY ni WAYLAND_DISPLAY
// n'est défini." when neither names one, otherwise the display that could
// not be opened.
std::string ligne_sans_affichage(std::string_view programme, const char *display,
                                 const char *wayland_display);
