// The real program on pipes, as a manager runs it: its options, CR LF
// lines, END, the end of input, and a line longer than it keeps.

#include <gtest/gtest.h>
#include <version.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the program as a child process with its three standard streams on pipes. A test writes
// commands, reads the answers, then takes the exit status with statut; the destructor clears up
// whatever the test left running.
class Programme {
public:
  explicit Programme(std::vector<std::string> options) {
    int entree[2];
    int sortie[2];
    int erreurs[2];
    EXPECT_EQ(::pipe(entree), 0);
    EXPECT_EQ(::pipe(sortie), 0);
    EXPECT_EQ(::pipe(erreurs), 0);
    // The pointers refer to the strings in `options`, which is taken by value and so lives until
    // the child has called execv.
    std::vector<char *> argv{const_cast<char *>(PBRAIN_QUINTAREL)};
    for (std::string &o : options) {
      argv.push_back(o.data());
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(entree[0], STDIN_FILENO);
      ::dup2(sortie[1], STDOUT_FILENO);
      ::dup2(erreurs[1], STDERR_FILENO);
      // After dup2 the child needs none of the original descriptors. If it kept the write end of
      // its own input, it would never see the end of that input, even after ferme_entree.
      for (const int fd : {entree[0], entree[1], sortie[0], sortie[1], erreurs[0], erreurs[1]}) {
        ::close(fd);
      }
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(entree[0]);
    ::close(sortie[1]);
    ::close(erreurs[1]);
    entree_ = entree[1];
    sortie_ = sortie[0];
    erreurs_ = erreurs[0];
  }

  ~Programme() {
    ferme_entree();
    ::close(sortie_);
    ::close(erreurs_);
    // Still positive only if statut has not collected the child. The test also matters after a
    // failed fork: kill with -1 would signal every process it may reach.
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  void ecrit(const std::string &texte) {
    std::string_view reste = texte;
    // write may take only part of the text, so the loop goes on with what is left.
    while (!reste.empty()) {
      const ssize_t n = ::write(entree_, reste.data(), reste.size());
      ASSERT_GT(n, 0) << std::strerror(errno);
      reste.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // The next line of standard output, without its line feed; "<eof>" at the end.
  std::string ligne() {
    std::string l;
    char c = 0;
    // One byte at a time, so that nothing after the line feed is taken from the pipe and the next
    // call to ligne or reste_sortie finds it.
    while (::read(sortie_, &c, 1) == 1) {
      if (c == '\n') {
        return l;
      }
      l += c;
    }
    return "<eof>";
  }

  // Reads until the pipe's last write end is closed, so it blocks while the program still runs and
  // holds that end.
  std::string tout(int fd) {
    std::string texte;
    char tampon[256];
    ssize_t n = 0;
    while ((n = ::read(fd, tampon, sizeof tampon)) > 0) {
      texte.append(tampon, static_cast<std::size_t>(n));
    }
    return texte;
  }
  std::string reste_sortie() { return tout(sortie_); }
  std::string erreurs() { return tout(erreurs_); }

  void ferme_entree() {
    if (entree_ >= 0) {
      ::close(entree_);
      // Makes a second call harmless: the destructor calls this again after a test has closed the
      // input itself.
      entree_ = -1;
    }
  }

  // The exit status once the program has ended by itself.
  int statut() {
    int s = 0;
    EXPECT_EQ(::waitpid(pid_, &s, 0), pid_);
    // The child is collected and its number may be reused, so the destructor must no longer signal
    // it.
    pid_ = -1;
    // A death by signal gives 128 plus its number, such as 137 for SIGKILL (9), and so cannot pass
    // for a normal 0 or 2.
    return WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
  }

private:
  pid_t pid_ = -1;
  int entree_ = -1;
  int sortie_ = -1;
  int erreurs_ = -1;
};

bool est_coup(const std::string &l, int n) {
  int x = -1;
  int y = -1;
  char reste = 0;
  // The last %c catches anything after the second number: "3,4" converts two items and passes,
  // "3,4x" converts three and fails, as does "3" with one.
  return std::sscanf(l.c_str(), "%d,%d%c", &x, &y, &reste) == 2 && x >= 0 && x < n && y >= 0 &&
         y < n;
}

TEST(ProgrammePbrain, AGameOverPipesWithCrLfThenEnd) {
  Programme p({});
  p.ecrit("ABOUT\r\n");
  EXPECT_EQ(p.ligne(), "name=\"Quintarel\", version=\"" QUINTAREL_VERSION
                       "\", author=\"L'équipe Quintarel\", country=\"France\"");
  // Only START and BEGIN are answered; the INFO lines must stay silent, or the reads below would
  // be out of step.
  p.ecrit("START 20\r\nINFO timeout_turn 1000\r\nINFO rule 0\r\nBEGIN\r\n");
  EXPECT_EQ(p.ligne(), "OK");
  const std::string ouverture = p.ligne();
  EXPECT_TRUE(est_coup(ouverture, 20)) << ouverture;
  p.ecrit("TURN 0,0\r\n");
  EXPECT_TRUE(est_coup(p.ligne(), 20));
  // Three answers are due: OK for TAKEBACK, OK for RESTART and a move for DONE. BOARD and its
  // stone give none.
  p.ecrit("TAKEBACK 0,0\r\nRESTART\r\nBOARD\r\n10,10,2\r\nDONE\r\n");
  EXPECT_EQ(p.ligne(), "OK");
  EXPECT_EQ(p.ligne(), "OK");
  EXPECT_TRUE(est_coup(p.ligne(), 20));
  p.ecrit("END\r\nABOUT\r\n");
  // END ends it at once, input still open, without another word.
  EXPECT_EQ(p.statut(), 0);
  EXPECT_EQ(p.reste_sortie(), "");
}

// Force 3 is the default; the option chooses any of the three levels.
TEST(ProgrammePbrain, EachLevelIsChosenByOption) {
  // Covers both spellings, a separate value and one after "=", and the empty list for the default.
  for (const std::vector<std::string> &options : {std::vector<std::string>{"--force", "1"},
                                                  {"--force", "2"},
                                                  {"--force", "3"},
                                                  {"--force=1"},
                                                  {"--force=3"},
                                                  {}}) {
    Programme p(options);
    p.ecrit("START 15\nBEGIN\nEND\n");
    EXPECT_EQ(p.ligne(), "OK");
    EXPECT_TRUE(est_coup(p.ligne(), 15));
    EXPECT_EQ(p.statut(), 0);
  }
}

TEST(ProgrammePbrain, BadOptionsAreRefusedInFrench) {
  // The values just outside 1 to 3, a missing value and an unknown option.
  for (const std::vector<std::string> &options :
       {std::vector<std::string>{"--force", "4"}, {"--force", "0"}, {"--force"}, {"--vite"}}) {
    Programme p(options);
    // Waiting first is possible because the short message stays in the pipe after the program has
    // ended.
    EXPECT_EQ(p.statut(), 2);
    EXPECT_NE(p.erreurs().find("pbrain-quintarel : "), std::string::npos);
  }
}

TEST(ProgrammePbrain, EndOfInputEndsIt) {
  Programme p({});
  p.ecrit("START 20\nBEGIN");
  p.ferme_entree();
  EXPECT_EQ(p.ligne(), "OK");
  // The last line counts even without its line feed.
  EXPECT_TRUE(est_coup(p.ligne(), 20));
  EXPECT_EQ(p.statut(), 0);
}

TEST(ProgrammePbrain, HugeLineIsAnErrorAndTheEngineGoesOn) {
  Programme p({});
  // This is more than a Linux pipe holds by default, so ecrit finishes only if the program keeps
  // reading through the long line. That line must give one error and no more, since the next
  // answer read is the one to ABOUT.
  p.ecrit("START 20\n" + std::string(200000, '7') + "\nABOUT\n");
  EXPECT_EQ(p.ligne(), "OK");
  EXPECT_EQ(p.ligne(), "ERROR ligne trop longue");
  EXPECT_EQ(p.ligne().rfind("name=\"Quintarel\"", 0), 0U);
  p.ferme_entree();
  EXPECT_EQ(p.statut(), 0);
}

} // namespace
