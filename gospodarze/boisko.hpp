// When two home matches are on one ground at once: the same ground however it was typed, and kick-offs
// closer than a match lasts.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "kalendarz/daty.hpp"

namespace ligomat {

// How long a match holds its ground: two kick-offs on one ground less than this apart clash.
inline constexpr std::chrono::minutes czas_meczu{120};

// What makes two typed grounds one: every letter in lower case, every run of blanks and punctuation
// one blank, none at the ends. "Stadion Miejski, ul. Polna 1" and "stadion miejski ul polna 1" are one
// ground; an empty key is no ground.
std::string KluczBoiska(std::string_view boisko);

// Two kick-offs on one day on one ground overlap.
bool GodzinyKoliduja(Godzina a, Godzina b);

}  // namespace ligomat
