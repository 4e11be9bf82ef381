/*
 * Reads a typed whole number by decoding the text to code points, trimming white space, taking an
 * optional sign and adding up digits in 64 bits. Clamping to 32 bits comes last, so a caller can
 * tell text that is no number from one that is too large. The reader for rounds is built on it and
 * replaces just the first case with a default.
 */
#include "znaki/liczby.hpp"

#include <cstdint>
#include <limits>

#include "znaki/utf8.hpp"

namespace ligomat {

LiczbaCalkowita CzytajLiczbe(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        return {};
    }
    const std::u32string wszystkie = NaZnaki(tekst);
    const std::u32string_view znaki = BezBialychNaKoncach(wszystkie);
    std::size_t poczatek = 0;
    const std::size_t koniec = znaki.size();
    bool ujemna = false;
    if (poczatek < koniec && (znaki[poczatek] == U'+' || znaki[poczatek] == U'-')) {
        ujemna = znaki[poczatek] == U'-';
        ++poczatek;
    }
    // Catches empty text, white space alone and a lone sign, which would otherwise pass the loop
    // as 0.
    if (poczatek == koniec) {
        return {};
    }
    // Accumulated as a magnitude that stops growing once it passes the int32 range, so no input
    // can overflow, however many digits it has.
    constexpr std::int64_t granica = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t modul = 0;
    for (std::size_t i = poczatek; i < koniec; ++i) {
        if (znaki[i] < U'0' || znaki[i] > U'9') {
            return {};
        }
        // At most 2147483648 * 10 + 9 = 21474836489, which fits in 64 bits. Later digits are
        // skipped but still checked, so "99999999999x" is no number.
        if (modul <= granica) {
            modul = modul * 10 + (znaki[i] - U'0');
        }
    }
    // The sign goes on before the range checks because the sides differ by one: "-2147483648"
    // fits, "2147483648" does not.
    const std::int64_t wartosc = ujemna ? -modul : modul;
    if (wartosc > std::numeric_limits<std::int32_t>::max()) {
        return {LiczbaCalkowita::Rodzaj::poza_zakresem, std::numeric_limits<std::int32_t>::max()};
    }
    if (wartosc < std::numeric_limits<std::int32_t>::min()) {
        return {LiczbaCalkowita::Rodzaj::poza_zakresem, std::numeric_limits<std::int32_t>::min()};
    }
    return {LiczbaCalkowita::Rodzaj::liczba, static_cast<std::int32_t>(wartosc)};
}

int CzytajLiczbeRund(std::string_view tekst) {
    const LiczbaCalkowita liczba = CzytajLiczbe(tekst);
    return liczba.rodzaj == LiczbaCalkowita::Rodzaj::nie_liczba ? 2 : liczba.wartosc;
}

}  // namespace ligomat
