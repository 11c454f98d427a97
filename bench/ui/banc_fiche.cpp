// Timings of the main window, on the real window painted offscreen:
// - from a click on a cell to the cross being painted, and from the end of
//   the computer's flash to its circle being painted (target: under 5 ms
//   together; the 250 ms flash itself is not counted);
// - a size change from 16 x 16 to 22 x 22 and back, handler and first paint
//   (target: under 20 ms each);
// - processor time used during one 250 ms pause (should be near zero);
// - taking the last turn back (Ctrl+Z) and putting it back (Ctrl+Shift+Z)
//   on a full 22 x 22 board, from the key to the window painted (target:
//   under 5 ms each), timed in turn with a repaint of the whole window as
//   the reference.
#include "form1.h"
#include "plateaux.h"
#include "platform/groupe_radio.h"
#include "platform/image.h"
#include "platform/stockage_fiche.h"
#include "platform/systeme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace quintarel;
using Horloge = std::chrono::steady_clock;

namespace {

// Answers Yes, shows nothing, ends nothing.
class SystemeMuet final : public Systeme {
public:
  void bip() override {}
  void message(QWidget *, const QString &, const QString &) override {}
  bool confirme(QWidget *, const QString &) override { return true; }
  void erreur(QWidget *, const QString &) override {}
  void montre_modal(QDialog &) override {}
  void curseur_sablier() override {}
  void curseur_defaut() override {}
  void termine_programme(int) override {}
};

// Notes when a given cell is painted and when the pause's timer fires.
class Guetteur : public QObject {
public:
  QObject *cellule = nullptr;
  QObject *minuterie = nullptr;
  Horloge::time_point peinte{};
  Horloge::time_point fin_flash{};
  bool vue = false;

  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (objet == cellule && evenement->type() == QEvent::Paint) {
      peinte = Horloge::now();
      vue = true;
    } else if (objet == minuterie && evenement->type() == QEvent::Timer) {
      fin_flash = Horloge::now();
    }
    return false;
  }
};

double ms(Horloge::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Fiche {
  SystemeMuet systeme;
  std::unique_ptr<TForm1> f;
  Fiche() {
    f = std::make_unique<TForm1>(EDITION_22, systeme);
    // Every run times the same design board, whatever a settings file says.
    f->FormStorage1->IniFileName.clear();
    f->show();
    QCoreApplication::processEvents();
  }
};

void BM_clic(benchmark::State &state) {
  Fiche fiche;
  TForm1 &f = *fiche.f;
  Guetteur guetteur;
  qApp->installEventFilter(&guetteur);
  guetteur.minuterie = f.Timer1;
  double croix_total = 0;
  double rond_total = 0;
  for (auto _ : state) {
    f.Nouveau_jeuClick(nullptr);
    QCoreApplication::processEvents();
    TImage *cellule = f.cellule(120);
    guetteur.cellule = cellule;
    guetteur.vue = false;

    const auto debut = Horloge::now();
    emit cellule->OnClick(cellule);
    const auto croix = guetteur.peinte;
    const bool croix_vue = guetteur.vue;
    // The circle is painted by the next dispatch after the handler returns.
    guetteur.cellule = f.cellule(f.jeu.coup_ordi());
    guetteur.vue = false;
    QCoreApplication::processEvents();
    if (!croix_vue || !guetteur.vue) {
      state.SkipWithError("a cell was not painted");
      break;
    }
    const double duree_croix = ms(croix - debut);
    const double duree_rond = ms(guetteur.peinte - guetteur.fin_flash);
    croix_total += duree_croix;
    rond_total += duree_rond;
    state.SetIterationTime((duree_croix + duree_rond) / 1000.0);
  }
  qApp->removeEventFilter(&guetteur);
  const auto n = static_cast<double>(state.iterations());
  state.counters["clic_a_croix_ms"] = croix_total / n;
  state.counters["flash_a_rond_ms"] = rond_total / n;
}
BENCHMARK(BM_clic)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_changement_taille(benchmark::State &state) {
  Fiche fiche;
  TForm1 &f = *fiche.f;
  const int aller = static_cast<int>(state.range(0));
  const int retour = aller == 3 ? 0 : 3;
  for (auto _ : state) {
    state.PauseTiming();
    f.RadioGroup1->blockSignals(true);
    f.RadioGroup1->setItemIndex(retour);
    f.RadioGroup1->blockSignals(false);
    f.RadioGroup1Click(f.RadioGroup1);
    QCoreApplication::processEvents();
    f.RadioGroup1->blockSignals(true);
    f.RadioGroup1->setItemIndex(aller);
    f.RadioGroup1->blockSignals(false);
    state.ResumeTiming();
    f.RadioGroup1Click(f.RadioGroup1);
    QCoreApplication::processEvents();
  }
  state.SetLabel(aller == 3 ? "16 -> 22" : "22 -> 16");
}
BENCHMARK(BM_changement_taille)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

// The board view alone, without the handler's other work and the paint.
void BM_vue_seule(benchmark::State &state) {
  Fiche fiche;
  TForm1 &f = *fiche.f;
  const int taille = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    f.Efface_Cadre();
    f.jeu.fixe_taille(taille == 22 ? 16 : 22);
    f.Trace_Cadre();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    f.Efface_Cadre();
    f.jeu.fixe_taille(taille);
    f.Trace_Cadre();
  }
}
BENCHMARK(BM_vue_seule)->Arg(22)->Arg(16)->Unit(benchmark::kMillisecond);

