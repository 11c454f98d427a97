/*
 * Rates what a stone on an empty cell would make, and keeps those ratings current as stones go on
 * and off. One table turns a line's key into a class for each side, another turns four classes
 * into a threat and a potential. Playing or removing a stone edits the keys of the cells up to
 * four steps away on its four lines; actualise then looks up the classes, and resume carries
 * changes into threats, counts and sums. vide comes first, as it builds the tables and the walls,
 * and stones come off in the reverse order.
 */
#include "menaces.h"

#include <algorithm>

namespace quintarel::menaces {

namespace {

// A line seen from one side, centre included: 0 empty, 1 own stone, 2 what
// stops the side (the other side's stone or a wall).
constexpr int LIBRE = 0;
constexpr int PROPRE = 1;
constexpr int BARRE = 2;
constexpr int CENTRE = 4;
using Ligne = std::array<int, 9>;

int longueur_au_centre(const Ligne &l) {
  int debut = CENTRE;
  while (debut > 0 && l[static_cast<std::size_t>(debut - 1)] == PROPRE) {
    --debut;
  }
  int fin = CENTRE;
  while (fin < 8 && l[static_cast<std::size_t>(fin + 1)] == PROPRE) {
    ++fin;
  }
  return fin - debut + 1;
}

// The eight cells other than the centre as a base-3 number.
int indice(const Ligne &l) {
  // Each digit is 0, 1 or 2, so n stays within 0 .. 6560 and indexes memo directly. The centre is
  // left out because it holds the side's stone in every line rated here.
  int n = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    if (i != CENTRE) {
      n = n * 3 + l[i];
    }
  }
  return n;
}

constexpr int NB_LIGNES = 6561; // 3^8
std::array<std::int8_t, NB_LIGNES> memo;

// The class of a line whose centre holds the side's stone. A line that no
// stone can turn into a four is worth what the best next stone makes of it,
// one step lower; fives are counted only through the centre, as a four that
// was already there is the business of its own cells.
Classe classe_de(Ligne &l) {
  // The recursion ends because each call fills one more empty cell. The index is taken while l is
  // as received, and the reference outlives the nested calls since memo never moves.
  std::int8_t &connue = memo[static_cast<std::size_t>(indice(l))];
  if (connue >= 0) {
    return static_cast<Classe>(connue);
  }
  Classe resultat = morte;
  if (longueur_au_centre(l) >= 5) {
    resultat = cinq;
  } else {
    int gagnantes = 0;
    Classe meilleure = morte;
    for (std::size_t i = 0; i < 9; ++i) {
      if (l[i] != LIBRE) {
        continue;
      }
      l[i] = PROPRE;
      if (longueur_au_centre(l) >= 5) {
        ++gagnantes;
      } else {
        meilleure = std::max(meilleure, classe_de(l));
      }
      l[i] = LIBRE;
    }
    // Own stones on 2 to 5 with 1 and 6 empty give two winning cells, an open four; with 1 barred
    // only 6 wins, a plain four.
    if (gagnantes >= 2) {
      resultat = quatre_ouvert;
    } else if (gagnantes == 1) {
      resultat = quatre;
    } else {
      constexpr std::array<Classe, NB_CLASSES> UN_CRAN_PLUS_BAS{
          morte, un, un, un, deux, deux_ouvert, trois, trois_ouvert, quatre};
      // If the best next stone makes an open four, the line is an open three now; if it makes a
      // plain four, a plain three. The last entry is not reached, as fives go to gagnantes.
      resultat = UN_CRAN_PLUS_BAS[meilleure];
    }
  }
  connue = static_cast<std::int8_t>(resultat);
  return resultat;
}

// What each class is worth on an empty cell, and what each threat adds.
constexpr std::array<std::int32_t, NB_CLASSES> POIDS_CLASSE{0, 1, 3, 8, 10, 30, 40, 150, 1000};
// A lone open three or plain four is paid by its class alone. A four with an open three gets 40 +
// 30 + 250 = 320, two open threes 30 + 30 + 100 = 160, before the other lines add theirs.
constexpr std::array<std::int32_t, NB_MENACES> PRIME_MENACE{0, 0, 0, 100, 0, 250, 500, 3000};

constexpr std::int32_t NB_QUATUORS = NB_CLASSES * NB_CLASSES * NB_CLASSES * NB_CLASSES;

struct Bilan {
  Menace menace;
  std::int32_t potentiel;
};

Bilan bilan_de(const std::array<Classe, 4> &c) {
  int quatres = 0;
  int troisouverts = 0;
  bool cinq_ = false;
  bool ouvert = false;
  bool mieux_que_un = false;
  std::int32_t potentiel = 0;
  for (const Classe k : c) {
    cinq_ = cinq_ || k == cinq;
    ouvert = ouvert || k == quatre_ouvert;
    quatres += k == quatre || k == quatre_ouvert;
    troisouverts += k == trois_ouvert;
    mieux_que_un = mieux_que_un || k >= deux;
    potentiel += POIDS_CLASSE[k];
  }
  // Tested from the strongest down, so the first match is the threat kept. Lines of class un add
  // to the potential but leave the threat at aucune.
  Menace m = aucune;
  if (cinq_) {
    m = cinq_aligne;
  } else if (ouvert || quatres >= 2) {
    m = quatre_gagnant;
  } else if (quatres == 1) {
    m = troisouverts >= 1 ? quatre_trois : quatre_simple;
  } else if (troisouverts >= 2) {
    m = trois_trois;
  } else if (troisouverts == 1) {
    m = trois_simple;
  } else if (mieux_que_un) {
    m = faible;
  }
  return {m, potentiel + PRIME_MENACE[m]};
}

struct Tables {
  std::array<std::array<std::uint8_t, 2>, NB_CLES> classes;
  std::array<Bilan, NB_QUATUORS> bilans;
  // Random keys of the stones, for the transposition table.
  std::array<std::array<std::uint64_t, Plateau::NB>, 2> hachage;
};

Tables tables;

bool construit_tables() {
  // Zero would read as an already known morte, so unknown lines are marked with a negative value
  // before the first classe_de.
  memo.fill(-1);
  for (std::int32_t cle = 0; cle < NB_CLES; ++cle) {
    for (int camp = 0; camp < 2; ++camp) {
      Ligne l{};
      for (std::size_t i = 0; i < 8; ++i) {
        const auto v = static_cast<std::uint32_t>(cle >> (2 * i)) & 3U;
        // The other side's stone and a wall both become BARRE, which lets both sides share memo.
        // Bits 0-1 land in l[0], bits 6-7 in l[3] and bits 8-9 in l[5], skipping the centre.
        const int vu = v == VIDE ? LIBRE : v == pierre(camp) ? PROPRE : BARRE;
        l[i < 4 ? i : i + 1] = vu;
      }
      l[CENTRE] = PROPRE;
      tables.classes[static_cast<std::size_t>(cle)][static_cast<std::size_t>(camp)] = classe_de(l);
    }
  }
  for (std::int32_t n = 0; n < NB_QUATUORS; ++n) {
    std::array<Classe, 4> c{};
    // c[0] is the lowest base-9 digit here but the highest in resume. The two agree only because
    // bilan_de gives the same result whatever the order of the four classes.
    for (std::int32_t i = 0, reste = n; i < 4; ++i, reste /= NB_CLASSES) {
      c[static_cast<std::size_t>(i)] = static_cast<Classe>(reste % NB_CLASSES);
    }
    tables.bilans[static_cast<std::size_t>(n)] = bilan_de(c);
  }
  // A fixed starting state gives the same keys on each run.
  std::uint64_t etat = 0x51a7e11e5eedULL;
  for (auto &camp : tables.hachage) {
    for (std::uint64_t &h : camp) {
      std::uint64_t z = (etat += 0x9e3779b97f4a7c15U);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
      h = z ^ (z >> 31);
    }
  }
  return true;
}

void prepare_tables() {
  // The local static runs the construction on the first call only; later calls just check that it
  // is done.
  [[maybe_unused]] static const bool prete = construit_tables();
}

} // namespace

