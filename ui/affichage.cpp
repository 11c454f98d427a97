#include "affichage.h"

#include "langue.h"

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
  const char *plateforme = std::getenv("QT_QPA_PLATFORM");
  const std::string ligne = ligne_sans_affichage(programme_garde, display, wayland, plateforme);
  std::fprintf(stderr, "%s\n", ligne.c_str());
  // A display or a platform was named but could not be had: Qt's own reasons
  // say why (server gone, plugin missing), all but its advice to reinstall.
  if (defini(display) || defini(wayland) || defini(plateforme)) {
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

namespace {

// The displays that the platforms named in QT_QPA_PLATFORM ("wayland",
// "xcb", a list "wayland;xcb", each with its own options after ':') would
// open; a platform that opens neither is named for itself.
struct Demandes {
  bool x11 = false;
  bool wayland = false;
  bool autre = false;
};

Demandes demandes_de(std::string_view plateformes) {
  Demandes d;
  while (!plateformes.empty()) {
    const std::size_t fin = plateformes.find(';');
    std::string_view nom = plateformes.substr(0, fin);
    nom = nom.substr(0, nom.find(':'));
    if (nom == "xcb") {
      d.x11 = true;
    } else if (nom.substr(0, 7) == "wayland") {
      d.wayland = true;
    } else if (!nom.empty()) {
      d.autre = true;
    }
    plateformes = fin == std::string_view::npos ? std::string_view() : plateformes.substr(fin + 1);
  }
  return d;
}

void ajoute(std::string &liste, const std::string &element) {
  if (!liste.empty()) {
    liste += ", ";
  }
  liste += element;
}

// Said before Qt starts: translated without the application.
std::string texte(const char *source) {
  return traduit_sans_application("affichage", source).toStdString();
}

std::string variable(const char *nom, const char *valeur) {
  return defini(valeur) ? std::string(nom) + "=" + valeur
                        : std::string(nom) + texte(QT_TRANSLATE_NOOP("affichage", " non défini"));
}

std::string ne_peut_ouvrir(const std::string &ligne, const std::string &causes) {
  return ligne +
         QString::fromStdString(
             texte(QT_TRANSLATE_NOOP("affichage", " : impossible d'ouvrir l'affichage (%1).")))
             .arg(QString::fromStdString(causes))
             .toStdString();
}

} // namespace

std::string ligne_sans_affichage(std::string_view programme, const char *display,
                                 const char *wayland_display, const char *plateforme) {
  std::string ligne(programme);
  if (defini(plateforme)) {
    // The platform asked for says which display was tried; another one
    // being set says nothing of what failed.
    const Demandes d = demandes_de(plateforme);
    std::string causes = std::string("QT_QPA_PLATFORM=") + plateforme;
    if (d.wayland) {
      ajoute(causes, variable("WAYLAND_DISPLAY", wayland_display));
    }
    if (d.x11) {
      ajoute(causes, variable("DISPLAY", display));
    }
    return ne_peut_ouvrir(ligne, causes);
  }
  if (!defini(display) && !defini(wayland_display)) {
    return ligne +
           texte(QT_TRANSLATE_NOOP(
               "affichage", " : aucun affichage, ni DISPLAY ni WAYLAND_DISPLAY n'est défini."));
  }
  std::string causes;
  if (defini(display)) {
    ajoute(causes, std::string("DISPLAY=") + display);
  }
  if (defini(wayland_display)) {
    ajoute(causes, std::string("WAYLAND_DISPLAY=") + wayland_display);
  }
  return ne_peut_ouvrir(ligne, causes);
}
