#include "raporty/zamiana_znakow.hpp"

#include <array>

#include "znaki/kodowanie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

struct Zamiana {
    char32_t znak;
    std::string_view zastepstwo;
};

// Only what our fixed report texts hold: the em dash of the matchday table's head, the letters
// of "Gość" in the matchday list's CSV head, those of "skrót w nagłówku" in the line under a
// table whose heads repeat, and those of "śr." and "(święto)" in the terms of a dated season, and those of "przełożony"
// and "przełożona" marking a moved match or matchday. A test encodes every fixed report text in every offered encoding,
// so a reworded text that needs another entry is caught there.
constexpr std::array zamiany = {
    Zamiana{U'\u2014', "-"},  // em dash
    Zamiana{U'\u015B', "s"},  // ś
    Zamiana{U'\u0107', "c"},  // ć
    Zamiana{U'\u00F3', "o"},  // ó
    Zamiana{U'\u0142', "l"},  // ł
    Zamiana{U'\u0119', "e"},  // ę
    Zamiana{U'\u017C', "z"},  // ż
};

bool CzyAscii(std::string_view tekst) {
    for (const char znak : tekst) {
        if (static_cast<unsigned char>(znak) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string TekstStalyWKodowaniu(std::string_view tekst, std::string_view kodowanie,
                                 const KonwerterSystemowy& konwerter) {
    // Every encoding on offer holds ASCII, and the swaps lead to ASCII anyway.
    if (CzyAscii(tekst) || Koduj(tekst, kodowanie, konwerter).blad == Zakodowany::Blad::brak) {
        return std::string(tekst);
    }
    std::string wynik;
    wynik.reserve(tekst.size());
    for (const char32_t znak : NaZnaki(tekst)) {
        const std::string utf8 = ZnakUtf8(znak);
        std::string_view dopisz = utf8;
        if (Koduj(utf8, kodowanie, konwerter).blad == Zakodowany::Blad::znak_poza_kodowaniem) {
            for (const auto& zamiana : zamiany) {
                if (zamiana.znak == znak) {
                    dopisz = zamiana.zastepstwo;
                }
            }
        }
        wynik.append(dopisz);
    }
    return wynik;
}

}  // namespace ligomat
