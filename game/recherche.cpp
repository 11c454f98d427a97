#include "recherche.h"

#include <algorithm>

namespace quintarel {

using namespace menaces;

namespace {

// 2^18 entries of 16 bytes: 4 MB, allocated with the search.
constexpr std::size_t TAILLE_TABLE = std::size_t{1} << 18;
constexpr std::int32_t INFINI = Recherche::GAIN + 1000;
// Scores beyond this are wins or losses found, counted in plies.
constexpr std::int32_t GAIN_TROUVE = Recherche::GAIN - 1000;
constexpr std::int32_t PROFONDEUR_MAX = 30;
// Away from the root and from forced replies, only the best-ordered moves
// are searched: the others are quiet cells a strong move rarely comes from.
// Fewer of them and the same budget reaches deeper, where chained threes
// show: against Force 2, with the whole budget, 12 lost 46 games of 800
// where 16 lost 59; 9 lost about as many as 16, and 24 more.
constexpr std::int32_t LARGEUR = 12;
// A search of fours stops after this many plies, attacks and blocks counted.
constexpr std::int32_t PLY_VCF = 30;
// Positions where a side was shown to have no win by fours: 2^16 keys of
// 8 bytes, so that the many orders of the same fours are searched once.
constexpr std::size_t TAILLE_ECHECS = std::size_t{1} << 16;
// Tells the side to play apart in the keys of that table, and one search's
// keys from another's.
constexpr std::uint64_t SEL_CAMP = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t SEL_GENERATION = 0xc2b2ae3d27d4eb4fULL;

// What the side to play at a leaf gains from a double threat it makes first.
constexpr std::int32_t PRIME_QUATRE_TROIS = 2000;
constexpr std::int32_t PRIME_TROIS_TROIS = 1000;

enum Borne : std::uint8_t { exacte, inferieure, superieure };

} // namespace

struct Recherche::Entree {
  std::uint32_t verification = 0;
  std::uint16_t generation = 0;
  std::uint16_t coup = 0;
  std::int32_t valeur = 0;
  std::int8_t profondeur = 0;
  std::uint8_t borne = exacte;
};

Recherche::Recherche()
    : coups_(std::make_unique<std::array<std::array<Coup, COUPS_MAX>, PLY_MAX + 1>>()),
      table_(std::make_unique<Entree[]>(TAILLE_TABLE)),
      echecs_(std::make_unique<std::uint64_t[]>(TAILLE_ECHECS)) {}

Recherche::~Recherche() = default;

std::size_t Recherche::memoire() {
  return menaces::memoire_tables() + sizeof(Recherche) +
         sizeof(std::array<std::array<Coup, COUPS_MAX>, PLY_MAX + 1>) +
         TAILLE_TABLE * sizeof(Entree) + TAILLE_ECHECS * sizeof(std::uint64_t);
}

void Recherche::joue(std::int32_t p) {
  plateau_.joue(p, trait_);
  trait_ = 1 - trait_;
}

void Recherche::retire() {
  plateau_.retire();
  trait_ = 1 - trait_;
}

bool Recherche::compte_noeud() {
  ++noeuds_;
  if (noeuds_ >= budget_) {
    arret_ = true;
  }
  return arret_;
}

// The side to play's view. On a small board one's own threats weigh twice
// the opponent's: there a search that waits lets the board fill up without a
// winner. On larger boards the opponent's weigh more than one's own: a level
// that attacks with open threes from the centre, as Force 2 does, must be met
// early; twice as much up to 17 x 17, where the room to answer is shortest
// (against Force 2 at 15 x 15 this and the bonus below lost 4.3 % of games,
// half as much again without the bonus 5.2 %), a quarter more beyond (at
// 20 x 20 it lost 3.8 % of games, half as much again 5.4 %; alike left a
// lost position of the table of tests to the crosses).
std::int32_t Recherche::evalue() const {
  const int moi = trait_;
  const int lui = 1 - trait_;
  const std::int32_t a_moi = plateau_.somme(moi);
  const std::int32_t a_lui = plateau_.somme(lui);
  if (petit_plateau_) {
    return 2 * a_moi - a_lui;
  }
  std::int32_t v = grand_plateau_ ? a_moi - a_lui - a_lui / 4 : a_moi - 2 * a_lui;
  // The side to play moves first: a four with an open three, or two open
  // threes where the opponent has no open three to answer with, wins unless
  // the opponent has a four to play first. The sums above count such a cell
  // alike for both sides.
  if (plateau_.nombre_quatres(lui) == 0) {
    if (plateau_.nombre(moi, quatre_trois) > 0) {
      v += PRIME_QUATRE_TROIS;
    } else if (plateau_.nombre(moi, trois_trois) > 0 && plateau_.nombre(lui, quatre_gagnant) == 0) {
      v += PRIME_TROIS_TROIS;
    }
  }
  return v;
}

// A cell is worth what it makes for the side to play and what it takes from
// the opponent, alike: ranking attack first left Force 2's attacks from the
// centre to be seen too late.
std::int32_t Recherche::ordre(std::int32_t p) const {
  return plateau_.potentiel(trait_, p) + plateau_.potentiel(1 - trait_, p);
}

std::int32_t Recherche::genere(std::int32_t ply, Coup *coups, std::int32_t p_table) {
  const int moi = trait_;
  const int lui = 1 - trait_;
  // 0: every cell next to a stone; 1: block the opponent's five; 2: answer
  // the opponent's open four to come, by a block or a four of one's own.
  int mode = 0;
  if (plateau_.nombre(lui, cinq_aligne) > 0) {
    mode = 1;
  } else if (plateau_.nombre(lui, quatre_gagnant) > 0) {
    mode = 2;
  }
  std::int32_t n = 0;
  const Plateau::Cadre cadre = plateau_.cadre_voisin();
  for (std::int32_t l = cadre.ligne_min; l <= cadre.ligne_max; ++l) {
    for (std::int32_t c = cadre.colonne_min; c <= cadre.colonne_max; ++c) {
      const std::int32_t p = plateau_.cellule(l, c);
      if (!plateau_.libre(p)) {
        continue;
      }
      bool garde = false;
      switch (mode) {
      case 0:
        garde = plateau_.voisine(p);
        break;
      case 1:
        garde = plateau_.menace(lui, p) == cinq_aligne;
        break;
      default:
        garde =
            plateau_.menace(lui, p) >= quatre_simple || plateau_.menace(moi, p) >= quatre_simple;
        break;
      }
      if (garde) {
        coups[n++] = {p, p == p_table ? INFINI : ordre(p)};
      }
    }
  }
  const auto avant = [](const Coup &a, const Coup &b) {
    return a.ordre != b.ordre ? a.ordre > b.ordre : a.p < b.p;
  };
  // Away from the root a quiet node keeps only its best moves: they alone
  // need sorting.
  if (mode == 0 && ply > 0 && n > LARGEUR) {
    std::partial_sort(coups, coups + LARGEUR, coups + n, avant);
    return LARGEUR;
  }
  std::sort(coups, coups + n, avant);
  return n;
}

Recherche::Entree *Recherche::sonde(std::uint64_t empreinte) {
  Entree &e = table_[empreinte & (TAILLE_TABLE - 1)];
  if (e.generation == generation_ &&
      e.verification == static_cast<std::uint32_t>(empreinte >> 32)) {
    return &e;
  }
  return nullptr;
}

void Recherche::range(std::uint64_t empreinte, std::int32_t profondeur, std::int32_t valeur,
                      std::uint8_t borne, std::int32_t coup, std::int32_t ply) {
  Entree &e = table_[empreinte & (TAILLE_TABLE - 1)];
  if (e.generation == generation_ && e.profondeur > profondeur) {
    return;
  }
  // Wins and losses are kept as counted from this position.
  if (valeur > GAIN_TROUVE) {
    valeur += ply;
  } else if (valeur < -GAIN_TROUVE) {
    valeur -= ply;
  }
  e = {static_cast<std::uint32_t>(empreinte >> 32),
       generation_,
       static_cast<std::uint16_t>(coup),
       valeur,
       static_cast<std::int8_t>(std::clamp(profondeur, -100, 100)),
       borne};
}

std::int32_t Recherche::pvs(std::int32_t profondeur, std::int32_t alpha, std::int32_t beta,
                            std::int32_t ply) {
  const int moi = trait_;
  const int lui = 1 - trait_;
  if (plateau_.nombre(moi, cinq_aligne) > 0) {
    return GAIN - (ply + 1);
  }
  const std::int32_t cinqs_adverses = plateau_.nombre(lui, cinq_aligne);
  if (cinqs_adverses >= 2) {
    return -(GAIN - (ply + 2));
  }
  if (cinqs_adverses == 0 && plateau_.nombre(moi, quatre_gagnant) > 0) {
    return GAIN - (ply + 3);
  }
  const bool force = cinqs_adverses == 1;
  if (ply >= PLY_MAX || (profondeur <= 0 && !force)) {
    return evalue();
  }

  const std::uint64_t empreinte = plateau_.empreinte();
  std::int32_t p_table = 0;
  if (const Entree *e = sonde(empreinte)) {
    p_table = e->coup;
    std::int32_t v = e->valeur;
    if (v > GAIN_TROUVE) {
      v -= ply;
    } else if (v < -GAIN_TROUVE) {
      v += ply;
    }
    if (e->profondeur >= profondeur &&
        (e->borne == exacte || (e->borne == inferieure && v >= beta) ||
         (e->borne == superieure && v <= alpha))) {
      return v;
    }
  }

  Coup *coups = (*coups_)[static_cast<std::size_t>(ply)].data();
  std::int32_t n = genere(ply, coups, p_table);
  if (n == 0) {
    return 0; // the board is full
  }
  // A forced block costs no depth: it changes nothing the side chose.
  const std::int32_t suite = force ? profondeur : profondeur - 1;
  const std::int32_t alpha_depart = alpha;
  std::int32_t meilleur = -INFINI;
  std::int32_t meilleur_coup = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t p = coups[i].p;
    joue(p);
    if (compte_noeud()) {
      retire();
      return 0;
    }
    std::int32_t v = 0;
    if (i == 0) {
      v = -pvs(suite, -beta, -alpha, ply + 1);
    } else {
      v = -pvs(suite, -alpha - 1, -alpha, ply + 1);
      if (v > alpha && v < beta && !arret_) {
        v = -pvs(suite, -beta, -alpha, ply + 1);
      }
    }
    retire();
    if (arret_) {
      return 0;
    }
    if (v > meilleur) {
      meilleur = v;
      meilleur_coup = p;
      alpha = std::max(alpha, v);
      if (v >= beta) {
        break;
      }
    }
  }
  const std::uint8_t borne = meilleur >= beta          ? inferieure
                             : meilleur > alpha_depart ? exacte
                                                       : superieure;
  range(empreinte, profondeur, meilleur, borne, meilleur_coup, ply);
  return meilleur;
}

