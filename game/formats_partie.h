#pragma once

// The two formats' readers and writers, behind lire_enregistrement and
// ecrire_enregistrement. The readers check the text's form only; whether the
// record can be played is checked once for both.

#include "enregistrement.h"

#include <optional>
#include <string>
#include <string_view>

namespace quintarel::formats {

// More stones than the largest board has cells cannot be a game; the readers
// stop there rather than keep them all.
inline constexpr std::size_t COUPS_MAX = CASES_MAX_TOUTES_EDITIONS;

bool ressemble_a_sgf(std::string_view octets);
bool ressemble_a_psq(std::string_view octets);

LecturePartie lire_sgf(std::string_view octets);
LecturePartie lire_psq(std::string_view octets);

std::string ecrire_sgf(const Enregistrement &partie, std::string_view programme,
                       std::string_view version);
std::string ecrire_psq(const Enregistrement &partie);

// A player's name or a date as both readers keep it: on one line, cut to
// NOM_MAX bytes, without blanks around it.
std::string nom_lu(std::string_view valeur);

// A decimal integer with an optional sign ("16", "+16", "-1") at the start
// of `texte`, moving past it; beyond 32 bits it stays at the nearest bound,
// which no board has, so that an overflowing number reads as off the board
// rather than as some other number. Nothing when no digit comes first.
std::optional<std::int32_t> entier_en_tete(std::string_view &texte);
// The same, for a text that holds the integer and nothing else.
std::optional<std::int32_t> entier_borne(std::string_view texte);

// Refusals both readers give.
std::string refus_trop_de_coups();
std::string refus_pas_carre(std::int32_t largeur, std::int32_t hauteur);

} // namespace quintarel::formats
