// The INI store on texts: how keys are found, how writing changes the text
// and what it leaves alone, and what bad input reads as.

#include "fichier_ini.h"
#include "reglages_exemple.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quintarel {
namespace {

using test::REGLAGES;

// Exercises the INI store in memory: text goes in through analyser, is changed by ecrire and comes
// out through texte. The reading tests settle which line answers for a key, the writing tests
// compare the whole text before and after, and the last group feeds odd, oversized, cut and random
// input. Two rules run through them: bytes that a write does not concern come back unchanged, and
// a value that ecrire accepts is read back exactly. This helper builds the store for many of the
// tests and checks that the text was accepted.
FichierIni depuis(const std::string &texte) {
  FichierIni ini;
  EXPECT_TRUE(ini.analyser(texte));
  return ini;
}

struct CasLecture {
  const char *nom;
  std::string texte;
  const char *section;
  const char *cle;
  // Nothing means that the key was not found, which differs from an empty string, the value of a
  // line such as "k=".
  std::optional<std::string> attendu;
};

// The first matching line wins, over all sections of that name: when the first [S] lacks k, the
// search goes on to a later [s]. A header without its closing bracket opens no section, so the
// keys below "[T" still belong to [S].
TEST(FichierIniLecture, TrouveLaCleSelonLesReglesUsuelles) {
  // The row with a zero byte gives its lengths, 10 and 3, because a string built from a plain
  // literal would end at that byte.
  const std::vector<CasLecture> cas = {
      {"section et clé sans égard à la casse", "[Position]\nFlags=3\n", "POSITION", "flags", "3"},
      {"espaces et tabulations autour", "  [ Position ]  \n\t Flags \t=  3 4 \t\n", "Position",
       "Flags", "3 4"},
      {"un égal dans la valeur", "[S]\nk=a=b\n", "S", "k", "a=b"},
      {"valeur vide", "[S]\nk=\n", "S", "k", ""},
      {"CRLF hors de la valeur", "[S]\r\nk=v\r\n", "S", "k", "v"},
      {"dernière ligne sans saut", "[S]\nk=v", "S", "k", "v"},
      {"commentaire ;", "[S]\n;k=1\n", "S", "k", std::nullopt},
      {"commentaire #", "[S]\n  # k=1\n", "S", "k", std::nullopt},
      {"clé avant toute section", "k=1\n[S]\n", "S", "k", std::nullopt},
      {"clé d'une autre section", "[A]\nk=1\n[S]\n", "S", "k", std::nullopt},
      {"section absente", REGLAGES, "Autre", "Flags", std::nullopt},
      {"clé absente", REGLAGES, "Position", "Left", std::nullopt},
      {"première de deux lignes", "[S]\nk=1\nK=2\n", "S", "k", "1"},
      {"première de deux sections", "[S]\nk=1\n[s]\nk=2\n", "S", "k", "1"},
      {"seconde section de même nom", "[S]\nx=0\n[T]\nk=9\n[s]\nk=2\n", "S", "k", "2"},
      {"entête sans crochet fermant ignoré", "[S]\n[T\nk=1\n", "S", "k", "1"},
      {"texte après le crochet fermant", "[S] ; note\nk=1\n", "S", "k", "1"},
      {"ligne sans égal ignorée", "[S]\nn'importe quoi\nk=1\n", "S", "k", "1"},
      {"marque UTF-8 en tête", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "1"},
      {"parenthèses littérales", REGLAGES, "Position", "NormPos(1024x768)", "10,20,650,500"},
      {"parenthèses sans égard à la casse", REGLAGES, "position", "normpos(1024X768)",
       "10,20,650,500"},
      {"autre taille d'écran absente", REGLAGES, "Position", "NormPos(800x600)", std::nullopt},
      {"clé courte distincte", REGLAGES, "Position", "NormPos", "10,20,650,500"},
      {"pas de guillemets retirés", "[S]\nk=\"a b\"\n", "S", "k", "\"a b\""},
      {"octet nul gardé", std::string("[S]\nk=a\0b\n", 10), "S", "k", std::string("a\0b", 3)},
  };
  for (const CasLecture &c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(depuis(c.texte).lire(c.section, c.cle), c.attendu);
  }
}

// A key with nothing after the equals sign is present, so it gives the empty text and not the
// default.
TEST(FichierIniLecture, TexteParDefautSeulementPourUneCleAbsente) {
  const FichierIni ini = depuis("[S]\nvide=\nk=v\n");
  EXPECT_EQ(ini.lire_texte("S", "k", "d"), "v");
  EXPECT_EQ(ini.lire_texte("S", "vide", "d"), "");
  EXPECT_EQ(ini.lire_texte("S", "absente", "d"), "d");
}

struct CasEntier {
  std::optional<std::string> valeur; // nothing: the key is missing
  std::int32_t entier;               // what lire_entier gives, with a default of 16
  std::int32_t ou_zero;              // what lire_entier_ou_zero gives
};

// The two readers part only where the key is there but holds no valid number: lire_entier then
// gives the default of 16, lire_entier_ou_zero gives 0. For a missing key both give the default.
TEST(FichierIniLecture, EntierOuDefautEtEntierOuZero) {
  // The whole value must be a decimal number within 32 bits; spaces around it and leading zeros
  // are accepted. 2147483648 is one too many. 4294967312 is 2^32 + 16 and would wrap to 16, the
  // same as the default, so it is the column with 0 that shows it was refused.
  const std::vector<CasEntier> cas = {
      {std::nullopt, 16, 16},
      {"18", 18, 18},
      {"-1", -1, -1},
      {"+7", 7, 7},
      {"0017", 17, 17},
      {"  42  ", 42, 42},
      {"2147483647", INT32_MAX, INT32_MAX},
      {"-2147483648", INT32_MIN, INT32_MIN},
      {"", 16, 0},
      {"abc", 16, 0},
      {"12abc", 16, 0},
      {"1 2", 16, 0},
      {"1.5", 16, 0},
      {"1e3", 16, 0},
      {"0x10", 16, 0},
      {"$10", 16, 0},
      {"-", 16, 0},
      {"--1", 16, 0},
      {"+-1", 16, 0},
      {"2147483648", 16, 0},
      {"-2147483649", 16, 0},
      {"4294967312", 16, 0},
      {"99999999999999999999999999999999", 16, 0},
      {"\xD9\xA3", 16, 0},
  };
  for (const CasEntier &c : cas) {
    SCOPED_TRACE(c.valeur.value_or("(absente)"));
    // With no value the section is still there, so that only the key is missing.
    const FichierIni ini =
        depuis(c.valeur ? "[Position]\nRadioGroup1_Tag=" + *c.valeur + "\n" : "[Position]\n");
    EXPECT_EQ(ini.lire_entier("Position", "RadioGroup1_Tag", 16), c.entier);
    EXPECT_EQ(ini.lire_entier_ou_zero("Position", "RadioGroup1_Tag", 16), c.ou_zero);
  }
}

// avant and apres are whole texts, so a change anywhere else in the file shows up as well.
struct CasEcriture {
  const char *nom;
  std::string avant;
  const char *section;
  const char *cle;
  const char *valeur;
  std::string apres;
};

// A key that exists is changed on the line where reading finds it, even in a second section of the
// same name: writing B in the row with [A] and [a] alters b=2 under [a]. A new key goes into the
// first such section, after its last key and before the blank lines or comments that follow. A
// missing section is added at the end, set off by one blank line.
TEST(FichierIniEcriture, ChangeUneLigneOuEnAjouteEtLaisseLeResteTelQuel) {
  // New lines take the line ending of the text, and a text without a final line break stays
  // without: "[A]\na=1" becomes "[A]\na=1\nx=5". A replacement keeps what stands before the value
  // and drops the spaces after it, so "  SHOWCMD =  1 " turns into "  SHOWCMD =  2".
  const std::vector<CasEcriture> cas = {
      {"remplace sur place", "[Position]\nFlags=0\nShowCmd=1\n", "Position", "ShowCmd", "3",
       "[Position]\nFlags=0\nShowCmd=3\n"},
      {"garde l'orthographe et les espaces de la ligne", "[position]\n  SHOWCMD =  1 \n",
       "Position", "ShowCmd", "2", "[position]\n  SHOWCMD =  2\n"},
      {"seule la première occurrence", "[S]\nk=1\nk=2\n", "S", "k", "9", "[S]\nk=9\nk=2\n"},
      {"valeur vide", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
      {"ajout après la dernière clé, avant les lignes vides", "[A]\na=1\n\n[B]\nb=1\n", "A", "x",
       "5", "[A]\na=1\nx=5\n\n[B]\nb=1\n"},
      {"ajout avant le commentaire de la section suivante", "[A]\na=1\n; B suit\n[B]\n", "A", "x",
       "5", "[A]\na=1\nx=5\n; B suit\n[B]\n"},
      {"section sans clé: après l'entête", "[A]\n\n[B]\n", "A", "x", "5", "[A]\nx=5\n\n[B]\n"},
      {"dernière section", "[A]\na=1\n", "A", "x", "5", "[A]\na=1\nx=5\n"},
      {"dernière ligne sans saut", "[A]\na=1", "A", "x", "5", "[A]\na=1\nx=5"},
      {"première de deux sections de même nom", "[A]\na=1\n[B]\n[a]\nb=2\n", "A", "x", "5",
       "[A]\na=1\nx=5\n[B]\n[a]\nb=2\n"},
      {"clé trouvée dans la seconde section de même nom", "[A]\na=1\n[B]\n[a]\nb=2\n", "A", "B",
       "7", "[A]\na=1\n[B]\n[a]\nb=7\n"},
      {"commentaire pareil à la clé non touché", "[A]\n;a=1\nb=0\n", "A", "a", "2",
       "[A]\n;a=1\nb=0\na=2\n"},
      {"clé avant toute section non touchée", "Flags=9\n[Position]\n", "Position", "Flags", "0",
       "Flags=9\n[Position]\nFlags=0\n"},
      {"section créée à la fin après une ligne vide", "; réglages\n[A]\na=1\n", "Position", "Flags",
       "0", "; réglages\n[A]\na=1\n\n[Position]\nFlags=0\n"},
      {"section créée sans doubler la ligne vide", "[A]\na=1\n\n", "Position", "Flags", "0",
       "[A]\na=1\n\n[Position]\nFlags=0\n"},
      {"section créée après une dernière ligne sans saut", "[A]\na=1", "Position", "Flags", "0",
       "[A]\na=1\n\n[Position]\nFlags=0"},
      {"texte vide", "", "Position", "Flags", "0", "[Position]\nFlags=0\n"},
      {"CRLF gardé au remplacement", "[A]\r\na=1\r\n", "A", "a", "2", "[A]\r\na=2\r\n"},
      {"CRLF gardé à l'ajout", "[A]\r\na=1\r\n\r\n[B]\r\n", "A", "x", "5",
       "[A]\r\na=1\r\nx=5\r\n\r\n[B]\r\n"},
      {"CRLF gardé à la création", "[A]\r\na=1\r\n", "Position", "Flags", "0",
       "[A]\r\na=1\r\n\r\n[Position]\r\nFlags=0\r\n"},
      {"parenthèses écrites telles quelles", "[Position]\n", "Position", "NormPos(1024x768)",
       "10,20,650,500", "[Position]\nNormPos(1024x768)=10,20,650,500\n"},
      {"clé courte non confondue", "[Position]\nNormPos=1,2,3,4\n", "Position", "NormPos(1024x768)",
       "5,6,7,8", "[Position]\nNormPos=1,2,3,4\nNormPos(1024x768)=5,6,7,8\n"},
  };
  for (const CasEcriture &c : cas) {
    SCOPED_TRACE(c.nom);
    FichierIni ini = depuis(c.avant);
    EXPECT_TRUE(ini.ecrire(c.section, c.cle, c.valeur));
    EXPECT_EQ(ini.texte(), c.apres);
    // Asks with the caller's spelling, which may differ in case from the line kept in the file.
    EXPECT_EQ(ini.lire(c.section, c.cle), c.valeur);
  }
}

TEST(FichierIniEcriture, UnFichierEntierGardeSesCommentairesEtSonOrdreOctetPourOctet) {
  const std::string avant = "; Réglages de Quintarel\r\n"
                            "\r\n"
                            "[Autre]\r\n"
                            "flags=42\r\n"
                            "\r\n"
                            "[POSITION]\r\n"
                            "niveau_ItemIndex = 1\r\n"
                            "; la taille en jeu\r\n"
                            "RadioGroup1_Tag=16\r\n"
                            "NormPos(800x600)=0,0,10,10\r\n"
                            "\r\n"
                            "# fin\r\n";
  // The section is spelt [POSITION] in the text and must be reused, not created again. Its keys
  // already there change in place, with their spacing; the new ones line up after NormPos(800x600)
  // in the order of the calls, ahead of the blank line and the closing comment. The flags=42 of
  // [Autre] must not be taken for the Flags written here.
  FichierIni ini = depuis(avant);
  EXPECT_TRUE(ini.ecrire_entier("Position", "Flags", 0));
  EXPECT_TRUE(ini.ecrire_entier("Position", "ShowCmd", 3));
  // The screen size in parentheses is part of the name, so this key and the plain MinMaxPos are
  // two separate lines.
  EXPECT_TRUE(ini.ecrire("Position", "MinMaxPos(1024x768)", "-1,-1,-1,-1"));
  EXPECT_TRUE(ini.ecrire("Position", "MinMaxPos", "-1,-1,-1,-1"));
  EXPECT_TRUE(ini.ecrire("Position", "NormPos(1024x768)", "10,20,650,500"));
  EXPECT_TRUE(ini.ecrire("Position", "NormPos", "10,20,650,500"));
  EXPECT_TRUE(ini.ecrire("Position", "Visible", "1"));
  EXPECT_TRUE(ini.ecrire_entier("Position", "RadioGroup1_Tag", 22));
  EXPECT_TRUE(ini.ecrire_entier("Position", "RadioGroup1_ItemIndex", -1));
  EXPECT_TRUE(ini.ecrire_entier("Position", "niveau_ItemIndex", 0));
  EXPECT_EQ(ini.texte(), "; Réglages de Quintarel\r\n"
                         "\r\n"
                         "[Autre]\r\n"
                         "flags=42\r\n"
                         "\r\n"
                         "[POSITION]\r\n"
                         "niveau_ItemIndex = 0\r\n"
                         "; la taille en jeu\r\n"
                         "RadioGroup1_Tag=22\r\n"
                         "NormPos(800x600)=0,0,10,10\r\n"
                         "Flags=0\r\n"
                         "ShowCmd=3\r\n"
                         "MinMaxPos(1024x768)=-1,-1,-1,-1\r\n"
                         "MinMaxPos=-1,-1,-1,-1\r\n"
                         "NormPos(1024x768)=10,20,650,500\r\n"
                         "NormPos=10,20,650,500\r\n"
                         "Visible=1\r\n"
                         "RadioGroup1_ItemIndex=-1\r\n"
                         "\r\n"
                         "# fin\r\n");
}

TEST(FichierIniEcriture, PremiereSauvegardeDansUnFichierNeuf) {
  // Starts without any text: the first write creates the section at the very top, with no blank
  // line before it, and the others add their lines below.
  FichierIni ini;
  const char *cles[] = {"Flags",           "ShowCmd",           "MinMaxPos(1024x768)",
                        "MinMaxPos",       "NormPos(1024x768)", "NormPos",
                        "Visible",         "RadioGroup1_Tag",   "RadioGroup1_ItemIndex",
                        "niveau_ItemIndex"};
  const char *valeurs[] = {
      "0", "1", "-1,-1,-1,-1", "-1,-1,-1,-1", "10,20,650,500", "10,20,650,500", "1", "18",
      "1", "0"};
  // cles and valeurs run in parallel, so an entry added to one needs its partner at the same place
  // in the other. Their order must also be that of REGLAGES.
  for (std::size_t i = 0; i < std::size(cles); ++i) {
    EXPECT_TRUE(ini.ecrire("Position", cles[i], valeurs[i]));
  }
  EXPECT_EQ(ini.texte(), REGLAGES);
}

TEST(FichierIniEcriture, EntierEnDecimalEtRelu) {
  // The two ends of the range are included because INT32_MIN has no positive counterpart in 32
  // bits, so turning it into text by changing its sign would overflow.
  for (const std::int32_t n : {0, 7, -1, INT32_MAX, INT32_MIN}) {
    FichierIni ini;
    EXPECT_TRUE(ini.ecrire_entier("Position", "niveau_ItemIndex", n));
    EXPECT_EQ(ini.lire("position", "NIVEAU_ITEMINDEX"), std::to_string(n));
    // The default, 5, is none of the values written, so getting n back proves that the line itself
    // was read.
    EXPECT_EQ(ini.lire_entier_ou_zero("Position", "niveau_ItemIndex", 5), n);
  }
}

struct CasRefus {
  std::string section;
  std::string cle;
  std::string valeur;
};

// Each of these would be read back as something else than what was written,
// or would turn the line into a header or a comment.
TEST(FichierIniEcriture, RefuseCeQuiNePourraitEtreReluTelQuel) {
  // For instance, the key "k=1" with value "v" would be read as k holding "1=v", " v" would lose
  // its space, and "v\nx=1" would add a second key. "A]" would end the header at the first
  // bracket, and a key that starts with ; or # would become a comment.
  const std::vector<CasRefus> cas = {
      {"", "k", "v"},   {"A]", "k", "v"},  {" A", "k", "v"},   {"A\n", "k", "v"},
      {"A", "", "v"},   {"A", "k=1", "v"}, {"A", "[k]", "v"},  {"A", ";k", "v"},
      {"A", "#k", "v"}, {"A", " k", "v"},  {"A", "k\r", "v"},  {"A", "k", "v\nx=1"},
      {"A", "k", " v"}, {"A", "k", "v\t"}, {"A", "k", "a\rb"}, {"A\r\n[B", "k", "v"},
  };
  for (const CasRefus &c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.section + "|" + c.cle + "|" + c.valeur));
    // The store holds a real [A] with k, so several rows have a valid target and are refused for
    // their one bad part only.
    FichierIni ini = depuis("[A]\nk=1\n");
    EXPECT_FALSE(ini.ecrire(c.section, c.cle, c.valeur));
    // A refusal must leave the text as it was, without a half-made line or section.
    EXPECT_EQ(ini.texte(), "[A]\nk=1\n");
  }
}

