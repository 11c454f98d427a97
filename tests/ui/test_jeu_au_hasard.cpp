// A long random session: thousands of events drawn from a seeded generator
// (clicks on any cell, every command, level and size changes, help, close
// requests), many of them while the computer's move is flashing, with the
// whole window checked against the game's state after each one.
//
// QUINTAREL_EVENEMENTS sets the number of events per edition (default 3000)
// and QUINTAREL_GRAINE the seed (default 20240611); a failure names both, and
// the event, so that the run can be replayed. A longer run, for instance:
//   QUINTAREL_EVENEMENTS=100000 QUINTAREL_GRAINE=7 QT_QPA_PLATFORM=offscreen
//   build-asan/tests/ui/test_jeu_au_hasard
#include "banc_fiche.h"

#include "platform/etiquette.h"
#include "platform/forme.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

using namespace quintarel;

// A check that fails in a helper returns from the helper only; this ends its
// caller too, so that one fault is reported once.
#define ARRETE_SI_ECHEC()                                                                          \
  do {                                                                                             \
    if (QTest::currentTestFailed()) {                                                              \
      return;                                                                                      \
    }                                                                                              \
  } while (false)

Q_DECLARE_METATYPE(const quintarel::Edition *)

namespace {

const QColor BLEU(0x00, 0x00, 0xFF);
const QColor OLIVE(0x80, 0x80, 0x00);
const QColor ROUGE(0xFF, 0x00, 0x00);
const QString JOUEUR = QStringLiteral("Joueur : ");
const QString ORDI = QStringLiteral("Ordi :      ");
const QString AUCUN = QStringLiteral("--");
const QString BRAVO = QStringLiteral("Bravo, vous avez gagné !");
const QString PERDU = QStringLiteral("Désolé, vous avez perdu !");
const QString PLUS_DE_CASE = QStringLiteral("Plus de case à jouer...");
const QString PLUS_DE_GAIN = QStringLiteral("Plus de possibilité de gain.\r\nPartie terminée...");
const QString CONFIRME =
    QStringLiteral("Le plateau actuel va être effacé, Voulez-vous continuer ?");

// Long enough for every kind of end and pause to come up.
constexpr std::int64_t EVENEMENTS_PAR_DEFAUT = 3000;

std::uint64_t variable(const char *nom, std::uint64_t defaut) {
  bool ok = false;
  const qulonglong valeur = qEnvironmentVariable(nom).toULongLong(&ok);
  return ok ? valeur : defaut;
}

enum class Genre { Case, CaseQuiClignote, NouveauJeu, OrdiJoue, Quitte, Aide, Niveau, Taille };

struct Evenement {
  Genre genre = Genre::Case;
  Case k = 0;   // the clicked cell
  int item = 0; // the level's or the size's item
  // The other route to the same command: closing the window rather than
  // Quitte, F1 rather than the help button, "No" to the size question.
  bool variante = false;
  Qt::KeyboardModifiers touches;

  QString decrit() const {
    static const char *const noms[] = {"click",         "click on the flashing cell",
                                       "Nouveau_jeu",   "Ordi_joue",
                                       "close request", "help",
                                       "level",         "size"};
    return QStringLiteral("%1 (cell %2, item %3, other route %4)")
        .arg(QString::fromUtf8(noms[static_cast<int>(genre)]))
        .arg(k)
        .arg(item)
        .arg(variante);
  }
};

// What an event may change, taken before it.
struct Instantane {
  std::vector<std::int32_t> plateau;
  std::int32_t taille = 0;
  std::int32_t nb_coups = 0;
  Drapeau partie_finie = FAUX;
  Drapeau partie_en_cours = FAUX;
  bool ordi_joue_actif = false;
  int item_taille = 0;
  QString lbl_j;
  QString lbl_o;
  QString lbl_coup;
};

// Five stones of one value in a row, found by walking the rows, columns and
// diagonals themselves rather than the game's line windows.
bool cinq_alignes(const Unit1 &jeu, std::int32_t valeur) {
  const int n = jeu.taille();
  const auto pierre = [&](int r, int c) {
    return r >= 0 && r < n && c >= 0 && c < n && jeu.plateau()[r * n + c + 1] == valeur;
  };
  constexpr std::array<std::array<int, 2>, 4> axes{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (const auto &[dr, dc] : axes) {
        int longueur = 0;
        while (longueur < 5 && pierre(r + dr * longueur, c + dc * longueur)) {
          ++longueur;
        }
        if (longueur == 5) {
          return true;
        }
      }
    }
  }
  return false;
}

