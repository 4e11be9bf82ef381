/*
 * Judges a cell by its kind first and by its characters second, and gives the first fault found. A
 * number's text goes through the same scan as any other text.
 */
#include "gospodarze/tekst_komorki.hpp"

#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// "0041": four hexadecimal digits, more for a code point past U+FFFF.
std::string KodZnaku(char32_t znak) {
    constexpr char cyfry[] = "0123456789ABCDEF";
    std::string kod;
    // Starts at the highest digit and goes down four bits at a time: U+0009 gives "0009", U+1F600
    // starts at bit 20 and gives "01F600".
    for (int przesuniecie = znak > 0xFFFF ? 20 : 12; przesuniecie >= 0; przesuniecie -= 4) {
        kod += cyfry[(znak >> przesuniecie) & 0xF];
    }
    return kod;
}

}  // namespace

std::optional<std::string> BladTekstuKomorki(const KomorkaPliku& komorka, bool z_podzialem_linii) {
    if (komorka.rodzaj == KomorkaPliku::Rodzaj::logiczna) {
        return std::string(teksty::nk_411);
    }
    if (komorka.rodzaj == KomorkaPliku::Rodzaj::blad) {
        return teksty::Wypelnij(teksty::nk_412, {Przytocz(komorka.tekst)});
    }
    for (const char32_t znak : NaZnaki(komorka.tekst)) {
        const bool podzial_linii = znak == U'\n' || znak == U'\r';
        // The exemption covers the line feed and the carriage return alone.
        if (CzyZnakSterujacy(znak) && !(z_podzialem_linii && podzial_linii)) {
            return teksty::Wypelnij(teksty::nk_413, {KodZnaku(znak)});
        }
    }
    return std::nullopt;
}

}  // namespace ligomat
