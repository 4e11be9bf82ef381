// The season whose workbook is kept byte for byte in skoroszyt_sezonu_wzor.xlsx and read back by
// openpyxl: five teams (one rests every matchday), two rounds, weekends from 9.08.2025 with an extra
// Wednesday, names with Polish letters and blanks; and the same season with its hosts' settings.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "raporty/dane_raportu.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"
#include "tests/terminarze_testow.hpp"

namespace ligomat::testy {

// 2027-01-02 12:00:00 UTC, the document time of the kept workbook.
inline constexpr std::chrono::sys_seconds kCzasSkoroszytuSezonu{std::chrono::seconds{1798891200}};

struct SezonSkoroszytu {
    ListaDruzyn druzyny = ListaZNazw({"Orły Kraków", "Sokół II Nowa Wieś", "Wilki", "Żuraw Zielona Góra", "Błękitni"});
    Terminarz terminarz = Kolowy(druzyny.n(), 2);
    OpisKalendarza opis = [] {
        OpisKalendarza wynik;
        wynik.pierwsza_kolejka = "9.08.2025";
        wynik.dodatkowe_terminy = "20.08.2025";
        return wynik;
    }();
    Kalendarz kalendarz = [this] {
        auto wynik = UlozKalendarz(opis, static_cast<int>(terminarz.size()));
        if (!wynik.kalendarz) {
            throw std::logic_error("the kept season has no calendar");
        }
        return *wynik.kalendarz;
    }();

    DaneRaportu Dane() const { return {druzyny, "Klasa A", 2, terminarz, &kalendarz}; }
};

// The kept season as a host file sets it (gospodarze.xlsx and, without the calendar,
// gospodarze_bez_terminow.xlsx): Orły Kraków on Sundays at 11:00 on a ground with commas, Sokół II
// Nowa Wieś on Saturdays at 17:30 on one with quotes and a semicolon, Wilki at 9:30 on no day of
// their own and no ground, Błękitni on Sundays at no hour of their own, and Żuraw Zielona Góra
// without a row. Two matches moved: Orły Kraków - Wilki (kolejka 7) to the weekend 25/26.10.2025,
// whose Sunday is the day the clocks go back, and Wilki - Sokół II Nowa Wieś (kolejka 10) to
// Wednesday 15.10.2025 at 18:00 typed with the move.
struct SezonSkoroszytuZGospodarzami : SezonSkoroszytu {
    UstawieniaGospodarzy gospodarze{
        {
            {DzienGospodarza::niedziela, Godzina{11, 0}, "Stadion Miejski, ul. Reymonta 22, Kraków"},
            {DzienGospodarza::sobota, Godzina{17, 30}, "Boisko „Sokół”; Nowa Wieś 12"},
            {std::nullopt, Godzina{9, 30}, ""},
            {},
            {DzienGospodarza::niedziela, std::nullopt, "Orlik, ul. Błękitna 5"},
        },
        {3},
        {}};
    std::vector<Przelozenie> zmiany = {
        {7,
         Para{0, 2},
         {std::chrono::sys_days{std::chrono::year{2025} / 10 / 25},
          std::chrono::sys_days{std::chrono::year{2025} / 10 / 26}}},
        {10,
         Para{2, 1},
         {std::chrono::sys_days{std::chrono::year{2025} / 10 / 15},
          std::chrono::sys_days{std::chrono::year{2025} / 10 / 15}},
         false,
         Godzina{18, 0}},
    };
    TerminyMeczow terminy = TerminyPoZmianach(terminarz, kalendarz, zmiany);
    MiejscaMeczow miejsca = UlozMiejscaMeczow(terminarz, druzyny, gospodarze, &terminy, opis, std::nullopt);
    MiejscaMeczow miejsca_bez_terminow = UlozMiejscaMeczow(terminarz, druzyny, gospodarze, nullptr, opis, std::nullopt);

    DaneRaportu Dane() const {
        DaneRaportu dane = SezonSkoroszytu::Dane();
        dane.terminy_meczow = &terminy;
        dane.miejsca = &miejsca;
        return dane;
    }
    DaneRaportu DaneBezTerminow() const {
        DaneRaportu dane{druzyny, "Klasa A", 2, terminarz};
        dane.miejsca = &miejsca_bez_terminow;
        return dane;
    }
};

}  // namespace ligomat::testy
