// The matchday list: every matchday's heading and its matches, the resting team first.
#pragma once

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "raporty/dane_raportu.hpp"
#include "raporty/zapis_raportu.hpp"

namespace ligomat {

// The order every list of a matchday follows (the pane, the .csv, the workbook). Calls
// `pauza(druzyna)` for the pair with the rest placeholder (known by its place, never by its
// name), then `mecz(para)` for the other pairs, in schedule order.
template <typename PoPauzie, typename PoMeczu>
void PrzejdzKolejke(const ListaDruzyn& druzyny, WidokKolejki kolejka, PoPauzie pauza, PoMeczu mecz) {
    const auto z_pauza = [&](const Para& para) {
        return druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc);
    };
    for (const Para& para : kolejka) {
        if (z_pauza(para)) {
            pauza(druzyny.CzyPauza(para.gospodarz) ? para.gosc : para.gospodarz);
        }
    }
    for (const Para& para : kolejka) {
        if (!z_pauza(para)) {
            mecz(para);
        }
    }
}

// The whole report: pane lines, and the .txt and .csv texts that the switches ask for. With no
// matchday (liczba_rund below 1) it is empty: no pane line and no file, so older files stay.
TekstRaportu UlozListeWgKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

}  // namespace ligomat
