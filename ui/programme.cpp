#include "programme.h"

#include "affichage.h"
#include "aide.h"
#include "form1.h"
#include "images.h"
#include "langue.h"
#include "ligne_commande.h"
#include "platform/systeme.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// --help, --version or an option not understood: a line or two on the
// terminal in the player's language, and no window. Returns the exit status.
int repond_sans_fenetre(const quintarel::Edition &edition, const LigneCommande &ligne, int argc,
                        char **argv) {
  const QCoreApplication application(argc, argv);
  const Traductions traductions(langue_pour(QLocale::system().uiLanguages()));
  switch (ligne.demande) {
  case LigneCommande::Demande::usage:
    std::fputs(texte_usage(edition.programme, edition.taille_min(), edition.taille_max()).c_str(),
               stdout);
    return 0;
  case LigneCommande::Demande::version:
    std::fputs(texte_version(edition.programme).c_str(), stdout);
    return 0;
  case LigneCommande::Demande::erreur:
  case LigneCommande::Demande::jouer:
    break;
  }
  std::fputs(texte_option_inconnue(edition.programme, ligne.option_inconnue).c_str(), stderr);
  return 2;
}

} // namespace

int lance_programme(const quintarel::Edition &edition, int argc, char **argv) {
  const LigneCommande ligne = lit_ligne_commande(argc, argv);
  if (ligne.demande != LigneCommande::Demande::jouer) {
    return repond_sans_fenetre(edition, ligne, argc, argv);
  }
  // The window's application id is its desktop entry's name, so that docks
  // pair the window with its launcher: Wayland's app id, and on X11 the
  // instance part of WM_CLASS, which Qt takes from RESOURCE_NAME (a name the
  // user gives keeps precedence).
  const QString id =
      QStringLiteral("org.example.quintarel.") +
      QString::fromUtf8(edition.programme.data(), static_cast<qsizetype>(edition.programme.size()));
  if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) {
    qputenv("RESOURCE_NAME", id.toUtf8());
  }
  // Qt sees only the words before "--", and takes its own options out of
  // them; the record was read from the whole line above.
  LigneCoupee coupee = coupe_ligne(argc, argv);
  // Qt opens the display here; without one the guard ends the program.
  auto garde = std::make_unique<GardeAffichage>(edition.programme);
  QApplication application(coupee.mots_qt, argv);
  garde.reset();
  const Traductions traductions(langue_pour(QLocale::system().uiLanguages()));
  QApplication::setApplicationName(QString::fromUtf8(TITRE_APPLICATION));
  QGuiApplication::setDesktopFileName(id);
  // From a picture rather than a file name, which would first look for icon
  // engine and image format plug-ins.
  QApplication::setWindowIcon(QIcon(image(QStringLiteral("quintarel"))));
  // The close request ends the program; closing a window ends nothing.
  QApplication::setQuitOnLastWindowClosed(false);

  SystemeQt systeme;
  auto Form1 = std::make_unique<TForm1>(edition, systeme);
  std::unique_ptr<TForm2> Form2;
  Form1->cree_aide = [&] {
    Form2 = std::make_unique<TForm2>(edition, Form1.get());
    return Form2.get();
  };
  Form1->show();
  // A game record named on the command line opens once the window is up,
  // so that a refusal's box has the window behind it.
  if (ligne.partie) {
    const std::filesystem::path partie(*ligne.partie);
    QTimer::singleShot(0, Form1.get(), [&Form1, partie] { Form1->ouvre_partie(partie); });
  }
  const int code = QApplication::exec();
  // The orderly shutdown: the help window, then the main window, whose
  // destruction saves the settings.
  Form1->Form2 = nullptr;
  Form2.reset();
  Form1.reset();
  return code;
}