bool Recherche::vcf(std::int32_t ply, std::int32_t ply_max) {
  const int moi = trait_;
  const int lui = 1 - trait_;
  if (plateau_.nombre(moi, cinq_aligne) > 0 ||
      (plateau_.nombre(lui, cinq_aligne) == 0 && plateau_.nombre(moi, quatre_gagnant) > 0)) {
    if (ply == 0) {
      // The first such cell: the root plays it.
      const Plateau::Cadre cadre = plateau_.cadre_voisin();
      const Menace voulue = plateau_.nombre(moi, cinq_aligne) > 0 ? cinq_aligne : quatre_gagnant;
      for (std::int32_t l = cadre.ligne_min; l <= cadre.ligne_max && premier_vcf_ == 0; ++l) {
        for (std::int32_t c = cadre.colonne_min; c <= cadre.colonne_max; ++c) {
          const std::int32_t p = plateau_.cellule(l, c);
          if (plateau_.libre(p) && plateau_.menace(moi, p) == voulue) {
            premier_vcf_ = p;
            break;
          }
        }
      }
    }
    return true;
  }
  if (ply >= ply_max || plateau_.nombre(lui, cinq_aligne) >= 2 ||
      plateau_.nombre_quatres(moi) == 0) {
    return false;
  }
  const std::uint64_t cle =
      plateau_.empreinte() ^ (moi != 0 ? SEL_CAMP : 0) ^ SEL_GENERATION * (generation_ + 1U);
  std::uint64_t &echec = echecs_[cle & (TAILLE_ECHECS - 1)];
  if (echec == cle) {
    return false;
  }
  Coup *coups = (*coups_)[static_cast<std::size_t>(ply)].data();
  std::int32_t n = 0;
  const Plateau::Cadre cadre = plateau_.cadre_voisin();
  const bool bloque = plateau_.nombre(lui, cinq_aligne) == 1;
  for (std::int32_t l = cadre.ligne_min; l <= cadre.ligne_max; ++l) {
    for (std::int32_t c = cadre.colonne_min; c <= cadre.colonne_max; ++c) {
      const std::int32_t p = plateau_.cellule(l, c);
      // Facing a four, the only four worth making is the one that blocks it.
      if (plateau_.libre(p) && plateau_.menace(moi, p) >= quatre_simple &&
          (!bloque || plateau_.menace(lui, p) == cinq_aligne)) {
        coups[n++] = {p, ordre(p)};
      }
    }
  }
  std::sort(coups, coups + n, [](const Coup &a, const Coup &b) {
    return a.ordre != b.ordre ? a.ordre > b.ordre : a.p < b.p;
  });
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t p = coups[i].p;
    joue(p);
    if (compte_noeud()) {
      retire();
      return false;
    }
    bool gagne = plateau_.nombre(moi, cinq_aligne) >= 2;
    if (!gagne && plateau_.nombre(lui, cinq_aligne) == 0) {
      const std::int32_t parade = plateau_.cinq_autour(p, moi);
      if (parade != 0) {
        joue(parade);
        if (!compte_noeud()) {
          gagne = vcf(ply + 2, ply_max);
        }
        retire();
      }
    }
    retire();
    if (gagne) {
      if (ply == 0) {
        premier_vcf_ = p;
      }
      return true;
    }
    if (arret_) {
      return false;
    }
  }
  echec = cle;
  return false;
}

