// Measures whole programs as a player meets them, on a running X server:
// time from start to the main window mapped, peak memory, CPU while idle,
// CPU while the computer's reply is flashed, and that Alt+Q ends each with
// status 0. Each figure is printed as min / median / max over the runs.
//
//   mesure_programme RUNS FLOOR PROGRAM...   (DISPLAY must name an X server
//                                             without a window manager)
//
// Times on a shared machine drift from minute to minute, so the programs
// take turns: after one warm-up start of each, every round starts each of
// them once, the order turning by one from round to round. The map time and
// the peak memory of each PROGRAM are then also given as a ratio to those of
// FLOOR, the least Qt Widgets program that shows a window.

#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double secondes_cpu(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string texte((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which may hold spaces, start after ')'.
  std::size_t pos = texte.rfind(')');
  if (pos == std::string::npos) {
    return 0;
  }
  std::vector<std::string> champs;
  std::string champ;
  for (std::size_t i = pos + 2; i <= texte.size(); ++i) {
    if (i == texte.size() || texte[i] == ' ') {
      champs.push_back(champ);
      champ.clear();
    } else {
      champ += texte[i];
    }
  }
  // utime and stime are fields 14 and 15 of the file, 12 and 13 here.
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (std::stod(champs.at(11)) + std::stod(champs.at(12))) / ticks;
}

double cpu_pendant(pid_t pid, std::chrono::milliseconds duree) {
  const double avant = secondes_cpu(pid);
  std::this_thread::sleep_for(duree);
  return 100.0 * (secondes_cpu(pid) - avant) / (static_cast<double>(duree.count()) / 1000.0);
}

pid_t lance(const char *programme) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(programme, programme, static_cast<char *>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits for the first top-level window to be mapped; false after 10 s.
bool attend_fiche(Display *ecran) {
  const auto limite = Horloge::now() + std::chrono::seconds(10);
  while (Horloge::now() < limite) {
    while (XPending(ecran) > 0) {
      XEvent evenement;
      XNextEvent(ecran, &evenement);
      if (evenement.type == MapNotify) {
        return true;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

void xdotool(const std::string &arguments) {
  const std::string commande = "xdotool " + arguments + " >/dev/null 2>&1";
  if (std::system(commande.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", commande.c_str());
  }
}

struct Mesures {
  std::vector<double> demarrage_ms, memoire_mo, cpu_repos, cpu_eclair;
  int fins_en_erreur = 0;
};

void une_execution(Display *ecran, const std::string &programme, Mesures &m) {
  // A first start each time: no settings file beside the program.
  std::remove((programme + ".ini").c_str());
  XSelectInput(ecran, DefaultRootWindow(ecran), SubstructureNotifyMask);
  XSync(ecran, True);
  const auto debut = Horloge::now();
  const pid_t pid = lance(programme.c_str());
  if (!attend_fiche(ecran)) {
    std::fprintf(stderr, "no window within 10 s\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ++m.fins_en_erreur;
    return;
  }
  m.demarrage_ms.push_back(
      std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
  XSelectInput(ecran, DefaultRootWindow(ecran), NoEventMask);

  std::this_thread::sleep_for(std::chrono::seconds(1)); // let the first paint settle
  m.cpu_repos.push_back(cpu_pendant(pid, std::chrono::milliseconds(2000)));

  // A click on a cell near the top-left corner of either board: the player's cross, the
  // evaluation, then the computer's flash of 250 ms.
  xdotool("mousemove 45 45 click 1");
  m.cpu_eclair.push_back(cpu_pendant(pid, std::chrono::milliseconds(250)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  xdotool("key alt+q");
  int statut = 0;
  rusage usage{};
  if (wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
    ++m.fins_en_erreur;
  }
  m.memoire_mo.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::remove((programme + ".ini").c_str());
}

std::string nom_court(const std::string &chemin) {
  const std::size_t barre = chemin.rfind('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

double mediane(std::vector<double> valeurs) {
  std::sort(valeurs.begin(), valeurs.end());
  const std::size_t n = valeurs.size();
  return n % 2 == 1 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

void affiche(const char *nom, const std::vector<double> &valeurs, const char *unite) {
  if (valeurs.empty()) {
    return;
  }
  const auto [min, max] = std::minmax_element(valeurs.begin(), valeurs.end());
  std::printf("  %-32s min %8.2f  median %8.2f  max %8.2f %s\n", nom, *min, mediane(valeurs), *max,
              unite);
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS FLOOR PROGRAM...\n", argv[0]);
    return 2;
  }
  const int tours = std::max(1, std::atoi(argv[1]));
  const std::vector<std::string> programmes(argv + 2, argv + argc);
  Display *ecran = XOpenDisplay(nullptr);
  if (ecran == nullptr) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  const std::size_t n = programmes.size();
  std::vector<Mesures> mesures(n);
  for (std::size_t p = 0; p < n; ++p) {
    Mesures chauffe;
    une_execution(ecran, programmes[p], chauffe);
    mesures[p].fins_en_erreur += chauffe.fins_en_erreur;
  }
  for (int tour = 0; tour < tours; ++tour) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t p = (i + static_cast<std::size_t>(tour)) % n;
      une_execution(ecran, programmes[p], mesures[p]);
    }
  }
  XCloseDisplay(ecran);

  int fins_en_erreur = 0;
  for (std::size_t p = 0; p < n; ++p) {
    const Mesures &m = mesures[p];
    std::printf("%s, %d runs after a warm-up\n", nom_court(programmes[p]).c_str(), tours);
    affiche("start to main window mapped", m.demarrage_ms, "ms");
    affiche("peak memory (max RSS)", m.memoire_mo, "MB");
    affiche("CPU while idle (2 s)", m.cpu_repos, "% of a core");
    affiche("CPU during the flash (250 ms)", m.cpu_eclair, "% of a core");
    std::printf("  runs not ended by Alt+Q with status 0: %d\n", m.fins_en_erreur);
    fins_en_erreur += m.fins_en_erreur;
  }
  const Mesures &plancher = mesures[0];
  if (!plancher.demarrage_ms.empty() && !plancher.memoire_mo.empty()) {
    const double t0 = mediane(plancher.demarrage_ms);
    const double m0 = mediane(plancher.memoire_mo);
    std::printf("\nmedians against the floor (%s: %.1f ms, %.1f MB)\n",
                nom_court(programmes[0]).c_str(), t0, m0);
    std::printf("  %-28s %10s %7s %10s %7s\n", "program", "map ms", "ratio", "peak MB", "ratio");
    for (std::size_t p = 1; p < n; ++p) {
      const Mesures &m = mesures[p];
      if (m.demarrage_ms.empty() || m.memoire_mo.empty()) {
        continue;
      }
      const double t = mediane(m.demarrage_ms);
      const double mo = mediane(m.memoire_mo);
      std::printf("  %-28s %10.1f %7.2f %10.1f %7.2f\n", nom_court(programmes[p]).c_str(), t,
                  t / t0, mo, mo / m0);
    }
  }
  return fins_en_erreur == 0 ? 0 : 1;
}
