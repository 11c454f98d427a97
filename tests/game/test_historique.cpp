// Taking turns back and putting them back, and the hint, without a window:
// after any of them the game must be exactly the game played to that turn.

#include "banc_partie.h"
#include "conseil.h"
#include "etat_partie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace quintarel {
namespace {

using test::edition_de;
using test::Position;

// Reseeds from a seed the test sets before each turn: a turn played again on
// the same position, with the same cross, draws the same, however many
// turns were taken back or played in between.
class SourceParTour final : public SourceHasard {
public:
  std::uint64_t graine = 0;
  long tirages = 0;

  void resemer_horloge() override { generateur_.seed(graine); }
  std::int32_t tirer(std::int32_t n) override {
    ++tirages;
    std::uniform_int_distribution<std::int32_t> loi(0, n - 1);
    return loi(generateur_);
  }

private:
  SplitMix64 generateur_;
};

// Everything a take-back must give back: the board, the game state and the
// cells the labels name.
struct Photo {
  std::vector<std::int32_t> plateau;
  EtatPartie etat;
  Case joueur = 0; // the last cross, "Joueur :"
  Case ordi = 0;   // the last circle shown, "Ordi :"

  bool operator==(const Photo &) const = default;
};

void PrintTo(const Photo &p, std::ostream *os) {
  *os << "{coups " << p.etat.nb_coups << ", finie " << p.etat.partie_finie << ", en cours "
      << p.etat.partie_en_cours << ", gain " << p.etat.gain_possible << ", quatre "
      << p.etat.quatre_ordi << ", cinq " << p.etat.cinq_joueur << ", coup_ordi " << p.etat.coup_ordi
      << ", joueur " << p.joueur << ", ordi " << p.ordi << ", board ";
  for (const std::int32_t v : p.plateau) {
    *os << (v == CROIX ? 'X' : v == ROND ? 'O' : '.');
  }
  *os << "}";
}

struct Cas {
  std::int32_t taille;
  Niveau niveau;
  bool ouverture; // the computer opens ("Ordi joue...")
  std::uint64_t graine;
};

std::string nom(const Cas &c) {
  std::string texte = "size ";
  texte += std::to_string(c.taille);
  texte += c.niveau == Niveau::Force2 ? ", Force 2" : ", Force 1";
  texte += c.ouverture ? ", computer opens" : ", player opens";
  texte += ", seed ";
  texte += std::to_string(c.graine);
  return texte;
}

// Sizes of both editions, odd ones too, each level, each first player.
std::vector<Cas> cas_au_hasard(std::uint64_t graines) {
  std::vector<Cas> cas;
  for (const std::int32_t taille : {8, 10, 13, 16, 22}) {
    for (const Niveau niveau : {Niveau::Force1, Niveau::Force2}) {
      for (const bool ouverture : {false, true}) {
        for (std::uint64_t g = 1; g <= graines; ++g) {
          cas.push_back({taille, niveau, ouverture, g * 7919 + static_cast<std::uint64_t>(taille)});
        }
      }
    }
  }
  return cas;
}

// One game as the window plays it: a reset, perhaps the computer's opening,
// then whole turns.
struct Partie {
  explicit Partie(const Cas &c)
      : cas(c), u(edition_de(c.taille), source), conseil(edition_de(c.taille)), choix(c.graine) {
    u.fixe_taille(c.taille);
    u.limites_cadre();
    nouvelle();
  }

  void nouvelle() {
    u.reinitialise_partie();
    if (cas.ouverture) {
      source.graine = melange(0);
      u.choisit_ouverture();
      u.pose_rond();
    }
  }

  Suite joue(Case k) {
    source.graine =
        melange(static_cast<std::uint64_t>(u.nb_coups()) << 32 | static_cast<std::uint32_t>(k));
    const CoupJoueur coup = u.joue_croix(k, cas.niveau);
    EXPECT_FALSE(coup.refuse()) << "cell " << k;
    return u.termine_tour(coup);
  }

