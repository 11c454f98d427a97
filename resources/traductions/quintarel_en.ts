<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Form1</name>
    <message>
        <source>Quintarel</source>
        <translation>Quintarel</translation>
    </message>
    <message>
        <source>Pas de Gain
possible !</source>
        <translation>No win
possible!</translation>
    </message>
    <message>
        <source>Coup : 0</source>
        <translation>Move: 0</translation>
    </message>
    <message>
        <source>Joueur --</source>
        <translation>You --</translation>
    </message>
    <message>
        <source>Ordi : --</source>
        <translation>Computer: --</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Quitte le jeu.</source>
        <translation>Quits the game.</translation>
    </message>
    <message>
        <source>&amp;Nouveau jeu</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>Commence une nouvelle partie...</source>
        <translation>Starts a new game...</translation>
    </message>
    <message>
        <source>&amp;Ordi joue...</source>
        <translation>Computer &amp;plays...</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue
le premier coup...</source>
        <translation>The computer plays
the first move...</translation>
    </message>
    <message>
        <source>Affiche l&apos;aide</source>
        <translation>Shows the help</translation>
    </message>
    <message>
        <source>Taille du jeu :</source>
        <translation>Board size: </translation>
    </message>
    <message>
        <source>Change la taille du plateau
et initialise une nouvelle
partie.</source>
        <translation>Changes the board size
and starts a new
game.</translation>
    </message>
    <message>
        <source>Niveau : </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>Niveau de jeu : il
peut être modifié
en cours de partie.</source>
        <translation>Playing level: it
can be changed
during a game.</translation>
    </message>
    <message>
        <source>Force 1</source>
        <translation>Force 1</translation>
    </message>
    <message>
        <source>Force 2</source>
        <translation>Force 2</translation>
    </message>
    <message>
        <source>Force 3</source>
        <translation>Force 3</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Aide de Quintarel</source>
        <translation>Quintarel Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>accessibilite</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ordi joue</source>
        <translation>Computer plays</translation>
    </message>
    <message>
        <source>Taille du jeu</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>Niveau de jeu</source>
        <translation>Playing level</translation>
    </message>
    <message>
        <source>Nombre de coups joués</source>
        <translation>Number of moves played</translation>
    </message>
    <message>
        <source>Dernière case jouée par le joueur</source>
        <translation>Last cell played by you</translation>
    </message>
    <message>
        <source>Dernière case jouée par l&apos;ordinateur</source>
        <translation>Last cell played by the computer</translation>
    </message>
    <message>
        <source>Plus aucune ligne de cinq ne peut être complétée</source>
        <translation>No line of five can be completed any more</translation>
    </message>
    <message>
        <source>, coup </source>
        <translation>, move </translation>
    </message>
    <message>
        <source>ligne %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>colonne %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Force 2</source>
        <translation>Force 2</translation>
    </message>
    <message>
        <source>Force 1</source>
        <translation>Force 1</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>rond</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>croix</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>rond gagnant</source>
        <translation>winning circle</translation>
    </message>
    <message>
        <source>croix gagnante</source>
        <translation>winning cross</translation>
    </message>
    <message>
        <source>Plateau</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>%1 lignes de A à %2, %3 colonnes de 1 à %3. %4</source>
        <translation>%1 rows from A to %2, %3 columns from 1 to %3. %4</translation>
    </message>
    <message>
        <source> sur </source>
        <translation> by </translation>
    </message>
    <message>
        <source>Annonces</source>
        <translation>Notices</translation>
    </message>
    <message>
        <source>Appuyer</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Joue cette case</source>
        <translation>Plays this cell</translation>
    </message>
    <message>
        <source>F1 : l&apos;aide. F6 : le plateau au clavier, F6 ou Échap pour en revenir. Clic droit, touche Menu ou Maj+F10 : le menu.</source>
        <translation>F1: the help. F6: the board from the keyboard, F6 or Esc to come back. Right click, Menu key or Shift+F10: the menu.</translation>
    </message>
    <message>
        <source>Clic droit, touche Menu ou Maj+F10 : le menu (reprendre, conseil, enregistrer, ouvrir, statistiques).</source>
        <translation>Right click, Menu key or Shift+F10: the menu (take back, hint, save, open, statistics).</translation>
    </message>
    <message>
        <source>Force 3</source>
        <translation>Force 3</translation>
    </message>
