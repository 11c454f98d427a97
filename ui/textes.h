#pragma once

#include <QString>

#include <cstdint>
#include <string>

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
  return dit + QStringLiteral(" Cinq de ") + QString::fromStdString(debut).left(3) +
         QStringLiteral(" à ") + QString::fromStdString(fin).left(3);
}

// A size change declined: the selector is back on the size in force.
inline QString taille_gardee(std::int32_t taille) {
  return QStringLiteral("Taille gardée : %1 sur %1").arg(taille);
}

inline const QString CASE_OCCUPEE = QStringLiteral("case occupée");
inline const QString PARTIE_TERMINEE = QStringLiteral("partie terminée");

// Taking back, putting back and the hint: what a screen reader is told, and
// the context menu's items with their keys.
inline const QString COUP_REPRIS = QStringLiteral("Coup repris : ");
inline const QString COUP_REJOUE = QStringLiteral("Coup rejoué : ");
inline const QString REPRISE_JOUEUR = QStringLiteral("Joueur ");
inline const QString REPRISE_ORDI = QStringLiteral("Ordi ");
inline const QString RIEN_A_REPRENDRE = QStringLiteral("Rien à reprendre");
inline const QString RIEN_A_REJOUER = QStringLiteral("Rien à rejouer");
inline const QString CONSEIL = QStringLiteral("Conseil : ");
// Ctrl+Z after "Nouveau jeu": the game it set aside is back.
inline QString partie_rendue(std::int32_t coups, bool terminee) {
  return QStringLiteral("Partie précédente reprise : coup %1").arg(coups) +
         (terminee ? QStringLiteral(", partie terminée") : QString());
}
inline const QString MENU_REPRENDRE = QStringLiteral("Reprendre le coup\tCtrl+Z");
inline const QString MENU_REJOUER = QStringLiteral("Rejouer le coup\tCtrl+Maj+Z");
inline const QString MENU_CONSEIL = QStringLiteral("Conseil\tH");

// Game records and the tally: the context menu's items, what a screen
// reader is told, and the boxes' texts.
inline const QString MENU_ENREGISTRER = QStringLiteral("Enregistrer la partie...\tCtrl+S");
inline const QString MENU_OUVRIR = QStringLiteral("Ouvrir une partie...\tCtrl+O");
inline const QString MENU_STATISTIQUES = QStringLiteral("Statistiques...");
inline const QString PARTIE_ENREGISTREE = QStringLiteral("Partie enregistrée : ");
inline const QString PARTIE_OUVERTE = QStringLiteral("Partie ouverte : ");
inline const QString A_VOUS = QStringLiteral("à vous");
inline const QString NON_ENREGISTREE =
    QStringLiteral("La partie n'a pas pu être enregistrée dans « %1 ».");

// The tally's box: its title, its columns, each number as a screen reader
// hears it ("Force 1, gagnées : 3"), and its reset.
inline const QString STATISTIQUES = QStringLiteral("Statistiques");
inline const QString COLONNES_STATISTIQUES[3] = {QStringLiteral("Gagnées"),
                                                 QStringLiteral("Perdues"),
                                                 QStringLiteral("Sans possibilité de gain")};
inline QString compte_dit(int force, std::size_t colonne, std::int32_t nombre) {
  static const QString colonnes_dites[3] = {QStringLiteral("gagnées"), QStringLiteral("perdues"),
                                            QStringLiteral("sans possibilité de gain")};
  return QStringLiteral("Force %1, %2 : %3").arg(force).arg(colonnes_dites[colonne]).arg(nombre);
}
inline const QString CONFIRME_REMISE_A_ZERO =
    QStringLiteral("Les statistiques des deux niveaux vont être effacées, Voulez-vous continuer ?");
inline const QString STATISTIQUES_REMISES_A_ZERO = QStringLiteral("Statistiques remises à zéro");
inline const QString STATISTIQUES_NON_REMISES =
    QStringLiteral("Les statistiques n'ont pas pu être remises à zéro.");

// The board's keys, as a screen reader's description of the board says them.
inline const QString TOUCHES_PLATEAU = QStringLiteral(
    "Flèches : une case. Entrée ou Espace : jouer la case. L : les derniers coups. "
    "R : la ligne du curseur. C : sa colonne. O : le dernier coup de l'ordinateur. "
    "G, une lettre puis un nombre : aller à cette case. Échap ou F6 : quitter le plateau.");

inline constexpr qsizetype LONGUEUR_JOUEUR = 12;
inline constexpr qsizetype LONGUEUR_ORDI = 15;

} // namespace textes
