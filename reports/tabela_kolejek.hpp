// The matchday table: a cross table of the season, a row per real team as host, a column per entry
// as guest, each cell the matchdays of that meeting; with an odd count a rest column.
#pragma once

#include <string>
#include <string_view>

#include "reports/dane_raportu.hpp"
#include "reports/zapis_raportu.hpp"

namespace ligomat {

// Column head of a team: "III", "II", "IV" become "3", "2", "4" (in that order, anywhere in the
// name), then the first character and the one after the first blank: Sokół III gives S3.
std::string SkrotNazwy(std::string_view nazwa);

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for. When columns
// share a head, the pane and the .txt end with an empty line and one line that names the teams
// behind each shared head; the .csv holds the table alone.
TekstRaportu UlozTabeleKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

}  // namespace ligomat
