#pragma once

#include "aspect_case.h"
#include "platform/composants.h"
#include "sleep_u.h"
#include "touche_tenue.h"

#include <conseil.h>
#include <edition.h>
#include <filesystem>
#include <source_hasard.h>
#include <unit1.h>

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class ClavierPlateau;
class FormStorage;
class MarqueConseil;
class QAction;
class QDialog;
class QKeyEvent;
class QMenu;
class QLabel;
class QPushButton;
class QTimer;
class Systeme;
class TImage;
class TLabel;
class TRadioGroup;
class TShape;

namespace Ui {
class Form1;
}

// The main window: the board, the side controls and every handler of the
// game. It holds the game (`jeu`) and the board view built from it, and
// shows what the game decides: the rules of a turn are the game's.
// Handlers keep the names of the design's events and take the sender first;
// their bodies live in one file per purpose, named beside each group below.
class TForm1 : public QWidget {
  Q_OBJECT

public:
  // `source` replaces the clock-seeded random source, for tests.
  TForm1(const quintarel::Edition &edition, Systeme &systeme,
         quintarel::SourceHasard *source = nullptr, QWidget *parent = nullptr);
  ~TForm1() override;

  const quintarel::Edition &edition;

private:
  std::unique_ptr<quintarel::SourceHasard> source_propre_;
  std::unique_ptr<Ui::Form1> ui_;

public:
  quintarel::Unit1 jeu;
  // The window's own state, which the game never reads. `occupe`: a turn is
  // being shown, from the accepted cross or opening until the player has
  // seen all of it, flash and message boxes included. `demarrage`: the board
  // is being built at start-up, or the size selector set by the program, so
  // that its click asks nothing.
  quintarel::Drapeau occupe = quintarel::FAUX;
  quintarel::Drapeau demarrage = quintarel::FAUX;
  Systeme &systeme;
  Composants composants;

  // The design's controls.
  TImage *Image_0;
  TImage *Image1;
  TImage *Image2;
  TImage *Image3;
  TImage *Image4;
  TImage *Image5;
  TLabel *Lbl_GP;
  TLabel *Lbl_coup;
  TLabel *Lbl_J;
  TLabel *Lbl_O;
  TShape *top_niveau;
  QPushButton *Quitte;
  QPushButton *Nouveau_jeu;
  QPushButton *Ordi_joue;
  QPushButton *Btnaide;
  TRadioGroup *RadioGroup1;
  TRadioGroup *niveau;
  QTimer *Timer1;
  FormStorage *FormStorage1;
  Sleep_u Sleep;
  // The board from the keyboard (F6), beside the design's controls.
  ClavierPlateau *clavier = nullptr;
  // The key held down: a key that acts acts once, however long it is held.
  ToucheTenue touche_tenue;
  // The X server's key events for this window, seen before a screen
  // reader's bridge holds them back.
  FluxTouches flux_touches{*this};
  // The hint for the crosses, and its blinking mark on the board.
  quintarel::Conseil conseil;
  MarqueConseil *marque_conseil = nullptr;
  // The context menu, built when first asked for, and its items.
  QMenu *menu_contextuel = nullptr;
  QAction *action_reprendre = nullptr;
  QAction *action_rejouer = nullptr;
  QAction *action_conseil = nullptr;
  // Whether the game under way has had its end counted in the tally: only
  // its first end counts, whatever is taken back afterwards.
  bool partie_comptee = false;
  // The same for the game "Nouveau jeu" set aside.
  bool partie_comptee_de_cote = false;
  // The cell of the last move shown on the labels ("Joueur :", "Ordi :"),
  // where the keyboard's cursor starts.
  quintarel::Case case_montree_en_dernier = 0;

  // The help window; none in tests that do not need it. The program builds
  // it through `cree_aide` on the first help command: nothing of it is seen
  // before, and it would cost every start-up its time and memory.
  QDialog *Form2 = nullptr;
  std::function<QDialog *()> cree_aide;