// A full 22 x 22 board laid by 242 turns, shown as the game shows a turn.
void remplit_par_tours(TForm1 &f) {
  f.RadioGroup1->blockSignals(true);
  f.RadioGroup1->setItemIndex(3);
  f.RadioGroup1->blockSignals(false);
  f.RadioGroup1Click(f.RadioGroup1);
  test::remplit_par_tours(f.jeu);
  f.montre_tour_en_jeu();
  QCoreApplication::processEvents();
}

void BM_reprise(benchmark::State &state) {
  Fiche fiche;
  TForm1 &f = *fiche.f;
  remplit_par_tours(f);
  const auto touche = [&f](Qt::KeyboardModifiers mods) {
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Z, mods);
    QCoreApplication::sendEvent(f.windowHandle(), &appui);
    // The cells changed are painted by the next dispatch.
    QCoreApplication::processEvents();
  };
  double reprise = 0;
  double rejeu = 0;
  double reference = 0;
  for (auto _ : state) {
    const auto t0 = Horloge::now();
    touche(Qt::ControlModifier);
    const auto t1 = Horloge::now();
    touche(Qt::ControlModifier | Qt::ShiftModifier);
    const auto t2 = Horloge::now();
    f.repaint();
    const auto t3 = Horloge::now();
    if (f.jeu.historique().nombre() != f.jeu.historique().total()) {
      state.SkipWithError("the turn was not put back");
      break;
    }
    reprise += ms(t1 - t0);
    rejeu += ms(t2 - t1);
    reference += ms(t3 - t2);
    state.SetIterationTime((ms(t2 - t0)) / 1000.0);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["reprise_ms"] = reprise / n;
  state.counters["rejeu_ms"] = rejeu / n;
  state.counters["repaint_ms"] = reference / n;
  state.counters["reprise_par_repaint"] = reprise / reference;
  state.counters["rejeu_par_repaint"] = rejeu / reference;
}
BENCHMARK(BM_reprise)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

double temps_processeur_ms() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

void BM_pause_processeur(benchmark::State &state) {
  Fiche fiche;
  double processeur = 0;
  for (auto _ : state) {
    const double avant = temps_processeur_ms();
    fiche.f->Sleep.attente(250);
    processeur += temps_processeur_ms() - avant;
  }
  state.counters["processeur_ms"] = processeur / static_cast<double>(state.iterations());
}
BENCHMARK(BM_pause_processeur)->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