TEST(FichierIniAnalyse, RendLeTexteOctetPourOctet) {
  std::string tous_les_octets;
  // The counter is an int, since a char could not reach 256 and the loop would not end.
  for (int c = 0; c < 256; ++c) {
    tous_les_octets += static_cast<char>(c);
  }
  // Mixes line endings, lone carriage returns, a missing last line break, broken headers and zero
  // bytes: whatever the parser makes of a line, it has to keep its exact bytes.
  const std::vector<std::string> textes = {
      "",
      "\n",
      "\r\n",
      "\r",
      "a",
      "a\r",
      "a\r\r\n",
      "a\nb\r\nc",
      "\n\n\r\n\n",
      REGLAGES,
      "[S]\nk=v",
      "[S\nk=v\n",
      "=\n[]\n=]\n[=",
      tous_les_octets,
      std::string(5, '\0'),
  };
  for (const std::string &texte : textes) {
    SCOPED_TRACE(testing::PrintToString(texte));
    EXPECT_EQ(depuis(texte).texte(), texte);
  }
}

TEST(FichierIniAnalyse, RefuseAuDelaDeLaTailleMaximale) {
  std::string texte = "[Position]\nFlags=1\n";
  // Pads with line breaks up to exactly TAILLE_MAX, which is still accepted. Blank lines carry no
  // key, so Flags stays readable.
  texte.resize(FichierIni::TAILLE_MAX, '\n');
  FichierIni ini;
  EXPECT_TRUE(ini.analyser(texte));
  EXPECT_EQ(ini.lire_entier("Position", "Flags", 5), 1);

  // One byte over the limit.
  texte += '\n';
  EXPECT_FALSE(ini.analyser(texte));
  // A refused text also clears what the store held before: Flags read 1 a moment ago and now falls
  // back to the default of 5.
  EXPECT_EQ(ini.texte(), "");
  EXPECT_EQ(ini.lire_entier("Position", "Flags", 5), 5);
}

