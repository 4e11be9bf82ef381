// The team fixture list: every real team's season, one line per matchday, and a CSV grid of
// matchdays by teams.
#pragma once

#include "reports/dane_raportu.hpp"
#include "reports/ujscie.hpp"
#include "reports/zapis_raportu.hpp"

namespace ligomat {

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for.
TekstRaportu UlozListeWgKlubow(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

// The report's lines to `wyniki`, then its enabled result files replaced as one set (OddajRaport
// tells what a failure gives). An output encoding that iconv does not know writes no file: call
// SprawdzZapisWynikow once per draw first (WypiszRaporty does) so that the user reads it once.
void WypiszTerminarzKlubami(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);

}  // namespace ligomat