// How much a stone of `pierre` on empty cell k would threaten: for each axis
// the line it would make, worth more the longer it is and the more of its
// ends are open; five in a row above all.
int menace(const Unit1 &jeu, Case k, std::int32_t pierre) {
  const int n = jeu.taille();
  const int r0 = (k - 1) / n;
  const int c0 = (k - 1) % n;
  const auto valeur = [&](int r, int c) {
    return r >= 0 && r < n && c >= 0 && c < n ? jeu.plateau()[r * n + c + 1] : -pierre;
  };
  constexpr std::array<std::array<int, 2>, 4> axes{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
  constexpr std::array<int, 5> poids{0, 1, 10, 100, 1000};
  int total = 0;
  for (const auto &[dr, dc] : axes) {
    int longueur = 1;
    int ouverts = 0;
    for (const int sens : {1, -1}) {
      int i = 1;
      while (valeur(r0 + sens * dr * i, c0 + sens * dc * i) == pierre) {
        ++i;
      }
      longueur += i - 1;
      ouverts += valeur(r0 + sens * dr * i, c0 + sens * dc * i) == VIDE ? 1 : 0;
    }
    if (longueur >= 5) {
      return 1000000;
    }
    total += poids[static_cast<std::size_t>(longueur)] * ouverts;
  }
  return total;
}

// The recorder's entries of one kind: "bip", "modal:", "sablier"...
QStringList lignes(const QStringList &journal, const QString &genre) {
  QStringList choisies;
  for (const QString &ligne : journal) {
    if (ligne.startsWith(genre)) {
      choisies.append(ligne);
    }
  }
  return choisies;
}

bool dans(const std::array<Case, 5> &fenetre, Case k) {
  return std::find(fenetre.cbegin(), fenetre.cend(), k) != fenetre.cend();
}

// The template a cell must show: 0 for Image_0, 1 .. 5 for Image1 .. Image5.
int image_attendue(const Unit1 &jeu, Case k, Case clignote) {
  if (k == clignote) {
    return 5;
  }
  if (jeu.partie_finie() && jeu.cinq_joueur() && dans(jeu.fenetre_cinq(), k)) {
    return 4;
  }
  if (jeu.partie_finie() && !jeu.cinq_joueur() && jeu.quatre_ordi() &&
      dans(jeu.fenetre_quatre(), k)) {
    return 3;
  }
  return jeu.plateau()[k] == CROIX ? 2 : jeu.plateau()[k] == ROND ? 1 : 0;
}

// One session of one edition. Every event is checked right after it; events
// injected during a flash are checked inside it, and the event that
// started the flash once it has returned.
class Session {
public:
  Session(const Edition &edition, std::uint64_t graine, std::int64_t total)
      : edition_(edition), graine_(graine), total_(total), alea_(graine), source_(~graine) {
    aide_.setObjectName(QStringLiteral("Form2"));
    sonde_.setInterval(0);
    QObject::connect(&sonde_, &QTimer::timeout, [this] { sonde(); });
    systeme_.pendant_modal = [this](QDialog &aide) { montre_aide(aide); };
    ouvre_fiche();
    signale_echec(QStringLiteral("start-up"));
  }

  void joue() {
    while (evenements_ < total_ && !QTest::currentTestFailed()) {
      evenement_principal();
    }
  }

  // What the run went through. Every event was played, and every turn
  // the computer answered, its opening included, paused on its flash. A run
  // of the default length or longer also saw what it is there to provoke:
  // events during a flash, a pause waited out, games lost, the program
  // closed and started again. Won games are too rare to be sure of: with
  // the default seed the large board sees none.
  void verifie_bilan() const {
    QCOMPARE(evenements_, total_);
    QCOMPARE(pauses_, reponses_ + ouvertures_);
    QVERIFY(pendant_flash_ <= evenements_);
    QVERIFY(pauses_entieres_ <= pauses_);
    if (total_ < EVENEMENTS_PAR_DEFAUT) {
      return;
    }
    QVERIFY(pendant_flash_ > 0);
    QVERIFY(pauses_entieres_ > 0);
    QVERIFY(perdues_ > 0);
    QVERIFY(lancements_ > 1);
  }

  QString bilan() const {
    return QStringLiteral("%1: %2 events, %3 during a flash, %4 pauses (%5 waited out) for %6 "
                          "replies and %7 openings, %8 games won, %9 lost, %10 with no win "
                          "possible, %11 program runs")
        .arg(QString::fromUtf8(edition_.programme.data(),
                               static_cast<qsizetype>(edition_.programme.size())))
        .arg(evenements_)
        .arg(pendant_flash_)
        .arg(pauses_)
        .arg(pauses_entieres_)
        .arg(reponses_)
        .arg(ouvertures_)
        .arg(gagnees_)
        .arg(perdues_)
        .arg(sans_gain_)
        .arg(lancements_);
  }

private:
  TForm1 &f() { return *fiche_; }
  Unit1 &jeu() { return fiche_->jeu; }

  int tire(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

  void ouvre_fiche() {
    fiche_.reset();
    fiche_ = std::make_unique<TForm1>(edition_, systeme_, &source_);
    f().Form2 = &aide_;
    f().show();
    ++lancements_;
    attendu_j_ = JOUEUR + AUCUN;
    attendu_o_ = ORDI + AUCUN;
    ouverture_ = false;
    QCOMPARE(jeu().nb_coups(), 0);
    QCOMPARE(jeu().partie_en_cours(), FAUX);
    verifie_coherence();
  }

  Evenement tire_evenement(bool pendant_flash) {
    // Weights out of 100: mostly clicks on cells, every command now and then.
    static constexpr std::array<int, 8> poids_principal{74, 0, 4, 6, 1, 5, 5, 5};
    static constexpr std::array<int, 8> poids_flash{30, 12, 9, 9, 9, 9, 11, 11};
    const auto &poids = pendant_flash ? poids_flash : poids_principal;
    int t = tire(100);
    int g = 0;
    while (t >= poids[static_cast<std::size_t>(g)]) {
      t -= poids[static_cast<std::size_t>(g)];
      ++g;
    }
    Evenement e;
    e.genre = static_cast<Genre>(g);
    e.k = 1 + tire(jeu().nb_cases());
    if (e.genre == Genre::Case && !pendant_flash && tire(10) < 8) {
      e.k = case_visee();
    }
    if (e.genre == Genre::CaseQuiClignote) {
      e.k = jeu().coup_ordi();
    }
    e.item = e.genre == Genre::Niveau ? tire(3) : tire(4);
    e.variante = tire(2) == 1;
    static constexpr std::array<Qt::KeyboardModifier, 3> touches{Qt::NoModifier, Qt::ShiftModifier,
                                                                 Qt::ControlModifier};
    e.touches = touches[static_cast<std::size_t>(tire(3))];
    return e;
  }

  // Most of the player's clicks go where a cross attacks or blocks most, so
  // that games last and are sometimes won.
  Case case_visee() {
    Case choisie = 1 + tire(jeu().nb_cases());
    int meilleure = -1;
    int egales = 0;
    for (Case k = 1; k <= jeu().nb_cases(); ++k) {
      if (jeu().plateau()[k] != VIDE) {
        continue;
      }
      // Attack first, and block what the computer threatens.
      const int valeur = 2 * menace(jeu(), k, CROIX) + menace(jeu(), k, ROND);
      if (valeur > meilleure) {
        meilleure = valeur;
        egales = 0;
      }
      if (valeur == meilleure && tire(++egales) == 0) {
        choisie = k;
      }
    }
    return choisie;
  }

  void applique(const Evenement &e, bool pendant_flash) {
    switch (e.genre) {
    case Genre::Case:
    case Genre::CaseQuiClignote:
      QTest::mouseClick(f().cellule(e.k), Qt::LeftButton);
      break;
    case Genre::NouveauJeu:
      f().Nouveau_jeu->click();
      break;
    case Genre::OrdiJoue:
      // The button is disabled during a flash; its handler's own guard is
      // what stands then.
      if (pendant_flash) {
        f().Ordi_joueClick(f().Ordi_joue);
      } else {
        f().Ordi_joue->click();
      }
      break;
    case Genre::Quitte:
      if (e.variante) {
        f().close();
      } else {
        f().Quitte->click();
      }
      break;
    case Genre::Aide:
      if (e.variante) {
        QTest::keyClick(f().windowHandle(), Qt::Key_F1, e.touches);
      } else {
        f().Btnaide->click();
      }
      break;
    case Genre::Niveau:
      f().niveau->bouton(e.item)->click();
      break;
    case Genre::Taille:
      systeme_.reponses = {!e.variante};
      f().RadioGroup1->bouton(e.item)->click();
      systeme_.reponses.clear();
      break;
    }
  }

  Instantane releve() {
    Instantane i;
    for (Case k = 1; k <= jeu().nb_cases(); ++k) {
      i.plateau.push_back(jeu().plateau()[k]);
    }
    i.taille = jeu().taille();
    i.nb_coups = jeu().nb_coups();
    i.partie_finie = jeu().partie_finie();
    i.partie_en_cours = jeu().partie_en_cours();
    i.ordi_joue_actif = f().Ordi_joue->isEnabled();
    i.item_taille = f().RadioGroup1->ItemIndex();
    i.lbl_j = f().Lbl_J->text();
    i.lbl_o = f().Lbl_O->text();
    i.lbl_coup = f().Lbl_coup->text();
    return i;
  }

  // Say which event failed, once, and how to replay the run up to it.
  void signale_echec(const QString &quoi) {
    if (QTest::currentTestFailed() && !signale_) {
      signale_ = true;
      qWarning("%s: event %lld, %s; replay with QUINTAREL_GRAINE=%llu QUINTAREL_EVENEMENTS=%lld\n"
               "the system was asked: %s",
               edition_.programme.data(), static_cast<long long>(evenements_), qPrintable(quoi),
               static_cast<unsigned long long>(graine_), static_cast<long long>(evenements_),
               qPrintable(systeme_.journal.join(QStringLiteral(" | "))));
    }
  }

  void evenement_principal() {
    const Evenement e = tire_evenement(false);
    ++evenements_;
    const Instantane avant = releve();
    systeme_.journal.clear();
    bips_injectes_ = 0;
    modaux_injectes_ = 0;
    avant_pause_vue_ = false;
    sonde_.start();
    applique(e, false);
    sonde_.stop();
    if (!QTest::currentTestFailed()) {
      verifie_evenement(e, avant);
    }
    if (!QTest::currentTestFailed() && f().isVisible()) {
      verifie_coherence();
    }
    signale_echec(e.decrit());
  }

  // Runs at every pass of the event loop while a top-level event is handled.
  // A turn dispatches events twice: once as the flash is shown, and then in
  // the pause's loop, where the pause's timer is running.
  void sonde() {
    const bool en_pause = f().Timer1->isActive();
    if (dans_le_flash_ || (!en_pause && (!f().occupe || avant_pause_vue_))) {
      return;
    }
    dans_le_flash_ = true;
    if (en_pause) {
      sonde_.stop();
      ++pauses_;
    } else {
      avant_pause_vue_ = true;
    }
    const int n = tire(en_pause ? 5 : 3);
    for (int i = 0; i < n && evenements_ < total_ && !QTest::currentTestFailed(); ++i) {
      evenement_pendant_flash(en_pause);
    }
    if (en_pause && !f().Sleep.fin_attente) {
      if (QTest::currentTestFailed() || tire(8) != 0) {
        // The timer's event, come early: a whole session of quarter-second
        // pauses would not fit a test run. One pause in eight runs its course.
        f().Timer1Timer(f().Timer1);
      } else {
        ++pauses_entieres_;
      }
    }
    dans_le_flash_ = false;
  }

  void evenement_pendant_flash(bool en_pause) {
    const Evenement e = tire_evenement(true);
    ++evenements_;
    ++pendant_flash_;
    const Instantane avant = releve();
    const Case clignote = jeu().coup_ordi();
    const qsizetype debut = systeme_.journal.size();
    applique(e, true);
    verifie_pendant_flash(e, avant, clignote, systeme_.journal.mid(debut));
    // The pause ends at its timer's event or after a help request; before
    // it, its timer is not running.
    if (en_pause) {
      QVERIFY(f().Timer1->isActive() || f().Sleep.fin_attente);
    } else {
      QVERIFY(!f().Timer1->isActive());
    }
    signale_echec(e.decrit() + (en_pause ? QStringLiteral(" during the pause")
                                         : QStringLiteral(" as the flash is shown")));
  }

  // One help request in four opens the window for real, in a loop of its own
  // in which the pause's timer may fire, until a timer closes it. The others
  // are closed at once.
  void montre_aide(QDialog &aide) {
    if (tire(4) != 0) {
      return;
    }
    const bool sonde_active = sonde_.isActive();
    sonde_.stop();
    QTimer::singleShot(tire(300), &aide, &QDialog::reject);
    aide.exec();
    if (sonde_active) {
      sonde_.start();
    }
  }

  void verifie_pendant_flash(const Evenement &e, const Instantane &avant, Case clignote,
                             const QStringList &journal) {
    const auto compte = [&](const QString &genre) {
      return static_cast<int>(lignes(journal, genre).size());
    };
    const bool occupee = (e.genre == Genre::Case || e.genre == Genre::CaseQuiClignote) &&
                         avant.plateau[e.k - 1] != VIDE;
    const int bips = occupee ? 1 : 0;
    const int modaux = e.genre == Genre::Aide ? 1 : 0;
    bips_injectes_ += bips;
    modaux_injectes_ += modaux;

    // Nothing but the level, the size selector's item and the help window
    // may answer while the move is processed.
    verifie_meme_partie(avant);
    ARRETE_SI_ECHEC();
    QCOMPARE(f().occupe, VRAI);
    QCOMPARE(jeu().coup_ordi(), clignote);
    QCOMPARE(compte(QStringLiteral("bip")), bips);
    QCOMPARE(compte(QStringLiteral("modal:")), modaux);
    QCOMPARE(compte(QStringLiteral("confirme:")), 0);
    QCOMPARE(compte(QStringLiteral("message:")), 0);
    QCOMPARE(compte(QStringLiteral("termine:")), 0);
    QVERIFY(f().isVisible());
    QVERIFY(f().Lbl_GP->isHidden());
    if (e.genre == Genre::Niveau) {
      QCOMPARE(f().niveau->ItemIndex(), e.item);
    }
    if (e.genre == Genre::Taille) {
      QCOMPARE(f().RadioGroup1->ItemIndex(), e.item);
    }
    verifie_cases(clignote);
    ARRETE_SI_ECHEC();
    verifie_commandes();
  }

  // The game and its labels are as they were before the event.
  void verifie_meme_partie(const Instantane &avant) {
    const Instantane apres = releve();
    QStringList ecarts;
    if (apres.taille != avant.taille) {
      ecarts.append(QStringLiteral("size %1 -> %2").arg(avant.taille).arg(apres.taille));
    } else {
      for (std::size_t i = 0; i < avant.plateau.size(); ++i) {
        if (apres.plateau[i] != avant.plateau[i]) {
          ecarts.append(QStringLiteral("cell %1: %2 -> %3")
                            .arg(i + 1)
                            .arg(avant.plateau[i])
                            .arg(apres.plateau[i]));
        }
      }
    }
    const auto compare = [&](const char *nom, const auto &a, const auto &b) {
      if (a != b) {
        ecarts.append(QStringLiteral("%1: %2 -> %3").arg(QString::fromUtf8(nom)).arg(a).arg(b));
      }
    };
    compare("nb_coups", avant.nb_coups, apres.nb_coups);
    compare("partie_finie", avant.partie_finie, apres.partie_finie);
    compare("partie_en_cours", avant.partie_en_cours, apres.partie_en_cours);
    compare("Lbl_J", avant.lbl_j, apres.lbl_j);
    compare("Lbl_O", avant.lbl_o, apres.lbl_o);
    compare("Lbl_coup", avant.lbl_coup, apres.lbl_coup);
    QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join(QStringLiteral("; "))));
  }

  void verifie_evenement(const Evenement &e, const Instantane &avant) {
    const QStringList messages = systeme_.messages();
    const QStringList confirmations = lignes(systeme_.journal, QStringLiteral("confirme:"));
    QCOMPARE(static_cast<int>(lignes(systeme_.journal, QStringLiteral("modal:")).size()),
             modaux_injectes_ + (e.genre == Genre::Aide ? 1 : 0));
    const int bips_a_part = systeme_.bips() - bips_injectes_;
    if (e.genre != Genre::Taille) {
      QVERIFY(confirmations.isEmpty());
    }
    if (e.genre != Genre::Case) {
      QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('|'))));
      QCOMPARE(bips_a_part, 0);
    }
    if (e.genre != Genre::Quitte) {
      QVERIFY(lignes(systeme_.journal, QStringLiteral("termine:")).isEmpty());
    }

    switch (e.genre) {
    case Genre::Case:
    case Genre::CaseQuiClignote:
      verifie_clic(e.k, avant, messages, bips_a_part);
      break;
    case Genre::NouveauJeu:
      verifie_partie_neuve();
      break;
    case Genre::OrdiJoue:
      if (avant.ordi_joue_actif) {
        verifie_ouverture();
      } else {
        verifie_meme_partie(avant);
      }
      break;
    case Genre::Quitte:
      // The program would end here; the recorder only notes it, and the next
      // run starts afresh.
      QCOMPARE(lignes(systeme_.journal, QStringLiteral("termine:")),
               QStringList{QStringLiteral("termine:0")});
      QVERIFY(!f().isVisible());
      ouvre_fiche();
      break;
    case Genre::Aide:
      verifie_meme_partie(avant);
      break;
    case Genre::Niveau:
      QCOMPARE(f().niveau->ItemIndex(), e.item);
      verifie_meme_partie(avant);
      break;
    case Genre::Taille:
      verifie_taille(e, avant, confirmations);
      break;
    }
  }

  void verifie_clic(Case k, const Instantane &avant, const QStringList &messages, int bips) {
    const Unit1 &j = jeu();
    if (avant.partie_finie || avant.plateau[k - 1] != VIDE) {
      verifie_clic_refuse(avant, messages, bips);
      return;
    }
    QCOMPARE(bips, 0);
    QCOMPARE(j.plateau()[k], CROIX);
    QCOMPARE(j.nb_coups(), avant.nb_coups + 1);
    attendu_j_ = JOUEUR + QString::fromStdString(j.coord_case(k));
    Case rond = 0;
    cherche_rond(k, avant, rond);
    ARRETE_SI_ECHEC();
    QCOMPARE(j.cinq_joueur() != 0, cinq_alignes(j, CROIX));
    if (j.cinq_joueur() || j.quatre_ordi()) {
      verifie_fin_sans_reponse(k, rond, messages);
    } else {
      verifie_reponse(rond, messages);
    }
  }

  // Refused with a beep; after the end it gives `Ordi_joue` back.
  void verifie_clic_refuse(const Instantane &avant, const QStringList &messages, int bips) {
    const Instantane apres = releve();
    QCOMPARE(bips, 1);
    QVERIFY(messages.isEmpty());
    QCOMPARE(apres.plateau, avant.plateau);
    QCOMPARE(apres.nb_coups, avant.nb_coups);
    QCOMPARE(apres.partie_finie, avant.partie_finie);
    QCOMPARE(apres.partie_en_cours, avant.partie_finie ? FAUX : avant.partie_en_cours);
  }

  // Besides the cross on k, at most one circle, and only on an empty cell.
  void cherche_rond(Case k, const Instantane &avant, Case &rond) {
    const Instantane apres = releve();
    for (std::size_t i = 0; i < avant.plateau.size(); ++i) {
      const auto c = static_cast<Case>(i + 1);
      if (c == k || apres.plateau[i] == avant.plateau[i]) {
        continue;
      }
      QCOMPARE(avant.plateau[i], VIDE);
      QCOMPARE(apres.plateau[i], ROND);
      QCOMPARE(rond, 0);
      rond = c;
    }
  }

  // The player's five or the computer's four: the game ends with no reply.
  void verifie_fin_sans_reponse(Case k, Case rond, const QStringList &messages) {
    const Unit1 &j = jeu();
    QCOMPARE(rond, 0);
    QCOMPARE(j.partie_finie(), VRAI);
    QCOMPARE(j.partie_en_cours(), FAUX);
    if (j.cinq_joueur()) {
      ++gagnees_;
      QCOMPARE(messages, QStringList{BRAVO});
      QVERIFY(dans(j.fenetre_cinq(), k));
      return;
    }
    ++perdues_;
    QCOMPARE(messages, QStringList{PERDU});
    // Four circles and the free cell, where the winning stone is only drawn.
    Case libre = 0;
    int ronds = 0;
    for (const Case c : j.fenetre_quatre()) {
      QVERIFY(c >= 1 && c <= j.nb_cases());
      libre = j.plateau()[c] == VIDE ? c : libre;
      ronds += j.plateau()[c] == ROND ? 1 : 0;
    }
    QCOMPARE(ronds, 4);
    QVERIFY(libre != 0);
    attendu_o_ = ORDI + QString::fromStdString(j.coord_case(libre));
  }

  void verifie_reponse(Case rond, const QStringList &messages) {
    const Unit1 &j = jeu();
    QCOMPARE(j.partie_en_cours(), VRAI);
    QStringList attendus;
    if (rond != 0) {
      ++reponses_;
      QCOMPARE(rond, j.coup_ordi());
      attendu_o_ = ORDI + QString::fromStdString(j.coord_case(rond));
    } else {
      attendus.append(PLUS_DE_CASE);
    }
    if (!j.gain_possible()) {
      ++sans_gain_;
      attendus.append(PLUS_DE_GAIN);
    }
    QCOMPARE(messages, attendus);
    QCOMPARE(j.partie_finie() != 0, !j.gain_possible());
  }

  void verifie_partie_neuve() {
    const Unit1 &j = jeu();
    for (Case c = 1; c <= j.nb_cases(); ++c) {
      QCOMPARE(j.plateau()[c], VIDE);
    }
    QCOMPARE(j.nb_coups(), 0);
    QCOMPARE(j.partie_finie(), FAUX);
    QCOMPARE(j.partie_en_cours(), FAUX);
    attendu_j_ = JOUEUR + AUCUN;
    attendu_o_ = ORDI + AUCUN;
    ouverture_ = false;
  }

  void verifie_ouverture() {
    const Unit1 &j = jeu();
    const Case base = j.nb_cases() / 2 - j.taille() / 2;
    const std::array<Case, 4> centre{base, base + 1, base + j.taille(), base + j.taille() + 1};
    QVERIFY(std::find(centre.cbegin(), centre.cend(), j.coup_ordi()) != centre.cend());
    for (Case c = 1; c <= j.nb_cases(); ++c) {
      QCOMPARE(j.plateau()[c], c == j.coup_ordi() ? ROND : VIDE);
    }
    QCOMPARE(j.nb_coups(), 1);
    QCOMPARE(j.partie_finie(), FAUX);
    QCOMPARE(j.partie_en_cours(), VRAI);
    ++ouvertures_;
    attendu_j_ = JOUEUR + AUCUN;
    attendu_o_ = ORDI + QString::fromStdString(j.coord_case(j.coup_ordi()));
    ouverture_ = true;
  }

  void verifie_taille(const Evenement &e, const Instantane &avant,
                      const QStringList &confirmations) {
    // A "No" puts the selector back on the size in play; choosing that size's
    // item asks nothing, as there is nothing to change.
    const auto &tailles = edition_.TAILLES;
    const int item_en_jeu = static_cast<int>(
        std::find(tailles.cbegin(), tailles.cend(), avant.taille) - tailles.cbegin());
    if (e.item == avant.item_taille || e.item == item_en_jeu) {
      QVERIFY(confirmations.isEmpty());
      QCOMPARE(f().RadioGroup1->ItemIndex(), e.item);
      verifie_meme_partie(avant);
      return;
    }
    QCOMPARE(confirmations, QStringList{QStringLiteral("confirme:") + CONFIRME});
    if (e.variante) {
      QCOMPARE(f().RadioGroup1->ItemIndex(), item_en_jeu);
      verifie_meme_partie(avant);
      return;
    }
    QCOMPARE(f().RadioGroup1->ItemIndex(), e.item);
    QCOMPARE(jeu().taille(), edition_.TAILLES[static_cast<std::size_t>(e.item)]);
    QCOMPARE(lignes(systeme_.journal, QStringLiteral("sablier")).size(), qsizetype{1});
    verifie_partie_neuve();
  }

  // Every cell shows what `plateau` and the end of the game say; the cells of
  // the board in play are all there, and none beyond it.
  void verifie_cases(Case clignote) {
    const Unit1 &j = jeu();
    QCOMPARE(f().nb_images(), j.nb_cases());
    for (Case k = 1; k <= j.nb_cases(); ++k) {
      const TImage *cellule = f().cellule(k);
      QVERIFY(cellule != nullptr);
      QCOMPARE(cellule->Tag(), k);
      const int attendue = image_attendue(j, k, clignote);
      // What the window keeps of the cell, and the picture painted from it.
      const Aspect aspect = f().aspect(k);
      if (numero_modele(aspect) != attendue ||
          cellule->Picture().cacheKey() != f().modele_de(aspect).Picture().cacheKey()) {
        QFAIL(qPrintable(QStringLiteral("cell %1 (%2) does not show Image%3; plateau holds %4")
                             .arg(k)
                             .arg(QString::fromStdString(j.coord_case(k)))
                             .arg(attendue == 0 ? QStringLiteral("_0") : QString::number(attendue))
                             .arg(j.plateau()[k])));
      }
    }
    QVERIFY(f().cellule(j.nb_cases() + 1) == nullptr);
  }

  void verifie_commandes() {
    QCOMPARE(f().Ordi_joue->isEnabled(), jeu().partie_en_cours() == FAUX);
    for (const QWidget *commande :
         {static_cast<QWidget *>(f().Nouveau_jeu), static_cast<QWidget *>(f().Quitte),
          static_cast<QWidget *>(f().Btnaide), static_cast<QWidget *>(f().RadioGroup1),
          static_cast<QWidget *>(f().niveau)}) {
      QVERIFY(commande->isEnabled());
    }
    const QColor couleurs[] = {OLIVE, BLEU, ROUGE};
    QCOMPARE(f().top_niveau->BrushColor(), couleurs[std::max(0, f().niveau->ItemIndex())]);
    QCOMPARE(f().RadioGroup1->Tag(), jeu().taille());
    QCOMPARE(f().Lbl_coup->text(), QStringLiteral("Coup : ") + QString::number(jeu().nb_coups()));
  }

  // What must hold between two events of the user.
  void verifie_coherence() {
    const Unit1 &j = jeu();
    QCOMPARE(f().occupe, FAUX);
    QVERIFY(!f().Timer1->isActive());
    QVERIFY(f().isVisible());
    QVERIFY(std::find(edition_.TAILLES.cbegin(), edition_.TAILLES.cend(), j.taille()) !=
            edition_.TAILLES.cend());
    verifie_cases(0);
    ARRETE_SI_ECHEC();
    verifie_commandes();
    ARRETE_SI_ECHEC();
    QCOMPARE(f().Lbl_J->text(), attendu_j_);
    QCOMPARE(f().Lbl_O->text(), attendu_o_);
    QCOMPARE(f().Lbl_GP->isHidden(), j.gain_possible() || j.cinq_joueur() || j.quatre_ordi());
    QCOMPARE(lignes(systeme_.journal, QStringLiteral("sablier")).size(),
             lignes(systeme_.journal, QStringLiteral("defaut")).size());

    // Every accepted click adds one cross; the computer's circles never
    // outnumber them, its opening aside, and never make five.
    int croix = 0;
    int ronds = 0;
    for (Case k = 1; k <= j.nb_cases(); ++k) {
      croix += j.plateau()[k] == CROIX ? 1 : 0;
      ronds += j.plateau()[k] == ROND ? 1 : 0;
    }
    const int ouverture = ouverture_ ? 1 : 0;
    QCOMPARE(croix, j.nb_coups() - ouverture);
    QVERIFY(ronds <= croix + ouverture);
    QVERIFY(!cinq_alignes(j, ROND));
    if (cinq_alignes(j, CROIX)) {
      QVERIFY(j.partie_finie() && j.cinq_joueur());
    }
  }

  const Edition &edition_;
  const std::uint64_t graine_;
  const std::int64_t total_;
  std::mt19937_64 alea_;
  SystemeEnregistreur systeme_;
  // The game's own draws come from the run's seed and ignore the clock, so
  // that a seed replays the same run.
  test::SourceGraine<> source_;
  QDialog aide_;
  std::unique_ptr<TForm1> fiche_;
  QTimer sonde_;

  // What the labels must read, from the moves seen so far.
  QString attendu_j_;
  QString attendu_o_;
  // The computer opened this game: its first circle has no cross to answer.
  bool ouverture_ = false;

  bool dans_le_flash_ = false;
  bool avant_pause_vue_ = false;
  int bips_injectes_ = 0;
  int modaux_injectes_ = 0;
  bool signale_ = false;

  std::int64_t evenements_ = 0;
  std::int64_t pendant_flash_ = 0;
  std::int64_t pauses_ = 0;
  std::int64_t pauses_entieres_ = 0;
  std::int64_t gagnees_ = 0;
  std::int64_t perdues_ = 0;
  std::int64_t sans_gain_ = 0;
  std::int64_t lancements_ = 0;
  std::int64_t reponses_ = 0;
  std::int64_t ouvertures_ = 0;
};

