// The one reader of whole decimal numbers typed by the user.
#pragma once

#include <cstdint>
#include <string_view>

namespace ligomat {

struct LiczbaCalkowita {
    enum class Rodzaj { nie_liczba, liczba, poza_zakresem };
    Rodzaj rodzaj = Rodzaj::nie_liczba;
    // For poza_zakresem: the nearest value we hold (INT32_MAX or INT32_MIN), so it stays out of every range.
    std::int32_t wartosc = 0;
};

// Optional "+" or "-", ASCII digits only, white space around the number ignored. Anything else,
// including digits of other scripts and an empty text, is not a number.
LiczbaCalkowita CzytajLiczbe(std::string_view tekst);

// The count of rounds a typed text asks for. Not a number gives the default 2. A number beyond 32
// bits keeps its saturated value, so the draw refuses it as too many (or negative) rounds instead
// of quietly drawing 2.
int CzytajLiczbeRund(std::string_view tekst);

}  // namespace ligomat
