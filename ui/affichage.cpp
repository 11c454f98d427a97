#include "affichage.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// What Qt said while the guard was on, to be passed on if it succeeds.
struct MessageQt {
  QtMsgType type;
  std::string fichier;
  int ligne;
  std::string fonction;
  std::string categorie;
  QString texte;
};

std::mutex verrou;
std::string programme_garde;
std::vector<MessageQt> messages_gardes;
QtMessageHandler gestionnaire_precedent = nullptr;

bool defini(const char *variable) {
  return variable != nullptr && variable[0] != '\0';
}

void surveille(QtMsgType type, const QMessageLogContext &contexte, const QString &texte) {
  std::lock_guard<std::mutex> garde(verrou);
  if (type != QtFatalMsg) {
    messages_gardes.push_back({type, contexte.file != nullptr ? contexte.file : "", contexte.line,
                               contexte.function != nullptr ? contexte.function : "",
                               contexte.category != nullptr ? contexte.category : "", texte});
    return;
  }
  const char *display = std::getenv("DISPLAY");
  const char *wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string ligne = ligne_sans_affichage(programme_garde, display, wayland);
  std::fprintf(stderr, "%s\n", ligne.c_str());
  // A display was named but could not be had: Qt's own reasons say why
  // (server gone, plugin missing), all but its advice to reinstall.
  if (defini(display) || defini(wayland)) {
    for (const MessageQt &message : messages_gardes) {
      std::fprintf(stderr, "%s\n", message.texte.toLocal8Bit().constData());
    }
  }
  std::fflush(stderr);
  std::_Exit(1);
}

} // namespace

GardeAffichage::GardeAffichage(std::string_view programme) {
  std::lock_guard<std::mutex> garde(verrou);
  programme_garde = programme;
  messages_gardes.clear();
  gestionnaire_precedent = qInstallMessageHandler(surveille);
}

GardeAffichage::~GardeAffichage() {
  std::vector<MessageQt> messages;
  QtMessageHandler precedent = nullptr;
  {
    std::lock_guard<std::mutex> garde(verrou);
    qInstallMessageHandler(gestionnaire_precedent);
    precedent = gestionnaire_precedent;
    messages.swap(messages_gardes);
  }
  if (precedent == nullptr) {
    return;
  }
  for (const MessageQt &message : messages) {
    const QMessageLogContext contexte(message.fichier.c_str(), message.ligne,
                                      message.fonction.c_str(), message.categorie.c_str());
    precedent(message.type, contexte, message.texte);
  }
}

std::string ligne_sans_affichage(std::string_view programme, const char *display,
                                 const char *wayland_display) {
  std::string ligne(programme);
  if (!defini(display) && !defini(wayland_display)) {
    return ligne + " : aucun affichage, ni DISPLAY ni WAYLAND_DISPLAY n'est défini.";
  }
  ligne += " : impossible d'ouvrir l'affichage (";
  if (defini(display)) {
    ligne += std::string("DISPLAY=") + display;
  }
  if (defini(display) && defini(wayland_display)) {
    ligne += ", ";
  }
  if (defini(wayland_display)) {
    ligne += std::string("WAYLAND_DISPLAY=") + wayland_display;
  }
  return ligne + ").";
}
