// The team fixture list: every real team's season, one line per matchday, and a CSV grid of
// matchdays by teams.
#pragma once

#include "reports/dane_raportu.hpp"
#include "reports/zapis_raportu.hpp"

namespace ligomat {

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for.
TekstRaportu UlozListeWgKlubow(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

}  // namespace ligomat
