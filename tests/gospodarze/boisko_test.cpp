// One ground however it is typed, and kick-offs that clash on it.
#include <gtest/gtest.h>

#include <string>

#include "gospodarze/boisko.hpp"

namespace ligomat {
namespace {

// Letters go to lower case, a run of spaces and punctuation becomes one space, and the ends are
// trimmed, so "ul.Polna 1. " gives "ul polna 1". A name of punctuation alone gives an empty key,
// as an empty name does.
TEST(Boisko, KluczBoiska) {
    struct Przypadek {
        const char* boisko;
        const char* klucz;
    };
    const Przypadek przypadki[] = {
        {"Stadion Miejski, ul. Polna 1", "stadion miejski ul polna 1"},
        {"  STADION   miejski ul.Polna 1. ", "stadion miejski ul polna 1"},
        {"Boisko „Orlik” – Łąkowa 5/7", "boisko orlik łąkowa 5 7"},
        {"ŻUBRY\u00a0Arena; Śląsk", "żubry arena śląsk"},
        {"Wisla", "wisla"},  // letters with and without diacritics stay apart
        {"Wisła", "wisła"},
        {" ,.; ", ""},
        {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(KluczBoiska(p.boisko), p.klucz) << p.boisko;
    }
}

// The bound is two hours, exclusive, whichever kick-off comes first: 11:30 and 13:29, 119 minutes
// apart, clash, while 13:30 at 120 does not. Nothing wraps at midnight, so 0:00 and 23:59 stay
// apart.
TEST(Boisko, GodzinyKoliduja) {
    struct Przypadek {
        Godzina a;
        Godzina b;
        bool koliduja;
    };
    const Przypadek przypadki[] = {
        {{15, 0}, {15, 0}, true},  {{15, 0}, {16, 59}, true},  {{16, 59}, {15, 0}, true},   {{15, 0}, {17, 0}, false},
        {{17, 0}, {15, 0}, false}, {{11, 30}, {13, 29}, true}, {{11, 30}, {13, 30}, false}, {{0, 0}, {23, 59}, false},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(GodzinyKoliduja(p.a, p.b), p.koliduja) << TekstGodziny(p.a) << " i " << TekstGodziny(p.b);
    }
}

}  // namespace
}  // namespace ligomat
