#include "gospodarze/boisko.hpp"

#include <cstdlib>

#include "losowanie/ta_sama_druzyna.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// A letter or a digit of any script the team names may use: everything else between the words of
// an address (commas, dots, dashes, quotes, blanks) only separates them.
bool CzescSlowa(char32_t znak) {
    if (znak < 0x80) {
        return (znak >= U'0' && znak <= U'9') || (znak >= U'a' && znak <= U'z') || (znak >= U'A' && znak <= U'Z');
    }
    // Latin-1's own signs and marks (U+0080..U+00BF, × and ÷) and the general punctuation block.
    return znak >= 0xC0 && znak != 0xD7 && znak != 0xF7 && !(znak >= 0x2000 && znak <= 0x206F);
}

}  // namespace

std::string KluczBoiska(std::string_view boisko) {
    std::string klucz;
    bool przerwa = false;
    for (const char32_t znak : NaZnaki(boisko)) {
        if (!CzescSlowa(znak)) {
            przerwa = !klucz.empty();
            continue;
        }
        if (przerwa) {
            klucz += ' ';
            przerwa = false;
        }
        klucz += ZnakUtf8(MalaLitera(znak));
    }
    return klucz;
}

bool GodzinyKoliduja(Godzina a, Godzina b) {
    const int minuty_a = a.godziny * 60 + a.minuty;
    const int minuty_b = b.godziny * 60 + b.minuty;
    return std::abs(minuty_a - minuty_b) < czas_meczu.count();
}

}  // namespace ligomat
