/*
 * Recognises a finished French sentence by the model it was built from, then rebuilds it from that
 * model's translation. Each model in turn becomes an anchored pattern; the first that matches
 * yields the variable parts, which go through the word list before being put into the translated
 * sentence. Both tables are marked with the same context that the lookup uses, and their entries
 * must equal the incoming wording character for character, or the sentence comes out in French.
 * Nothing is kept between calls.
 */
#include "refus_traduit.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The refusals of the record readers (game/) and of the file reader
// (settings/), word for word.
constexpr const char *MODELES[] = {
    QT_TRANSLATE_NOOP("refus", "Ce fichier compte plus de coups qu'aucun plateau de ce programme "
                               "n'a de cases."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier décrit un plateau de %1 x %2 : ce programme ne joue que "
                               "sur des plateaux carrés."),
    QT_TRANSLATE_NOOP("refus", "Ce programme ne joue pas sur un plateau de %1 : il joue sur %2."),
    QT_TRANSLATE_NOOP(
        "refus", "Le coup %1 suit un alignement de cinq : la partie était déjà finie avant lui."),
    QT_TRANSLATE_NOOP("refus", "Le coup %1 tombe hors du plateau de %2."),
    QT_TRANSLATE_NOOP("refus", "Le coup %1 est joué en %2, une case déjà occupée."),
    QT_TRANSLATE_NOOP("refus", "Les coups %1 et %2 sont tous deux du camp %3 : les camps doivent "
                               "jouer chacun à son tour."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier dépasse 1 Mo : ce n'est pas une partie."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier n'est ni une partie SGF ni une partie PSQ."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier SGF ne dit pas la taille du plateau (SZ)."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier SGF est incomplet : la partie ne se referme pas."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier SGF est incomplet : une valeur ne se referme pas."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier pose des pierres en dehors des coups (AB, AW ou AE) : "
                               "ce programme ne sait pas les rejouer."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier SGF n'est pas une partie de cinq en ligne (GM[%1])."),
    QT_TRANSLATE_NOOP("refus", "Le coup %1 vient avant la taille du plateau (SZ)."),
    QT_TRANSLATE_NOOP("refus", "Le coup %1 ne désigne aucune case du plateau."),
    QT_TRANSLATE_NOOP("refus", "La taille du plateau de ce fichier SGF (SZ) n'est pas un nombre."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier SGF donne deux tailles de plateau."),
    QT_TRANSLATE_NOOP("refus", "Ce fichier SGF est mal formé (octet %1)."),
    QT_TRANSLATE_NOOP("refus",
                      "La première ligne de ce fichier PSQ ne dit pas la taille du plateau."),
    QT_TRANSLATE_NOOP("refus", "Le coup %1 ne peut pas être rejoué."),
    QT_TRANSLATE_NOOP("refus",
                      "Après le coup %1, %2 : la suite du fichier ne peut pas être rejouée."),
    QT_TRANSLATE_NOOP("refus", "Le fichier « %1 » n'existe pas."),
    QT_TRANSLATE_NOOP("refus", "Le fichier « %1 » dépasse 1 Mo : ce n'est pas une partie."),
    QT_TRANSLATE_NOOP("refus", "Le fichier « %1 » ne peut pas être lu."),
    QT_TRANSLATE_NOOP("refus", "Le fichier %1 ne peut pas être lu."),
    QT_TRANSLATE_NOOP("refus", "La taille de plateau de ce fichier, %1, n'en est pas une : ce "
                               "programme joue sur %2."),
    QT_TRANSLATE_NOOP("refus", "Ce programme ne joue pas sur un plateau aussi grand que celui de "
                               "ce fichier : il joue sur %1."),
    QT_TRANSLATE_NOOP("refus", "La ligne %1 de ce fichier PSQ n'est pas un coup "
                               "(colonne,ligne ou colonne,ligne,temps) : %2."),
    // Why a save failed, as the settings store words it.
    QT_TRANSLATE_NOOP("refus", "Ce nom est celui d'un dossier."),
    QT_TRANSLATE_NOOP("refus", "Ce nom mène à un périphérique, pas à un fichier ordinaire."),
    QT_TRANSLATE_NOOP("refus", "Ce nom mène à un tube nommé (FIFO), pas à un fichier ordinaire."),
    QT_TRANSLATE_NOOP("refus",
                      "Ce nom mène à une prise de communication (socket), pas à un fichier "
                      "ordinaire."),
    QT_TRANSLATE_NOOP("refus", "Les liens symboliques de ce nom tournent en boucle, ou se suivent "
                               "trop longtemps."),
    QT_TRANSLATE_NOOP("refus", "La mémoire manque."),
    QT_TRANSLATE_NOOP("refus", "Le disque a signalé une erreur d'écriture."),
    QT_TRANSLATE_NOOP("refus", "Le disque est en lecture seule."),
    QT_TRANSLATE_NOOP("refus", "Le disque est plein."),
    QT_TRANSLATE_NOOP("refus", "Le dossier n'existe pas."),
    QT_TRANSLATE_NOOP("refus", "Le fichier dépasserait la taille permise."),
    QT_TRANSLATE_NOOP("refus", "Le fichier est occupé."),
    QT_TRANSLATE_NOOP("refus", "Le fichier est protégé contre l'écriture."),
    QT_TRANSLATE_NOOP("refus", "Le nom du fichier est trop long."),
    QT_TRANSLATE_NOOP("refus", "Le système a refusé l'écriture (erreur %1)."),
    QT_TRANSLATE_NOOP("refus", "Trop de fichiers sont ouverts."),
    QT_TRANSLATE_NOOP("refus", "Un élément du chemin n'est pas un dossier."),
    QT_TRANSLATE_NOOP("refus", "Votre quota d'espace disque est atteint."),
    QT_TRANSLATE_NOOP("refus", "Vous n'avez pas le droit d'écrire à cet endroit.")};

// Words the variable parts may hold: the sides, the reasons a record stops,
// the list of sizes.
constexpr const char *MOTS[] = {
    QT_TRANSLATE_NOOP("refus", "noir"),
    QT_TRANSLATE_NOOP("refus", "blanc"),
    QT_TRANSLATE_NOOP("refus", "l'ordinateur a déjà gagné"),
    QT_TRANSLATE_NOOP("refus", "plus aucune ligne ne peut être complétée"),
    QT_TRANSLATE_NOOP("refus", " ou "),
    QT_TRANSLATE_NOOP("refus", "elle a plus de trois champs"),
    QT_TRANSLATE_NOOP("refus", "le champ "),
    QT_TRANSLATE_NOOP("refus", " n'est pas un nombre entier")};

// Qt hands back the source text itself when no installed translator knows it; the caller relies on
// this to tell that there is no translation.
QString traduit(const char *source) {
  return QCoreApplication::translate("refus", source);
}

// The model as a pattern: its text taken literally, each %n any text.
QRegularExpression motif(const QString &modele) {
  QStringList morceaux;
  // "Le coup %1 tombe hors du plateau de %2." gives three pieces: "Le coup ", " tombe hors du
  // plateau de " and ".". The markers' digits are lost here, so captures are numbered by position:
  // a model must use %1, %2, %3 in that order, while its translation may reorder them.
  for (const QString &morceau : modele.split(QRegularExpression(QStringLiteral("%\\d")))) {
    // Models hold full stops, parentheses and "[%1]", which would otherwise act as pattern syntax.
    morceaux.append(QRegularExpression::escape(morceau));
  }
  // Each gap between two pieces becomes one capture of at least one character, so a sentence whose
  // variable part is empty does not match.
  const QString texte = morceaux.join(QStringLiteral("(.+?)"));
  // The anchors make the model cover the whole sentence, not a stretch of it. The option lets a
  // part contain a line break, as a file name may.
  return QRegularExpression(QLatin1Char('^') + texte + QLatin1Char('$'),
                            QRegularExpression::DotMatchesEverythingOption);
}

QString traduit_mots(QString partie) {
  for (const char *mot : MOTS) {
    const QString source = QString::fromUtf8(mot);
    // A whole word must be the entire part: "noir" is translated as a side, but a file called
    // "noir.sgf" keeps its name.
    if (partie == source) {
      return traduit(mot);
    }
    // A space at either edge marks a fragment, replaced wherever it occurs: in "15 ou 19" only "
    // ou " changes. The loop goes on afterwards because "le champ " and " n'est pas un nombre
    // entier" can surround the same part.
    if (source.startsWith(u' ') || source.endsWith(u' ')) {
      partie.replace(source, traduit(mot));
    }
  }
  return partie;
}

} // namespace

QString refus_traduit(const std::string &refus) {
  const QString texte = QString::fromStdString(refus);
  // Order matters where two models fit: the one with « %1 » comes before the plain "Le fichier %1
  // ne peut pas être lu.", which would capture the quotation marks as part of the name.
  for (const char *modele : MODELES) {
    const QString traduction = traduit(modele);
    if (traduction == QString::fromUtf8(modele)) {
      continue; // nothing to translate: French
    }
    const QRegularExpressionMatch trouve = motif(QString::fromUtf8(modele)).match(texte);
    if (!trouve.hasMatch()) {
      continue;
    }
    // In one pass, so that a part holding "%2" is not read as a marker.
    QStringList parties;
    // Capture 0 is the whole sentence, so the parts start at 1; a model without markers leaves the
    // list empty.
    for (int i = 1; i <= trouve.lastCapturedIndex(); ++i) {
      parties.append(traduit_mots(trouve.captured(i)));
    }
    switch (parties.size()) {
    case 0:
      return traduction;
    case 1:
      return traduction.arg(parties[0]);
    case 2:
      return traduction.arg(parties[0], parties[1]);
    // Three parts, the most a model holds; a model with a %4 would need its own case.
    default:
      return traduction.arg(parties[0], parties[1], parties[2]);
    }
  }
  // Reached when no model matched or, in French, when each was passed over.
  return texte;
}