</context>
<context>
    <name>affichage</name>
    <message>
        <source> non défini</source>
        <translation> not set</translation>
    </message>
    <message>
        <source> : impossible d&apos;ouvrir l&apos;affichage (%1).</source>
        <translation>: cannot open the display (%1).</translation>
    </message>
    <message>
        <source> : aucun affichage, ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</source>
        <translation>: no display: neither DISPLAY nor WAYLAND_DISPLAY is set.</translation>
    </message>
</context>
<context>
    <name>aide</name>
    <message>
        <source>-  8 X 8 pour les petits</source>
        <translation>-  8 X 8 for the young ones</translation>
    </message>
    <message>
        <source>- 10 X 10 valeur par défaut</source>
        <translation>- 10 X 10 the default</translation>
    </message>
    <message>
        <source>- 12 X 12 pour les passionnés</source>
        <translation>- 12 X 12 for enthusiasts</translation>
    </message>
    <message>
        <source>- 14 X 14 pour les inconditionnels.</source>
        <translation>- 14 X 14 for the devoted.</translation>
    </message>
    <message>
        <source>- 16 X 16</source>
        <translation>- 16 X 16</translation>
    </message>
    <message>
        <source>- 18 X 18</source>
        <translation>- 18 X 18</translation>
    </message>
    <message>
        <source>- 20 X 20</source>
        <translation>- 20 X 20</translation>
    </message>
    <message>
        <source>- 22 X 22.</source>
        <translation>- 22 X 22.</translation>
    </message>
    <message>
        <source>Texte de l&apos;aide</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source> - août 2000</source>
        <translation> - August 2000</translation>
    </message>
</context>
<context>
    <name>clavier</name>
    <message>
        <source>bord</source>
        <translation>edge</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>croix en </source>
        <translation>crosses at </translation>
    </message>
    <message>
        <source>rond en </source>
        <translation>circles at </translation>
    </message>
    <message>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>le reste vide</source>
        <translation>the rest empty</translation>
    </message>
    <message>
        <source>ligne %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>colonne %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>pas de coup de l&apos;ordinateur</source>
        <translation>no move by the computer</translation>
    </message>
    <message>
        <source>annulé</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>commandes</name>
    <message>
        <source>Nouveau jeu</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Plateau %1 sur %1, vide</source>
        <translation>Board %1 by %1, empty</translation>
    </message>
</context>
<context>
    <name>ligne_commande</name>
    <message>
        <source>Utilisation : %1 [OPTION]... [--] [PARTIE]
Cinq en ligne contre l&apos;ordinateur, sur des plateaux de %2 à %3 cases de côté.
PARTIE est une partie enregistrée, SGF ou PSQ, ouverte au démarrage.

  -h, --help     affiche cette aide et s&apos;arrête
      --version  affiche la version et s&apos;arrête
  --             termine les options : ce qui suit est le nom de la partie,
                 même s&apos;il commence par -

Les options de Qt (-platform, -display, -style...) sont acceptées.
</source>
        <translation>Usage: %1 [OPTION]... [--] [GAME]
Five in a row against the computer, on boards of %2 to %3 cells a side.
GAME is a saved game, SGF or PSQ, opened at start.

  -h, --help     shows this help and stops
      --version  shows the version and stops
  --             ends the options: what follows is the game&apos;s name,
                 even when it begins with -

Qt&apos;s options (-platform, -display, -style...) are accepted.
</translation>
    </message>
    <message>
        <source>%1 : option inconnue « %2 » ; %1 --help donne les options.</source>
        <translation>%1: unknown option &quot;%2&quot;; %1 --help gives the options.</translation>
    </message>
