#include "son_alerte.h"

#include <QApplication>

#include <canberra.h>

namespace {

ca_context *contexte = nullptr;
bool contexte_essaye = false;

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
  // Playing only starts the sound: libcanberra mixes it in on its own
  // thread, or through the sound server, while the window goes on.
  ca_context *c = ouvre_contexte();
  if (c != nullptr &&
      ca_context_play(c, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Coup refusé",
                      CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr) == CA_SUCCESS) {
    return SonAlerte::Theme;
  }
  QApplication::beep();
  return SonAlerte::ClocheX;
}
