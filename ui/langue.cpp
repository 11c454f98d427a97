#include "langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

Langue langue_installee = Langue::francais;

} // namespace

Langue langue_pour(const QStringList &langues_systeme) {
  const QString premiere = langues_systeme.value(0);
  // "C" and "POSIX" are the untranslated system: the program's own texts.
  if (premiere.isEmpty() || premiere == u"C" || premiere == u"POSIX" ||
      QLocale(premiere).language() == QLocale::French ||
      QLocale(premiere).language() == QLocale::C) {
    return Langue::francais;
  }
  return Langue::anglais;
}

QString traduit_sans_application(const char *contexte, const char *source) {
  if (langue_pour(QLocale::system().uiLanguages()) == Langue::francais) {
    return QString::fromUtf8(source);
  }
  static QTranslator anglais;
  static const bool charge = anglais.load(QStringLiteral(":/traductions/quintarel_en.qm"));
  const QString traduit = charge ? anglais.translate(contexte, source) : QString();
  return traduit.isEmpty() ? QString::fromUtf8(source) : traduit;
}

Langue langue_choisie() {
  return langue_installee;
}

Traductions::Traductions(Langue langue) {
  langue_installee = langue;
  const QString dossier_qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (langue == Langue::francais) {
    // Qt's own words in French, as the rest of the program speaks: the
    // standard buttons, the file box. Where Debian's translations of Qt are
    // not installed, they stay English. The file is mapped, not read:
    // start-up does not wait on it.
    if (qt_.load(QStringLiteral("qtbase_fr"), dossier_qt)) {
      QCoreApplication::installTranslator(&qt_);
    }
    return;
  }
  // The dates and sizes of the file box, and the help text chosen by its
  // resource's language, follow the texts rather than a system language
  // they are not translated into.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  if (programme_.load(QStringLiteral(":/traductions/quintarel_en.qm"))) {
    QCoreApplication::installTranslator(&programme_);
  }
  // Qt's texts are English as written; its English file holds only the
  // plural forms.
  if (qt_.load(QStringLiteral("qtbase_en"), dossier_qt)) {
    QCoreApplication::installTranslator(&qt_);
  }
}

Traductions::~Traductions() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&programme_);
  langue_installee = Langue::francais;
}
