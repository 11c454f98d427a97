#pragma once

#include <QString>

// The texts the main window shows, word for word.
namespace textes {

inline const QString COUP = QStringLiteral("Coup : ");
inline const QString JOUEUR = QStringLiteral("Joueur : ");
inline const QString ORDI = QStringLiteral("Ordi :      ");
inline const QString PAS_DE_COUP = QStringLiteral("--");

inline const QString BRAVO = QStringLiteral("Bravo, vous avez gagné !");
inline const QString PERDU = QStringLiteral("Désolé, vous avez perdu !");
inline const QString PLUS_DE_CASE = QStringLiteral("Plus de case à jouer...");
inline const QString PLUS_DE_GAIN =
    QStringLiteral("Plus de possibilité de gain.\r\nPartie terminée...");
inline const QString CONFIRME_TAILLE =
    QStringLiteral("Le plateau actuel va être effacé, Voulez-vous continuer ?");

// A move label: the prefix, then the coordinate cut to 3 characters, the
// whole cut to `longueur_max` (12 for the player, 15 for the computer).
inline QString texte_coup(const QString &prefixe, const std::string &coordonnee,
                          qsizetype longueur_max) {
  const QString coord = QString::fromStdString(coordonnee).left(3);
  return (prefixe + coord).left(longueur_max);
}

// What a screen reader is told of the computer's move: "Ordi : H9".
inline QString annonce_ordi(const std::string &coordonnee) {
  return QStringLiteral("Ordi : ") + QString::fromStdString(coordonnee).left(3);
}

// What a screen reader is told of the player's move, "Joueur : H8", and of a
// move refused with a beep.
inline QString annonce_joueur(const std::string &coordonnee) {
  return QStringLiteral("Joueur : ") + QString::fromStdString(coordonnee).left(3);
}
inline const QString CASE_OCCUPEE = QStringLiteral("case occupée");
inline const QString PARTIE_TERMINEE = QStringLiteral("partie terminée");

// The board's keys, as a screen reader's description of the board says them.
inline const QString TOUCHES_PLATEAU = QStringLiteral(
    "Flèches : une case. Entrée ou Espace : jouer la case. L : les derniers coups. "
    "R : la ligne du curseur. C : sa colonne. O : le dernier coup de l'ordinateur. "
    "G, une lettre puis un nombre : aller à cette case. Échap ou F6 : quitter le plateau.");

inline constexpr qsizetype LONGUEUR_JOUEUR = 12;
inline constexpr qsizetype LONGUEUR_ORDI = 15;

} // namespace textes