</context>
<context>
    <name>refus</name>
    <message>
        <source>Ce fichier compte plus de coups qu&apos;aucun plateau de ce programme n&apos;a de cases.</source>
        <translation>This file holds more moves than any board of this program has cells.</translation>
    </message>
    <message>
        <source>Ce fichier décrit un plateau de %1 x %2 : ce programme ne joue que sur des plateaux carrés.</source>
        <translation>This file describes a %1 x %2 board: this program plays on square boards only.</translation>
    </message>
    <message>
        <source>Ce programme ne joue pas sur un plateau de %1 : il joue sur %2.</source>
        <translation>This program does not play on a %1 board: it plays on %2.</translation>
    </message>
    <message>
        <source>Le coup %1 suit un alignement de cinq : la partie était déjà finie avant lui.</source>
        <translation>Move %1 follows a line of five: the game was already over before it.</translation>
    </message>
    <message>
        <source>Le coup %1 tombe hors du plateau de %2.</source>
        <translation>Move %1 falls outside the %2 board.</translation>
    </message>
    <message>
        <source>Le coup %1 est joué en %2, une case déjà occupée.</source>
        <translation>Move %1 is played on %2, a cell already taken.</translation>
    </message>
    <message>
        <source>Les coups %1 et %2 sont tous deux du camp %3 : les camps doivent jouer chacun à son tour.</source>
        <translation>Moves %1 and %2 are both %3&apos;s: the sides must take turns.</translation>
    </message>
    <message>
        <source>Ce fichier dépasse 1 Mo : ce n&apos;est pas une partie.</source>
        <translation>This file is over 1 MB: it is not a game.</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est ni une partie SGF ni une partie PSQ.</source>
        <translation>This file is neither an SGF nor a PSQ game.</translation>
    </message>
    <message>
        <source>Ce fichier SGF ne dit pas la taille du plateau (SZ).</source>
        <translation>This SGF file does not give the board size (SZ).</translation>
    </message>
    <message>
        <source>Ce fichier SGF est incomplet : la partie ne se referme pas.</source>
        <translation>This SGF file is incomplete: the game is not closed.</translation>
    </message>
    <message>
        <source>Ce fichier SGF est incomplet : une valeur ne se referme pas.</source>
        <translation>This SGF file is incomplete: a value is not closed.</translation>
    </message>
    <message>
        <source>Ce fichier pose des pierres en dehors des coups (AB, AW ou AE) : ce programme ne sait pas les rejouer.</source>
        <translation>This file sets stones outside the moves (AB, AW or AE): this program cannot replay them.</translation>
    </message>
    <message>
        <source>Ce fichier SGF n&apos;est pas une partie de cinq en ligne (GM[%1]).</source>
        <translation>This SGF file is not a five-in-a-row game (GM[%1]).</translation>
    </message>
    <message>
        <source>Le coup %1 vient avant la taille du plateau (SZ).</source>
        <translation>Move %1 comes before the board size (SZ).</translation>
    </message>
    <message>
        <source>Le coup %1 ne désigne aucune case du plateau.</source>
        <translation>Move %1 names no cell of the board.</translation>
    </message>
    <message>
        <source>La taille du plateau de ce fichier SGF (SZ) n&apos;est pas un nombre.</source>
        <translation>The board size of this SGF file (SZ) is not a number.</translation>
    </message>
    <message>
        <source>Ce fichier SGF donne deux tailles de plateau.</source>
        <translation>This SGF file gives two board sizes.</translation>
    </message>
    <message>
        <source>Ce fichier SGF est mal formé (octet %1).</source>
        <translation>This SGF file is malformed (byte %1).</translation>
    </message>
    <message>
        <source>La première ligne de ce fichier PSQ ne dit pas la taille du plateau.</source>
        <translation>The first line of this PSQ file does not give the board size.</translation>
    </message>
    <message>
        <source>Le coup %1 ne peut pas être rejoué.</source>
        <translation>Move %1 cannot be replayed.</translation>
    </message>
    <message>
        <source>Après le coup %1, %2 : la suite du fichier ne peut pas être rejouée.</source>
        <translation>After move %1, %2: the rest of the file cannot be replayed.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;existe pas.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » dépasse 1 Mo : ce n&apos;est pas une partie.</source>
        <translation>The file &quot;%1&quot; is over 1 MB: it is not a game.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne peut pas être lu.</source>
        <translation>The file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>noir</source>
        <translation>black</translation>
    </message>
    <message>
        <source>blanc</source>
        <translation>white</translation>
    </message>
    <message>
        <source>l&apos;ordinateur a déjà gagné</source>
        <translation>the computer has already won</translation>
    </message>
    <message>
        <source>plus aucune ligne ne peut être complétée</source>
        <translation>no line can be completed any more</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>La taille de plateau de ce fichier, %1, n&apos;en est pas une : ce programme joue sur %2.</source>
        <translation>This file&apos;s board size, %1, is not a size: this program plays on %2.</translation>
    </message>
    <message>
        <source>Ce programme ne joue pas sur un plateau aussi grand que celui de ce fichier : il joue sur %1.</source>
        <translation>This program does not play on a board as large as this file&apos;s: it plays on %1.</translation>
    </message>
    <message>
        <source>La ligne %1 de ce fichier PSQ n&apos;est pas un coup (colonne,ligne ou colonne,ligne,temps) : %2.</source>
        <translation>Line %1 of this PSQ file is not a move (column,row or column,row,time): %2.</translation>
    </message>
    <message>
        <source>Ce nom est celui d&apos;un dossier.</source>
        <translation>This name is a folder&apos;s.</translation>
    </message>
    <message>
        <source>Ce nom mène à un périphérique, pas à un fichier ordinaire.</source>
        <translation>This name leads to a device, not to a regular file.</translation>
    </message>
    <message>
        <source>Ce nom mène à un tube nommé (FIFO), pas à un fichier ordinaire.</source>
        <translation>This name leads to a named pipe (FIFO), not to a regular file.</translation>
    </message>
    <message>
        <source>Ce nom mène à une prise de communication (socket), pas à un fichier ordinaire.</source>
        <translation>This name leads to a socket, not to a regular file.</translation>
    </message>
    <message>
        <source>Les liens symboliques de ce nom tournent en boucle, ou se suivent trop longtemps.</source>
        <translation>This name&apos;s symbolic links go round in a loop, or follow one another too long.</translation>
    </message>
    <message>
        <source>La mémoire manque.</source>
        <translation>Memory is short.</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur d&apos;écriture.</source>
        <translation>The disk reported a write error.</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Le disque est plein.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Le fichier dépasserait la taille permise.</source>
        <translation>The file would exceed the size allowed.</translation>
    </message>
    <message>
        <source>Le fichier est occupé.</source>
        <translation>The file is busy.</translation>
    </message>
    <message>
        <source>Le fichier est protégé contre l&apos;écriture.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Le système a refusé l&apos;écriture (erreur %1).</source>
        <translation>The system refused to write (error %1).</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Votre quota d&apos;espace disque est atteint.</source>
        <translation>Your disk quota is reached.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas le droit d&apos;écrire à cet endroit.</source>
        <translation>You may not write in this place.</translation>
    </message>
    <message>
        <source>elle a plus de trois champs</source>
        <translation>it has more than three fields</translation>
    </message>
    <message>
        <source>le champ </source>
        <translation>field </translation>
    </message>
    <message>
        <source> n&apos;est pas un nombre entier</source>
        <translation> is not a whole number</translation>
    </message>