// The settings file the windows would keep beside this test program: removed
// before and after, so that a seed replays the same run.
void efface_reglages() {
  const QFileInfo programme(QCoreApplication::applicationFilePath());
  QFile::remove(programme.path() + QLatin1Char('/') + programme.completeBaseName() +
                QStringLiteral(".ini"));
}

} // namespace

class TestJeuAuHasard : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void cleanupTestCase() { efface_reglages(); }

  void session_au_hasard_data();
  void session_au_hasard();
};

void TestJeuAuHasard::session_au_hasard_data() {
  QTest::addColumn<const Edition *>("edition");
  QTest::newRow("quintarel22") << &EDITION_22;
  QTest::newRow("quintarel14") << &EDITION_14;
}

void TestJeuAuHasard::session_au_hasard() {
  QFETCH(const Edition *, edition);
  const std::uint64_t graine = variable("QUINTAREL_GRAINE", 20240611);
  const auto total = static_cast<std::int64_t>(
      variable("QUINTAREL_EVENEMENTS", static_cast<std::uint64_t>(EVENEMENTS_PAR_DEFAUT)));
  // Each program keeps its own settings file; both sessions run here.
  efface_reglages();
  Session session(*edition, graine, total);
  if (QTest::currentTestFailed()) {
    return;
  }
  session.joue();
  qInfo("%s", qPrintable(session.bilan()));
  if (!QTest::currentTestFailed()) {
    session.verifie_bilan();
  }
}

int main(int argc, char **argv) {
  // QtTest gives one test function five minutes. A longer run than the
  // default may take days; the default one, under the sanitizers, takes
  // several minutes a session, as each of the computer's replies searches up
  // to 60,000 nodes about ten times slower there. A hang is still stopped by
  // ctest's own limit for this test.
  if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
    qputenv("QTEST_FUNCTION_TIMEOUT",
            qEnvironmentVariableIsSet("QUINTAREL_EVENEMENTS") ? "604800000" : "1800000");
  }
  QApplication application(argc, argv);
  TestJeuAuHasard test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "test_jeu_au_hasard.moc"
