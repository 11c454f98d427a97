// Whole games through the protocol: for the same random draws the engine
// answers every move as the game's own turn does (Unit1::joue_croix, then
// termine_tour, or choisit_ouverture and pose_rond when it opens), until the
// game's rules end the game.

#include "session.h"

#include <gtest/gtest.h>

#include <random>

namespace quintarel::test {
namespace {

enum class Envoi { turn, board, begin_puis_turn };

struct Cas {
  std::int32_t taille;
  Niveau niveau;
  Envoi envoi;
};

// Built by appending: g++ 12 at -O3 sees a false overlap in "N" + string.
std::string nom_cas(const ::testing::TestParamInfo<Cas> &info) {
  const char *envois[] = {"turn", "board", "begin"};
  std::string nom = "N";
  nom += std::to_string(info.param.taille);
  const char *niveaux[] = {"_force1_", "_force2_", "_force3_"};
  nom += niveaux[static_cast<int>(info.param.niveau)];
  nom += envois[static_cast<int>(info.param.envoi)];
  return nom;
}

// Coin flips written in advance, the same for the game and the engine.
std::vector<std::int32_t> tirages(std::uint32_t graine) {
  std::mt19937 g(graine);
  std::vector<std::int32_t> t(200000);
  for (auto &v : t) {
    v = static_cast<std::int32_t>(g() & 1U);
  }
  return t;
}

Unit1 &prepare(Unit1 &u, std::int32_t taille) {
  u.fixe_taille(taille);
  u.limites_cadre();
  u.reinitialise_partie();
  return u;
}

// The opponent: mostly the game's Force 1 playing the crosses (the board
// seen from their side), now and then a random empty cell, so that games
// last and differ.
class Adversaire {
public:
  Adversaire(std::int32_t taille, std::uint32_t graine)
      : source_(SourceScriptee::toujours(0)), u_(EDITION_22, source_), g_(graine) {
    prepare(u_, taille);
  }

