#pragma once

#include <QString>

#include <string>

// A game record's refusal, as the game and the settings store word it in
// French, in the program's language: each known wording is a source text of
// the context "refus" whose variable parts (%1, %2, ...) are carried over,
// and the words inside them (a side, a reason) translated too. A wording not
// known is shown as it is.
QString refus_traduit(const std::string &refus);
