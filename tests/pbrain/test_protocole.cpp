// The protocol exchange by exchange: for each command and each fault, the
// lines the manager sends and the lines the engine answers.

#include "recherche.h"
#include "session.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quintarel::test {
namespace {

// Feeds command lines to the engine's protocol and compares its answers word for word. Texts that
// go in and come out are rows of one table, ECHANGES, and each row runs as a test of its own with
// a new Session. State builds up inside a row, so a later line often shows what an earlier one
// left behind: a BEGIN that is answered with an opening proves that the board was empty. The tests
// after the table look at what the answers alone do not show: stored INFO values, stones on the
// board, the order of draws and the search budget.
struct Echange {
  const char *nom;
  // Sent in order to one session. Line ends appear only in the row that is about them.
  std::vector<std::string> entrees;
  // The answers of the whole exchange in one list, not paired with the inputs: INFO lines that are
  // accepted, stones inside a BOARD and blank lines add nothing to it.
  std::vector<std::string> sorties;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Echange; without it a failure would print the struct as raw bytes.
void PrintTo(const Echange &e, std::ostream *os) {
  *os << e.nom;
}

// ECHANGES copies these strings while it is initialised at run time. Within one source file that
// follows the order of definition, so the texts and the board blocks must stay above the table.
const std::string ABOUT =
    R"(name="Quintarel", version="9.8.7", author="L'équipe Quintarel", country="France")";
const std::string PAS_DE_PARTIE = "ERROR pas de partie en cours : START d'abord";
// For a number that was read but lies outside 5 to 22, such as 4, 23 or -20. Text that is no
// number, or one with far too many digits, gets TAILLE_ILLISIBLE instead.
const std::string TAILLE_REFUSEE = "ERROR taille non prise en charge : de 5 à 22 cases de côté";
const std::string TAILLE_ILLISIBLE = "ERROR START : taille illisible, un nombre attendu";
const std::string ILLISIBLE = "ERROR case illisible : deux nombres x,y attendus";
const std::string HORS = "ERROR case hors du plateau";
const std::string PRISE = "ERROR case déjà occupée";
// Said when no cell is left for the engine, also when the opponent's own TURN would take the last
// one; that stone is then not kept, as the TAKEBACK that follows it shows.
const std::string PLEIN = "ERROR plateau plein : plus de case à jouer";
// For a five that already stands on the board, from the engine's own move or from a BOARD.
// CINQ_ADVERSE is for a TURN that would itself complete the opponent's five.
const std::string FINIE = "ERROR partie finie : cinq pierres sont alignées";
const std::string CINQ_ADVERSE = "ERROR partie finie : l'adversaire a aligné cinq pierres";
const std::string VIDE_REPRISE = "ERROR TAKEBACK : la case est vide";
const std::string SANS_ARGUMENT = "ERROR cette commande ne prend pas d'argument";
// A MESSAGE and not an ERROR: the game goes on, and the rule's value is stored all the same, as
// InfoIsKept checks.
const std::string REGLE =
    "MESSAGE règle non suivie : Quintarel joue en style libre, cinq pierres ou plus gagnent";

// The first opening cell drawn (the source always draws 0): on 20 x 20 the
// top-left cell of the central block, on 15 x 15 the one left of the centre.
const std::string OUVERTURE_20 = "9,9";
const std::string OUVERTURE_15 = "6,7";

// Joins blocks in the order given, so that rows can share a board and add their own lines around
// it: START 20, the ten lines of QUATRE_ADVERSE and one TURN make twelve lines.
std::vector<std::string> lignes(std::initializer_list<std::vector<std::string>> blocs) {
  std::vector<std::string> toutes;
  for (const auto &b : blocs) {
    toutes.insert(toutes.end(), b.begin(), b.end());
  }
  return toutes;
}

// Four stones of the opponent (2) on row 10 from column 5, the engine's (1)
// closing the left end, and three more of its own far away.
const std::vector<std::string> QUATRE_ADVERSE = {"BOARD",   "5,10,2", "6,10,2",  "7,10,2",
                                                 "8,10,2",  "4,10,1", "15,15,1", "17,17,1",
                                                 "19,19,1", "DONE"};
// The same with the sides swapped: the engine's four.
const std::vector<std::string> QUATRE_A_SOI = {"BOARD",  "5,10,1",  "6,10,1",  "7,10,1",  "8,10,1",
                                               "4,10,2", "15,15,2", "17,17,2", "19,19,2", "DONE"};

// A 5 x 5 board full but for (1,1), with no line of five of either side,
// none either once (1,1) is filled.
const std::vector<std::string> PRESQUE_PLEIN = {
    "0,1,1", "0,2,1", "0,4,1", "1,0,1", "1,3,1", "2,2,1", "2,4,1", "3,0,1",
    "3,2,1", "4,1,1", "4,2,1", "4,4,1", "0,0,2", "0,3,2", "1,2,2", "1,4,2",
    "2,0,2", "2,1,2", "2,3,2", "3,1,2", "3,3,2", "3,4,2", "4,0,2", "4,3,2"};

// In the rows with a four, the stones fill columns 5 to 8 of row 10 and 4,10 is closed, so 9,10 is
// the one cell that makes five, and the one answer expected. Taking back 9,10 and 8,10 and then
// sending TURN 8,10 rebuilds the four and must bring the same reply. Boards need as many stones of
// each side, or one more of the opponent's: PRESQUE_PLEIN has 12 and 12, so adding 1,1,2 gives 12
// against 13, passes the count and reaches the answer for a full board.
const Echange ECHANGES[] = {
    {"about", {"ABOUT"}, {ABOUT}},
    {"start_every_size_from_5_to_22",
     {"START 5", "START 15", "START 20", "START 22", "START 8", "START 17"},
     {"OK", "OK", "OK", "OK", "OK", "OK"}},
    {"start_refused_sizes",
     {"START 4", "START 23", "START 0", "START -20", "START 1000000"},
     {TAILLE_REFUSEE, TAILLE_REFUSEE, TAILLE_REFUSEE, TAILLE_REFUSEE, TAILLE_REFUSEE}},
    {"start_malformed",
     {"START", "START abc", "START 20x", "START 20,20", "START 99999999999999999999", "START -"},
     {TAILLE_ILLISIBLE, TAILLE_ILLISIBLE, TAILLE_ILLISIBLE, TAILLE_ILLISIBLE, TAILLE_ILLISIBLE,
      TAILLE_ILLISIBLE}},
    {"refused_start_keeps_the_game",
     {"START 20", "BEGIN", "START 30", "BEGIN"},
     {"OK", OUVERTURE_20, TAILLE_REFUSEE, "ERROR BEGIN : le plateau n'est pas vide"}},
    {"rectstart",
     {"RECTSTART 20,15", "RECTSTART 20,20"},
     {"ERROR plateau rectangulaire non pris en charge : seulement START, plateau carré",
      "ERROR plateau rectangulaire non pris en charge : seulement START, plateau carré"}},
    {"before_start",
     {"BEGIN", "TURN 1,1", "BOARD", "DONE", "RESTART", "TAKEBACK 1,1"},
     {PAS_DE_PARTIE, PAS_DE_PARTIE, PAS_DE_PARTIE, "ERROR DONE sans BOARD", PAS_DE_PARTIE,
      PAS_DE_PARTIE}},
    {"begin_opens_at_the_centre", {"START 20", "BEGIN"}, {"OK", OUVERTURE_20}},
    {"begin_on_an_odd_board", {"START 15", "BEGIN"}, {"OK", OUVERTURE_15}},
    {"begin_twice",
     {"START 20", "BEGIN", "BEGIN"},
     {"OK", OUVERTURE_20, "ERROR BEGIN : le plateau n'est pas vide"}},
    {"begin_with_an_argument", {"START 20", "BEGIN 1"}, {"OK", SANS_ARGUMENT}},
    {"start_again_empties_the_board",
     {"START 20", "BEGIN", "START 20", "BEGIN"},
     {"OK", OUVERTURE_20, "OK", OUVERTURE_20}},
    {"turn_blocks_the_opponents_four",
     lignes({{"START 20"}, QUATRE_ADVERSE, {"TAKEBACK 9,10", "TAKEBACK 8,10", "TURN 8,10"}}),
     {"OK", "9,10", "OK", "OK", "9,10"}},
    {"turn_plays_the_fifth_stone",
     lignes({{"START 20"}, QUATRE_A_SOI, {"TAKEBACK 9,10", "TURN 0,0"}}),
     {"OK", "9,10", "OK", "9,10"}},
    // An ERROR changes nothing: the opponent's fifth stone is not kept, so
    // the cell is still empty and the engine still blocks there.
    {"turn_lets_the_opponent_win",
     lignes({{"START 20"},
             QUATRE_ADVERSE,
             {"TAKEBACK 9,10", "TURN 9,10", "TAKEBACK 9,10", "TURN 9,10", "TURN 0,0"}}),
     {"OK", "9,10", "OK", CINQ_ADVERSE, VIDE_REPRISE, CINQ_ADVERSE, "9,10"}},
    {"turn_after_the_engines_five",
     lignes({{"START 20"}, QUATRE_A_SOI, {"TURN 0,0"}}),
     {"OK", "9,10", FINIE}},
    {"turn_off_the_board",
     {"START 20", "TURN 20,0", "TURN 0,20", "TURN -1,0", "TURN 0,-1", "TURN 4294967297,0"},
     {"OK", HORS, HORS, HORS, HORS, HORS}},
    {"turn_malformed",
     {"START 20", "TURN", "TURN 1", "TURN a,b", "TURN 1,2,3", "TURN 1,,2", "TURN 1,2,", "TURN ,1",
      "TURN 0x1,1", "TURN 1;2", "TURN +1,2"},
     {"OK", ILLISIBLE, ILLISIBLE, ILLISIBLE, ILLISIBLE, ILLISIBLE, ILLISIBLE, ILLISIBLE, ILLISIBLE,
      ILLISIBLE, ILLISIBLE}},
    {"turn_on_a_taken_cell", {"START 20", "BEGIN", "TURN 9,9"}, {"OK", OUVERTURE_20, PRISE}},
    {"takeback",
     {"START 20", "BEGIN", "TAKEBACK 9,9", "BEGIN", "TAKEBACK 0,0", "TAKEBACK 25,0", "TAKEBACK x"},
     {"OK", OUVERTURE_20, "OK", OUVERTURE_20, "ERROR TAKEBACK : la case est vide", HORS,
      ILLISIBLE}},
    {"restart",
     {"START 20", "BEGIN", "RESTART", "BEGIN", "RESTART now"},
     {"OK", OUVERTURE_20, "OK", OUVERTURE_20, SANS_ARGUMENT}},
    {"empty_board_opens", {"START 20", "BOARD", "DONE"}, {"OK", OUVERTURE_20}},
    {"board_blocks_the_opponents_four", lignes({{"START 20"}, QUATRE_ADVERSE}), {"OK", "9,10"}},
    {"board_plays_the_fifth_stone", lignes({{"START 20"}, QUATRE_A_SOI}), {"OK", "9,10"}},
    {"board_plays_the_last_cell",
     lignes({{"START 5", "BOARD"}, PRESQUE_PLEIN, {"DONE", "TURN 0,0"}}),
     {"OK", "1,1", PLEIN}},
    {"turn_on_the_last_cell_changes_nothing",
     lignes({{"START 5", "BOARD"},
             PRESQUE_PLEIN,
             {"DONE", "TAKEBACK 1,1", "TURN 1,1", "TAKEBACK 1,1", "TURN 1,1"}}),
     {"OK", "1,1", "OK", PLEIN, VIDE_REPRISE, PLEIN}},
    {"board_full", lignes({{"START 5", "BOARD"}, PRESQUE_PLEIN, {"1,1,2", "DONE"}}), {"OK", PLEIN}},
    {"board_cell_twice",
     {"START 20", "BOARD", "1,1,2", "1,1,1", "DONE", "BEGIN"},
     {"OK", "ERROR BOARD : case donnée deux fois", OUVERTURE_20}},
    {"board_off_the_board",
     {"START 20", "BOARD", "20,0,2", "DONE", "BOARD", "0,-1,2", "DONE"},
     {"OK", "ERROR BOARD : case hors du plateau", "ERROR BOARD : case hors du plateau"}},
    {"board_field",
     {"START 20", "BOARD", "1,1,3", "DONE", "BOARD", "1,1,0", "DONE", "BOARD", "1,1,-2", "DONE"},
     {"OK", "ERROR BOARD : partie continue (champ 3) non prise en charge",
      "ERROR BOARD : champ inconnu, 1 ou 2 attendu",
      "ERROR BOARD : champ inconnu, 1 ou 2 attendu"}},
    {"board_malformed",
     {"START 20", "BOARD", "1,1", "DONE", "BOARD", "1,1,2,2", "DONE", "BOARD", "1 1 2", "DONE"},
     {"OK", "ERROR BOARD : ligne illisible, x,y,champ attendu",
      "ERROR BOARD : ligne illisible, x,y,champ attendu",
      "ERROR BOARD : ligne illisible, x,y,champ attendu"}},
    {"board_stone_counts",
     {"START 20", "BOARD", "1,1,1", "DONE", "BOARD", "1,1,2", "2,2,2", "DONE"},
     {"OK", "ERROR BOARD impossible : les pierres ne viennent pas de coups alternés",
      "ERROR BOARD impossible : les pierres ne viennent pas de coups alternés"}},
    {"board_with_a_five",
     {"START 20", "BOARD", "0,0,2", "1,1,2", "2,2,2", "3,3,2", "4,4,2", "9,0,1", "11,0,1", "13,0,1",
      "15,0,1", "17,0,1", "DONE", "BEGIN"},
     {"OK", FINIE, OUVERTURE_20}},
    // A line that names no command is one more faulty line of the board:
    // one answer, at DONE, and the game as it was.
    {"board_line_with_a_letter",
     {"START 20", "BOARD", "1,1,2", "x,1,2", "abc", "2,2,1", "DONEX", "DONE", "BEGIN"},
     {"OK", "ERROR BOARD : ligne illisible, x,y,champ attendu", OUVERTURE_20}},
    {"board_interrupted",
     {"START 20", "BOARD", "1,1,2", "ABOUT", "BEGIN"},
     {"OK", "ERROR BOARD interrompu avant DONE : plateau inchangé", ABOUT, OUVERTURE_20}},
    {"board_with_an_argument",
     {"START 20", "BOARD 1", "DONE"},
     {"OK", SANS_ARGUMENT, "ERROR DONE sans BOARD"}},
    {"info",
     {"START 20", "INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO time_left -5",
      "INFO max_memory 83886080", "INFO game_type 1", "INFO rule 0", "INFO folder /tmp/a b",
      "INFO evaluate 1,1", "INFO autre_cle 7", "BEGIN"},
     {"OK", OUVERTURE_20}},
    {"info_rule_not_freestyle",
     {"START 20", "INFO rule 1", "INFO rule 4", "BEGIN"},
     {"OK", REGLE, REGLE, OUVERTURE_20}},
    {"info_malformed",
     {"INFO", "INFO timeout_turn", "INFO timeout_turn abc", "INFO rule 1.5"},
     {"ERROR INFO : clé attendue", "ERROR INFO timeout_turn : valeur illisible, un nombre attendu",
      "ERROR INFO timeout_turn : valeur illisible, un nombre attendu",
      "ERROR INFO rule : valeur illisible, un nombre attendu"}},
    {"unknown",
     {"FOO", "PLAY 1,1", "SWAP2BOARD", "1,1,1", "Y\x01Z", "DONEX"},
     {"UNKNOWN commande inconnue : FOO", "UNKNOWN commande inconnue : PLAY",
      "UNKNOWN commande inconnue : SWAP2BOARD", "UNKNOWN commande inconnue : 1,1,1",
      "UNKNOWN commande inconnue : Y?Z", "UNKNOWN commande inconnue : DONEX"}},
    {"unknown_word_cut_short",
     {std::string(200, 'A')},
     {"UNKNOWN commande inconnue : " + std::string(32, 'A')}},
    {"line_endings_spaces_and_case",
     {"START 20\r", "", "   ", "\r", "  begin  ", "takeback 9,9\r", "About"},
     {"OK", OUVERTURE_20, "OK", ABOUT}},
    {"end_stops_at_once", {"START 20", "END", "ABOUT", "BEGIN"}, {"OK"}},
    {"end_inside_a_board", {"START 20", "BOARD", "1,1,2", "END", "ABOUT"}, {"OK"}},
};

// Empty: it only carries the parameter, since the session is built in the test body.
class Echanges : public ::testing::TestWithParam<Echange> {};

// Compares the two lists whole, so an answer too many, one missing or two swapped fails just as a
// wrong text does.
TEST_P(Echanges, AnswersLineForLine) {
  Session s;
  EXPECT_EQ(s.envoie(GetParam().entrees), GetParam().sorties);
}

INSTANTIATE_TEST_SUITE_P(Protocole, Echanges, ::testing::ValuesIn(ECHANGES),
                         [](const ::testing::TestParamInfo<Echange> &info) {
                           // The row's name replaces the default index, which lets a single row be
                           // run by a filter. GoogleTest accepts only letters, digits and
                           // underscores here and wants each name once in the suite.
                           return std::string(info.param.nom);
                         });

TEST(Protocole, LineTooLongIsAnErrorAndTheEngineGoesOn) {
  Session s;
  EXPECT_EQ(s.envoie("START 20"), std::vector<std::string>{"OK"});
  // The flag alone makes the line too long, whatever its length here. The answer names that fault
  // and not the unreadable cell, so the length is judged before the content.
  EXPECT_EQ(s.envoie("TURN 1,1 and more", true),
            std::vector<std::string>{"ERROR ligne trop longue"});
  // Inside a BOARD the fault is said at DONE, and the board is not taken.
  EXPECT_TRUE(s.envoie("BOARD").empty());
  // As text this is a valid stone, so the fault reported at DONE can only come from the flag.
  EXPECT_TRUE(s.envoie("1,1,2", true).empty());
  EXPECT_EQ(s.envoie("DONE"), std::vector<std::string>{"ERROR BOARD : ligne trop longue"});
  // BEGIN is refused on a board that holds stones, so this opening shows that neither the TURN nor
  // the BOARD above left one.
  EXPECT_EQ(s.envoie("BEGIN"), std::vector<std::string>{OUVERTURE_20});
}

TEST(Protocole, InfoIsKept) {
  Session s;
  // The answers are not looked at here; rule 1 brings a MESSAGE, which the table covers. The
  // negative time_left must be kept with its sign.
  s.envoie({"INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO time_left -5",
            "INFO max_memory 83886080", "INFO rule 1", "INFO game_type 2"});
  const pbrain::Informations &i = s.protocole.informations();
  EXPECT_EQ(i.timeout_turn, 5000);
  EXPECT_EQ(i.timeout_match, 180000);
  EXPECT_EQ(i.time_left, -5);
  EXPECT_EQ(i.max_memory, 83886080);
  EXPECT_EQ(i.rule, 1);
  EXPECT_EQ(i.game_type, 2);
}

// The engine's stones are the computer's, the manager's the player's.
TEST(Protocole, StonesAreTheComputersAndThePlayers) {
  Session s;
  s.envoie({"START 20", "BEGIN", "TURN 0,0"});
  const Unit1 &u = s.protocole.jeu();
  // Cells are numbered from 1, row after row: on a side of 20, 9,9 is 9 * 20 + 9 + 1 = 190 and 0,0
  // is 1.
  EXPECT_EQ(u.plateau()[190], ROND); // 9,9
  EXPECT_EQ(u.plateau()[1], CROIX);  // 0,0
  std::int32_t pierres = 0;
  // Runs from 1 up to and including nb_cases, as the numbering starts at 1.
  for (Case k = 1; k <= u.nb_cases(); ++k) {
    pierres += u.plateau()[k] != VIDE;
  }
  // The opening, the player's stone and the engine's reply to it.
  EXPECT_EQ(pierres, 3);
}

// The computer's opening, on an empty board, draws among the four cells of
// the game's opening after a reseed.
TEST(Protocole, BeginDrawsTheGamesOpening) {
  for (std::int32_t tirage = 0; tirage < 4; ++tirage) {
    // The scripted source hands out the one number given here, so each of the four cells is
    // reached on purpose.
    Session s(Niveau::Force2, SourceScriptee({tirage}));
    s.envoie("START 20");
    // Indexed by the draw, with x moving first: 0 gives 9,9, 1 gives 10,9, 2 gives 9,10 and 3
    // gives 10,10.
    const std::string attendus[] = {"9,9", "10,9", "9,10", "10,10"};
    EXPECT_EQ(s.envoie("BEGIN"), std::vector<std::string>{attendus[tirage]});
    // The journal pins the order of the calls, and the bounds below show a single draw, among 4.
    EXPECT_EQ(s.source.journal, "RD");
    EXPECT_EQ(s.source.bornes, std::vector<std::int32_t>{4});
  }
}

// Force 3 searches with the window's budget unless the manager's time
// limits call for fewer nodes; a smaller limit never gives a larger budget.
TEST(Protocole, TimeLimitsShrinkForce3sBudget) {
  struct Cas {
    std::vector<std::string> infos;
    // True when the budget must come out strictly below BUDGET_FENETRE.
    bool reduit;
  };
  // A limit of 0 and a very long one both leave the budget whole. The row with time_left sets no
  // limit per turn, so the 400 left of the match has to shrink the budget on its own.
  const Cas cas[] = {
      {{}, false},
      {{"INFO timeout_turn 0"}, false},
      {{"INFO timeout_turn 100000"}, false},
      {{"INFO timeout_turn 50"}, true},
      {{"INFO timeout_match 60000", "INFO time_left 400"}, true},
      {{"INFO timeout_turn 1"}, true},
  };
  for (const Cas &c : cas) {
    Session s(Niveau::Force3);
    s.envoie("START 20");
    s.envoie(c.infos);
    s.envoie("TURN 9,9");
    // Read after the TURN, whose search is the one that sets the budget.
    const std::int64_t budget = s.protocole.jeu().budget_recherche();
    // The floor matters for the limit of 1, which must still leave BUDGET_MIN nodes to search.
    EXPECT_GE(budget, BUDGET_MIN);
    EXPECT_LE(budget, BUDGET_FENETRE);
    EXPECT_EQ(budget < BUDGET_FENETRE, c.reduit) << c.infos.size();
    EXPECT_LE(s.protocole.jeu().noeuds_recherche(), budget);
  }
  Session s(Niveau::Force3);
  s.envoie({"START 20", "INFO timeout_turn 80", "TURN 9,9"});
  // Copied before the second search replaces it. RESTART then empties the board, so that both
  // budgets belong to the same position and differ only by the limit, 80 against 40.
  const std::int64_t long_ = s.protocole.jeu().budget_recherche();
  s.envoie({"RESTART", "INFO timeout_turn 40", "TURN 9,9"});
  // Equality is allowed, since two short limits may both end on the same bound.
  EXPECT_LE(s.protocole.jeu().budget_recherche(), long_);
}

} // namespace
} // namespace quintarel::test