Classe classe(Cle cle, int camp) {
  prepare_tables();
  return static_cast<Classe>(tables.classes[cle][static_cast<std::size_t>(camp)]);
}

std::size_t memoire_tables() {
  return sizeof(tables) + sizeof(memo);
}

void Plateau::vide(std::int32_t cote) {
  prepare_tables();
  cote_ = std::clamp(cote, 1, COTE_MAX);
  // All is wall first, then the playable square is opened, so cells beyond the edge of a smaller
  // board stop a line just as the border does.
  contenu_.fill(MUR);
  proches_.fill(0);
  for (std::int32_t l = 0; l < cote_; ++l) {
    for (std::int32_t c = 0; c < cote_; ++c) {
      contenu_[static_cast<std::size_t>(cellule(l, c))] = VIDE;
    }
  }
  for (auto &n : nombre_) {
    n.fill(0);
  }
  somme_.fill(0);
  empreinte_ = 0;
  nb_coups_ = 0;
  // Reversed bounds mean no stones: the first min and max in joue then give exactly the first
  // stone's row and column.
  pierres_ = {COTE_MAX, -1, COTE_MAX, -1};
  for (std::int32_t p = 0; p < NB; ++p) {
    if (contenu_[static_cast<std::size_t>(p)] != VIDE) {
      continue;
    }
    // Keys read the neighbours' contents, hence this second pass once the whole board is laid out.
    for (std::size_t d = 0; d < 4; ++d) {
      Cle cle = 0;
      for (std::int32_t j = 1; j <= 4; ++j) {
        const std::int32_t s = DIRECTIONS[d] * j;
        cle = static_cast<Cle>(cle | contenu_[static_cast<std::size_t>(p - s)] << (2 * (4 - j)));
        cle = static_cast<Cle>(cle | contenu_[static_cast<std::size_t>(p + s)] << (2 * (3 + j)));
      }
      cles_[static_cast<std::size_t>(p)][d] = cle;
    }
    for (auto &m : menace_) {
      m[static_cast<std::size_t>(p)] = aucune;
    }
    for (auto &pot : potentiel_) {
      pot[static_cast<std::size_t>(p)] = 0;
    }
    // Each cell is first counted as aucune with potential 0, so that resume has a valid old state
    // to subtract.
    ++nombre_[0][aucune];
    ++nombre_[1][aucune];
    for (std::size_t d = 0; d < 4; ++d) {
      for (std::size_t camp = 0; camp < 2; ++camp) {
        // Written directly rather than through actualise, which would skip resume wherever a class
        // left from an earlier board happened to match.
        classes_[camp][static_cast<std::size_t>(p)][d] =
            tables.classes[cles_[static_cast<std::size_t>(p)][d]][camp];
      }
    }
    resume(p);
  }
}

