#pragma once

#include <QString>

class QDialog;
class QWidget;

// What the window asks of the system around it: sounds, modal boxes, the
// screen-wide cursor and ending the program. The program uses SystemeQt;
// tests give the window a recorder with scripted answers.
class Systeme {
public:
  virtual ~Systeme() = default;

  // The default alert sound.
  virtual void bip() = 0;
  // A modal box with one OK button, captioned with the application's title.
  // Line breaks in `texte` are written "\r\n". A screen reader hears `dit`
  // in place of the text as the box opens.
  virtual void message(QWidget *parent, const QString &texte, const QString &dit) = 0;
  // The Yes/No question titled "Confirmation"; true when the answer is Yes.
  virtual bool confirme(QWidget *parent, const QString &texte) = 0;
  // The error box: the text with an error icon and one OK button, captioned
  // with the application's title.
  virtual void erreur(QWidget *parent, const QString &texte) = 0;
  // Shows a window modally and returns when it is closed.
  virtual void montre_modal(QDialog &fiche) = 0;
  // Says a text to assistive technology (a screen reader) as it happens,
  // whatever has the focus; nothing is shown. A system without one says
  // nothing.
  virtual void annonce(QWidget *fiche, const QString &texte) {
    (void)fiche;
    (void)texte;
  }
  // The same, once the window has settled after a box or a new board: a
  // screen reader reads the window afresh first. A system without that
  // delay says it at once.
  virtual void annonce_au_calme(QWidget *fiche, const QString &texte) { annonce(fiche, texte); }
  // The file boxes of the game records, in French: the path chosen, or
  // empty when the player cancels. `propose` is the folder and name offered
  // for a save, the folder for an opening. A system without them cancels.
  virtual QString fichier_a_enregistrer(QWidget *parent, const QString &propose) {
    (void)parent;
    (void)propose;
    return {};
  }
  virtual QString fichier_a_ouvrir(QWidget *parent, const QString &dossier) {
    (void)parent;
    (void)dossier;
    return {};
  }
  // The screen-wide cursor: the hourglass, or back to the default.
  virtual void curseur_sablier() = 0;
  virtual void curseur_defaut() = 0;
  // Ends the program with this status once the current event returns; the
  // windows are then destroyed in order.
  virtual void termine_programme(int code) = 0;
};

// The application's title, the caption of every message box.
inline constexpr char TITRE_APPLICATION[] = "Quintarel";

// The system of a running program: Qt's message boxes and cursor, the
// desktop's alert sound, and notices to a screen reader.
class SystemeQt final : public Systeme {
public:
  void bip() override;
  void message(QWidget *parent, const QString &texte, const QString &dit) override;
  bool confirme(QWidget *parent, const QString &texte) override;
  void erreur(QWidget *parent, const QString &texte) override;
  void montre_modal(QDialog &fiche) override;
  void annonce(QWidget *fiche, const QString &texte) override;
  void annonce_au_calme(QWidget *fiche, const QString &texte) override;
  QString fichier_a_enregistrer(QWidget *parent, const QString &propose) override;
  QString fichier_a_ouvrir(QWidget *parent, const QString &dossier) override;
  void curseur_sablier() override;
  void curseur_defaut() override;
  void termine_programme(int code) override;

private:
  int curseurs_poses_ = 0;
};

// The extension a record saved under the file box's type `filtre` takes
// when its name has none: "psq" for the PSQ type, "sgf" for the others.
QString suffixe_enregistre(const QString &filtre);

// "\r\n" is how the program's texts break lines; Qt's widgets want "\n".
QString texte_affiche(const QString &texte);
