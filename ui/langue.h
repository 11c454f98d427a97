#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language the programs speak. Their texts are written in French, which
// a French, C or POSIX system gets as they are; every other language gets
// the English translation.
enum class Langue { francais, anglais };

// The language for the system's list of interface languages, first first,
// as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// (QLocale::system().uiLanguages()).
Langue langue_pour(const QStringList &langues_systeme);

// The language installed by the running program's Traductions; French
// where none was (the window tests).
Langue langue_choisie();

// A text of the program in the system's language before the application
// exists (the line that says no display could be opened): the translation
// is read straight from the program's own file, not installed.
QString traduit_sans_application(const char *contexte, const char *source);

// The program's translation and Qt's own, installed for the program's life
// from the system's language. Made once QCoreApplication exists and before
// any window, so that every text is looked up in it.
class Traductions {
public:
  explicit Traductions(Langue langue);
  Traductions(const Traductions &) = delete;
  Traductions &operator=(const Traductions &) = delete;
  ~Traductions();

private:
  QTranslator programme_;
  QTranslator qt_;
};