// A cell's line d has a new key: its class for each side, then its threats.
void Plateau::actualise(std::int32_t q, std::size_t d) {
  const Cle cle = cles_[static_cast<std::size_t>(q)][d];
  bool change = false;
  for (std::size_t camp = 0; camp < 2; ++camp) {
    auto &c = classes_[camp][static_cast<std::size_t>(q)][d];
    change = change || c != tables.classes[cle][camp];
    c = tables.classes[cle][camp];
  }
  // A stone far along a line often leaves its class as it was.
  if (change) {
    resume(q);
  }
}

// A cell's threats from the classes of its four lines, the counts and sums
// following.
void Plateau::resume(std::int32_t q) {
  for (std::size_t camp = 0; camp < 2; ++camp) {
    const auto &c = classes_[camp][static_cast<std::size_t>(q)];
    const std::int32_t n = ((c[0] * NB_CLASSES + c[1]) * NB_CLASSES + c[2]) * NB_CLASSES + c[3];
    const Bilan &b = tables.bilans[static_cast<std::size_t>(n)];
    auto &m = menace_[camp][static_cast<std::size_t>(q)];
    auto &pot = potentiel_[camp][static_cast<std::size_t>(q)];
    // m and pot still hold the old values here, so they must be taken out of the counts and the
    // sum before being overwritten. q must be empty, as only empty cells are counted.
    --nombre_[camp][m];
    ++nombre_[camp][b.menace];
    somme_[camp] += b.potentiel - pot;
    m = b.menace;
    pot = b.potentiel;
  }
}

void Plateau::change_voisinage(std::int32_t p, int delta) {
  for (std::int32_t dl = -2; dl <= 2; ++dl) {
    for (std::int32_t dc = -2; dc <= 2; ++dc) {
      // The square includes p itself and may spill into the border, which is wide enough to hold
      // it. A count reaches 25 at most.
      auto &n = proches_[static_cast<std::size_t>(p + dl * PAS + dc)];
      n = static_cast<std::uint8_t>(n + delta);
    }
  }
}

