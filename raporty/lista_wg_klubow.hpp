// The team fixture list: every real team's season, one line per matchday, and a CSV grid of
// matchdays by teams.
#pragma once

#include <cstddef>
#include <vector>

#include "raporty/dane_raportu.hpp"
#include "raporty/zapis_raportu.hpp"

namespace ligomat {

// What one team does on one matchday.
struct WpisDruzyny {
    enum class Rodzaj : char { brak, u_siebie, na_wyjezdzie, pauza };
    Rodzaj rodzaj = Rodzaj::brak;
    int przeciwnik = -1;
    int para = -1;  // its pair's place in Terminarz::pary(), by which the season's changes are kept
};

// wpisy[(m - 1) * n + t]: team t on matchday m, read in one pass over the schedule. Every entry stands
// in exactly one pair of a matchday, so one WpisDruzyny per team and matchday holds all there is.
struct SezonDruzyn {
    int n = 0;
    int liczba_kolejek = 0;
    std::vector<WpisDruzyny> wpisy;

    const WpisDruzyny& Dla(int m, int t) const { return wpisy[static_cast<std::size_t>(m - 1) * n + t]; }
};

// The season team by team, as the list and the workbook read it.
SezonDruzyn CzytajSezonDruzyn(const DaneRaportu& dane);

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for.
TekstRaportu UlozListeWgKlubow(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

}  // namespace ligomat
