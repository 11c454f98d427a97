#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QWidget;
class Systeme;

namespace quintarel {
struct ProprieteStockee;
struct ReglagesLus;
enum class EtatFiche : std::int32_t;
} // namespace quintarel

// Keeps a window's placement and a few control properties between runs. It
// takes over the window's first show: before the window becomes visible it
// restores what was saved and then raises OnRestorePlacement, which builds
// the board. The window calls `sauve_a_la_destruction` from its destructor.
// reglages_fiche.h says what the file holds and how its text is read.
class FormStorage : public QObject {
  Q_OBJECT

public:
  // `systeme` shows the error box when the file cannot be written or the
  // restore fails.
  FormStorage(QWidget &fiche, Systeme &systeme);

  // The settings file, as the system's bytes name it; the window names it in
  // its create event. With no name nothing is read or written.
  std::filesystem::path IniFileName;
  // The file's folder is the user's settings folder, made at the save when
  // missing.
  bool dossier_a_creer = false;
  // A settings file that could be given no place at all: nothing is read,
  // and the save says it cannot write this file rather than write elsewhere.
  QString fichier_sans_place;
  QString IniSection = QStringLiteral("Position");
  // The control properties kept, "Component.Property", in their order.
  QStringList StoredProps;

  void sauve_a_la_destruction();

signals:
  void OnRestorePlacement(QObject *Sender);

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  // A stored property found on the window, with its current value.
  struct Propriete {
    QObject *composant;
    QByteArray nom_qt;
    std::string nom;
  };
  std::vector<Propriete> proprietes_trouvees() const;
  static std::vector<quintarel::ProprieteStockee>
  valeurs_actuelles(const std::vector<Propriete> &proprietes);

  void restaure();
  // Reads the file and applies all but a minimised state, which is returned.
  quintarel::EtatFiche lit_et_applique();
  void applique_placement(const quintarel::ReglagesLus &lus);
  enum class Sauvegarde { ecrite, echouee, trop_grande };
  void sauve();
  Sauvegarde ecrit_fichier() const;
  void signale_erreur(const QString &texte);

  QWidget &fiche_;
  Systeme &systeme_;
  bool restaure_ = false;
  bool sauve_ = false;
};
