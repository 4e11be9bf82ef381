// Help out of a wrong reading encoding that never chooses for the user: which offered encoding reads
// the bytes of a failed read, and whether the names of a load look like UTF-8 read as something else.
#pragma once

#include <string_view>

#include "znaki/kodowania_oferowane.hpp"

namespace ligomat {

// The offered encoding that reads `bajty` strictly, without control characters, into the most
// Polish letters; ties go to the one the window shows first. None when no offered encoding gives a
// Polish letter: then any of them would be a guess.
const KodowanieOferowane* KodowanieZPolskimiLiterami(std::string_view bajty);

// True when `bajty` are valid UTF-8 with some multi-byte sequence, yet were read as `odczytane`,
// which is not their UTF-8 text (with or without a leading byte-order mark).
bool CzyWygladaNaUtf8(std::string_view bajty, std::string_view odczytane);

}  // namespace ligomat
