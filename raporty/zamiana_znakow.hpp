// Our own fixed report texts must never stop a result file from being written in an encoding on
// offer: a character of them that the encoding cannot hold is swapped for a plain letter or sign.
#pragma once

#include <string>
#include <string_view>

#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

// `tekst` (one of our fixed texts, UTF-8) with every character that `kodowanie` cannot hold swapped
// by a small explicit table ("—" to "-", "ś" to "s", ...). Characters that the encoding holds, and
// those the table does not know, stay as they are. Never applied to the user's data: a team or
// league name that the encoding cannot hold refuses its file instead. An encoding typed under "inne"
// is asked of `konwerter`.
std::string TekstStalyWKodowaniu(std::string_view tekst, std::string_view kodowanie,
                                 const KonwerterSystemowy& konwerter);

}  // namespace ligomat
