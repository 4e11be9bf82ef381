// A text quoted in a message: what a file holds or what was typed, shown so that it cannot pass for
// the program's own lines.
#pragma once

#include <string>
#include <string_view>

#include "znaki/granice.hpp"

namespace ligomat {

// Code points of a quoted text kept before "…": a team name is always quoted whole.
inline constexpr int maks_znakow_przytoczenia = granice::maks_znakow_nazwy;

// `tekst` on one line, as it stands between „ and ” in a message. A line break, a tab, every other
// control character, the line and paragraph separators and the marks that turn the writing direction
// are written out: "\n", "\r", "\t", and "\u{1B}" (the code point in hexadecimal) for the rest; a
// backslash is doubled, so that each escape reads one way only; a byte that is not UTF-8 is "\x{FF}".
// Past maks_znakow_przytoczenia code points of `tekst` the rest is "…"; a character is never split.
std::string Przytocz(std::string_view tekst);

}  // namespace ligomat
