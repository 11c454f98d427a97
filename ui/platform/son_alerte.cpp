#include "son_alerte.h"

#include <QApplication>

#include <canberra.h>
#include <dlfcn.h>

namespace {

// The sound library and what it pulls in (decoders, a database, a module
// loader) are only needed for the first refused move, so they are loaded
// then rather than with the program, whose start-up they would slow.
struct Canberra {
  decltype(&ca_context_create) creer = nullptr;
  decltype(&ca_context_change_props) proprietes = nullptr;
  decltype(&ca_context_play) jouer = nullptr;
  decltype(&ca_context_destroy) detruire = nullptr;
};

const Canberra *canberra() {
  static const Canberra fonctions = [] {
    Canberra f;
    void *bibliotheque = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (bibliotheque == nullptr) {
      return f;
    }
    f.creer = reinterpret_cast<decltype(f.creer)>(dlsym(bibliotheque, "ca_context_create"));
    f.proprietes =
        reinterpret_cast<decltype(f.proprietes)>(dlsym(bibliotheque, "ca_context_change_props"));
    f.jouer = reinterpret_cast<decltype(f.jouer)>(dlsym(bibliotheque, "ca_context_play"));
    f.detruire = reinterpret_cast<decltype(f.detruire)>(dlsym(bibliotheque, "ca_context_destroy"));
    if (f.creer == nullptr || f.proprietes == nullptr || f.jouer == nullptr ||
        f.detruire == nullptr) {
      f = Canberra{};
    }
    return f;
  }();
  return fonctions.creer != nullptr ? &fonctions : nullptr;
}

// The signature of the sound system's error reporter (alsa-lib's
// snd_lib_error_handler_t), whose default prints "ALSA lib ..." lines on the
// terminal.
using RapporteurAlsa = void (*)(const char *, int, const char *, int, const char *, ...);

extern "C" void alsa_muet(const char *, int, const char *, int, const char *, ...) {}

// On a machine without a sound card the sound library's ALSA driver fails,
// and alsa-lib tells the terminal so, line after line. The failure is
// already handled (the X bell rings instead): the lines are silenced by
// loading alsa-lib first, the very copy the driver will use, and giving it a
// reporter that says nothing.
void faire_taire_alsa() {
  void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) {
    return;
  }
  using Installe = int (*)(RapporteurAlsa);
  const auto installe = reinterpret_cast<Installe>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (installe != nullptr) {
    installe(alsa_muet);
  }
}

ca_context *contexte = nullptr;
bool contexte_essaye = false;
// No sound driver, or no sound for the event: that holds for the whole
// session, so the X bell rings from then on without asking again (and
// without the sound library's complaints each time).
bool sans_son = false;

void ferme_contexte() {
  if (contexte != nullptr) {
    canberra()->detruire(contexte);
    contexte = nullptr;
  }
}

ca_context *ouvre_contexte() {
  if (!contexte_essaye) {
    contexte_essaye = true;
    const Canberra *ca = canberra();
    if (ca != nullptr) {
      faire_taire_alsa();
    }
    if (ca == nullptr || ca->creer(&contexte) != CA_SUCCESS) {
      contexte = nullptr;
      return nullptr;
    }
    ca->proprietes(contexte, CA_PROP_APPLICATION_NAME, "Quintarel", CA_PROP_APPLICATION_ID,
                   "quintarel", nullptr);
    qAddPostRoutine(ferme_contexte);
  }
  return contexte;
}

} // namespace

SonAlerte son_alerte() {
  ca_context *c = sans_son ? nullptr : ouvre_contexte();
  if (c != nullptr) {
    // Playing only starts the sound: libcanberra plays it on a thread of its
    // own, or through the sound server, while the window goes on.
    const int resultat =
        canberra()->jouer(c, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Coup refusé",
                          CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    if (resultat == CA_SUCCESS) {
      return SonAlerte::Theme;
    }
    sans_son = resultat == CA_ERROR_NODRIVER || resultat == CA_ERROR_NOTFOUND;
  }
  QApplication::beep();
  return SonAlerte::ClocheX;
}