bool Recherche::vcf_cherche(std::int64_t plafond) {
  const std::int64_t budget = budget_;
  budget_ = std::min(budget, noeuds_ + plafond);
  premier_vcf_ = 0;
  arret_ = noeuds_ >= budget_;
  const bool trouve = !arret_ && vcf(0, PLY_VCF);
  epuise_ = arret_;
  budget_ = budget;
  arret_ = false;
  return trouve;
}

bool Recherche::vcf_adverse(std::int64_t plafond) {
  trait_ = 1 - trait_;
  const std::int32_t garde = premier_vcf_;
  const bool trouve = vcf_cherche(plafond);
  premier_vcf_ = garde;
  trait_ = 1 - trait_;
  return trouve;
}

Recherche::Resultat Recherche::choisit(const TableauCases<std::int32_t> &plateau,
                                       std::int32_t taille, SourceHasard &hasard,
                                       const TableScores *force2, std::int64_t budget) {
  Resultat r;
  const std::int32_t n_cote = std::clamp(taille, 1, Plateau::COTE_MAX);
  plateau_.vide(n_cote);
  const auto case_de = [n_cote, this](std::int32_t p) {
    return plateau_.ligne_de(p) * n_cote + plateau_.colonne_de(p) + 1;
  };
  for (std::int32_t l = 0; l < n_cote; ++l) {
    for (std::int32_t c = 0; c < n_cote; ++c) {
      const std::int32_t v = plateau[l * n_cote + c + 1];
      if (v != quintarel::VIDE) {
        plateau_.joue(plateau_.cellule(l, c), v == ROND ? 0 : 1);
      }
    }
  }
  trait_ = 0;
  petit_plateau_ = n_cote <= PETIT_PLATEAU;
  grand_plateau_ = n_cote >= GRAND_PLATEAU;
  noeuds_ = 0;
  // A quiet position keeps a share of the budget, so that most answers stay
  // quick; one where the crosses already hold an open three, or a cell that
  // would make two threats at once, is where games are lost: it gets it all,
  // and so does the opening (see OUVERTURE).
  const bool menace = plateau_.nombre(1, trois_trois) + plateau_.nombre(1, quatre_trois) +
                          plateau_.nombre(1, quatre_gagnant) >
                      0;
  const bool critique = menace || plateau_.nb_pierres() < OUVERTURE;
  budget_ = std::max<std::int64_t>(critique ? budget : budget / PART_CALME, 1);
  arret_ = false;
  if (++generation_ == 0) {
    std::fill(table_.get(), table_.get() + TAILLE_TABLE, Entree{});
    std::fill(echecs_.get(), echecs_.get() + TAILLE_ECHECS, std::uint64_t{0});
    generation_ = 1;
  }

  // The fours: a win of our own by fours alone comes first.
  if (vcf_cherche(budget_ / 4) && premier_vcf_ != 0) {
    r.coup = case_de(premier_vcf_);
    r.gain_force = true;
    r.valeur = GAIN;
    r.noeuds = noeuds_;
    return r;
  }

  // The root's moves have a row of their own: the searches of fours below
  // write theirs from row 0.
  auto &racine = (*coups_)[PLY_MAX];
  std::int32_t n = genere(0, racine.data(), 0);
  if (n == 0) {
    // No stone yet, or none with an empty cell near it: the first empty cell
    // from the centre out.
    r.noeuds = noeuds_;
    for (std::int32_t rayon = 0; rayon < n_cote && r.coup == 0; ++rayon) {
      for (std::int32_t l = n_cote / 2 - rayon; l <= n_cote / 2 + rayon && r.coup == 0; ++l) {
        for (std::int32_t c = n_cote / 2 - rayon; c <= n_cote / 2 + rayon; ++c) {
          if (l >= 0 && c >= 0 && l < n_cote && c < n_cote &&
              plateau_.libre(plateau_.cellule(l, c))) {
            r.coup = case_de(plateau_.cellule(l, c));
            break;
          }
        }
      }
    }
    return r;
  }
  if (force2 != nullptr) {
    // Force 2's score orders the moves the threats leave equal.
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t s = (*force2)[static_cast<std::size_t>(case_de(racine[i].p))];
      racine[i].ordre = std::min(racine[i].ordre, 30000) * 65536 + std::clamp(s, 0, 65535);
    }
    // std::sort, not stable_sort, which may take memory from the heap.
    std::sort(racine.begin(), racine.begin() + n, [](const Coup &a, const Coup &b) {
      return a.ordre != b.ordre ? a.ordre > b.ordre : a.p < b.p;
    });
  }

  // The opponent's fours: when they would win, only the moves after which
  // they no longer do are searched, if any.
  if (vcf_adverse(budget_ / 8)) {
    // A move whose search ran out of nodes is kept only when none was shown
    // safe: a search cut short proves nothing.
    std::int32_t surs = 0;
    std::int32_t douteux = 0;
    std::array<Coup, COUPS_MAX> incertains{};
    const std::int64_t fin = noeuds_ + budget_ / 4;
    for (std::int32_t i = 0; i < n && noeuds_ < fin; ++i) {
      joue(racine[i].p);
      const bool perdu =
          vcf_cherche(std::min<std::int64_t>(fin - noeuds_, budget_ / 32 + 1)) && premier_vcf_ != 0;
      const bool epuise = epuise_;
      retire();
      if (!perdu && !epuise) {
        racine[surs++] = racine[i];
      } else if (!perdu) {
        incertains[static_cast<std::size_t>(douteux++)] = racine[i];
      }
    }
    if (surs > 0) {
      n = surs;
    } else if (douteux > 0) {
      std::copy(incertains.begin(), incertains.begin() + douteux, racine.begin());
      n = douteux;
    }
  }

  std::array<std::int32_t, COUPS_MAX> valeurs{};
  std::array<std::int32_t, COUPS_MAX> egaux{};
  std::int32_t nb_egaux = 0;
  std::int32_t valeur = -INFINI;
  for (std::int32_t profondeur = 1; profondeur <= PROFONDEUR_MAX; ++profondeur) {
    std::array<std::int32_t, COUPS_MAX> egaux_ici{};
    std::int32_t nb_ici = 0;
    std::int32_t meilleur = -INFINI;
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t p = racine[i].p;
      joue(p);
      std::int32_t v = -INFINI;
      if (!compte_noeud()) {
        if (i == 0) {
          v = -pvs(profondeur - 1, -INFINI, INFINI, 1);
        } else {
          // Is it as good as the best? Then how good exactly.
          v = -pvs(profondeur - 1, -meilleur, -meilleur + 1, 1);
          if (v >= meilleur && !arret_) {
            v = -pvs(profondeur - 1, -INFINI, -meilleur + 1, 1);
          }
        }
      }
      retire();
      if (arret_) {
        break;
      }
      valeurs[static_cast<std::size_t>(i)] = v;
      if (v > meilleur) {
        meilleur = v;
        nb_ici = 0;
      }
      if (v == meilleur) {
        egaux_ici[static_cast<std::size_t>(nb_ici++)] = p;
      }
    }
    if (!arret_ && meilleur < -GAIN_TROUVE) {
      // Every move loses to a perfect opponent: keep the moves the last
      // iteration preferred, or else the best-ordered one, which make the
      // opponent find the win, rather than the one that only puts it off.
      if (r.profondeur == 0) {
        egaux[0] = racine[0].p;
        nb_egaux = 1;
        valeur = meilleur;
        r.profondeur = profondeur;
      }
      break;
    }
    if (arret_) {
      if (r.profondeur == 0 && nb_ici > 0) {
        // Not even one iteration: what the first moves gave.
        egaux = egaux_ici;
        nb_egaux = nb_ici;
        valeur = meilleur;
      }
      break;
    }
    egaux = egaux_ici;
    nb_egaux = nb_ici;
    valeur = meilleur;
    r.profondeur = profondeur;
    // The next iteration starts from this one's best.
    std::array<std::int32_t, COUPS_MAX> rang{};
    for (std::int32_t i = 0; i < n; ++i) {
      rang[static_cast<std::size_t>(i)] = i;
    }
    std::sort(rang.begin(), rang.begin() + n, [&valeurs](std::int32_t a, std::int32_t b) {
      const std::int32_t va = valeurs[static_cast<std::size_t>(a)];
      const std::int32_t vb = valeurs[static_cast<std::size_t>(b)];
      return va != vb ? va > vb : a < b;
    });
    std::array<Coup, COUPS_MAX> trie{};
    for (std::int32_t i = 0; i < n; ++i) {
      trie[static_cast<std::size_t>(i)] =
          racine[static_cast<std::size_t>(rang[static_cast<std::size_t>(i)])];
    }
    std::copy(trie.begin(), trie.begin() + n, racine.begin());
    if (meilleur > GAIN_TROUVE || meilleur < -GAIN_TROUVE || n == 1) {
      break;
    }
  }
  if (nb_egaux == 0) {
    egaux[0] = racine[0].p;
    nb_egaux = 1;
  }
  const std::int32_t choix = nb_egaux > 1 ? hasard.tirer(nb_egaux) : 0;
  r.coup = case_de(egaux[static_cast<std::size_t>(choix)]);
  r.valeur = valeur;
  r.gain_force = valeur > GAIN_TROUVE;
  r.noeuds = noeuds_;
  return r;
}

} // namespace quintarel
