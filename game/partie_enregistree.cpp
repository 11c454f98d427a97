// The game under way as a record, and a record replayed as a game.
#include "partie_enregistree.h"

#include <vector>

namespace quintarel {

namespace {

Case case_de(const Pierre &p, std::int32_t taille) {
  return Coordonnee::en(p.ligne, p.colonne, taille).numero;
}

// The computer's opening on the record's cell; pose_rond notes it in the
// history.
void ouvre(Unit1 &u, Case k) {
  u.ouvre_sur(k);
  u.pose_rond();
}

std::string refus_fin_avancee(std::size_t numero, std::string_view pourquoi) {
  return "Après le coup " + std::to_string(numero) + ", " + std::string(pourquoi) +
         " : la suite du fichier ne peut pas être rejouée.";
}

} // namespace

Enregistrement enregistrement_de(const Unit1 &u, std::string_view nom_joueur, int force) {
  std::vector<CoupJoue> coups;
  const Historique &h = u.historique();
  for (std::int32_t i = 1; i <= h.nombre(); ++i) {
    const Tour &t = h.tour(i);
    // Cell 0 means no stone: a turn may lack its cross, as when the computer opens, or its answer.
    if (t.croix != 0) {
      coups.push_back({t.croix, CROIX});
    }
    if (t.rond != 0) {
      coups.push_back({t.rond, ROND});
    }
  }
  // Turns count from 1, so an empty history must not be asked for its last one.
  const bool sans_gain = h.nombre() > 0 && h.tour(h.nombre()).suite == Suite::sans_gain;
  return enregistrement_de(u.taille(), coups, sans_gain, nom_joueur, nom_ordi(force));
}

PartieRejouee rejoue_enregistrement(Unit1 &u, const Enregistrement &partie, Niveau niveau) {
  u.reinitialise_partie();
  const std::vector<CoupJoue> coups = coups_de(partie);
  PartieRejouee rejouee;
  std::size_t i = 0;
  if (!coups.empty() && coups.front().valeur == ROND) {
    ouvre(u, coups.front().k);
    // Skipping the opening puts i on a cross, with the computer's answer at i + 1.
    i = 1;
  }
  for (; i < coups.size(); i += 2) {
    const bool repondu = i + 1 < coups.size();
    const Case rond = repondu ? coups[i + 1].k : 0;
    CoupJoueur coup = u.joue_croix(coups[i].k, niveau);
    if (coup.refuse()) {
      rejouee.refus = "Le coup " + std::to_string(i + 1) + " ne peut pas être rejoué.";
      return rejouee;
    }
    if (coup.issue == Issue::quatre_ordi && rond != 0) {
      // The computer wins on the record's stone: the cell the rules found,
      // or the other end of an open four.
      const auto cinq = cinq_final(partie);
      // The early win is accepted only if this pair ends the record and the record itself shows a
      // five.
      if (i + 2 != coups.size() || !cinq) {
        rejouee.refus = refus_fin_avancee(i + 1, "l'ordinateur a déjà gagné");
        return rejouee;
      }
      std::array<Case, 5> ligne{};
      for (std::size_t c = 0; c < cinq->size(); ++c) {
        ligne[c] = case_de((*cinq)[c], partie.taille);
      }
      u.gagne_sur(coup, rond, ligne);
    } else if ((coup.issue == Issue::reponse || coup.issue == Issue::plus_de_case) && repondu) {
      // Puts the record's stone in place of the computer's choice. Without one, coup goes to
      // termine_tour as joue_croix returned it.
      u.repond_sur(coup, rond);
    }
    rejouee.suite = u.termine_tour(coup);
    rejouee.dernier = coup;
    // The game is over but stones remain. With ten stones and i = 4, the answer just played is
    // number 6, and 6 < 10 refuses the rest; with six stones the replay ends normally.
    if (u.partie_finie() && i + 2 < coups.size()) {
      rejouee.refus = refus_fin_avancee(i + 2, "plus aucune ligne ne peut être complétée");
      return rejouee;
    }
  }
  return rejouee;
}

} // namespace quintarel
