// Force 3's answers over whole games on a 22 x 22 board, against Force 2:
// the median and the slowest answer, in milliseconds of processor time (one
// core, whatever else the machine runs), and as a share of the computer's
// 250 ms flash (targets: median under 0.1, slowest under 0.5). Each answer
// is timed in turn with Force 2's evaluation of the same board, the
// reference. Also counts the heap allocations made while the answers run
// (the search's tables are allocated before the first game; target 0).
//
//   build/bench/banc_recherche --benchmark_repetitions=3
//                              --benchmark_report_aggregates_only=true

#include "compte_allocations.h"
#include "recherche.h"
#include "sources_hasard.h"
#include "unit1.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace quintarel {
namespace {

constexpr double FLASH_MS = 250.0;

double ms_processeur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void inverse(Unit1 &u) {
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    u.pose(k, -u.plateau()[k]);
  }
}

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Mesures {
  std::vector<double> force3, force2;
  long noeuds = 0;
  long allocations = 0;
};

// One game: Force 2 plays the crosses and opens, Force 3 answers through the
// game's turn, as a click plays it.
void partie(std::uint64_t graine, Mesures &m) {
  test::SourceGraine<> source(graine);
  Unit1 u(EDITION_22, source);
  u.fixe_taille(22);
  u.limites_cadre();
  u.reinitialise_partie();
  test::SourceGraine<> source_reference(graine);
  Unit1 reference(EDITION_22, source_reference);
  reference.fixe_taille(22);
  reference.limites_cadre();
  for (;;) {
    inverse(u);
    u.analyse();
    inverse(u);
    Case croix = u.coup_ordi();
    if (u.quatre_ordi()) {
      return; // the crosses would win at once
    }
    if (croix == 0 || u.plateau()[croix] != VIDE) {
      return;
    }
    // The reference: Force 2's evaluation of the board Force 3 answers.
    for (Case k = 1; k <= u.nb_cases(); ++k) {
      reference.pose(k, u.plateau()[k]);
    }
    reference.pose(croix, CROIX);
    const double r0 = ms_processeur();
    reference.analyse();
    const double r1 = ms_processeur();
    benchmark::DoNotOptimize(reference.coup_ordi());

    const long avant = nb_allocations();
    const double t0 = ms_processeur();
    const CoupJoueur coup = u.joue_croix(croix, Niveau::Force3);
    const double t1 = ms_processeur();
    m.allocations += nb_allocations() - avant;
    m.noeuds += u.noeuds_recherche();
    m.force3.push_back(t1 - t0);
    m.force2.push_back(r1 - r0);
    if (coup.refuse() || u.termine_tour(coup) != Suite::a_vous) {
      return;
    }
  }
}

void reponses_force3(benchmark::State &state) {
  Mesures m;
  m.force3.reserve(4096);
  m.force2.reserve(4096);
  // The search's tables come with the first move of the thread: not counted.
  partie(0, m);
  m = Mesures{};
  m.force3.reserve(4096);
  m.force2.reserve(4096);
  std::uint64_t graine = 1;
  for (auto _ : state) {
    partie(graine++, m);
  }
  const double med = mediane(m.force3);
  const double pire = m.force3.empty() ? 0.0 : *std::max_element(m.force3.begin(), m.force3.end());
  const auto n = static_cast<double>(m.force3.size());
  state.counters["answers"] = n;
  state.counters["median_ms"] = med;
  state.counters["worst_ms"] = pire;
  state.counters["median_per_flash"] = med / FLASH_MS;
  state.counters["worst_per_flash"] = pire / FLASH_MS;
  state.counters["median_per_force2"] = med / std::max(mediane(m.force2), 1e-6);
  state.counters["nodes_per_answer"] = static_cast<double>(m.noeuds) / std::max(n, 1.0);
  state.counters["allocations"] = static_cast<double>(m.allocations);
  state.counters["memory_MB"] = static_cast<double>(Recherche::memoire()) / (1 << 20);
  if (m.allocations != 0) {
    state.SkipWithError("an answer allocated on the heap");
  }
  if (med > 0.1 * FLASH_MS || pire > 0.5 * FLASH_MS) {
    state.SkipWithError("answers too slow for the flash");
  }
}

BENCHMARK(reponses_force3)->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quintarel

BENCHMARK_MAIN();
