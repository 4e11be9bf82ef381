// The matchday list: every matchday's heading and its matches, the resting team first.
#pragma once

#include "reports/dane_raportu.hpp"
#include "reports/zapis_raportu.hpp"

namespace ligomat {

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for. With no
// matchday (liczba_rund below 1) it is empty: no pane line and no file, so older files stay.
TekstRaportu UlozListeWgKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

}  // namespace ligomat