  // The client size of the design, and the last growth for a board that did
  // not fit: the size before it and the size it gave (agrandit_pour_plateau).
  QSize taille_conception;
  QSize taille_avant_agrandissement;
  QSize taille_agrandie;

  // Start-up (demarrage.cpp).
  void FormCreate(QObject *Sender);
  void FormStorage1RestorePlacement(QObject *Sender);

  // Board view (cadre.cpp).
  void Trace_Cadre();
  void Efface_Cadre();
  // Cell k of the board built last, or nullptr; what it shows; how many
  // cells that build made.
  TImage *cellule(quintarel::Case k) const;
  Aspect aspect(quintarel::Case k) const;
  // The margin's label of row j ("A" for 1), left of the board, and of
  // column i, under it, both from 1; nullptr past the board built last.
  TLabel *etiquette_ligne(std::int32_t j) const;
  TLabel *etiquette_colonne(std::int32_t i) const;
  std::int32_t nb_images() const { return static_cast<std::int32_t>(cellules_.size()) - 1; }
  // Paints cell k with its template's picture, and keeps what it now shows:
  // the one place either changes. A cell that is not there is passed over.
  void montre_case(quintarel::Case k, Aspect aspect);
  // The template each aspect is painted from.
  const TImage &modele_de(Aspect aspect) const;

  // The player's turn and the computer's reply (tour_joueur.cpp).
  // `joue_case` is the one way a cell is played: the mouse's click
  // (`Image_0Click`), the board's keys and a screen reader's press all come
  // to it, and so play and say the same. The player's move is said ("Joueur :
  // H8"), then the computer's; a refusal beeps and says why.
  void joue_case(quintarel::Case k);
  void Image_0Click(QObject *Sender);
  void Image_0MouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

  // Commands (commandes.cpp).
  void Nouveau_jeuClick(QObject *Sender);
  void Ordi_joueClick(QObject *Sender);
  void RadioGroup1Click(QObject *Sender);
  // After a "No" to the size question: the selector back on the size in
  // force, and a screen reader told so.
  void remet_selecteur_taille();
  void niveauClick(QObject *Sender);
  void QuitteClick(QObject *Sender);
  void FormCloseQuery(QObject *Sender, bool &CanClose);
  void BtnaideClick(QObject *Sender);
  void FormKeyDown(QObject *Sender, std::uint16_t &Key, Qt::KeyboardModifiers Shift);

  // What a command waits for before it acts (peut_agir).
  enum class Commande {
    // Nouveau jeu, Ordi joue..., Quitter, taking back and putting back, the
    // hint, the context menu, the records and the tally.
    partie,
    // The size selector: besides, not while the board is built, at start-up
    // or for a record, when the selector only follows the size.
    taille,
    // The help: during a turn too, whose pause it ends.
    aide,
    // A cell or a selector's item pressed by a screen reader: during a turn
    // too, as the mouse's click on them; a cell is then the game's to refuse.
    choix,
    // Closing the window: only a turn holds it back.
    fermeture,
  };
  // The one rule of when a command may act: not while a box of ours or the
  // help window waits for the player (it has the player's answer first, as
  // it has the mouse), nor while a turn is shown (its flash and its boxes),
  // save the exceptions `Commande` names. Every handler asks it first
  // (form1.cpp).
  bool peut_agir(Commande commande) const;

  // Taking back, putting back, the hint and the context menu (reprise.cpp).
  void ReprendreClick(QObject *Sender);
  void RejouerClick(QObject *Sender);
  void ConseilClick(QObject *Sender);
  void MenuContextuel(const QPoint &global, bool par_clavier = false);
  // Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y, H, the Menu key and Shift+F10; true when
  // the key was one of them.
  bool touche_reprise(const QKeyEvent &touche);
  // The whole window as the game played to the turn in play shows it: the
  // one way a fresh game, a take-back, an opened record and a new board are
  // painted.
  void montre_tour_en_jeu();

