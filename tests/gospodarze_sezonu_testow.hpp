// A dated season with the hosts' settings for the tests of what the settings move: three teams, each
// host of one match.
#pragma once

#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"

namespace ligomat::testy {

// Orły, Wilki and Żubry each host one match (pairs 0, 2 and 4 of pary(); the rest between), on the
// weekends from 4.10.2025, kick-off 15:00 by the calendar. Orły play on Saturdays at 15:00 at the
// Stadion, Wilki on Sundays at 17:30 in the Hala, Żubry as the calendar says.
struct TrzejGospodarze {
    ListaDruzyn druzyny = ListaZNazw({"Orły", "Wilki", "Żubry"});
    Terminarz terminarz{{{0, 1}, {2, 3}}, {{1, 2}, {3, 0}}, {{2, 0}, {1, 3}}};
    OpisKalendarza opis = [] {
        OpisKalendarza o;
        o.pierwsza_kolejka = "4.10.2025";
        o.godzina = "15:00";
        return o;
    }();
    Kalendarz kalendarz = *UlozKalendarz(opis, 3).kalendarz;
    UstawieniaGospodarzy gospodarze{{{DzienGospodarza::sobota, Godzina{15, 0}, "Stadion"},
                                     {DzienGospodarza::niedziela, Godzina{17, 30}, "Hala"},
                                     {}},
                                    {},
                                    {}};

    TerminyMeczow Terminy(const std::vector<Przelozenie>& zmiany = {}) const {
        return TerminyPoZmianach(terminarz, kalendarz, zmiany);
    }
    // `terminy` none: the season without dates.
    MiejscaMeczow Miejsca(const UstawieniaGospodarzy& g, const TerminyMeczow* terminy) const {
        return UlozMiejscaMeczow(terminarz, druzyny, g, terminy, opis, kalendarz.godzina);
    }
};

}  // namespace ligomat::testy