  Case coup(const Unit1 &jeu) {
    std::vector<Case> libres;
    for (Case k = 1; k <= jeu.nb_cases(); ++k) {
      u_.pose(k, -jeu.plateau()[k]);
      if (jeu.plateau()[k] == VIDE) {
        libres.push_back(k);
      }
    }
    if (libres.empty()) {
      return 0;
    }
    if (g_() % 5 != 0) {
      u_.analyse1();
      if (u_.quatre_ordi()) {
        for (const Case c : u_.fenetre_quatre()) {
          if (jeu.plateau()[c] == VIDE) {
            return c;
          }
        }
      }
      if (u_.coup_ordi() != 0 && jeu.plateau()[u_.coup_ordi()] == VIDE) {
        return u_.coup_ordi();
      }
    }
    return libres[g_() % libres.size()];
  }

private:
  SourceScriptee source_;
  Unit1 u_;
  std::mt19937 g_;
};

std::vector<std::string> envoie_coup(Session &s, const Unit1 &jeu, Case k, Envoi envoi) {
  const std::int32_t n = jeu.taille();
  if (envoi != Envoi::board) {
    std::string turn = "TURN ";
    turn += coup(k, n);
    return s.envoie(turn);
  }
  EXPECT_TRUE(s.envoie("BOARD").empty());
  for (Case c = 1; c <= jeu.nb_cases(); ++c) {
    if (jeu.plateau()[c] != VIDE) {
      std::string entree = coup(c, n);
      entree += jeu.plateau()[c] == ROND ? ",1" : ",2";
      EXPECT_TRUE(s.envoie(entree).empty());
    }
  }
  std::string derniere = coup(k, n);
  derniere += ",2";
  EXPECT_TRUE(s.envoie(derniere).empty());
  return s.envoie("DONE");
}

class Parties : public ::testing::TestWithParam<Cas> {};

TEST_P(Parties, SameMovesAsTheGamesOwnTurn) {
  const Cas cas = GetParam();
  // Force 3 searches at each move, on both sides of the comparison: fewer
  // games for it.
  const std::uint32_t parties = cas.niveau == Niveau::Force3 ? 2 : 8;
  for (std::uint32_t partie = 0; partie < parties; ++partie) {
    SCOPED_TRACE("game " + std::to_string(partie));
    const auto script = tirages(partie * 7919U + static_cast<std::uint32_t>(cas.taille));
    SourceScriptee source_jeu(script);
    Unit1 jeu(EDITION_22, source_jeu);
    prepare(jeu, cas.taille);
    Session s(cas.niveau, SourceScriptee(script));
    std::string start = "START ";
    start += std::to_string(cas.taille);
    ASSERT_EQ(s.envoie(start), std::vector<std::string>{"OK"});
    Adversaire adversaire(cas.taille, partie);

    if (cas.envoi == Envoi::begin_puis_turn) {
      const Case ouverture = jeu.choisit_ouverture();
      jeu.pose_rond();
      ASSERT_EQ(s.envoie("BEGIN"), std::vector<std::string>{coup(ouverture, cas.taille)});
    }
    for (bool fini = false; !fini;) {
      const Case k = adversaire.coup(jeu);
      ASSERT_NE(k, 0) << "the game's rules end a game before its board is full";
      const auto reponse = envoie_coup(s, jeu, k, cas.envoi);
      const CoupJoueur c = jeu.joue_croix(k, cas.niveau);
      switch (c.issue) {
      case Issue::reponse:
        ASSERT_EQ(reponse, std::vector<std::string>{coup(c.case_ordi, cas.taille)});
        fini = jeu.termine_tour(c) == Suite::sans_gain;
        break;
      case Issue::quatre_ordi:
        // The game declares the win; the engine lays the fifth stone.
        ASSERT_EQ(reponse, std::vector<std::string>{coup(c.case_ordi, cas.taille)});
        jeu.pose(c.case_ordi, ROND);
        fini = true;
        break;
      case Issue::cinq_joueur:
        // A BOARD that holds a five is a finished game, whoever made it.
        ASSERT_EQ(reponse, std::vector<std::string>{
                               cas.envoi == Envoi::board
                                   ? "ERROR partie finie : cinq pierres sont alignées"
                                   : "ERROR partie finie : l'adversaire a aligné cinq pierres"});
        fini = true;
        break;
      case Issue::plus_de_case:
        ASSERT_EQ(reponse, std::vector<std::string>{"ERROR plateau plein : plus de case à jouer"});
        fini = true;
        break;
      default:
        FAIL() << "a cross refused: " << static_cast<int>(c.issue);
      }
      // After an ERROR the engine's board is as it was before the
      // opponent's stone; otherwise it is the game's.
      const bool erreur = c.issue == Issue::cinq_joueur || c.issue == Issue::plus_de_case;
      for (Case q = 1; q <= jeu.nb_cases(); ++q) {
        ASSERT_EQ(s.protocole.jeu().plateau()[q], erreur && q == k ? VIDE : jeu.plateau()[q])
            << "cell " << q;
      }
    }
    // The same draws and reseeds, in the same order.
    EXPECT_EQ(s.source.journal, source_jeu.journal);
    EXPECT_EQ(s.source.bornes, source_jeu.bornes);
  }
}

std::vector<Cas> tous_les_cas() {
  std::vector<Cas> cas;
  for (const std::int32_t n : {5, 8, 15, 17, 20, 22}) {
    for (const Niveau niveau : {Niveau::Force1, Niveau::Force2}) {
      for (const Envoi e : {Envoi::turn, Envoi::board, Envoi::begin_puis_turn}) {
        cas.push_back({n, niveau, e});
      }
    }
  }
  // The engine's default level, on a small and a large board: with no time
  // limit given, it searches as the window does.
  for (const std::int32_t n : {8, 20}) {
    for (const Envoi e : {Envoi::turn, Envoi::board, Envoi::begin_puis_turn}) {
      cas.push_back({n, Niveau::Force3, e});
    }
  }
  return cas;
}

INSTANTIATE_TEST_SUITE_P(Protocole, Parties, ::testing::ValuesIn(tous_les_cas()), nom_cas);

} // namespace
} // namespace quintarel::test
