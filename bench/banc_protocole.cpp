// The engine for Gomocup managers (pbrain-quintarel) answering a whole game
// on a 20 x 20 board through its protocol, TURN after TURN, and a BOARD of a
// middle game: the time of each answer, the slowest one, and the heap
// allocations made while answering, which must be 0. Beside each answer the
// bare evaluation of the same position at the same level is timed, one after
// the other in the same run, so that the ratio says what the protocol adds
// to the game's own work, whatever the load of the machine.
//
//   build/bench/banc_protocole --benchmark_repetitions=5
//                              --benchmark_report_aggregates_only=true

#include "compte_allocations.h"
#include "protocole.h"
#include "sources_hasard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <random>
#include <string>
#include <time.h>
#include <vector>

namespace quintarel {
namespace {

using pbrain::Protocole;
using pbrain::Reponse;
using Horloge = std::chrono::steady_clock;

// The processor time of this thread: on a shared machine an answer may wait
// for a core, which the wall clock counts and this does not.
double cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

constexpr std::int32_t TAILLE = 20;

std::string coup(Case k) {
  std::string texte = std::to_string((k - 1) % TAILLE);
  texte += ',';
  texte += std::to_string((k - 1) / TAILLE);
  return texte;
}

// The opponent: the game's Force 1 playing the crosses.
Case adversaire(Unit1 &adv, const Unit1 &jeu) {
  for (Case k = 1; k <= jeu.nb_cases(); ++k) {
    adv.pose(k, -jeu.plateau()[k]);
  }
  adv.analyse1();
  if (adv.quatre_ordi()) {
    for (const Case c : adv.fenetre_quatre()) {
      if (jeu.plateau()[c] == VIDE) {
        return c;
      }
    }
  }
  return adv.coup_ordi() != 0 && jeu.plateau()[adv.coup_ordi()] == VIDE ? adv.coup_ordi() : 0;
}

Unit1 &prepare(Unit1 &u) {
  u.fixe_taille(TAILLE);
  u.limites_cadre();
  u.reinitialise_partie();
  return u;
}

struct Banc {
  explicit Banc(Niveau n) : niveau(n), protocole(n, source, "0"), reference(EDITION_22, source) {
    prepare(reference);
    protocole.traite("START 20", false, reponse);
  }

  // The opponent's moves of one game, played once before the measure.
  std::vector<std::string> enregistre_partie() {
    test::SourceRecommencee source_adv{2024};
    Unit1 adv(EDITION_22, source_adv);
    prepare(adv);
    std::vector<std::string> turns;
    protocole.traite("RESTART", false, reponse);
    for (int tour = 0; tour < 200; ++tour) {
      const Case k = adversaire(adv, protocole.jeu());
      if (k == 0) {
        break;
      }
      turns.push_back("TURN " + coup(k));
      protocole.traite(turns.back(), false, reponse);
      // The game is over once either side has five.
      if (reponse.texte().starts_with("ERROR") || protocole.jeu().quatre_ordi()) {
        break;
      }
    }
    return turns;
  }

  // The bare evaluation of the position the next TURN leads to.
  double reference_us(const std::string &turn) {
    const Unit1 &jeu = protocole.jeu();
    for (Case k = 1; k <= jeu.nb_cases(); ++k) {
      reference.pose(k, jeu.plateau()[k]);
    }
    const auto virgule = turn.find(',');
    const auto x = std::stoi(turn.substr(5, virgule - 5));
    const auto y = std::stoi(turn.substr(virgule + 1));
    reference.pose(y * TAILLE + x + 1, CROIX);
    const auto debut = Horloge::now();
    reference.evalue(niveau);
    benchmark::DoNotOptimize(reference.coup_ordi());
    return std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
  }

  Niveau niveau;
  test::SourceRecommencee source{2024};
  Protocole protocole;
  Unit1 reference;
  Reponse reponse;
};

struct Mesures {
  double reponses_us = 0;
  double references_us = 0;
  double pire_us = 0;     // wall clock
  double pire_cpu_us = 0; // processor time
  long reponses = 0;
  long faites = 0; // heap allocations while answering

