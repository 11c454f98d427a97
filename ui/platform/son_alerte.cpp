#include "son_alerte.h"

#include <QApplication>

#include <canberra.h>

namespace {

ca_context *contexte = nullptr;
bool contexte_essaye = false;
// No sound driver, or no sound for the event: that holds for the whole
// session, so the X bell rings from then on without asking again (and
// without the sound library's complaints each time).
bool sans_son = false;

void ferme_contexte() {
  if (contexte != nullptr) {
    ca_context_destroy(contexte);
    contexte = nullptr;
  }
}

ca_context *ouvre_contexte() {
  if (!contexte_essaye) {
    contexte_essaye = true;
    if (ca_context_create(&contexte) != CA_SUCCESS) {
      contexte = nullptr;
      return nullptr;
    }
    ca_context_change_props(contexte, CA_PROP_APPLICATION_NAME, "Quintarel", CA_PROP_APPLICATION_ID,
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
        ca_context_play(c, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Coup refusé",
                        CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    if (resultat == CA_SUCCESS) {
      return SonAlerte::Theme;
    }
    sans_son = resultat == CA_ERROR_NODRIVER || resultat == CA_ERROR_NOTFOUND;
  }
  QApplication::beep();
  return SonAlerte::ClocheX;
}