  // Saving and opening game records, and the tally of games
  // (partie_fichier.cpp). Dropped as taking back is.
  void EnregistrerClick(QObject *Sender);
  void OuvrirClick(QObject *Sender);
  void StatistiquesClick(QObject *Sender);
  // Ctrl+S and Ctrl+O; true when the key was one of them.
  bool touche_fichier(const QKeyEvent &touche);
  // The context menu's items for the three, after the others.
  void ajoute_actions_fichier(QMenu &menu);
  // The record in that file becomes the game under way, on a board of its
  // size; one that cannot be played is refused with a box that says why,
  // and the game on screen stays as it was. True when it was opened.
  bool ouvre_partie(const std::filesystem::path &chemin);
  // The board of side n, the window fitted to it: the one way a board is
  // built, at start-up, for a size change and for a record.
  void bati_plateau(std::int32_t n);
  void reconstruit_plateau(std::int32_t taille);
  // The first end of each game goes into the tally, at the level it was
  // played at.
  void compte_fin(quintarel::Issue issue, quintarel::Niveau force);

  // The pause's timer event (form1.cpp, beside the timer).
  void Timer1Timer(QObject *Sender);

  // The level selected in `niveau`: item 1 is Force 2, item 2 Force 3,
  // anything else Force 1 (niveau_indicateur.cpp).
  quintarel::Niveau niveau_choisi() const;

  // The first show loads the fonts and sizes the labels once the window is
  // mapped, before its first paint (police.h).
  void setVisible(bool visible) override;

protected:
  void closeEvent(QCloseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  // The cells by number and what each shows, both indexed from 1 (0 holds
  // no cell), as long as the last build made cells.
  std::vector<TImage *> cellules_{nullptr};
  std::vector<Aspect> aspects_{Aspect::vide};
  // The margin's labels of the last build: rows, then columns, from 0.
  std::vector<TLabel *> etiquettes_lignes_;
  std::vector<TLabel *> etiquettes_colonnes_;

  QPoint position_menu_clavier() const;
  void applique_edition();
  void ordre_tabulation();
  void relie_evenements();

  // `Ordi_joue` is enabled exactly when no game is under way.
  void montre_partie_en_cours();
  // What a click came to, shown in turn: a refusal; the cross with its
  // labels and the level that ran; the outcome (the winning line and its
  // message, or the flash of the reply); then, once the game has ended the
  // turn, the circle and the end of the game.
  void montre_refus(quintarel::Issue refus);
  void montre_croix(quintarel::Case k, quintarel::Niveau force);
  void montre_issue(const quintarel::CoupJoueur &coup);
  // The line that ended the game: the player's five, or the computer's four
  // with its winning stone, `dessinee`, only drawn.
  void montre_ligne_gagnante(quintarel::Issue issue, std::span<const quintarel::Case> ligne,
                             quintarel::Case dessinee);
  void montre_suite(const quintarel::CoupJoueur &coup, quintarel::Suite suite);
  // The computer's move on cell k: the flash, painted at once before the
  // pause; then the circle; the move's label, also said to a screen reader.
  void montre_flash(quintarel::Case k);
  void montre_rond(quintarel::Case k);
  void montre_coup_ordi(quintarel::Case k);
  // A message box of the game. A screen reader hears it as it opens, once,
  // with where the five lies when `ligne` holds one.
  void montre_message(const QString &texte, std::span<const quintarel::Case> ligne = {});
  void peint_niveau(quintarel::Niveau force);
};

// Moves the side controls to the right of the board and the level indicator
// to the top-left corner, for the current size (cadre.cpp).
void place_commandes(TForm1 &Form1);

// Grows the window until the board, its labels and the side controls all lie
// inside it, and gives that growth back once a board fits again (cadre.cpp).
void agrandit_pour_plateau(TForm1 &Form1);

// The level indicator's colour for each level: red for Force 3, blue for
// Force 2, olive for Force 1 (niveau_indicateur.cpp).
QColor couleur_niveau(quintarel::Niveau force);
// The level's name as its item shows it, "Force 3" (niveau_indicateur.cpp).
QString nom_niveau(quintarel::Niveau force);

// The virtual key code of F1, as FormKeyDown receives it.
inline constexpr std::uint16_t VK_F1 = 112;
