#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <string>

// The main window's texts that more than a line of code shows or says, word
// for word: labels, boxes, what a screen reader is told. The French texts are
// the source texts of the translations (context "textes"): each is a
// function, translated when used, since a translator is installed only once
// the program has started.
namespace textes {

inline QString COUP() {
  return QCoreApplication::translate("textes", "Coup : ");
}
inline QString JOUEUR() {
  return QCoreApplication::translate("textes", "Joueur : ");
}
inline QString ORDI() {
  return QCoreApplication::translate("textes", "Ordi :      ");
}
inline const QString PAS_DE_COUP = QStringLiteral("--");

inline QString BRAVO() {
  return QCoreApplication::translate("textes", "Bravo, vous avez gagné !");
}
inline QString PERDU() {
  return QCoreApplication::translate("textes", "Désolé, vous avez perdu !");
}
inline QString PLUS_DE_CASE() {
  return QCoreApplication::translate("textes", "Plus de case à jouer...");
}
inline QString PLUS_DE_GAIN() {
  return QCoreApplication::translate("textes",
                                     "Plus de possibilité de gain.\r\nPartie terminée...");
}
inline QString CONFIRME_TAILLE() {
  return QCoreApplication::translate("textes",
                                     "Le plateau actuel va être effacé, Voulez-vous continuer ?");
}
inline QString BULLE_FORCE3() {
  return QCoreApplication::translate(
      "textes", "Le niveau le plus fort :\nl'ordinateur calcule\nplusieurs coups à l'avance.");
}

// A move label: the prefix, then the coordinate cut to 3 characters, the
// whole cut to `longueur_max` (12 for the player, 15 for the computer).
inline QString texte_coup(const QString &prefixe, const std::string &coordonnee,
                          qsizetype longueur_max) {
  const QString coord = QString::fromStdString(coordonnee).left(3);
  return (prefixe + coord).left(longueur_max);
}

// What a screen reader is told of the computer's move: "Ordi : H9".
inline QString annonce_ordi(const std::string &coordonnee) {
  return QCoreApplication::translate("textes", "Ordi : ") +
         QString::fromStdString(coordonnee).left(3);
}

// What a screen reader is told of the player's move: "Joueur : H8".
inline QString annonce_joueur(const std::string &coordonnee) {
  return QCoreApplication::translate("textes", "Joueur : ") +
         QString::fromStdString(coordonnee).left(3);
}
// A text as a screen reader should hear it: on one line, and with each
// ellipsis made a full stop, since readers spell dots out ("dot dot dot").
// What is shown keeps its dots.
inline QString sans_points_de_suite(const QString &texte) {
  QString dit = texte.simplified();
  dit.replace(QChar(0x2026), QLatin1Char('.'));
  while (dit.contains(QLatin1String(".."))) {
    dit.replace(QLatin1String(".."), QLatin1String("."));
  }
  return dit;
}

// What a screen reader hears of an end-of-game box: its text, then where the
// five lies, "Bravo, vous avez gagné ! Cinq de H4 à H8", from the line's two
// ends; the text alone where no line ends the game.
inline QString fin_dite(const QString &texte, const std::string &debut, const std::string &fin) {
  const QString dit = sans_points_de_suite(texte);
  if (debut.empty() || fin.empty()) {
    return dit;
  }
  return dit + QLatin1Char(' ') +
         QCoreApplication::translate("textes", "Cinq de %1 à %2")
             .arg(QString::fromStdString(debut).left(3), QString::fromStdString(fin).left(3));
}

// A size change declined: the selector is back on the size in force.
inline QString taille_gardee(std::int32_t taille) {
  return QCoreApplication::translate("textes", "Taille gardée : %1 sur %1").arg(taille);
}

inline QString CASE_OCCUPEE() {
  return QCoreApplication::translate("textes", "case occupée");
}
inline QString PARTIE_TERMINEE() {
  return QCoreApplication::translate("textes", "partie terminée");
}

// Taking back, putting back and the hint: what a screen reader is told, and
// the context menu's items with their keys.
inline QString COUP_REPRIS() {
  return QCoreApplication::translate("textes", "Coup repris : ");
}
inline QString COUP_REJOUE() {
  return QCoreApplication::translate("textes", "Coup rejoué : ");
}
inline QString REPRISE_JOUEUR() {
  return QCoreApplication::translate("textes", "Joueur ");
}
inline QString REPRISE_ORDI() {
  return QCoreApplication::translate("textes", "Ordi ");
}
inline QString RIEN_A_REPRENDRE() {
  return QCoreApplication::translate("textes", "Rien à reprendre");
}
inline QString RIEN_A_REJOUER() {
  return QCoreApplication::translate("textes", "Rien à rejouer");
}
inline QString CONSEIL() {
  return QCoreApplication::translate("textes", "Conseil : ");
}
inline QString MENU_REPRENDRE() {
  return QCoreApplication::translate("textes", "Reprendre le coup\tCtrl+Z");
}
inline QString MENU_REJOUER() {
  return QCoreApplication::translate("textes", "Rejouer le coup\tCtrl+Maj+Z");
}
inline QString MENU_CONSEIL() {
  return QCoreApplication::translate("textes", "Conseil\tH");
}
// Ctrl+Z after "Nouveau jeu": the game it set aside is back.
inline QString partie_rendue(std::int32_t coups, bool terminee) {
  return (terminee ? QCoreApplication::translate(
                         "textes", "Partie précédente reprise : coup %1, partie terminée")
                   : QCoreApplication::translate("textes", "Partie précédente reprise : coup %1"))
      .arg(coups);
}

// Game records and the tally: the context menu's items, what a screen
// reader is told, and the boxes' texts.
inline QString MENU_ENREGISTRER() {
  return QCoreApplication::translate("textes", "Enregistrer la partie...\tCtrl+S");
}
inline QString MENU_OUVRIR() {
  return QCoreApplication::translate("textes", "Ouvrir une partie...\tCtrl+O");
}
inline QString MENU_STATISTIQUES() {
  return QCoreApplication::translate("textes", "Statistiques...");
}
inline QString PARTIE_ENREGISTREE() {
  return QCoreApplication::translate("textes", "Partie enregistrée : ");
}
inline QString PARTIE_OUVERTE() {
  return QCoreApplication::translate("textes", "Partie ouverte : ");
}
inline QString A_VOUS() {
  return QCoreApplication::translate("textes", "à vous");
}
inline QString NON_ENREGISTREE() {
  return QCoreApplication::translate("textes",
                                     "La partie n'a pas pu être enregistrée dans « %1 ».");
}

// The tally's box: its title, its columns, each number as a screen reader
// hears it ("Force 1, gagnées : 3"), and its reset.
inline QString STATISTIQUES() {
  return QCoreApplication::translate("statistiques", "Statistiques");
}
inline QString COLONNE_STATISTIQUES(std::size_t colonne) {
  static const char *const COLONNES[3] = {
      QT_TRANSLATE_NOOP("statistiques", "Gagnées"), QT_TRANSLATE_NOOP("statistiques", "Perdues"),
      QT_TRANSLATE_NOOP("statistiques", "Sans possibilité de gain")};
  return QCoreApplication::translate("statistiques", COLONNES[colonne]);
}
inline QString compte_dit(int force, std::size_t colonne, std::int32_t nombre) {
  static const char *const COLONNES_DITES[3] = {
      QT_TRANSLATE_NOOP("statistiques", "Force %1, gagnées : %2"),
      QT_TRANSLATE_NOOP("statistiques", "Force %1, perdues : %2"),
      QT_TRANSLATE_NOOP("statistiques", "Force %1, sans possibilité de gain : %2")};
  return QCoreApplication::translate("statistiques", COLONNES_DITES[colonne])
      .arg(force)
      .arg(nombre);
}
inline QString CONFIRME_REMISE_A_ZERO() {
  return QCoreApplication::translate(
      "statistiques", "Les statistiques de tous les niveaux vont être effacées, Voulez-vous "
                      "continuer ?");
}
inline QString STATISTIQUES_REMISES_A_ZERO() {
  return QCoreApplication::translate("statistiques", "Statistiques remises à zéro");
}
inline QString STATISTIQUES_NON_REMISES() {
  return QCoreApplication::translate("statistiques",
                                     "Les statistiques n'ont pas pu être remises à zéro.");
}

// The board's keys, as a screen reader's description of the board says them.
inline QString TOUCHES_PLATEAU() {
  return QCoreApplication::translate(
      "textes",
      "Flèches : une case. Entrée ou Espace : jouer la case. L : les derniers coups. "
      "R : la ligne du curseur. C : sa colonne. O : le dernier coup de l'ordinateur. "
      "G, une lettre puis un nombre : aller à cette case. Échap ou F6 : quitter le plateau.");
}

inline constexpr qsizetype LONGUEUR_JOUEUR = 12;
inline constexpr qsizetype LONGUEUR_ORDI = 15;

} // namespace textes
