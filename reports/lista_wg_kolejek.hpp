// The matchday list: every matchday's heading and its matches, the resting team first.
#pragma once

#include "reports/dane_raportu.hpp"
#include "reports/ujscie.hpp"
#include "reports/zapis_raportu.hpp"

namespace ligomat {

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for. With no
// matchday (liczba_rund below 1) it is empty: no pane line and no file, so older files stay.
TekstRaportu UlozListeWgKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

// The report's lines to `wyniki`, then its enabled result files replaced as one set (OddajRaport
// tells what a failure gives). An output encoding that iconv does not know writes no file: call
// SprawdzZapisWynikow once per draw first (WypiszRaporty does) so that the user reads it once.
void WypiszTerminarzKolejkami(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);

}  // namespace ligomat
