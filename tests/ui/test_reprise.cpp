// Taking turns back and putting them back by keys and from the context
// menu, and the hint, on the real window: after each, the whole window and
// the game must be as the game played to that turn left them.
#include "banc_fiche.h"
#include "etat_partie.h"

#include "clavier_plateau.h"
#include "marque_conseil.h"
#include "platform/etiquette.h"
#include "platform/forme.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <random>
#include <vector>

using namespace quintarel;

Q_DECLARE_METATYPE(const quintarel::Edition *)

namespace {

// Everything the player sees, and the game state behind it.
struct Vue {
  std::vector<int> images; // image_de of each cell
  std::vector<Aspect> aspects;
  std::vector<std::int32_t> plateau;
  EtatPartie etat;
  QString lbl_j, lbl_o, lbl_coup;
  bool lbl_gp = false;
  bool ordi_joue = false;

  bool operator==(const Vue &) const = default;
};

Vue vue_de(Banc &banc) {
  TForm1 &f = banc.f();
  Vue v;
  for (Case k = 1; k <= f.jeu.nb_cases(); ++k) {
    v.images.push_back(banc.image_de(k));
    v.aspects.push_back(f.aspect(k));
    v.plateau.push_back(f.jeu.plateau()[k]);
  }
  v.etat = f.jeu.etat();
  v.lbl_j = f.Lbl_J->Caption();
  v.lbl_o = f.Lbl_O->Caption();
  v.lbl_coup = f.Lbl_coup->Caption();
  v.lbl_gp = f.Lbl_GP->isVisible();
  v.ordi_joue = f.Ordi_joue->isEnabled();
  return v;
}

QString decrit(const Vue &v) {
  QString plateau;
  for (std::size_t i = 0; i < v.images.size(); ++i) {
    plateau += QString::number(v.images[i]);
  }
  return QStringLiteral("%1 | %2 | %3 | GP %4 | Ordi_joue %5 | finie %6 en cours %7 | %8")
      .arg(v.lbl_coup, v.lbl_j, v.lbl_o)
      .arg(v.lbl_gp)
      .arg(v.ordi_joue)
      .arg(v.etat.partie_finie)
      .arg(v.etat.partie_en_cours)
      .arg(plateau);
}

#define COMPARE_VUES(vue, attendue)                                                                \
  do {                                                                                             \
    const Vue vue_ = (vue);                                                                        \
    const Vue attendue_ = (attendue);                                                              \
    if (!(vue_ == attendue_)) {                                                                    \
      QFAIL(qPrintable(                                                                            \
          QStringLiteral("window\n  %1\nexpected\n  %2").arg(decrit(vue_), decrit(attendue_))));   \
    }                                                                                              \
  } while (false)

void touche(TForm1 &f, Qt::Key cle, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(f.windowHandle(), cle, mods);
}

// Ends every pause of the computer's flash at once: the games are long.
class FinDePause : public QObject {
public:
  explicit FinDePause(TForm1 &f) : f_(f) {
    minuterie_.setInterval(1);
    connect(&minuterie_, &QTimer::timeout, this, [this] {
      if (f_.Timer1->isActive()) {
        f_.Timer1Timer(f_.Timer1);
      }
    });
    minuterie_.start();
  }

private:
  TForm1 &f_;
  QTimer minuterie_;
};

} // namespace

class TestReprise : public QObject {
  Q_OBJECT

private slots:
  void partie_reprise_et_rejouee_data();
  void partie_reprise_et_rejouee();
  void fin_de_partie_rouverte();
  void rien_pendant_un_tour_ni_une_boite();
  void historique_vide_apres_les_commandes();
  void conseil_marque_sans_jouer();
  void menu_contextuel();
};

void TestReprise::partie_reprise_et_rejouee_data() {
  QTest::addColumn<const Edition *>("edition");
  QTest::addColumn<int>("niveau");
  QTest::addColumn<bool>("ordi_commence");
  QTest::addColumn<int>("graine");
  for (const Edition *e : {&EDITION_14, &EDITION_22}) {
    for (const int niveau : {0, 1, 2}) {
      for (const bool ordi : {false, true}) {
        for (const int graine : {1, 2, 3}) {
          const QByteArray nom = QStringLiteral("%1 Force %2 %3 seed %4")
                                     .arg(QString::fromUtf8(e->programme))
                                     .arg(niveau + 1)
                                     .arg(ordi ? "computer opens" : "player opens")
                                     .arg(graine)
                                     .toUtf8();
          QTest::newRow(nom.constData()) << e << niveau << ordi << graine;
        }
      }
    }
  }
}

