#include "evaluation.h"

namespace quintarel {

using namespace evaluation;

namespace {

enum class Au_dela : std::uint8_t { aucune, avant, apres };

// Two stones of one side at `a` and `b`: `cible` makes them an open three.
struct MotifDeux {
  std::uint8_t a, b;
  Au_dela libre;
  std::uint8_t cible;
};
constexpr std::array<MotifDeux, 9> MOTIFS_DEUX{{
    {0, 1, Au_dela::avant, 2},
    {0, 2, Au_dela::avant, 1},
    {1, 2, Au_dela::avant, 0},
    {1, 2, Au_dela::aucune, 3},
    {1, 3, Au_dela::aucune, 2},
    {2, 3, Au_dela::apres, 4},
    {2, 3, Au_dela::aucune, 1},
    {2, 4, Au_dela::apres, 3},
    {3, 4, Au_dela::apres, 2},
}};

// Three stones of one side, the window's two empty cells at `a` and `b`:
// `cible` makes them an open four.
struct MotifTrois {
  std::uint8_t a, b;
  Au_dela libre;
  std::uint8_t cible;
};
constexpr std::array<MotifTrois, 8> MOTIFS_TROIS{{
    {0, 1, Au_dela::apres, 1},
    {0, 2, Au_dela::apres, 2},
    {0, 3, Au_dela::apres, 3},
    {0, 4, Au_dela::apres, 4},
    {0, 4, Au_dela::avant, 0},
    {1, 4, Au_dela::avant, 1},
    {2, 4, Au_dela::avant, 2},
    {3, 4, Au_dela::avant, 3},
}};

bool au_dela_libre(const Unit1 &u, Au_dela quelle) {
  switch (quelle) {
  case Au_dela::avant:
    return est_libre(u, u.case_avant);
  case Au_dela::apres:
    return est_libre(u, u.case_apres);
  case Au_dela::aucune:
    break;
  }
  return true;
}

bool tient(const Unit1 &u, std::uint8_t position, std::int32_t valeur) {
  return u.plateau[u.fenetre[position]] == valeur;
}

// Adds `bonus` to the target of every two-stone pattern that `pierre` matches.
void motifs_deux(const Unit1 &u, TableScores &scores, std::int32_t pierre, std::int32_t bonus) {
  for (const MotifDeux &m : MOTIFS_DEUX) {
    if (tient(u, m.a, pierre) && tient(u, m.b, pierre) && au_dela_libre(u, m.libre)) {
      scores[static_cast<std::size_t>(u.fenetre[m.cible])] += bonus;
    }
  }
}

// Calls `sur_cible` with the target of every three-stone pattern, in table order.
template <typename F> void motifs_trois(const Unit1 &u, F &&sur_cible) {
  for (const MotifTrois &m : MOTIFS_TROIS) {
    if (tient(u, m.a, VIDE) && tient(u, m.b, VIDE) && au_dela_libre(u, m.libre)) {
      sur_cible(u.fenetre[m.cible]);
    }
  }
}

} // namespace

Niveau Unit1::analyse() {
  const std::int32_t N = taille;
  Case reponse_directe = 0;
  bool annule_reponse = false;
  quatre_ordi = FAUX;
  cinq_joueur = FAUX;
  gain_possible = FAUX;
  TableScores scores;
  initialise_scores(*this, scores);

  for (Case k = 1; k <= derniere_case; ++k) {
    for (std::uint8_t axe = 0; axe < 4; ++axe) {
      prend_fenetre(k, axe);
      if (fenetre[0] == 0) {
        continue;
      }
      const Comptes n = compte_fenetre(*this);
      if (n.croix == 5) {
        cinq_joueur = VRAI;
        fenetre_cinq = fenetre;
        return Niveau::Force2;
      }
      if (n.vides == 5) {
        ajoute_aux_vides(*this, scores, 1);
        gain_possible = VRAI;
        continue;
      }
      if (n.vides == 1) {
        ajoute_aux_vides(*this, scores, 1);
      }
      if (n.croix >= 1 && n.ronds >= 1) {
        continue; // nobody can complete this line any more
      }
      gain_possible = VRAI;
      if (n.ronds == 2) {
        motifs_deux(*this, scores, ROND, N / 2);
      }
      if (n.ronds == 3) {
        motifs_trois(*this, [&](Case cible) { reponse_directe = cible; });
        ajoute_aux_vides(*this, scores, 15 * N);
      }
      if (n.ronds >= 1) {
        if (n.ronds == 4) {
          quatre_ordi = VRAI;
          annule_reponse = true;
          fenetre_quatre = fenetre;
        }
        ajoute_aux_vides(*this, scores, 6 * N * n.ronds);
      }
      if (n.croix == 2) {
        motifs_deux(*this, scores, CROIX, N / 4);
      }
      if (n.croix == 3) {
        motifs_trois(*this,
                     [&](Case cible) { scores[static_cast<std::size_t>(cible)] += 100 * N; });
      }
      if (n.croix >= 1) {
        ajoute_aux_vides(*this, scores, 5 * N * n.croix);
      }
      if (n.croix == 4 && n.vides == 1) {
        ajoute_aux_vides(*this, scores, 300 * N);
        annule_reponse = true;
      }
    }
  }
  releve(scores);
  if (annule_reponse) {
    reponse_directe = 0;
  }
  if (reponse_directe != 0) {
    coup_ordi = reponse_directe; // the open four, without a draw
    return Niveau::Force2;
  }
  choisit_coup(scores.data());
  return Niveau::Force2;
}

} // namespace quintarel
