/*
 * Counts finished games level by level and keeps the counts as nine integer keys in one section of
 * an INI file. Both calls that change the tally go through change_fichier, which loads the file,
 * turns the section into a Statistiques, lets a lambda alter it and saves the file. The parsed
 * file lives only for the length of one call, so no state is held between calls.
 */
#include "statistiques.h"

#include <algorithm>
#include <limits>
#include <string>

namespace quintarel {

namespace {

// A file written before Force 3 has no keys for it: they count zero.
constexpr std::array<std::string_view, NOMBRE_NIVEAUX> NIVEAUX{"Force1", "Force2", "Force3"};

// `niveau` counts from 0 and is not checked: cle(1, "Perdues") gives "Force2_Perdues".
std::string cle(std::size_t niveau, std::string_view compte) {
  return std::string(NIVEAUX[niveau]) + "_" + std::string(compte);
}

// A count as written: missing is zero, anything but a whole number of games
// is nothing.
std::optional<std::int32_t> compte_lu(const FichierIni &ini, const std::string &cle) {
  const std::optional<std::string> texte = ini.lire(SECTION_STATISTIQUES, cle);
  if (!texte) {
    return 0;
  }
  const std::optional<std::int32_t> n = entier_decimal(*texte);
  if (!n || *n < 0) {
    return std::nullopt;
  }
  return n;
}

void ajoute_un(std::int32_t &compte) {
  if (compte < std::numeric_limits<std::int32_t>::max()) {
    ++compte;
  }
}

// Changes the file's tally with `changement`, keeping all else.
template <typename Changement>
bool change_fichier(const std::filesystem::path &fichier, Changement changement) {
  FichierIni ini;
  const FichierIni::Chargement lu = ini.charger(fichier);
  // An absent file passes, so that a first game can be counted before any file exists.
  if (lu != FichierIni::Chargement::lu && lu != FichierIni::Chargement::absent) {
    return false;
  }
  Statistiques statistiques = lire_statistiques(ini);
  changement(statistiques);
  // Saved only once all the keys are set: a key that fails leaves the file on disk as it was.
  return ecrire_statistiques(ini, statistiques) &&
         ini.enregistrer(fichier, EcritureSurPlace::permise);
}

} // namespace

void Statistiques::compte(int force, FinPartie fin) {
  const int dernier = static_cast<int>(NOMBRE_NIVEAUX);
  // Clamped before the subtraction, so the index cannot wrap: 0 gives index 0, 7 gives index 2.
  CompteNiveau &n = niveaux[static_cast<std::size_t>(std::clamp(force, 1, dernier) - 1)];
  switch (fin) {
  case FinPartie::gagnee:
    ajoute_un(n.gagnees);
    break;
  case FinPartie::perdue:
    ajoute_un(n.perdues);
    break;
  case FinPartie::sans_gain:
    ajoute_un(n.sans_gain);
    break;
  }
}

Statistiques lire_statistiques(const FichierIni &ini) {
  Statistiques statistiques;
  for (std::size_t i = 0; i < NIVEAUX.size(); ++i) {
    const auto gagnees = compte_lu(ini, cle(i, "Gagnees"));
    const auto perdues = compte_lu(ini, cle(i, "Perdues"));
    const auto sans_gain = compte_lu(ini, cle(i, "SansGain"));
    // One bad value drops the levels already read too: the caller gets a whole tally or zeros,
    // never a mixture.
    if (!gagnees || !perdues || !sans_gain) {
      return {};
    }
    // Filled in the field order of CompteNiveau; reordering those fields would swap counts
    // silently.
    statistiques.niveaux[i] = {*gagnees, *perdues, *sans_gain};
  }
  return statistiques;
}

bool ecrire_statistiques(FichierIni &ini, const Statistiques &statistiques) {
  for (std::size_t i = 0; i < NIVEAUX.size(); ++i) {
    const CompteNiveau &n = statistiques.niveaux[i];
    if (!ini.ecrire_entier(SECTION_STATISTIQUES, cle(i, "Gagnees"), n.gagnees) ||
        !ini.ecrire_entier(SECTION_STATISTIQUES, cle(i, "Perdues"), n.perdues) ||
        !ini.ecrire_entier(SECTION_STATISTIQUES, cle(i, "SansGain"), n.sans_gain)) {
      return false;
    }
  }
  return true;
}

bool compter_partie(const std::filesystem::path &fichier, int force, FinPartie fin) {
  return change_fichier(fichier, [&](Statistiques &s) { s.compte(force, fin); });
}

bool remettre_a_zero(const std::filesystem::path &fichier) {
  return change_fichier(fichier, [](Statistiques &s) { s = {}; });
}

Statistiques statistiques_du_fichier(const std::filesystem::path &fichier) {
  FichierIni ini;
  ini.charger(fichier);
  return lire_statistiques(ini);
}

} // namespace quintarel
