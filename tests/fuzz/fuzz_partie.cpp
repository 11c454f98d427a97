// Fuzz targets for the game records' readers. FUZZ_PSQ builds the PSQ
// target, whose input follows a PSQ header so that every input reaches the
// PSQ reader; without it the input is read as a file would be, and its
// corpus is made of SGF. Whatever the bytes, in both programs:
// - the reader gives a record or a reason, never both, never neither;
// - a record has a size of the program, a stone count within the board, no
//   stone off the board or on another, the sides in turn, no stone after a
//   five, and passes the same checks when asked again;
// - the record written as SGF reads back the same, and written as PSQ gives
//   the same cells, black first;
// - its stones, as the game plays them, are distinct cells of the board;
// - replayed through the rules, it is refused with a reason or gives a game
//   whose own record starts with the record's stones.

#include "exiger.h"
#include <enregistrement.h>
#include <partie_enregistree.h>
#include <source_hasard.h>
#include <unit1.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace quintarel {
namespace {

void verifier_partie(const Enregistrement &partie, const Edition &edition) {
  EXIGER(!refus_enregistrement(partie, edition));
  EXIGER(partie.taille >= edition.taille_min() && partie.taille <= edition.taille_max());
  EXIGER(partie.coups.size() <= static_cast<std::size_t>(partie.taille * partie.taille));
  EXIGER(partie.nom_noir.size() <= NOM_MAX && partie.nom_blanc.size() <= NOM_MAX);
  for (std::size_t i = 1; i < partie.coups.size(); ++i) {
    EXIGER(partie.coups[i].camp != partie.coups[i - 1].camp);
  }
  if (const auto cinq = cinq_final(partie)) {
    EXIGER(cinq->front().camp == partie.coups.back().camp);
  }

  const LecturePartie sgf =
      lire_enregistrement(ecrire_enregistrement(partie, FormatPartie::sgf, "q", "1"), edition);
  EXIGER(sgf.partie && *sgf.partie == partie);
  const LecturePartie psq =
      lire_enregistrement(ecrire_enregistrement(partie, FormatPartie::psq, "q", "1"), edition);
  EXIGER(psq.partie && psq.partie->taille == partie.taille &&
         psq.partie->coups.size() == partie.coups.size());
  // PSQ knows no side: its first stone is black, whoever played it.
  for (std::size_t i = 0; i < partie.coups.size(); ++i) {
    const Pierre &a = partie.coups[i];
    const Pierre &b = psq.partie->coups[i];
    EXIGER(a.colonne == b.colonne && a.ligne == b.ligne);
    EXIGER((b.camp == Camp::noir) == (i % 2 == 0));
  }

  std::set<std::int32_t> cases;
  for (const CoupJoue &coup : coups_de(partie)) {
    EXIGER(coup.k >= 1 && coup.k <= partie.taille * partie.taille);
    EXIGER(coup.valeur == CROIX || coup.valeur == ROND);
    EXIGER(cases.insert(coup.k).second);
  }
}

void verifier_rejeu(const Enregistrement &partie, const Edition &edition) {
  static SourceFixe sans_hasard;
  static Unit1 jeu_22(EDITION_22, sans_hasard);
  static Unit1 jeu_14(EDITION_14, sans_hasard);
  Unit1 &u = &edition == &EDITION_22 ? jeu_22 : jeu_14;
  u.fixe_taille(partie.taille);
  u.limites_cadre();
  const PartieRejouee r = rejoue_enregistrement(u, partie, Niveau::Force2);
  if (!r.refus.empty()) {
    return;
  }
  const Enregistrement rejouee = enregistrement_de(u, "Moi", 2);
  EXIGER(rejouee.coups.size() >= partie.coups.size() &&
         rejouee.coups.size() <= partie.coups.size() + 1);
  for (std::size_t i = 0; i < partie.coups.size(); ++i) {
    EXIGER(rejouee.coups[i].colonne == partie.coups[i].colonne &&
           rejouee.coups[i].ligne == partie.coups[i].ligne);
  }
}

void verifier(std::string_view octets) {
  for (const Edition *edition : {&EDITION_22, &EDITION_14}) {
    const LecturePartie lue = lire_enregistrement(octets, *edition);
    EXIGER(lue.partie.has_value() == lue.refus.empty());
    if (lue.partie) {
      verifier_partie(*lue.partie, *edition);
      verifier_rejeu(*lue.partie, *edition);
    }
  }
}

} // namespace
} // namespace quintarel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
  const std::string_view octets = octets_fuzz(donnees, taille);
#ifdef FUZZ_PSQ
  quintarel::verifier("Piskvorky " + std::string(octets));
#else
  quintarel::verifier(octets);
#endif
  return 0;
}
