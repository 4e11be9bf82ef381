// The matchday table: a cross table of the season, a row per real team as host, a column per entry
// as guest, each cell the matchdays of that meeting; with an odd count a rest column.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "raporty/dane_raportu.hpp"
#include "raporty/zapis_raportu.hpp"

namespace ligomat {

// The matchdays on which h hosts a, ascending, for every ordered pair (and in the rest column
// (t, placeholder) those on which t rests, whichever side the placeholder took), in one array: a table of any
// size is a few allocations, where a list per cell would make n * n of them.
struct KomorkiTabeli {
    int n = 0;
    std::vector<int> numery;
    std::vector<std::size_t> poczatki;  // cell h * n + a is numery[poczatki[c] .. poczatki[c + 1])
    std::span<const int> Komorka(int h, int a) const {
        const std::size_t c = static_cast<std::size_t>(h) * n + a;
        return std::span<const int>(numery).subspan(poczatki[c], poczatki[c + 1] - poczatki[c]);
    }
};

// A cell of a pair that never meets (one round): the report's and the workbook's.
inline constexpr std::string_view bez_meczu_w_tabeli = "-";

// The cells of the season's table, as the report and the workbook show them.
KomorkiTabeli UlozKomorkiTabeli(const DaneRaportu& dane);

// Column head of a team: "III", "II", "IV" become "3", "2", "4" (in that order, anywhere in the
// name), then the first character and the one after the first blank: Sokół III gives S3.
std::string SkrotNazwy(std::string_view nazwa);

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for. When columns
// share a head, the pane and the .txt end with an empty line and one line that names the teams
// behind each shared head; the .csv holds the table alone.
TekstRaportu UlozTabeleKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

}  // namespace ligomat
