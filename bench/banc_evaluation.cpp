// Time of one evaluation of each level on a 22 x 22 board, at an opening, in
// a middle game and on a nearly full board, and the number of heap
// allocations made while it runs, which must be 0. Then taking the last turn
// back and putting it back on a full 22 x 22 board (target: under 5 ms each),
// timed alternately with an evaluation of the same board as the reference,
// and the history's memory.
//
//   build/bench/banc_evaluation --benchmark_repetitions=10
//                                --benchmark_report_aggregates_only=true

#include "compte_allocations.h"
#include "plateaux.h"
#include "sources_hasard.h"
#include "unit1.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <random>
#include <vector>

namespace quintarel {
namespace {

enum class Phase { ouverture, milieu, presque_plein };

struct Banc {
  Banc() : u(EDITION_22, source) {
    u.fixe_taille(22);
    u.limites_cadre();
    u.reinitialise_partie();
  }
  // Every evaluation breaks its ties the same way, so that runs are
  // comparable.
  test::SourceRecommencee source{2024};
  Unit1 u;
};

// The first moves of a game: the evaluation answers for the circles, and the
// crosses play the same level on the board seen from their side.
void ouverture(Unit1 &u) {
  auto inverse = [&u] {
    for (Case k = 1; k <= u.nb_cases(); ++k) {
      u.pose(k, -u.plateau()[k]);
    }
  };
  u.pose(u.nb_cases() / 2 - u.taille() / 2, CROIX);
  for (int coup = 0; coup < 2; ++coup) {
    u.analyse();
    u.pose(u.coup_ordi(), ROND);
    inverse();
    u.analyse();
    u.pose(u.coup_ordi(), ROND);
    inverse();
  }
}

// `pour_cent` of the cells of rows and columns `premiere` to `derniere`
// taken at random, then every five of crosses broken so that the
// evaluation runs to its end.
void remplit(Unit1 &u, std::int32_t premiere, std::int32_t derniere, std::uint32_t pour_cent) {
  std::mt19937 g(7);
  for (std::int32_t r = premiere; r <= derniere; ++r) {
    for (std::int32_t c = premiere; c <= derniere; ++c) {
      if (g() % 100 < pour_cent) {
        u.pose((r - 1) * u.taille() + c, g() % 2 == 0 ? CROIX : ROND);
      }
    }
  }
  for (u.analyse1(); u.cinq_joueur(); u.analyse1()) {
    u.pose(u.fenetre_cinq()[2], ROND);
  }
}

void prepare(Unit1 &u, Phase phase) {
  switch (phase) {
  case Phase::ouverture:
    ouverture(u);
    break;
  case Phase::milieu:
    remplit(u, 5, 18, 50);
    break;
  case Phase::presque_plein:
    remplit(u, 1, 22, 90);
    break;
  }
}

void evaluation(benchmark::State &state, Niveau niveau, Phase phase) {
  Banc banc;
  Unit1 &u = banc.u;
  prepare(u, phase);
  std::int32_t pierres = 0;
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    pierres += u.plateau()[k] != VIDE;
  }
  u.analyse1();
  if (u.cinq_joueur()) {
    state.SkipWithError("five crosses: the evaluation would stop early");
    return;
  }

  const long avant = nb_allocations();
  banc.source.tirages = 0;
  banc.source.resemences = 0;
  for (auto _ : state) {
    u.evalue(niveau);
    benchmark::DoNotOptimize(u.coup_ordi());
    benchmark::ClobberMemory();
  }
  const long faites = nb_allocations() - avant;

  state.counters["stones"] = pierres;
  const auto par_evaluation = [](long n) {
    return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
  };
  // One reseed per move choice: none when the direct reply was played.
  state.counters["move_choices"] = par_evaluation(banc.source.resemences);
  state.counters["draws"] = par_evaluation(banc.source.tirages);
  state.counters["allocations"] = static_cast<double>(faites);
  if (faites != 0) {
    state.SkipWithError("an evaluation allocated on the heap");
  }
}

// The machine may be shared: the fastest repetition shows what an
// evaluation costs when nothing else runs, beside the median.
double plus_rapide(const std::vector<double> &mesures) {
  return *std::min_element(mesures.begin(), mesures.end());
}

BENCHMARK_CAPTURE(evaluation, analyse1_opening, Niveau::Force1, Phase::ouverture)
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(evaluation, analyse1_middle_game, Niveau::Force1, Phase::milieu)
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(evaluation, analyse1_nearly_full, Niveau::Force1, Phase::presque_plein)
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(evaluation, analyse_opening, Niveau::Force2, Phase::ouverture)
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(evaluation, analyse_middle_game, Niveau::Force2, Phase::milieu)
    ->ComputeStatistics("min", plus_rapide);
BENCHMARK_CAPTURE(evaluation, analyse_nearly_full, Niveau::Force2, Phase::presque_plein)
    ->ComputeStatistics("min", plus_rapide);

void reprise(benchmark::State &state) {
  using Horloge = std::chrono::steady_clock;
  const auto ns = [](Horloge::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
  };
  Banc banc;
  Unit1 &u = banc.u;
  test::remplit_par_tours(u);
  const std::int32_t tours = u.historique().nombre();
  double reprises = 0;
  double rejeux = 0;
  double evaluations = 0;
  const long avant = nb_allocations();
  for (auto _ : state) {
    const auto t0 = Horloge::now();
    const Tour *repris = u.reprend();
    const auto t1 = Horloge::now();
    const Tour *rejoue = u.rejoue();
    const auto t2 = Horloge::now();
    // The reference, in turn with what it is compared to: the click's
    // evaluation of the same board.
    u.analyse();
    const auto t3 = Horloge::now();
    benchmark::DoNotOptimize(repris);
    benchmark::DoNotOptimize(rejoue);
    benchmark::DoNotOptimize(u.coup_ordi());
    if (repris == nullptr || rejoue == nullptr) {
      state.SkipWithError("no turn to take back");
      break;
    }
    reprises += ns(t1 - t0);
    rejeux += ns(t2 - t1);
    evaluations += ns(t3 - t2);
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  const long faites = nb_allocations() - avant;
  const auto n = static_cast<double>(state.iterations());
  state.counters["turns"] = tours;
  state.counters["take_back_ns"] = reprises / n;
  state.counters["put_back_ns"] = rejeux / n;
  state.counters["evaluation_ns"] = evaluations / n;
  state.counters["take_back_per_evaluation"] = reprises / evaluations;
  state.counters["put_back_per_evaluation"] = rejeux / evaluations;
  state.counters["history_bytes"] = static_cast<double>(u.historique().memoire());
  state.counters["allocations"] = static_cast<double>(faites);
  if (faites != 0) {
    state.SkipWithError("taking back or putting back allocated on the heap");
  }
}

BENCHMARK(reprise)->UseManualTime()->ComputeStatistics("min", plus_rapide);

} // namespace
} // namespace quintarel

BENCHMARK_MAIN();
