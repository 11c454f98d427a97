#pragma once

// What rang for a refused move.
enum class SonAlerte {
  // The desktop's own alert sound, from its sound theme.
  Theme,
  // The X bell, where no sound theme, sound driver or sound server could
  // play the theme's sound.
  ClocheX,
};

// The desktop's alert sound: the sound theme's "bell" event, played through
// libcanberra without waiting for it to end. The sound context is opened on
// the first call and kept until the application ends.
SonAlerte son_alerte();