  // One answer, timed both ways, its allocations counted.
  template <typename F> double mesure(F &&repond) {
    const long avant = nb_allocations();
    const double cpu = cpu_us();
    const auto debut = Horloge::now();
    repond();
    const double us = std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
    pire_cpu_us = std::max(pire_cpu_us, cpu_us() - cpu);
    faites += nb_allocations() - avant;
    reponses_us += us;
    pire_us = std::max(pire_us, us);
    ++reponses;
    return us;
  }
};

void compte(benchmark::State &state, const Mesures &m) {
  const double reponses = static_cast<double>(m.reponses);
  state.counters["answers_per_iteration"] = reponses / static_cast<double>(state.iterations());
  state.counters["answer_us"] = m.reponses_us / reponses;
  state.counters["evaluation_us"] = m.references_us / reponses;
  state.counters["ratio"] = m.reponses_us / m.references_us;
  state.counters["slowest_answer_us"] = m.pire_us;
  state.counters["slowest_answer_cpu_us"] = m.pire_cpu_us;
  state.counters["allocations"] = static_cast<double>(m.faites);
  if (m.faites != 0) {
    state.SkipWithError("an answer allocated on the heap");
  }
}

// A whole game, TURN after TURN; one iteration is one game.
void partie(benchmark::State &state, Niveau niveau) {
  Banc banc(niveau);
  const std::vector<std::string> turns = banc.enregistre_partie();
  Mesures m;
  for (auto _ : state) {
    banc.protocole.traite("RESTART", false, banc.reponse);
    double partie_us = 0;
    for (const std::string &turn : turns) {
      m.references_us += banc.reference_us(turn);
      partie_us += m.mesure([&banc, &turn] { banc.protocole.traite(turn, false, banc.reponse); });
      benchmark::DoNotOptimize(banc.reponse.texte().data());
    }
    state.SetIterationTime(partie_us / 1e6);
  }
  compte(state, m);
}

// The whole position sent again before one move, as some managers do: the
// BOARD lines and DONE of the middle of the recorded game.
void board(benchmark::State &state, Niveau niveau) {
  Banc banc(niveau);
  const std::vector<std::string> turns = banc.enregistre_partie();
  const std::size_t milieu = turns.size() / 2;
  banc.protocole.traite("RESTART", false, banc.reponse);
  for (std::size_t i = 0; i < milieu; ++i) {
    banc.protocole.traite(turns[i], false, banc.reponse);
  }
  std::vector<std::string> lignes{"BOARD"};
  const Unit1 &jeu = banc.protocole.jeu();
  for (Case k = 1; k <= jeu.nb_cases(); ++k) {
    if (jeu.plateau()[k] != VIDE) {
      lignes.push_back(coup(k) + (jeu.plateau()[k] == ROND ? ",1" : ",2"));
    }
  }
  const std::string &suivant = turns[milieu];
  lignes.push_back(suivant.substr(5) + ",2");
  lignes.emplace_back("DONE");

  Mesures m;
  for (auto _ : state) {
    m.references_us += banc.reference_us(suivant);
    const double us = m.mesure([&banc, &lignes] {
      for (const std::string &l : lignes) {
        banc.protocole.traite(l, false, banc.reponse);
      }
    });
    benchmark::DoNotOptimize(banc.reponse.texte().data());
    state.SetIterationTime(us / 1e6);
  }
  compte(state, m);
}

double plus_rapide(const std::vector<double> &mesures) {
  return *std::min_element(mesures.begin(), mesures.end());
}

BENCHMARK_CAPTURE(partie, turn_force1_20x20, Niveau::Force1)
    ->UseManualTime()
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(partie, turn_force2_20x20, Niveau::Force2)
    ->UseManualTime()
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(board, board_force1_20x20, Niveau::Force1)
    ->UseManualTime()
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(board, board_force2_20x20, Niveau::Force2)
    ->UseManualTime()
    ->ComputeStatistics("min", plus_rapide);

} // namespace
} // namespace quintarel

BENCHMARK_MAIN();
