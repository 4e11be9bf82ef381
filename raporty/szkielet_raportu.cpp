/*
 * Turns a report's data into the pieces the reports are put together from: the matchday count, the
 * fixed words, and the terms and places of matches. What is kept per match is looked up through
 * IndeksPary, so a pair has to be handed on by reference from the schedule in `dane`. The pointers
 * returned lead into the data behind `dane` and last no longer than it does.
 */
#include "raporty/szkielet_raportu.hpp"

#include <algorithm>
#include <chrono>
#include <span>
#include <stdexcept>

#include "kalendarz/daty.hpp"
#include "raporty/zamiana_znakow.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {

int LiczbaKolejek(const DaneRaportu& dane) {
    // Checked apart: with no entries, a negative count times -1 would come out positive.
    const int rund = std::max(0, dane.liczba_rund);
    // A list without entries would give -1, held at 0 here; 2 rounds of 10 entries give 18.
    return rund * std::max(0, dane.druzyny.n() - 1);
}

namespace {

// Every word of the reports through `slowo`: as it stands for the pane, fitted for a file.
template <typename Slowo>
SlowaRaportu UlozSlowa(Slowo slowo) {
    // Filled by position, so the order must follow the fields of SlowaRaportu, not the numbers of
    // the texts. Nearly all are plain strings, and two swapped would still compile.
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
             slowo(teksty::nh_014), slowo(teksty::nh_015), slowo(teksty::nh_016)},
            slowo(teksty::nh_060),
            slowo(teksty::nh_061),
            slowo(teksty::nh_064),
            slowo(teksty::nh_065),
            slowo(teksty::nh_063),
            slowo(teksty::nh_082),
            slowo(teksty::nh_083)};
}

}  // namespace

SlowaRaportu SlowaRaportu::Panelu() {
    return UlozSlowa([](std::string_view tekst) { return std::string(tekst); });
}

// `wyjscie.konwerter` is dereferenced for every word, so it must be set before this is called.
SlowaRaportu SlowaRaportu::Pliku(const UstawieniaWyjscia& wyjscie) {
    return UlozSlowa([&wyjscie](std::string_view tekst) {
        return TekstStalyWKodowaniu(tekst, wyjscie.kodowanie_znakow_wynikowe, *wyjscie.konwerter);
    });
}

void DopiszDzienRaportu(std::string& cel, std::chrono::sys_days dzien, const SlowaRaportu& slowa) {
    DopiszZlozone(cel, {slowa.dni_tygodnia.at(std::chrono::weekday(dzien).c_encoding()), DataPolska(dzien)});
}

std::string TekstTerminuRaportu(const Termin& termin, const SlowaRaportu& slowa) {
    std::string tekst;
    if (termin.poczatek == termin.koniec) {
        DopiszDzienRaportu(tekst, termin.poczatek, slowa);
    } else {
        tekst = TekstTerminu(termin);
    }
    if (termin.swieto) {
        // The empty first piece puts the joining blank before the mark.
        DopiszZlozone(tekst, {"", slowa.swieto});
    }
    return tekst;
}

// Finds the pair by its address, since from the third round on the same two teams can meet again
// with equal values. A copy of a pair throws, and the bounds are checked before the subtraction,
// which has a meaning only within one array.
std::size_t IndeksPary(const DaneRaportu& dane, const Para& para) {
    const std::span<const Para> pary = dane.rzeczywista_kolejka.pary();
    if (pary.empty() || &para < pary.data() || &para >= pary.data() + pary.size()) {
        throw std::out_of_range("para spoza terminarza");
    }
    return static_cast<std::size_t>(&para - pary.data());
}

// `m` counts only when there are no terms per match; otherwise the pair alone decides.
const Termin* TerminMeczu(const DaneRaportu& dane, const Para& para, int m) {
    if (dane.kalendarz == nullptr || dane.terminy_meczow == nullptr) {
        return TerminKolejki(dane, m);
    }
    return &dane.terminy_meczow->termin.at(IndeksPary(dane, para));
}

const MiejsceMeczu* MiejsceMeczuPary(const DaneRaportu& dane, const Para& para) {
    return dane.miejsca != nullptr ? &dane.miejsca->mecze.at(IndeksPary(dane, para)) : nullptr;
}

int ZmianMeczu(const DaneRaportu& dane, const Para& para) {
    if (dane.kalendarz == nullptr || dane.terminy_meczow == nullptr) {
        return 0;
    }
    return dane.terminy_meczow->zmian.at(IndeksPary(dane, para));
}

// Terms are compared by value, so a match whose changes brought it back to its matchday's term
// does not count as away. An undated season stops at the null test, before either term is read.
bool MeczPozaKolejka(const DaneRaportu& dane, const Para& para, int m) {
    const Termin* termin = TerminMeczu(dane, para, m);
    return termin != nullptr && *termin != *TerminKolejki(dane, m);
}

// A term of one day gives the same date twice, so both columns are filled.
std::string DniTerminuCsv(const Termin& termin, std::string_view separator) {
    std::string dni = DataIso(termin.poczatek);
    DopiszZlozone(dni, {separator, DataIso(termin.koniec)}, "");
    return dni;
}

}  // namespace ligomat