// A file cut anywhere, as a save interrupted by an older program could
// leave it: every complete line still reads as written, the cut line reads as
// some beginning of its value, and nothing else turns up.
TEST(FichierIniAnalyse, FichierTronqueNImporteOu) {
  const FichierIni entier = depuis(REGLAGES);
  const char *cles[] = {"Flags", "ShowCmd", "NormPos(1024x768)", "NormPos", "niveau_ItemIndex"};
  // Goes from the empty text to the whole file, both included.
  for (std::size_t n = 0; n <= REGLAGES.size(); ++n) {
    const std::string tronque = REGLAGES.substr(0, n);
    const FichierIni ini = depuis(tronque);
    for (const char *cle : cles) {
      SCOPED_TRACE(std::to_string(n) + " " + cle);
      // With its line break, so that a line counts as complete only once its end is in the cut
      // text. The dereference relies on each key of the list being in REGLAGES.
      const std::string complete = std::string(cle) + "=" + *entier.lire("Position", cle) + "\n";
      const auto lu = ini.lire("Position", cle);
      if (tronque.find(complete) != std::string::npos) {
        EXPECT_EQ(lu, entier.lire("Position", cle));
      } else if (lu) {
        // Cut after "NormPos=10,2" the key reads "10,2", a beginning of "10,20,650,500". Cut
        // before the equals sign it is not found at all, which is accepted too.
        EXPECT_TRUE(entier.lire("Position", cle)->starts_with(*lu));
      }
    }
  }
}

TEST(FichierIniAnalyse, OctetsQuelconquesLusSansDommage) {
  // A fixed seed, so that a failure comes back when the test is run again.
  std::mt19937 generateur(12345);
  // Draws an int and converts it below, because the standard does not allow this distribution to
  // work on char types.
  std::uniform_int_distribution<int> octet(0, 255);
  for (int essai = 0; essai < 200; ++essai) {
    // Lengths run from 0 to 199 * 37 = 7363 bytes, so the empty text is tried as well.
    std::string texte(static_cast<std::size_t>(essai * 37), '\0');
    for (char &c : texte) {
      c = static_cast<char>(octet(generateur));
    }
    FichierIni ini = depuis(texte);
    EXPECT_EQ(ini.texte(), texte);
    EXPECT_EQ(ini.lire_entier("Position", "RadioGroup1_Tag", 16), 16);
    // Writing must work even after text that makes no sense. 20 differs from the default of 16, so
    // the last reading can only come from the line just written.
    EXPECT_TRUE(ini.ecrire_entier("Position", "RadioGroup1_Tag", 20));
    EXPECT_EQ(ini.lire_entier("Position", "RadioGroup1_Tag", 16), 20);
  }
}

} // namespace
} // namespace quintarel
