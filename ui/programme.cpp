#include "programme.h"

#include "affichage.h"
#include "aide.h"
#include "arguments.h"
#include "form1.h"
#include "images.h"
#include "platform/systeme.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>

#include <memory>

namespace {

// Qt's own words in French, as the rest of the program speaks: the names of
// the actions a screen reader offers ("Appuyer") and of the standard
// buttons. Where Debian's translations of Qt are not installed, they stay
// English. The file is mapped, not read: start-up does not wait on it.
void traduit_qt(QTranslator &traducteur) {
  if (traducteur.load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&traducteur);
  }
}

} // namespace

int lance_programme(const quintarel::Edition &edition, int argc, char **argv) {
  // Qt sees only the words before "--", and takes its own options out of
  // them; those after it are kept aside first.
  LigneCoupee ligne = coupe_ligne(argc, argv);
  // Qt opens the display here; without one the guard ends the program.
  auto garde = std::make_unique<GardeAffichage>(edition.programme);
  QApplication application(ligne.mots_qt, argv);
  garde.reset();
  QTranslator traducteur;
  traduit_qt(traducteur);
  QApplication::setApplicationName(QString::fromUtf8(TITRE_APPLICATION));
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
  const Arguments arguments = lit_arguments(ligne, argv);
  if (!arguments.fichiers.empty()) {
    const std::filesystem::path partie(arguments.fichiers.front());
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