// A game played by clicks, with what the window showed after each turn;
// then every turn taken back by Ctrl+Z, and put back by Ctrl+Shift+Z and
// Ctrl+Y in turn.
void TestReprise::partie_reprise_et_rejouee() {
  QFETCH(const Edition *, edition);
  QFETCH(int, niveau);
  QFETCH(bool, ordi_commence);
  QFETCH(int, graine);
  Banc banc(*edition);
  TForm1 &f = banc.f();
  FinDePause fin(f);
  std::mt19937 hasard(static_cast<unsigned>(graine));
  // The computer's ties, drawn from the seed: 0 or 1, which every draw of
  // the game takes (its coin flips draw among 2, its opening among 4).
  for (int i = 0; i < 20000; ++i) {
    banc.source.tirages.push_back(static_cast<std::int32_t>(hasard() % 2));
  }
  f.niveau->setItemIndex(niveau);
  std::vector<Vue> vues{vue_de(banc)};
  if (ordi_commence) {
    f.Ordi_joue->click();
    QTRY_VERIFY(!f.occupe);
    vues.push_back(vue_de(banc));
  }
  std::vector<Case> croix;
  Conseil conseil(*edition);
  while (!f.jeu.partie_finie() && vues.size() < 30) {
    Case k = hasard() % 3 != 0 ? conseil.pour_les_croix(f.jeu) : 0;
    while (k == 0 || f.jeu.plateau()[k] != VIDE) {
      k = static_cast<Case>(hasard() % static_cast<unsigned>(f.jeu.nb_cases())) + 1;
    }
    banc.clique(k);
    QTRY_VERIFY(!f.occupe);
    vues.push_back(vue_de(banc));
  }
  const auto n = vues.size() - 1;
  QCOMPARE(f.jeu.historique().nombre(), static_cast<std::int32_t>(n));

  for (auto i = n; i >= 1; --i) {
    touche(f, Qt::Key_Z, Qt::ControlModifier);
    COMPARE_VUES(vue_de(banc), vues[i - 1]);
  }
  banc.systeme.journal.clear();
  touche(f, Qt::Key_Z, Qt::ControlModifier);
  COMPARE_VUES(vue_de(banc), vues[0]);
  QCOMPARE(banc.systeme.annonces(), QStringList{QStringLiteral("Rien à reprendre")});

  for (std::size_t i = 1; i <= n; ++i) {
    if (i % 2 == 0) {
      touche(f, Qt::Key_Y, Qt::ControlModifier);
    } else {
      touche(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    COMPARE_VUES(vue_de(banc), vues[i]);
  }
  banc.systeme.journal.clear();
  touche(f, Qt::Key_Y, Qt::ControlModifier);
  COMPARE_VUES(vue_de(banc), vues[n]);
  QCOMPARE(banc.systeme.annonces(), QStringList{QStringLiteral("Rien à rejouer")});
  QVERIFY(!banc.systeme.journal.contains(QStringLiteral("bip")));
}

// A lost game: Ctrl+Z takes the winning line and the end away, and the
// level chosen since stays; Ctrl+Shift+Z brings the end back as it was.
void TestReprise::fin_de_partie_rouverte() {
  Banc banc(EDITION_14);
  TForm1 &f = banc.f();
  FinDePause fin(f);
  banc.change_taille(0); // 8 x 8
  // Circles in a row on D1 .. D3, a cross far away: the computer's reply
  // makes four, and the player's next cross anywhere else loses.
  for (const char *c : {"D1", "D2", "D3"}) {
    banc.pose(banc.numero(c), ROND);
  }
  banc.pose(banc.numero("H8"), CROIX);
  test::change_etat(f.jeu, [&](EtatPartie &e) {
    e.nb_coups = 1;
    e.partie_en_cours = VRAI;
  });
  f.jeu.oublie_les_tours();
  banc.clique(banc.numero("A8"));
  QTRY_VERIFY(!f.occupe);
  const Case d4 = banc.numero("D4");
  const Case d5 = banc.numero("D5");
  QVERIFY(f.jeu.plateau()[d4] == ROND || f.jeu.plateau()[d5] == ROND);
  const Case gagnante = f.jeu.plateau()[d4] == VIDE ? d4 : d5;
  const QString coord = QString::fromStdString(f.jeu.coord_case(gagnante));
  const Vue avant = vue_de(banc);
  banc.clique(banc.numero("A1"));
  QTRY_VERIFY(!f.occupe);
  QVERIFY(banc.systeme.messages().contains(QStringLiteral("Désolé, vous avez perdu !")));
  QVERIFY(f.jeu.partie_finie());
  QCOMPARE(banc.image_de(gagnante), 3);
  const Vue perdue = vue_de(banc);
  // A click after the end only beeps and hands "Ordi joue..." back.
  banc.clique(banc.numero("B2"));
  QVERIFY(f.Ordi_joue->isEnabled());

  // The level is the player's latest choice, whatever the turn.
  f.niveau->setItemIndex((f.niveau->ItemIndex() + 1) % f.niveau->Items().size());
  const int item = f.niveau->ItemIndex();
  const QColor couleur = f.top_niveau->BrushColor();
  banc.systeme.journal.clear();
  touche(f, Qt::Key_Z, Qt::ControlModifier);
  COMPARE_VUES(vue_de(banc), avant);
  QVERIFY(!f.jeu.partie_finie());
  QVERIFY(!f.Ordi_joue->isEnabled());
  QCOMPARE(f.niveau->ItemIndex(), item);
  QCOMPARE(f.top_niveau->BrushColor(), couleur);
  QCOMPARE(banc.systeme.annonces(),
           QStringList{QStringLiteral("Coup repris : Joueur A1, Ordi ") + coord});
  for (Case k = 1; k <= f.jeu.nb_cases(); ++k) {
    QVERIFY(banc.image_de(k) != 3);
  }

  touche(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  COMPARE_VUES(vue_de(banc), perdue);
  QCOMPARE(banc.systeme.annonces().last(),
           QStringLiteral("Coup rejoué : Joueur A1, Ordi ") + coord);
  QCOMPARE(banc.systeme.messages().count(), 0);
  QCOMPARE(f.niveau->ItemIndex(), item);
}

// During the computer's flash, a message box or the help window, the keys
// and the menu are dropped.
void TestReprise::rien_pendant_un_tour_ni_une_boite() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  banc.clique(banc.numero("H8"));
  QTRY_VERIFY(!f.occupe);
  const auto essaie_tout = [&f] {
    for (const auto &[cle, mods] :
         {std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)},
          std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_H, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
      touche(f, cle, mods);
    }
    f.ReprendreClick(nullptr);
    f.MenuContextuel(f.mapToGlobal(QPoint(5, 5)));
  };

  // The flash of the computer's reply.
  const std::int32_t coups = f.jeu.nb_coups() + 1;
  bool essaye = false;
  QStringList pendant;
  QTimer::singleShot(0, &f, [&] {
    essaye = f.occupe != FAUX;
    banc.systeme.journal.clear();
    essaie_tout();
    pendant = banc.systeme.annonces();
    essaye = essaye && (f.menu_contextuel == nullptr || !f.menu_contextuel->isVisible()) &&
             f.marque_conseil->case_marquee() == 0 && f.jeu.nb_coups() == coups;
  });
  banc.clique(banc.numero("J10"));
  QTRY_VERIFY_WITH_TIMEOUT(!f.occupe, 10000);
  QVERIFY(essaye);
  QVERIFY(pendant.isEmpty());
  QCOMPARE(f.jeu.nb_coups(), coups);
  QCOMPARE(f.jeu.historique().nombre(), 2);

  // The help window, open.
  auto *aide = new QDialog(&f);
  aide->setObjectName(QStringLiteral("Form2"));
  f.cree_aide = [aide] { return aide; };
  banc.systeme.pendant_modal = [&](QDialog &fiche) {
    fiche.show();
    banc.systeme.journal.clear();
    essaie_tout();
    QVERIFY(banc.systeme.annonces().isEmpty());
    fiche.hide();
  };
  touche(f, Qt::Key_F1);
  QVERIFY(banc.systeme.journal.isEmpty());
  QCOMPARE(f.jeu.historique().nombre(), 2);
  QCOMPARE(f.jeu.nb_coups(), 2);
}

// "Ordi joue..." and a size change leave nothing to take back or put back;
// "Nouveau jeu" leaves the game it discards, and nothing else.
void TestReprise::historique_vide_apres_les_commandes() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  FinDePause fin(f);
  const auto deux_tours = [&] {
    f.Nouveau_jeu->click();
    for (const char *c : {"H8", "C3"}) {
      banc.clique(banc.numero(c));
      QTRY_VERIFY(!f.occupe);
    }
    QCOMPARE(f.jeu.historique().nombre(), 2);
  };
  const auto dit = [&](Qt::Key cle, Qt::KeyboardModifiers mods) {
    banc.systeme.journal.clear();
    touche(f, cle, mods);
    return banc.systeme.annonces();
  };
  const QStringList rien_a_reprendre{QStringLiteral("Rien à reprendre")};
  const QStringList rien_a_rejouer{QStringLiteral("Rien à rejouer")};

  // "Nouveau jeu" sets the game aside: Ctrl+Z brings it back whole, the
  // turn it could put back included, as one more step back; the menu
  // offers it too.
  deux_tours();
  touche(f, Qt::Key_Z, Qt::ControlModifier);
  const Vue un_tour = vue_de(banc);
  f.Nouveau_jeu->click();
  const Vue neuve = vue_de(banc);
  QCOMPARE(f.jeu.nb_coups(), 0);
  QCOMPARE(dit(Qt::Key_Y, Qt::ControlModifier), rien_a_rejouer);
  f.MenuContextuel(f.mapToGlobal(QPoint(10, 10)));
  QVERIFY(f.action_reprendre->isEnabled());
  f.menu_contextuel->hide();
  COMPARE_VUES(vue_de(banc), neuve);
  QCOMPARE(dit(Qt::Key_Z, Qt::ControlModifier),
           QStringList{QStringLiteral("Partie précédente reprise : coup 1")});
  COMPARE_VUES(vue_de(banc), un_tour);
  QCOMPARE(dit(Qt::Key_Y, Qt::ControlModifier).size(), 1);
  QCOMPARE(f.jeu.nb_coups(), 2);
  QCOMPARE(f.jeu.historique().nombre(), 2);
  QVERIFY(dit(Qt::Key_Z, Qt::ControlModifier).constFirst().startsWith(u"Coup repris : Joueur C3"));
  QVERIFY(dit(Qt::Key_Z, Qt::ControlModifier).constFirst().startsWith(u"Coup repris : Joueur H8"));
  QCOMPARE(dit(Qt::Key_Z, Qt::ControlModifier), rien_a_reprendre);

  deux_tours();
  touche(f, Qt::Key_Z, Qt::ControlModifier);
  banc.change_taille(2);
  QCOMPARE(f.jeu.taille(), 20);
  QCOMPARE(dit(Qt::Key_Y, Qt::ControlModifier), rien_a_rejouer);
  QCOMPARE(dit(Qt::Key_Z, Qt::ControlModifier), rien_a_reprendre);

  // "Ordi joue..." is enabled once no game is under way: back to the start.
  deux_tours();
  touche(f, Qt::Key_Z, Qt::ControlModifier);
  touche(f, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(f.Ordi_joue->isEnabled());
  f.Ordi_joue->click();
  QTRY_VERIFY(!f.occupe);
  QCOMPARE(dit(Qt::Key_Y, Qt::ControlModifier), rien_a_rejouer);
  const QString ouverture = QString::fromStdString(f.jeu.coord_case(f.jeu.coup_ordi()));
  QCOMPARE(dit(Qt::Key_Z, Qt::ControlModifier),
           QStringList{QStringLiteral("Coup repris : Ordi ") + ouverture});
  QCOMPARE(dit(Qt::Key_Z, Qt::ControlModifier), rien_a_reprendre);
}

// H marks the advised cell with a blinking frame for about two seconds,
// plays nothing, moves the board's cursor there when the board has the
// keyboard, and says it.
void TestReprise::conseil_marque_sans_jouer() {
  Banc banc(EDITION_14);
  TForm1 &f = banc.f();
  FinDePause fin(f);
  banc.change_taille(0); // 8 x 8
  // The player's four on row B: B5 wins.
  for (const char *c : {"B1", "B2", "B3", "B4"}) {
    banc.pose(banc.numero(c), CROIX);
  }
  for (const char *c : {"E1", "E2", "E3"}) {
    banc.pose(banc.numero(c), ROND);
  }
  test::change_etat(f.jeu, [&](EtatPartie &e) {
    e.nb_coups = 4;
    e.partie_en_cours = VRAI;
  });
  f.jeu.oublie_les_tours();
  const Vue avant = vue_de(banc);
  const int tirages = static_cast<int>(banc.source.tirages.size());
  const int resemences = banc.source.resemences;
  banc.systeme.journal.clear();

  touche(f, Qt::Key_H);
  const Case b5 = banc.numero("B5");
  QCOMPARE(f.marque_conseil->case_marquee(), b5);
  COMPARE_VUES(vue_de(banc), avant);
  QCOMPARE(static_cast<int>(banc.source.tirages.size()), tirages);
  QCOMPARE(banc.source.resemences, resemences);
  QCOMPARE(banc.systeme.annonces(), QStringList{QStringLiteral("Conseil : B5")});
  auto *cadre = f.findChild<QWidget *>(QStringLiteral("CadreConseil"));
  QVERIFY(cadre != nullptr);
  QVERIFY(cadre->isVisible());
  QVERIFY(cadre->geometry().contains(f.cellule(b5)->geometry()));
  // It blinks, then goes.
  QTRY_VERIFY_WITH_TIMEOUT(!cadre->isVisible(), 2000);
  QTRY_VERIFY_WITH_TIMEOUT(cadre->isVisible() || f.marque_conseil->case_marquee() == 0, 2000);
  QTRY_COMPARE_WITH_TIMEOUT(f.marque_conseil->case_marquee(), 0, 10000);
  QVERIFY(!cadre->isVisible());
  COMPARE_VUES(vue_de(banc), avant);

  // The board has the keyboard: its cursor goes to the advised cell.
  touche(f, Qt::Key_F6);
  QVERIFY(f.clavier->actif());
  QVERIFY(f.clavier->curseur() != b5);
  touche(f, Qt::Key_H);
  QCOMPARE(f.clavier->curseur(), b5);
  // Enter then plays it.
  touche(f, Qt::Key_Return);
  QTRY_VERIFY(f.jeu.partie_finie());
  QTRY_VERIFY(!f.occupe);
  QTRY_COMPARE(f.marque_conseil->case_marquee(), 0);
  banc.systeme.journal.clear();
  touche(f, Qt::Key_H);
  QCOMPARE(banc.systeme.annonces(), QStringList{QStringLiteral("partie terminée")});
}

// A right click anywhere, the Menu key and Shift+F10 open the menu; its
// items are greyed when they can do nothing; Esc closes it without effect.
void TestReprise::menu_contextuel() {
  Banc banc(EDITION_22);
  TForm1 &f = banc.f();
  FinDePause fin(f);
  const auto ouvert = [&f] {
    return f.menu_contextuel != nullptr && f.menu_contextuel->isVisible();
  };
  const auto ferme = [&] {
    QTest::keyClick(f.menu_contextuel, Qt::Key_Escape);
    QTRY_VERIFY(!ouvert());
  };
  const auto clic_droit = [&](QWidget *w) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, w->rect().center(),
                        w->mapToGlobal(w->rect().center()));
    QCoreApplication::sendEvent(w, &e);
  };

  // On a cell, a label, the window's background and a designed button.
  for (QWidget *w : std::initializer_list<QWidget *>{f.cellule(banc.numero("C3")), f.Lbl_coup, &f,
                                                     f.Nouveau_jeu}) {
    clic_droit(w);
    QTRY_VERIFY(ouvert());
    QStringList textes;
    for (const QAction *a : f.menu_contextuel->actions()) {
      textes.append(a->text());
    }
    // Then, after a separator, the records and the tally.
    QCOMPARE(textes, (QStringList{QStringLiteral("Reprendre le coup\tCtrl+Z"),
                                  QStringLiteral("Rejouer le coup\tCtrl+Maj+Z"),
                                  QStringLiteral("Conseil\tH"), QString(),
                                  QStringLiteral("Enregistrer la partie...\tCtrl+S"),
                                  QStringLiteral("Ouvrir une partie...\tCtrl+O"),
                                  QStringLiteral("Statistiques...")}));
    QVERIFY(!f.action_reprendre->isEnabled());
    QVERIFY(!f.action_rejouer->isEnabled());
    QVERIFY(f.action_conseil->isEnabled());
    // A screen reader hears the items without their dots, their keys as
    // shortcuts, and a greyed item as unavailable.
    QStringList noms;
    for (QAction *a : f.menu_contextuel->actions()) {
      if (!a->isSeparator()) {
        noms.append(QAccessible::queryAccessibleInterface(a)->text(QAccessible::Name));
      }
    }
    QCOMPARE(noms,
             (QStringList{QStringLiteral("Reprendre le coup"), QStringLiteral("Rejouer le coup"),
                          QStringLiteral("Conseil"), QStringLiteral("Enregistrer la partie"),
                          QStringLiteral("Ouvrir une partie"), QStringLiteral("Statistiques")}));
    QAccessibleInterface *grise = QAccessible::queryAccessibleInterface(f.action_reprendre);
    QVERIFY(grise->state().disabled);
    QCOMPARE(grise->text(QAccessible::Accelerator), QStringLiteral("Ctrl+Z"));
    QCOMPARE(f.menu_contextuel->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled), 1);
    // A part of the window, not a window beside it: a screen reader that
    // takes it for another window reads the whole window again after its
    // first item, and the window's name as it closes.
    QAccessibleInterface *fenetre = QAccessible::queryAccessibleInterface(&f);
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(f.menu_contextuel);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->parent(), fenetre);
    QVERIFY(fenetre->indexOfChild(menu) >= 0);
    QCOMPARE(fenetre->child(fenetre->indexOfChild(menu)), menu);
    QCOMPARE(menu->childCount(), f.menu_contextuel->actions().size());
    for (int i = 0; i < menu->childCount(); ++i) {
      QCOMPARE(menu->child(i)->object(), f.menu_contextuel->actions().at(i));
      QCOMPARE(menu->child(i)->parent(), menu);
      QCOMPARE(menu->indexOfChild(menu->child(i)), i);
    }
    const QRect place = QAccessible::queryAccessibleInterface(f.action_conseil)->rect();
    QCOMPARE(menu->childAt(place.center().x(), place.center().y())->object(), f.action_conseil);
    const Vue avant = vue_de(banc);
    ferme();
    // Closed, it is no longer a part of it.
    QCOMPARE(fenetre->indexOfChild(menu), -1);
    COMPARE_VUES(vue_de(banc), avant);
    QCOMPARE(banc.jeu().nb_coups(), 0);
  }

  banc.clique(banc.numero("H8"));
  QTRY_VERIFY(!f.occupe);
  const Vue un_tour = vue_de(banc);
  touche(f, Qt::Key_F10, Qt::ShiftModifier);
  QTRY_VERIFY(ouvert());
  QVERIFY(f.action_reprendre->isEnabled());
  QVERIFY(!f.action_rejouer->isEnabled());
  QCOMPARE(f.menu_contextuel->activeAction(), f.action_reprendre);
  f.action_reprendre->trigger();
  f.menu_contextuel->hide();
  QCOMPARE(f.jeu.nb_coups(), 0);
  QCOMPARE(banc.image_de(banc.numero("H8")), 0);

  touche(f, Qt::Key_Menu);
  QTRY_VERIFY(ouvert());
  QVERIFY(!f.action_reprendre->isEnabled());
  QVERIFY(f.action_rejouer->isEnabled());
  QCOMPARE(f.menu_contextuel->activeAction(), f.action_rejouer);
  f.action_rejouer->trigger();
  f.menu_contextuel->hide();
  COMPARE_VUES(vue_de(banc), un_tour);

  clic_droit(&f);
  QTRY_VERIFY(ouvert());
  f.action_conseil->trigger();
  f.menu_contextuel->hide();
  QVERIFY(f.marque_conseil->case_marquee() != 0);
  COMPARE_VUES(vue_de(banc), un_tour);

  // A right click on a cell plays nothing, as in the design.
  const Case c3 = banc.numero("C3");
  QTest::mouseClick(f.cellule(c3), Qt::RightButton);
  QCOMPARE(f.jeu.plateau()[c3], VIDE);
}

QTEST_MAIN(TestReprise)
#include "test_reprise.moc"