</context>
<context>
    <name>statistiques</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Gagnées</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Perdues</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Sans possibilité de gain</source>
        <translation>No win possible</translation>
    </message>
    <message>
        <source>Force %1</source>
        <translation>Force %1</translation>
    </message>
    <message>
        <source>&amp;Remettre à zéro</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Force %1, gagnées : %2</source>
        <translation>Force %1, won: %2</translation>
    </message>
    <message>
        <source>Force %1, perdues : %2</source>
        <translation>Force %1, lost: %2</translation>
    </message>
    <message>
        <source>Force %1, sans possibilité de gain : %2</source>
        <translation>Force %1, no win possible: %2</translation>
    </message>
    <message>
        <source>Les statistiques de tous les niveaux vont être effacées, Voulez-vous continuer ?</source>
        <translation>The statistics of every level will be cleared. Do you want to go on?</translation>
    </message>
    <message>
        <source>Statistiques remises à zéro</source>
        <translation>Statistics reset</translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas pu être remises à zéro.</source>
        <translation>The statistics could not be reset.</translation>
    </message>
</context>
<context>
    <name>stockage</name>
    <message>
        <source>Ne peut écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Un fichier de réglages ne peut dépasser 1 Mio (1 048 576 octets) : réduisez-le ou effacez-le</source>
        <translation>.<byte value="xd"/>
A settings file cannot exceed 1 MiB (1,048,576 bytes): shorten it or delete it</translation>
    </message>