void Plateau::joue(std::int32_t p, int camp) {
  const auto k = static_cast<std::size_t>(p);
  const std::uint8_t v = pierre(camp);
  // The rectangle is saved before it grows, for retire to put back. p must be empty.
  traces_[static_cast<std::size_t>(nb_coups_++)] = {p, pierres_};
  contenu_[k] = v;
  empreinte_ ^= tables.hachage[static_cast<std::size_t>(camp)][k];
  // The cell leaves the empty ones; its own threats stay as they are, valid
  // again once it is emptied, since stones come off in the reverse order.
  for (std::size_t c = 0; c < 2; ++c) {
    --nombre_[c][menace_[c][k]];
    somme_[c] -= potentiel_[c][k];
  }
  for (std::size_t d = 0; d < 4; ++d) {
    for (std::int32_t j = 1; j <= 4; ++j) {
      const std::int32_t s = DIRECTIONS[d] * j;
      const std::int32_t avant = p - s; // p lies after it, j cells on
      const std::int32_t apres = p + s;
      if (contenu_[static_cast<std::size_t>(avant)] != MUR) {
        // OR is enough because an empty cell left these two bits at 0. For j = 1 the stone goes to
        // bits 8-9 here, and to bits 6-7 of the cell on the other side.
        cles_[static_cast<std::size_t>(avant)][d] |= static_cast<Cle>(v << (2 * (3 + j)));
        if (contenu_[static_cast<std::size_t>(avant)] == VIDE) {
          actualise(avant, d);
        }
      }
      if (contenu_[static_cast<std::size_t>(apres)] != MUR) {
        cles_[static_cast<std::size_t>(apres)][d] |= static_cast<Cle>(v << (2 * (4 - j)));
        if (contenu_[static_cast<std::size_t>(apres)] == VIDE) {
          actualise(apres, d);
        }
      }
    }
  }
  change_voisinage(p, 1);
  const std::int32_t l = ligne_de(p);
  const std::int32_t c = colonne_de(p);
  pierres_ = {std::min(pierres_.ligne_min, l), std::max(pierres_.ligne_max, l),
              std::min(pierres_.colonne_min, c), std::max(pierres_.colonne_max, c)};
}

void Plateau::retire() {
  const Trace &t = traces_[static_cast<std::size_t>(--nb_coups_)];
  const std::int32_t p = t.p;
  const auto k = static_cast<std::size_t>(p);
  // Inverse of pierre, read before the cell is emptied. At least one stone must be on the board.
  const int camp = contenu_[k] - 1;
  empreinte_ ^= tables.hachage[static_cast<std::size_t>(camp)][k];
  contenu_[k] = VIDE;
  for (std::size_t d = 0; d < 4; ++d) {
    for (std::int32_t j = 1; j <= 4; ++j) {
      const std::int32_t s = DIRECTIONS[d] * j;
      const std::int32_t avant = p - s;
      const std::int32_t apres = p + s;
      if (contenu_[static_cast<std::size_t>(avant)] != MUR) {
        cles_[static_cast<std::size_t>(avant)][d] &= static_cast<Cle>(~(3U << (2 * (3 + j))));
        if (contenu_[static_cast<std::size_t>(avant)] == VIDE) {
          actualise(avant, d);
        }
      }
      if (contenu_[static_cast<std::size_t>(apres)] != MUR) {
        cles_[static_cast<std::size_t>(apres)][d] &= static_cast<Cle>(~(3U << (2 * (4 - j))));
        if (contenu_[static_cast<std::size_t>(apres)] == VIDE) {
          actualise(apres, d);
        }
      }
    }
  }
  // By now the later stones are gone, so the threats stored when this one was played hold again
  // and are simply counted back in.
  for (std::size_t c = 0; c < 2; ++c) {
    ++nombre_[c][menace_[c][k]];
    somme_[c] += potentiel_[c][k];
  }
  change_voisinage(p, -1);
  // Bounds alone cannot tell how far to shrink, hence the saved copy.
  pierres_ = t.pierres;
}

Plateau::Cadre Plateau::cadre_voisin() const {
  if (pierres_.ligne_min > pierres_.ligne_max) {
    return {0, -1, 0, -1};
  }
  // On a board of side 15, stones in rows 12 to 14 give rows 10 to 14.
  return {std::max(0, pierres_.ligne_min - 2), std::min(cote_ - 1, pierres_.ligne_max + 2),
          std::max(0, pierres_.colonne_min - 2), std::min(cote_ - 1, pierres_.colonne_max + 2)};
}

std::int32_t Plateau::cinq_autour(std::int32_t p, int camp) const {
  for (const std::int32_t pas : DIRECTIONS) {
    for (std::int32_t j = -4; j <= 4; ++j) {
      const std::int32_t q = p + j * pas;
      // Emptiness is checked first because an occupied cell keeps the threats it had before its
      // stone. p must be on the board for the four steps to stay in the array.
      if (contenu_[static_cast<std::size_t>(q)] == VIDE && menace(camp, q) == cinq_aligne) {
        return q;
      }
    }
  }
  // Cell 0 is a corner of the border, so it cannot be mistaken for an answer.
  return 0;
}

} // namespace quintarel::menaces
