#include "protocole.h"

#include "alignement.h"
#include "recherche.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace quintarel::pbrain {

namespace {

// Every text a manager's user may read is French, like the game's.
constexpr std::string_view ERREUR_PAS_DE_PARTIE = "ERROR pas de partie en cours : START d'abord";
constexpr std::string_view ERREUR_CASE_ILLISIBLE =
    "ERROR case illisible : deux nombres x,y attendus";
constexpr std::string_view ERREUR_HORS_PLATEAU = "ERROR case hors du plateau";
constexpr std::string_view ERREUR_CASE_PRISE = "ERROR case déjà occupée";
constexpr std::string_view ERREUR_PLATEAU_PLEIN = "ERROR plateau plein : plus de case à jouer";
constexpr std::string_view ERREUR_PARTIE_FINIE = "ERROR partie finie : cinq pierres sont alignées";
constexpr std::string_view ERREUR_CINQ_ADVERSAIRE =
    "ERROR partie finie : l'adversaire a aligné cinq pierres";
constexpr std::string_view ERREUR_LIGNE_TROP_LONGUE = "ERROR ligne trop longue";
constexpr std::string_view ERREUR_ARGUMENTS = "ERROR cette commande ne prend pas d'argument";

// The protocol's x,y, both from 0, x the column: on the board once checked.
Case case_en(std::int64_t x, std::int64_t y, std::int32_t taille) {
  return Coordonnee::en(static_cast<std::int32_t>(y) + 1, static_cast<std::int32_t>(x) + 1, taille)
      .numero;
}

constexpr bool est_blanc(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view sans_blancs(std::string_view s) {
  while (!s.empty() && est_blanc(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && est_blanc(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

char majuscule(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool meme_mot(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return majuscule(x) == majuscule(y);
         });
}

// A decimal integer, optionally negative, within 64 bits and nothing else.
bool lit_entier(std::string_view s, std::int64_t &n) {
  s = sans_blancs(s);
  if (s.empty() || s.size() > 19) {
    return false;
  }
  const char *fin = s.data() + s.size();
  const auto [p, erreur] = std::from_chars(s.data(), fin, n);
  return erreur == std::errc{} && p == fin && (s.front() != '-' || s.size() > 1);
}

// "a,b" or "a,b,c": up to three integers separated by commas.
std::size_t lit_entiers(std::string_view s, std::array<std::int64_t, 3> &n) {
  std::size_t nombre = 0;
  for (;;) {
    const auto virgule = s.find(',');
    if (nombre == n.size() || !lit_entier(s.substr(0, virgule), n[nombre])) {
      return 0;
    }
    ++nombre;
    if (virgule == std::string_view::npos) {
      return nombre;
    }
    s.remove_prefix(virgule + 1);
  }
}

// The command word and what follows it.
struct Commande {
  std::string_view mot;
  std::string_view arguments;
};

Commande decoupe(std::string_view ligne) {
  const auto espace = ligne.find_first_of(" \t");
  if (espace == std::string_view::npos) {
    return {ligne, {}};
  }
  return {ligne.substr(0, espace), sans_blancs(ligne.substr(espace + 1))};
}

// A manager's command starts with a letter; a BOARD line with a digit.
bool est_commande(std::string_view ligne) {
  const char c = majuscule(ligne.front());
  return c >= 'A' && c <= 'Z';
}

// The unknown word echoed back, cut short and kept to printable ASCII, so
// that no input byte is written back as it came.
void ajoute_mot(std::string_view mot, Reponse &r) {
  std::array<char, 32> propre{};
  const std::size_t n = std::min(mot.size(), propre.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char c = mot[i];
    propre[i] = c > ' ' && c < 127 ? c : '?';
  }
  r.ajoute({propre.data(), n});
}

void ligne(std::string_view texte, Reponse &r) {
  r.ajoute(texte);
  r.fin_de_ligne();
}

} // namespace

void Reponse::ajoute(std::string_view texte) {
  const std::size_t n = std::min(texte.size(), CAPACITE - taille_);
  std::copy_n(texte.data(), n, octets_.data() + taille_);
  taille_ += n;
}

void Reponse::ajoute_entier(std::int32_t n) {
  std::array<char, 12> chiffres{};
  const auto fin = std::to_chars(chiffres.data(), chiffres.data() + chiffres.size(), n).ptr;
  ajoute({chiffres.data(), static_cast<std::size_t>(fin - chiffres.data())});
}

Protocole::Protocole(Niveau niveau, SourceHasard &source, std::string_view version)
    : jeu_(EDITION_22, source), niveau_(niveau), version_(version) {}

bool Protocole::traite(std::string_view texte, bool coupee, Reponse &r) {
  r.vide();
  if (coupee) {
    // Whatever the line was, it is not read. Inside a BOARD the manager
    // waits for nothing before DONE, which then says what spoilt the board.
    if (!dans_board_) {
      ligne(ERREUR_LIGNE_TROP_LONGUE, r);
    } else if (erreur_board_ == nullptr) {
      erreur_board_ = "ERROR BOARD : ligne trop longue";
    }
    return true;
  }
  const std::string_view l = sans_blancs(texte);
  if (l.empty()) {
    return true; // managers ignore empty lines; so does the engine
  }
  if (dans_board_) {
    // A line that names no command is a faulty line of the board, said
    // once, at DONE, as any other fault of the board.
    if (!est_commande(l) || verbe(decoupe(l).mot) == nullptr) {
      entree_board(l);
      return true;
    }
    if (meme_mot(decoupe(l).mot, "DONE")) {
      done(r);
      return true;
    }
    // A command before DONE: the board is dropped and the command obeyed.
    dans_board_ = false;
    if (!meme_mot(decoupe(l).mot, "END")) {
      ligne("ERROR BOARD interrompu avant DONE : plateau inchangé", r);
    }
  }
  if (meme_mot(decoupe(l).mot, "END")) {
    return false;
  }
  commande(l, r);
  return true;
}

const Protocole::Verbe *Protocole::verbe(std::string_view mot) {
  static constexpr Verbe VERBES[] = {
      {"START", &Protocole::start},
      {"RECTSTART", &Protocole::rectstart},
      {"RESTART", &Protocole::restart},
      {"BEGIN", &Protocole::begin},
      {"TURN", &Protocole::turn},
      {"TAKEBACK", &Protocole::takeback},
      {"BOARD", &Protocole::board},
      {"DONE", &Protocole::done_sans_board},
      {"INFO", &Protocole::info},
      {"ABOUT", &Protocole::about},
      {"END", nullptr},
  };
  for (const Verbe &v : VERBES) {
    if (meme_mot(mot, v.mot)) {
      return &v;
    }
  }
  return nullptr;
}

void Protocole::commande(std::string_view l, Reponse &r) {
  const Commande c = decoupe(l);
  const Verbe *v = verbe(c.mot);
  if (v == nullptr || v->action == nullptr) {
    r.ajoute("UNKNOWN commande inconnue : ");
    ajoute_mot(c.mot, r);
    r.fin_de_ligne();
    return;
  }
  (this->*(v->action))(c.arguments, r);
}

void Protocole::start(std::string_view args, Reponse &r) {
  std::int64_t n = 0;
  if (!lit_entier(args, n)) {
    ligne("ERROR START : taille illisible, un nombre attendu", r);
    return;
  }
  if (n < TAILLE_MIN || n > TAILLE_MAX) {
    ligne("ERROR taille non prise en charge : de 5 à 22 cases de côté", r);
    return;
  }
  jeu_.fixe_taille(static_cast<std::int32_t>(n));
  jeu_.limites_cadre();
  jeu_.reinitialise_partie();
  cinq_ = false;
  ligne("OK", r);
}

void Protocole::rectstart(std::string_view, Reponse &r) {
  ligne("ERROR plateau rectangulaire non pris en charge : seulement START, plateau carré", r);
}

void Protocole::board(std::string_view args, Reponse &r) {
  if (!args.empty()) {
    ligne(ERREUR_ARGUMENTS, r);
    return;
  }
  if (partie_prete(r)) {
    dans_board_ = true;
    board_.fill(VIDE);
    derniere_croix_board_ = 0;
    erreur_board_ = nullptr;
  }
}

void Protocole::done_sans_board(std::string_view, Reponse &r) {
  ligne("ERROR DONE sans BOARD", r);
}

void Protocole::restart(std::string_view args, Reponse &r) {
  if (!args.empty()) {
    ligne(ERREUR_ARGUMENTS, r);
    return;
  }
  if (partie_prete(r)) {
    jeu_.reinitialise_partie();
    cinq_ = false;
    ligne("OK", r);
  }
}

void Protocole::begin(std::string_view args, Reponse &r) {
  if (!args.empty()) {
    ligne(ERREUR_ARGUMENTS, r);
    return;
  }
  if (!partie_prete(r)) {
    return;
  }
  for (Case k = 1; k <= jeu_.nb_cases(); ++k) {
    if (jeu_.plateau()[k] != VIDE) {
      ligne("ERROR BEGIN : le plateau n'est pas vide", r);
      return;
    }
  }
  ouvre(r);
}

void Protocole::turn(std::string_view args, Reponse &r) {
  if (!partie_prete(r)) {
    return;
  }
  const Case k = lit_case(args, r);
  if (k == 0) {
    return;
  }
  if (plateau_plein()) {
    ligne(ERREUR_PLATEAU_PLEIN, r);
    return;
  }
  if (jeu_.plateau()[k] != VIDE) {
    ligne(ERREUR_CASE_PRISE, r);
    return;
  }
  if (cinq_) {
    ligne(ERREUR_PARTIE_FINIE, r);
    return;
  }
  repond_a(k, r);
}

void Protocole::takeback(std::string_view args, Reponse &r) {
  if (!partie_prete(r)) {
    return;
  }
  const Case k = lit_case(args, r);
  if (k == 0) {
    return;
  }
  if (jeu_.plateau()[k] == VIDE) {
    ligne("ERROR TAKEBACK : la case est vide", r);
    return;
  }
  jeu_.pose(k, VIDE);
  if (cinq_) {
    cinq_ = cinq_sur_le_plateau();
  }
  ligne("OK", r);
}

void Protocole::info(std::string_view args, Reponse &r) {
  const Commande c = decoupe(args);
  if (c.mot.empty()) {
    ligne("ERROR INFO : clé attendue", r);
    return;
  }
  struct Cle {
    std::string_view nom;
    std::int64_t Informations::*valeur;
  };
  static constexpr Cle ENTIERES[] = {
      {"timeout_turn", &Informations::timeout_turn},
      {"timeout_match", &Informations::timeout_match},
      {"time_left", &Informations::time_left},
      {"max_memory", &Informations::max_memory},
      {"game_type", &Informations::game_type},
      {"rule", &Informations::rule},
  };
  for (const Cle &cle : ENTIERES) {
    if (!meme_mot(c.mot, cle.nom)) {
      continue;
    }
    std::int64_t n = 0;
    if (!lit_entier(c.arguments, n)) {
      r.ajoute("ERROR INFO ");
      r.ajoute(cle.nom);
      r.ajoute(" : valeur illisible, un nombre attendu");
      r.fin_de_ligne();
      return;
    }
    infos_.*cle.valeur = n;
    if (cle.valeur == &Informations::rule && n != 0) {
      // Said once, then the game goes on: the engine knows only five or more.
      ligne("MESSAGE règle non suivie : Quintarel joue en style libre, cinq pierres ou plus "
            "gagnent",
            r);
    }
    return;
  }
  // Other keys (evaluate, folder, ...) ask nothing of this engine.
}

void Protocole::about(std::string_view, Reponse &r) {
  r.ajoute("name=\"Quintarel\", version=\"");
  r.ajoute(version_);
  r.ajoute("\", author=\"L'équipe Quintarel\", country=\"France\"");
  r.fin_de_ligne();
}

void Protocole::entree_board(std::string_view l) {
  if (erreur_board_ != nullptr) {
    return; // the first fault is the one said at DONE
  }
  std::array<std::int64_t, 3> n{};
  if (lit_entiers(l, n) != 3) {
    erreur_board_ = "ERROR BOARD : ligne illisible, x,y,champ attendu";
    return;
  }
  const std::int64_t N = jeu_.taille();
  if (n[0] < 0 || n[0] >= N || n[1] < 0 || n[1] >= N) {
    erreur_board_ = "ERROR BOARD : case hors du plateau";
    return;
  }
  if (n[2] != 1 && n[2] != 2) {
    erreur_board_ = n[2] == 3 ? "ERROR BOARD : partie continue (champ 3) non prise en charge"
                              : "ERROR BOARD : champ inconnu, 1 ou 2 attendu";
    return;
  }
  const Case k = case_en(n[0], n[1], jeu_.taille());
  auto &valeur = board_[static_cast<std::size_t>(k)];
  if (valeur != VIDE) {
    erreur_board_ = "ERROR BOARD : case donnée deux fois";
    return;
  }
  // 1 is the engine's own stone, 2 the opponent's.
  valeur = static_cast<std::int8_t>(n[2] == 1 ? ROND : CROIX);
  if (valeur == CROIX) {
    derniere_croix_board_ = k;
  }
}

void Protocole::done(Reponse &r) {
  dans_board_ = false;
  if (erreur_board_ != nullptr) {
    ligne(erreur_board_, r);
    return;
  }
  std::int32_t ronds = 0;
  std::int32_t croix = 0;
  for (Case k = 1; k <= jeu_.nb_cases(); ++k) {
    ronds += board_[static_cast<std::size_t>(k)] == ROND;
    croix += board_[static_cast<std::size_t>(k)] == CROIX;
  }
  // Moves alternate: the engine, to move, has as many stones as the
  // opponent or one fewer.
  if (croix - ronds != 0 && croix - ronds != 1) {
    ligne("ERROR BOARD impossible : les pierres ne viennent pas de coups alternés", r);
    return;
  }
  if (ronds + croix == jeu_.nb_cases()) {
    ligne(ERREUR_PLATEAU_PLEIN, r);
    return;
  }
  // Checked on the game's board, which the position replaces only if sound.
  std::array<std::int8_t, CASES_MAX_TOUTES_EDITIONS + 1> garde{};
  for (Case k = 1; k <= jeu_.nb_cases(); ++k) {
    garde[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(jeu_.plateau()[k]);
    jeu_.pose(k, board_[static_cast<std::size_t>(k)]);
  }
  // After an ERROR the game is as it was before the BOARD.
  const bool cinq_avant = cinq_;
  const auto remet = [this, &garde, cinq_avant] {
    for (Case k = 1; k <= jeu_.nb_cases(); ++k) {
      jeu_.pose(k, garde[static_cast<std::size_t>(k)]);
    }
    cinq_ = cinq_avant;
  };
  if (cinq_sur_le_plateau()) {
    remet();
    ligne(ERREUR_PARTIE_FINIE, r);
    return;
  }
  cinq_ = false;
  if (croix == 0) {
    ouvre(r);
    return;
  }
  // The opponent's last stone is played again through the game's turn, which
  // evaluates the very same position.
  jeu_.pose(derniere_croix_board_, VIDE);
  if (!repond_a(derniere_croix_board_, r)) {
    remet();
  }
}

bool Protocole::partie_prete(Reponse &r) const {
  if (jeu_.taille() == 0) {
    ligne(ERREUR_PAS_DE_PARTIE, r);
    return false;
  }
  return true;
}

Case Protocole::lit_case(std::string_view args, Reponse &r) const {
  std::array<std::int64_t, 3> n{};
  if (lit_entiers(args, n) != 2) {
    ligne(ERREUR_CASE_ILLISIBLE, r);
    return 0;
  }
  const std::int64_t N = jeu_.taille();
  if (n[0] < 0 || n[0] >= N || n[1] < 0 || n[1] >= N) {
    ligne(ERREUR_HORS_PLATEAU, r);
    return 0;
  }
  return case_en(n[0], n[1], jeu_.taille());
}

bool Protocole::repond_a(Case k, Reponse &r) {
  // The engine never ends a game itself: the manager does. What the game
  // would call over (no line left to complete) goes on until the board is full.
  jeu_.rouvre();
  jeu_.fixe_budget_recherche(budget_selon_temps());
  const auto debut = std::chrono::steady_clock::now();
  const CoupJoueur coup = jeu_.joue_croix(k, niveau_);
  if (niveau_ == Niveau::Force3) {
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    mesure_vitesse(jeu_.noeuds_recherche(), duree.count());
  }
  switch (coup.issue) {
  case Issue::quatre_ordi:
    // Where the game declares its four a win, the engine lays the fifth stone.
    jeu_.pose_le_cinquieme(coup);
    cinq_ = true;
    ecrit_coup(coup.case_ordi, r);
    return true;
  case Issue::reponse:
    jeu_.termine_tour(coup);
    ecrit_coup(coup.case_ordi, r);
    return true;
  default:
    break;
  }
  // An ERROR changes nothing: the manager's stone comes off again, and the
  // game is as it was before the command.
  if (!coup.refuse()) {
    jeu_.pose(k, VIDE);
  }
  jeu_.rouvre();
  ligne(coup.issue == Issue::cinq_joueur ? ERREUR_CINQ_ADVERSAIRE : ERREUR_PLATEAU_PLEIN, r);
  return false;
}

std::int64_t Protocole::budget_selon_temps() const {
  // Half the time for a move goes to the search; the rest covers Force 2's
  // evaluation, the answer's way back and a loaded machine. With the whole
  // match's time, a move takes a twentieth of what is left.
  constexpr double PART = 0.5;
  constexpr double RESERVE_MS = 5.0;
  double ms = -1.0;
  if (infos_.timeout_turn > 0) {
    ms = static_cast<double>(infos_.timeout_turn);
  }
  if (infos_.time_left > 0 && infos_.timeout_match > 0) {
    const double part_du_reste = static_cast<double>(infos_.time_left) / 20.0;
    ms = ms < 0.0 ? part_du_reste : std::min(ms, part_du_reste);
  }
  if (ms < 0.0) {
    return BUDGET_FENETRE;
  }
  const double noeuds = (ms * PART - RESERVE_MS) * vitesse_;
  return std::clamp(static_cast<std::int64_t>(noeuds), BUDGET_MIN, BUDGET_FENETRE);
}

void Protocole::mesure_vitesse(std::int64_t noeuds, double millisecondes) {
  // Short searches say little about speed: they do not change the estimate.
  if (noeuds < 1000 || millisecondes <= 0.0) {
    return;
  }
  vitesse_ = std::min(static_cast<double>(noeuds) / millisecondes, 2.0 * vitesse_);
}

void Protocole::ouvre(Reponse &r) {
  jeu_.reinitialise_partie();
  cinq_ = false;
  const Case k = jeu_.choisit_ouverture();
  jeu_.pose_rond();
  ecrit_coup(k, r);
}

void Protocole::ecrit_coup(Case k, Reponse &r) const {
  const Coordonnee c = Coordonnee::de(k, jeu_.taille());
  r.ajoute_entier(c.colonne - 1);
  r.ajoute(",");
  r.ajoute_entier(c.ligne - 1);
  r.fin_de_ligne();
}

bool Protocole::plateau_plein() const {
  for (Case k = 1; k <= jeu_.nb_cases(); ++k) {
    if (jeu_.plateau()[k] == VIDE) {
      return false;
    }
  }
  return true;
}

bool Protocole::cinq_sur_le_plateau() const {
  for (Case k = 1; k <= jeu_.nb_cases(); ++k) {
    if (cinq_par(jeu_.plateau(), jeu_.taille(), k)) {
      return true;
    }
  }
  return false;
}

} // namespace quintarel::pbrain
