// The matchday table: a cross table of the season, a row per real team as host, a column per entry
// as guest, each cell the matchdays of that meeting; with an odd count a rest column.
#pragma once

#include <string>
#include <string_view>

#include "reports/dane_raportu.hpp"
#include "reports/ujscie.hpp"
#include "reports/zapis_raportu.hpp"

namespace ligomat {

// Column head of a team: "III", "II", "IV" become "3", "2", "4" (in that order, anywhere in the
// name), then the first character and the one after the first blank: Sokół III gives S3.
std::string SkrotNazwy(std::string_view nazwa);

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for.
TekstRaportu UlozTabeleKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

// The report's lines to `wyniki`, then its enabled result files replaced as one set (OddajRaport
// tells what a failure gives). An output encoding that iconv does not know writes no file: call
// SprawdzZapisWynikow once per draw first (WypiszRaporty does) so that the user reads it once.
void WypiszTerminarzTabela(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);

}  // namespace ligomat
