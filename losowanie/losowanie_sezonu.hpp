// One draw from the requirements as entered: limits, preparation, check, season.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalendarz/kalendarz.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie.hpp"
#include "losowanie/wymagania.hpp"

namespace ligomat {

struct WynikLosowania {
    int kod = kod::mozliwe;           // 0: `sezon` holds the schedule
    std::vector<std::string> odmowa;  // the failure report's lines when kod is not 0
    Sezon sezon;
    std::optional<Kalendarz> kalendarz;  // the terms, when the draw was given a calendar
};

// A team count no draw takes: no team, or more than n_max; its code and the line that says so.
struct OdmowaListy {
    int kod;
    std::string komunikat;
};
std::optional<OdmowaListy> SprawdzLiczbeDruzyn(const ListaDruzyn& druzyny);

// The most rounds a draw of `druzyny` takes (every report holds a line per entry and matchday); 0 for
// a list no draw takes.
int NajwiecejRund(const ListaDruzyn& druzyny);

// The draw on a working copy of `jak_wpisane`, which is never changed. The refusal order is the
// team count, then the number of rounds, then the check of the requirements, then the calendar when
// one is given (its terms for the season's matchdays): a season that cannot be dated is not drawn.
WynikLosowania LosujSezon(const ListaDruzyn& druzyny, std::string_view liga, int liczba_rund,
                          bool wszystkie_rundy_symetrycznie, const Wymagania& jak_wpisane, Generator& generator,
                          const OpisKalendarza* kalendarz = nullptr);

// Failure report: an empty line, the league's file name, nk_002, then the message lines.
std::vector<std::string> RaportNiemoznosci(std::string_view liga, const std::vector<std::string>& komunikaty);

}  // namespace ligomat
