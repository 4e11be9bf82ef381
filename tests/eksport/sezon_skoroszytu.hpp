// The season whose workbook is kept byte for byte in skoroszyt_sezonu_wzor.xlsx and read back by
// openpyxl: five teams (one rests every matchday), two rounds, weekends from 9.08.2025 with an extra
// Wednesday, names with Polish letters and blanks.
#pragma once

#include <chrono>
#include <stdexcept>

#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "raporty/dane_raportu.hpp"
#include "tests/terminarze_testow.hpp"

namespace ligomat::testy {

// 2027-01-02 12:00:00 UTC, the document time of the kept workbook.
inline constexpr std::chrono::sys_seconds kCzasSkoroszytuSezonu{std::chrono::seconds{1798891200}};

struct SezonSkoroszytu {
    ListaDruzyn druzyny = ListaZNazw({"Orły Kraków", "Sokół II Nowa Wieś", "Wilki", "Żuraw Zielona Góra", "Błękitni"});
    Terminarz terminarz = Kolowy(druzyny.n(), 2);
    Kalendarz kalendarz = [this] {
        OpisKalendarza opis;
        opis.pierwsza_kolejka = "9.08.2025";
        opis.dodatkowe_terminy = "20.08.2025";
        auto wynik = UlozKalendarz(opis, static_cast<int>(terminarz.size()));
        if (!wynik.kalendarz) {
            throw std::logic_error("the kept season has no calendar");
        }
        return *wynik.kalendarz;
    }();

    DaneRaportu Dane() const { return {druzyny, "Klasa A", 2, terminarz, &kalendarz}; }
};

}  // namespace ligomat::testy
