/*
 * Supplies what the reports share: the matchday count, the fixed words and the texts of a term.
 * The words pass through one template, so the pane's set and the file's set differ only in the
 * function applied to each word. The term's text then takes its weekday and holiday word from
 * whichever set the caller hands in.
 */
#include "reports/szkielet_raportu.hpp"

#include <algorithm>
#include <chrono>

#include "engine/daty.hpp"
#include "reports/zamiana_znakow.hpp"
#include "texts/teksty.hpp"

namespace ligomat {

int LiczbaKolejek(const DaneRaportu& dane) {
    // Checked apart: with no entries, a negative count times -1 would come out positive.
    const int rund = std::max(0, dane.liczba_rund);
    // Two rounds of 10 entries give 2 * 9 = 18; an empty list gives 2 * 0 = 0.
    return rund * std::max(0, dane.druzyny.n() - 1);
}

namespace {

// Every word of the reports through `slowo`: as it stands for the pane, fitted for a file.
template <typename Slowo>
SlowaRaportu UlozSlowa(Slowo slowo) {
    // The braces fill the fields by position, so the order matters. The inner list starts with
    // Sunday, because c_encoding counts weekdays from 0 for Sunday to 6 for Saturday.
    return {slowo(teksty::nh_002),
            slowo(teksty::nh_003),
            slowo(teksty::nh_006),
            slowo(teksty::nh_007),
            slowo(teksty::nh_004),
            slowo(teksty::nh_005),
            slowo(teksty::nh_032),
            slowo(teksty::nh_033),
            slowo(teksty::nh_034),
            {slowo(teksty::nh_017), slowo(teksty::nh_011), slowo(teksty::nh_012), slowo(teksty::nh_013),
             slowo(teksty::nh_014), slowo(teksty::nh_015), slowo(teksty::nh_016)}};
}

}  // namespace

SlowaRaportu SlowaRaportu::Panelu() {
    return UlozSlowa([](std::string_view tekst) { return std::string(tekst); });
}

SlowaRaportu SlowaRaportu::Pliku(const UstawieniaWyjscia& wyjscie) {
    // The converter is dereferenced for each word, so it must be set before this is called.
    return UlozSlowa([&wyjscie](std::string_view tekst) {
        return TekstStalyWKodowaniu(tekst, wyjscie.kodowanie_znakow_wynikowe, *wyjscie.konwerter);
    });
}

std::string TekstTerminuRaportu(const Termin& termin, const SlowaRaportu& slowa) {
    std::string tekst = termin.poczatek == termin.koniec
                            ? slowa.dni_tygodnia.at(std::chrono::weekday(termin.poczatek).c_encoding()) + " " +
                                  DataPolska(termin.poczatek)
                            : TekstTerminu(termin);
    if (termin.swieto) {
        DopiszZlozone(tekst, {"", slowa.swieto});
    }
    return tekst;
}

std::string DniTerminuCsv(const Termin& termin, std::string_view separator) {
    // Unlike TekstTerminuRaportu, this has no one-day case: the end is passed on even when it
    // equals the start.
    std::string dni = DataIso(termin.poczatek);
    DopiszZlozone(dni, {separator, DataIso(termin.koniec)}, "");
    return dni;
}

}  // namespace ligomat