</context>
<context>
    <name>systeme</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Parties SGF (*.sgf)</source>
        <translation>SGF games (*.sgf)</translation>
    </message>
    <message>
        <source>Parties PSQ (*.psq)</source>
        <translation>PSQ games (*.psq)</translation>
    </message>
    <message>
        <source>Parties SGF ou PSQ (*.sgf *.psq)</source>
        <translation>SGF or PSQ games (*.sgf *.psq)</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Dossier :</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Nom du fichier :</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer la partie</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ouvrir une partie</source>
        <translation>Open a game</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>textes</name>
    <message>
        <source>Joueur : </source>
        <translation>You: </translation>
    </message>
    <message>
        <source>Ordi : </source>
        <translation>Computer: </translation>
    </message>
    <message>
        <source>%1 sur %1, coup %2, </source>
        <translation>%1 by %1, move %2, </translation>
    </message>
    <message>
        <source>Coup : </source>
        <translation>Move: </translation>
    </message>
    <message>
        <source>Ordi :      </source>
        <translation>Computer: </translation>
    </message>
    <message>
        <source>Bravo, vous avez gagné !</source>
        <translation>Well done, you won!</translation>
    </message>
    <message>
        <source>Désolé, vous avez perdu !</source>
        <translation>Sorry, you lost!</translation>
    </message>
    <message>
        <source>Plus de case à jouer...</source>
        <translation>No cell left to play...</translation>
    </message>
    <message>
        <source>Plus de possibilité de gain.<byte value="xd"/>
Partie terminée...</source>
        <translation>No win possible any more.<byte value="xd"/>
Game over...</translation>
    </message>
    <message>
        <source>Le plateau actuel va être effacé, Voulez-vous continuer ?</source>
        <translation>The current board will be cleared. Do you want to go on?</translation>
    </message>
    <message>
        <source>Cinq de %1 à %2</source>
        <translation>Five from %1 to %2</translation>
    </message>
    <message>
        <source>case occupée</source>
        <translation>cell taken</translation>
    </message>
    <message>
        <source>partie terminée</source>
        <translation>game over</translation>
    </message>
    <message>
        <source>Coup repris : </source>
        <translation>Move taken back: </translation>
    </message>
    <message>
        <source>Coup rejoué : </source>
        <translation>Move put back: </translation>
    </message>
    <message>
        <source>Joueur </source>
        <translation>You </translation>
    </message>
    <message>
        <source>Ordi </source>
        <translation>Computer </translation>
    </message>
    <message>
        <source>Rien à reprendre</source>
        <translation>Nothing to take back</translation>
    </message>
    <message>
        <source>Rien à rejouer</source>
        <translation>Nothing to put back</translation>
    </message>
    <message>
        <source>Conseil : </source>
        <translation>Hint: </translation>
    </message>
    <message>
        <source>Reprendre le coup	Ctrl+Z</source>
        <translation>Take back the move	Ctrl+Z</translation>
    </message>
    <message>
        <source>Rejouer le coup	Ctrl+Maj+Z</source>
        <translation>Put back the move	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Conseil	H</source>
        <translation>Hint	H</translation>
    </message>
    <message>
        <source>Enregistrer la partie...	Ctrl+S</source>
        <translation>Save the game...	Ctrl+S</translation>
    </message>
    <message>
        <source>Ouvrir une partie...	Ctrl+O</source>
        <translation>Open a game...	Ctrl+O</translation>
    </message>
    <message>
        <source>Statistiques...</source>
        <translation>Statistics...</translation>
    </message>
    <message>
        <source>Partie enregistrée : </source>
        <translation>Game saved: </translation>
    </message>
    <message>
        <source>Partie ouverte : </source>
        <translation>Game opened: </translation>
    </message>
    <message>
        <source>à vous</source>
        <translation>your move</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être enregistrée dans « %1 ».</source>
        <translation>The game could not be saved to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Flèches : une case. Entrée ou Espace : jouer la case. L : les derniers coups. R : la ligne du curseur. C : sa colonne. O : le dernier coup de l&apos;ordinateur. G, une lettre puis un nombre : aller à cette case. Échap ou F6 : quitter le plateau.</source>
        <translation>Arrows: one cell. Enter or Space: play the cell. L: the last moves. R: the cursor&apos;s row. C: its column. O: the computer&apos;s last move. G, a letter then a number: go to that cell. Esc or F6: leave the board.</translation>
    </message>
    <message>
        <source>Le niveau le plus fort :
l&apos;ordinateur calcule
plusieurs coups à l&apos;avance.</source>
        <translation>The strongest level:
the computer works out
several moves ahead.</translation>
    </message>
    <message>
        <source>Taille gardée : %1 sur %1</source>
        <translation>Size kept: %1 by %1</translation>
    </message>
    <message>
        <source>Partie précédente reprise : coup %1, partie terminée</source>
        <translation>Previous game back: move %1, game over</translation>
    </message>
    <message>
        <source>Partie précédente reprise : coup %1</source>
        <translation>Previous game back: move %1</translation>
    </message>
</context>
</TS>
