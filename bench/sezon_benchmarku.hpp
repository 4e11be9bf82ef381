// The largest dated season the benchmarks of dates and formats time: 32 clubs of long names, and a
// calendar with every kind of term (weekends, two winter breaks, reserve midweek dates, an hour).
#pragma once

#include <string>

#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"

namespace ligomat {

inline ListaDruzyn DruzynyBenchmarku() {
    ListaDruzyn druzyny;
    for (int i = 1; i <= 32; ++i) {
        druzyny.nazwa.push_back("Klub Sportowy Górnik " + std::to_string(i));
    }
    return druzyny;
}

inline const OpisKalendarza kalendarz_benchmarku{.pierwsza_kolejka = "9.08.2025",
                                                 .forma = FormaTerminu::weekend,
                                                 .bez_meczow = "22.11.2025-13.03.2026, 21.11.2026-12.03.2027",
                                                 .dodatkowe_terminy = "1.10.2025, 11.11.2025, 6.05.2026",
                                                 .pomijaj_swieta = false,
                                                 .ostatni_termin = "",
                                                 .godzina = "15:00"};

}  // namespace ligomat
