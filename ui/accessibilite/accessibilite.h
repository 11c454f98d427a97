#pragma once

class TForm1;

// What assistive technology (a screen reader) is given of the main window:
// the board as a table of cells that can be pressed, French names and
// descriptions for the other controls, the level indicator's meaning. A
// player who uses the mouse sees and hears nothing of it.
namespace accessibilite {

// Lets Qt ask this module for the main window's accessible objects. Runs
// before the window builds its controls, so that no control is described
// the default way first.
void installe();

// Names and descriptions of the design's controls.
void decrit_commandes(TForm1 &fenetre);

// Says the last move of each side and the move count: "Joueur : H8, Ordi :
// H9, coup 4", and "partie terminée" once the game is over.
void dit_derniers_coups(TForm1 &fenetre);

} // namespace accessibilite
