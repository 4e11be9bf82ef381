// The writers of the season formats, one entry per row of formaty_wynikow (raporty/formaty_wynikow.hpp):
// the table is data that the reports and the window read, and its writers need the workbook and the
// calendars, which stand above the reports. A new format is one row there and its writer here.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "raporty/formaty_wynikow.hpp"

namespace ligomat {

struct DaneRaportu;
struct UstawieniaWyjscia;

// What a season format's writer gives: its files; or none and a line that says why, either a note (a
// format that needs what this season lacks: the rest of the set is written) or a failure (a file that
// could not be made: no file of the set is written, as when one cannot be saved).
struct PlikiSezonu {
    std::vector<PlikSezonu> pliki;
    std::string uwaga;  // empty: nothing to say
    bool blad = false;  // `uwaga` is a failure of the set
};
using PiszSezon = PlikiSezonu (*)(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

// The writers of the season formats (eksport/pliki_sezonu.cpp).
PlikiSezonu PlikiSkoroszytu(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);
PlikiSezonu PlikiKalendarzy(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);
PlikiSezonu PlikSezonuLigomat(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

// Each row's writer, in the table's order; a report format has none, every report writes it.
inline constexpr std::array<PiszSezon, liczba_formatow> pisarze_formatow = {
    nullptr,            // .txt
    nullptr,            // .csv
    PlikiSkoroszytu,    // .xlsx
    PlikiKalendarzy,    // .ics
    PlikSezonuLigomat,  // .ligomat
};

// Whether a row has its writer: a template argument, not a comparison with nullptr, which is no
// constant expression under the sanitizers (GCC then takes no function's address for surely not null).
template <PiszSezon pisz>
inline constexpr bool jest_pisarz = true;
template <>
inline constexpr bool jest_pisarz<nullptr> = false;

// Whether every format of `zakres` has its writer here (`z_pisarzem`), or none has.
template <std::size_t... i>
constexpr bool CzyPisarzeZakresu(ZakresFormatu zakres, bool z_pisarzem, std::index_sequence<i...>) {
    return ((formaty_wynikow[i].zakres != zakres || jest_pisarz<pisarze_formatow[i]> == z_pisarzem) && ...);
}
static_assert(CzyPisarzeZakresu(ZakresFormatu::sezon, true, std::make_index_sequence<liczba_formatow>{}),
              "a season format needs its writer in pisarze_formatow");
static_assert(CzyPisarzeZakresu(ZakresFormatu::raport, false, std::make_index_sequence<liczba_formatow>{}),
              "a report format has no writer: every report writes it");

}  // namespace ligomat