  // Mostly the hint, which wins some games; else any empty cell.
  Case cellule_au_hasard() {
    if (choix() % 4 != 0) {
      if (const Case k = conseil.pour_les_croix(u); k != 0) {
        return k;
      }
    }
    std::vector<Case> vides;
    for (Case k = 1; k <= u.nb_cases(); ++k) {
      if (u.plateau()[k] == VIDE) {
        vides.push_back(k);
      }
    }
    return vides.empty() ? 0 : vides[choix() % vides.size()];
  }

  Photo photo() const {
    Photo p;
    for (Case k = 1; k <= u.nb_cases(); ++k) {
      p.plateau.push_back(u.plateau()[k]);
    }
    p.etat = u.etat();
    p.joueur = u.derniere_croix();
    p.ordi = u.dernier_rond();
    return p;
  }

  std::uint64_t melange(std::uint64_t x) const { return SplitMix64(cas.graine ^ x)(); }

  Cas cas;
  SourceParTour source;
  Unit1 u;
  Conseil conseil;
  std::mt19937_64 choix;
};

// A game played forward to its end, with what it looked like after each
// turn; the labels' cells are followed here from the turns themselves.
struct Deroulement {
  std::vector<Photo> photos; // photos[i]: after turn i, photos[0] after the reset
  std::vector<Case> croix;   // the player's cross of each turn, 0 for the opening
  std::vector<Issue> issues;
  std::vector<Suite> suites;
};

Deroulement joue_jusqu_au_bout(Partie &p) {
  Deroulement d;
  Case joueur = 0;
  Case ordi = 0;
  const auto photographie = [&] {
    Photo photo = p.photo();
    // Not the history's answer: the labels as the turns left them.
    photo.joueur = joueur;
    photo.ordi = ordi;
    d.photos.push_back(photo);
  };
  if (p.cas.ouverture) {
    Cas sans_ouverture = p.cas;
    sans_ouverture.ouverture = false;
    d.photos.push_back(Partie(sans_ouverture).photo());
    ordi = p.u.coup_ordi();
    d.croix.push_back(0);
    d.issues.push_back(Issue::reponse);
    d.suites.push_back(Suite::a_vous);
  }
  photographie();
  while (!p.u.partie_finie()) {
    const Case k = p.cellule_au_hasard();
    if (k == 0) {
      break;
    }
    const Suite suite = p.joue(k);
    const Tour &t = p.u.historique().tour(p.u.historique().nombre());
    joueur = k;
    ordi = t.rond != 0 ? t.rond : ordi;
    d.croix.push_back(k);
    d.issues.push_back(t.issue);
    d.suites.push_back(suite);
    photographie();
  }
  return d;
}

TEST(Historique, TakingBackAndPuttingBackGiveTheGamePlayedToThatTurn) {
  std::vector<Issue> fins;
  for (const Cas &c : cas_au_hasard(6)) {
    SCOPED_TRACE(nom(c));
    Partie p(c);
    const Deroulement d = joue_jusqu_au_bout(p);
    const auto n = static_cast<std::int32_t>(d.photos.size()) - 1;
    ASSERT_EQ(p.u.historique().nombre(), n);
    ASSERT_EQ(p.u.historique().ordi_commence(), c.ouverture);
    fins.push_back(d.issues.back());
    const long tirages = p.source.tirages;

    for (std::int32_t i = n; i >= 1; --i) {
      SCOPED_TRACE(testing::Message() << "taking back turn " << i << " of " << n);
      const Tour *t = p.u.reprend();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->croix, d.croix[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(t->issue, d.issues[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(t->suite, d.suites[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(p.photo(), d.photos[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(p.u.historique().total(), n);
    }
    const Photo vide = p.photo();
    EXPECT_EQ(p.u.reprend(), nullptr) << "nothing before the first turn";
    EXPECT_EQ(p.photo(), vide);

    for (std::int32_t i = 1; i <= n; ++i) {
      SCOPED_TRACE(testing::Message() << "putting back turn " << i << " of " << n);
      const Tour *t = p.u.rejoue();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->croix, d.croix[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(p.photo(), d.photos[static_cast<std::size_t>(i)]);
    }
    const Photo fin = p.photo();
    EXPECT_EQ(p.u.rejoue(), nullptr) << "nothing after the last turn";
    EXPECT_EQ(p.photo(), fin);
    EXPECT_EQ(p.source.tirages, tirages) << "the computer was asked again";
  }
  // The table reaches both wins, or it proves less than it says.
  EXPECT_NE(std::find(fins.begin(), fins.end(), Issue::cinq_joueur), fins.end());
  EXPECT_NE(std::find(fins.begin(), fins.end(), Issue::quatre_ordi), fins.end());
}

// Take-backs, put-backs, new crosses and refused clicks in any order: after
// each, the game equals a fresh game played with the turns now in play.
TEST(Historique, AnyMixOfTurnsTakeBacksAndPutBacksMatchesAReplay) {
  for (const Cas &c : cas_au_hasard(4)) {
    SCOPED_TRACE(nom(c));
    Partie p(c);
    std::mt19937_64 ordre(c.graine + 1);
    // The turns as the test follows them: the cross of each, 0 for the
    // opening; the first `fait` are in play.
    std::vector<Case> ligne;
    if (c.ouverture) {
      ligne.push_back(0);
    }
    std::size_t fait = ligne.size();
    bool clic_apres_fin = false;
    for (int pas = 0; pas < 40; ++pas) {
      SCOPED_TRACE(testing::Message() << "step " << pas);
      const auto tirage = ordre() % 10;
      if (tirage < 3) {
        const bool possible = fait > 0;
        ASSERT_EQ(p.u.reprend() != nullptr, possible);
        fait -= possible ? 1 : 0;
        clic_apres_fin = clic_apres_fin && !possible;
      } else if (tirage < 5) {
        const bool possible = fait < ligne.size();
        ASSERT_EQ(p.u.rejoue() != nullptr, possible);
        fait += possible ? 1 : 0;
        clic_apres_fin = clic_apres_fin && !possible;
      } else if (p.u.partie_finie()) {
        // A click after the end only gives the opening back; it is no turn.
        EXPECT_EQ(p.u.joue_croix(1, c.niveau).issue, Issue::partie_finie);
        clic_apres_fin = true;
      } else if (const Case k = p.cellule_au_hasard(); k != 0) {
        p.joue(k);
        ligne.resize(fait);
        ligne.push_back(k);
        fait = ligne.size();
        EXPECT_EQ(p.u.historique().total(), p.u.historique().nombre()) << "put-backs dropped";
      }
      ASSERT_EQ(p.u.historique().nombre(), static_cast<std::int32_t>(fait));

      Cas refait = c;
      refait.ouverture = fait > 0 && ligne[0] == 0;
      Partie temoin(refait);
      for (std::size_t i = refait.ouverture ? 1 : 0; i < fait; ++i) {
        temoin.joue(ligne[i]);
      }
      if (clic_apres_fin) {
        temoin.u.joue_croix(1, c.niveau);
      }
      ASSERT_EQ(p.photo(), temoin.photo());
    }
  }
}

// A position laid by hand, the history starting from it, then one turn.
struct TourSeul {
  const char *nom;
  std::int32_t taille;
  std::vector<std::string_view> dessin; // 'X', 'O', '.', row by row
  Case croix;
  Issue issue;
  Suite suite;
};

// Stripes two cells wide, shifted two cells a row: every line holds both.
std::vector<std::string_view> sans_gain_10() {
  return {".XOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX",
          "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXO."};
}

TEST(Historique, EveryEndOfATurnIsTakenBackAndPutBack) {
  std::vector<std::string_view> plein = sans_gain_10();
  plein.back() = "OOXXOOXXOO";
  const TourSeul cas[] = {
      {"the player's five",
       10,
       {"XXXX......", "OOOO......"},
       5,
       Issue::cinq_joueur,
       Suite::terminee},
      {"the computer's four",
       10,
       {"OOOO......", "X.........", ".........X"},
       50,
       Issue::quatre_ordi,
       Suite::terminee},
      {"a reply that leaves no line", 10, sans_gain_10(), 1, Issue::reponse, Suite::sans_gain},
      {"no cell for the computer", 10, plein, 1, Issue::plus_de_case, Suite::sans_gain},
      {"a reply", 8, {"........", "...O....", "...X...."}, 28, Issue::reponse, Suite::a_vous},
  };
  for (const TourSeul &c : cas) {
    for (const Niveau niveau : {Niveau::Force1, Niveau::Force2}) {
      SCOPED_TRACE(testing::Message() << c.nom << (niveau == Niveau::Force2 ? ", Force 2" : ""));
      Partie p({c.taille, niveau, false, 3});
      Case k = 1;
      for (const std::string_view ligne : c.dessin) {
        for (const char v : ligne) {
          p.u.pose(k++, v == 'X' ? CROIX : v == 'O' ? ROND : VIDE);
        }
      }
      test::change_etat(p.u, [&](EtatPartie &e) {
        e.nb_coups = 9;
        e.partie_en_cours = VRAI;
      });
      p.u.oublie_les_tours();
      const Photo avant = p.photo();

      ASSERT_EQ(p.joue(c.croix), c.suite);
      const Tour &t = p.u.historique().tour(1);
      ASSERT_EQ(t.issue, c.issue);
      const Photo apres = p.photo();
      EXPECT_EQ(apres.joueur, c.croix);

      ASSERT_NE(p.u.reprend(), nullptr);
      EXPECT_EQ(p.photo(), avant);
      if (c.suite != Suite::a_vous) {
        EXPECT_EQ(p.u.partie_finie(), FAUX) << "the game is open again";
      }
      ASSERT_NE(p.u.rejoue(), nullptr);
      EXPECT_EQ(p.photo(), apres);
      if (c.issue == Issue::quatre_ordi) {
        EXPECT_EQ(p.u.plateau()[t.rond], VIDE) << "the winning circle is only drawn";
        EXPECT_EQ(apres.ordi, t.rond);
      }
    }
  }
}

TEST(Historique, AClickAfterTheEndIsUndoneWithTheLastTurn) {
  Partie p({10, Niveau::Force1, false, 5});
  Case k = 1;
  for (const std::string_view ligne : sans_gain_10()) {
    for (const char v : ligne) {
      p.u.pose(k++, v == 'X' ? CROIX : v == 'O' ? ROND : VIDE);
    }
  }
  test::change_etat(p.u, [&](EtatPartie &e) { e.partie_en_cours = VRAI; });
  p.u.oublie_les_tours();
  const Photo avant = p.photo();
  ASSERT_EQ(p.joue(1), Suite::sans_gain);
  const Photo apres = p.photo();
  EXPECT_EQ(apres.etat.partie_en_cours, VRAI);
  // The game is over; a click hands the opening back.
  EXPECT_EQ(p.u.joue_croix(1, Niveau::Force1).issue, Issue::partie_finie);
  EXPECT_EQ(p.u.partie_en_cours(), FAUX);
  ASSERT_NE(p.u.reprend(), nullptr);
  EXPECT_EQ(p.photo(), avant);
  ASSERT_NE(p.u.rejoue(), nullptr);
  EXPECT_EQ(p.photo(), apres);
}

// While the window shows a turn its rule for commands holds taking back
// and putting back (tests/ui/test_commandes.cpp); the history says what it
// could do.
TEST(Historique, AResetForgetsEverything) {
  Partie p({16, Niveau::Force2, true, 11});
  p.joue(p.cellule_au_hasard());
  p.joue(p.cellule_au_hasard());
  ASSERT_EQ(p.u.historique().nombre(), 3);
  p.u.reprend();
  EXPECT_TRUE(p.u.historique().peut_reprendre());
  EXPECT_TRUE(p.u.historique().peut_rejouer());

  // "Nouveau jeu", and a size change, which resets the game as well.
  for (const std::int32_t taille : {16, 22}) {
    p.u.fixe_taille(taille);
    p.u.limites_cadre();
    p.u.reinitialise_partie();
    EXPECT_EQ(p.u.historique().nombre(), 0);
    EXPECT_EQ(p.u.historique().total(), 0);
    EXPECT_FALSE(p.u.historique().peut_rejouer());
    EXPECT_EQ(p.u.derniere_croix(), 0);
    EXPECT_EQ(p.u.dernier_rond(), 0);
  }
}

// "Nouveau jeu" sets the game aside: the first taking back from the fresh
// board brings it back whole, at any point of it, finished or not, with the
// turns it could still put back; a game set aside goes once, and any other
// reset forgets it.
TEST(Historique, NewGameCanBeTakenBackToTheGameSetAside) {
  for (const Cas &c : cas_au_hasard(2)) {
    SCOPED_TRACE(nom(c));
    for (const std::int32_t repris : {0, 1}) {
      SCOPED_TRACE(repris);
      Partie p(c);
      joue_jusqu_au_bout(p);
      for (std::int32_t i = 0; i < repris; ++i) {
        ASSERT_NE(p.u.reprend(), nullptr);
      }
      const Photo avant = p.photo();
      const std::int32_t fait = p.u.historique().nombre();
      const std::int32_t total = p.u.historique().total();

      p.u.met_partie_de_cote();
      const Photo neuve = p.photo();
      EXPECT_EQ(p.u.historique().nombre(), 0);
      EXPECT_TRUE(p.u.historique().a_partie_de_cote());
      EXPECT_TRUE(p.u.historique().peut_reprendre());
      EXPECT_EQ(p.u.reprend(), nullptr) << "no turn of the fresh game";
      EXPECT_EQ(p.photo(), neuve);
      // A second "Nouveau jeu" on the empty board keeps the game aside.
      p.u.met_partie_de_cote();

      ASSERT_TRUE(p.u.rend_partie_de_cote());
      EXPECT_EQ(p.photo(), avant);
      EXPECT_EQ(p.u.historique().nombre(), fait);
      EXPECT_EQ(p.u.historique().total(), total);
      EXPECT_FALSE(p.u.historique().a_partie_de_cote());
      EXPECT_FALSE(p.u.rend_partie_de_cote()) << "brought back once";
      EXPECT_EQ(p.u.rejoue() != nullptr, repris > 0);
    }
  }
  // A reset of any other kind (a size, a record, "Ordi joue...") forgets it.
  // Turns played after "Nouveau jeu" are taken back first, then the game
  // set aside comes back as one more step.
  Partie p({16, Niveau::Force1, false, 5});
  p.joue(p.cellule_au_hasard());
  p.u.met_partie_de_cote();
  p.u.reinitialise_partie();
  EXPECT_FALSE(p.u.historique().a_partie_de_cote());
  EXPECT_FALSE(p.u.historique().peut_reprendre());
  p.joue(p.cellule_au_hasard());
  p.u.met_partie_de_cote();
  p.joue(p.cellule_au_hasard());
  ASSERT_NE(p.u.reprend(), nullptr);
  EXPECT_TRUE(p.u.rend_partie_de_cote()) << "the fresh game taken back to its start";
  EXPECT_EQ(p.u.historique().nombre(), 1);
}

TEST(Historique, TheComputersOpeningIsATurnWithoutACross) {
  Partie p({22, Niveau::Force1, true, 13});
  ASSERT_EQ(p.u.historique().nombre(), 1);
  const Tour &ouverture = p.u.historique().tour(1);
  EXPECT_TRUE(ouverture.ouverture());
  EXPECT_EQ(ouverture.rond, p.u.coup_ordi());
  EXPECT_TRUE(p.u.historique().ordi_commence());
  p.u.reprend();
  EXPECT_EQ(p.u.plateau()[ouverture.rond], VIDE);
  EXPECT_EQ(p.u.nb_coups(), 0);
  EXPECT_EQ(p.u.partie_en_cours(), FAUX) << "\"Ordi joue...\" is enabled again";
  // The player opens instead: the computer's opening cannot come back.
  p.joue(1);
  EXPECT_FALSE(p.u.historique().ordi_commence());
  EXPECT_EQ(p.u.historique().total(), 1);
}

// The hint against Force 3 asked directly for the crosses: the board seen
// from their side, a random source that always draws the first of equal
// moves, and the crosses' own four played to its five.
Case conseil_attendu(const Unit1 &u) {
  if (u.partie_finie()) {
    return 0;
  }
  SourceFixe zero;
  Unit1 croix(edition_de(u.taille()), zero);
  croix.fixe_taille(u.taille());
  croix.limites_cadre();
  croix.reinitialise_partie();
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    croix.pose(k, -u.plateau()[k]);
  }
  EXPECT_EQ(croix.evalue(Niveau::Force3), Niveau::Force3);
  if (croix.cinq_joueur()) {
    return 0;
  }
  if (croix.quatre_ordi()) {
    for (const Case c : croix.fenetre_quatre()) {
      if (u.plateau()[c] == VIDE) {
        return c;
      }
    }
  }
  return croix.coup_ordi();
}

// The hint was Force 2's choice until Force 3 came: it now follows the
// strongest level, on purpose.
TEST(Conseil, IsForceThreeForTheCrossesAndTouchesNothing) {
  // Each search costs a few milliseconds, many more under the sanitizers:
  // the smallest, an odd and the largest board, against Force 2.
  for (const Cas &c : cas_au_hasard(1)) {
    if (c.niveau != Niveau::Force2 || (c.taille != 8 && c.taille != 13 && c.taille != 22)) {
      continue;
    }
    SCOPED_TRACE(nom(c));
    Partie p(c);
    while (!p.u.partie_finie()) {
      const Photo avant = p.photo();
      const long tirages = p.source.tirages;
      const Case k = p.conseil.pour_les_croix(p.u);
      EXPECT_EQ(k, conseil_attendu(p.u)) << "after " << p.u.nb_coups() << " moves";
      if (p.u.nb_coups() % 4 == 1) {
        // The same answer from a hint that never saw this game: it keeps
        // nothing from one question to the next.
        Conseil neuf(p.u.edition);
        EXPECT_EQ(neuf.pour_les_croix(p.u), k);
      }
      EXPECT_EQ(p.photo(), avant);
      EXPECT_EQ(p.source.tirages, tirages);
      if (k == 0) {
        break;
      }
      EXPECT_EQ(p.u.plateau()[k], VIDE);
      p.joue(p.cellule_au_hasard());
    }
    EXPECT_EQ(p.conseil.pour_les_croix(p.u), 0) << "nothing to advise once the game is over";
  }
}

TEST(Conseil, ThePlayersFiveComesFirst) {
  struct CasConseil {
    const char *nom;
    std::vector<std::string_view> dessin;
    Case attendue;
  };
  const CasConseil cas[] = {
      // The computer threatens five too: winning beats blocking.
      {"before blocking the computer's four", {"XXXX....", "........", "OOOO...."}, 5},
      {"inside the line", {"XX.XX...", "........", ".OOO....", "........"}, 3},
      {"blocked on one side", {"OXXXX...", "........", "O.O....."}, 6},
      {"blocking the computer's four otherwise",
       {"........", "OOOO....", "X......X", "..X....."},
       5 + 8},
  };
  for (const CasConseil &c : cas) {
    SCOPED_TRACE(c.nom);
    Partie p({8, Niveau::Force1, false, 1});
    Case k = 1;
    for (const std::string_view ligne : c.dessin) {
      for (const char v : ligne) {
        p.u.pose(k++, v == 'X' ? CROIX : v == 'O' ? ROND : VIDE);
      }
    }
    EXPECT_EQ(p.conseil.pour_les_croix(p.u), c.attendue);
  }
}

} // namespace
} // namespace quintarel
