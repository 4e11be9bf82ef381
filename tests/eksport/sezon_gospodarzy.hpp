// The season whose calendars are kept whole in kalendarz_ics_wzory_test.cpp and read back by
// python3-icalendar in kalendarz_ics_gospodarze.py: four teams, one round, on the weekend the clock
// goes back (25/26.10.2025), a Wednesday at the calendar's hour (12.11.2025) and the weekend it goes
// forward (28/29.03.2026); and the hosts' settings, each match's day, hour and ground made of them as
// the reports get them.
#pragma once

#include <chrono>
#include <optional>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "raporty/dane_raportu.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"

namespace ligomat::testy {

// 2025-07-01 10:15:00 UTC, the DTSTAMP of every entry.
inline constexpr std::chrono::sys_seconds kStempelSezonuGospodarzy{std::chrono::seconds{1751364900}};

struct SezonGospodarzy {
    static Termin Dni(std::chrono::year_month_day od, std::chrono::year_month_day do_) {
        return {std::chrono::sys_days{od}, std::chrono::sys_days{do_}};
    }

    ListaDruzyn druzyny = ListaZNazw({"Orły", "Sokoły", "Wilki", "Żubry"});
    // Orły - Sokoły, Wilki - Żubry; Sokoły - Wilki, Żubry - Orły; Orły - Wilki, Sokoły - Żubry.
    Terminarz terminarz{{{0, 1}, {2, 3}}, {{1, 2}, {3, 0}}, {{0, 2}, {1, 3}}};
    Kalendarz kalendarz{{Dni(std::chrono::year{2025} / 10 / 25, std::chrono::year{2025} / 10 / 26),
                         Dni(std::chrono::year{2025} / 11 / 12, std::chrono::year{2025} / 11 / 12),
                         Dni(std::chrono::year{2026} / 3 / 28, std::chrono::year{2026} / 3 / 29)},
                        Godzina{15, 0}};
    // Orły on Sunday at 12:30, Sokoły their ground alone, Wilki on Saturday at 18:00 in a hall whose
    // address folds its line, Żubry nothing.
    UstawieniaGospodarzy gospodarze{
        {
            {DzienGospodarza::niedziela, Godzina{12, 30}, "Stadion Miejski, ul. Polna 1"},
            {std::nullopt, std::nullopt, "Orlik; boisko 2"},
            {DzienGospodarza::sobota, Godzina{18, 0},
             "Hala sportowa Szkoły Podstawowej nr 3 im. Marii Skłodowskiej-Curie, ul. Lipowa 3"},
            {},
        },
        {},
        {}};
    TerminyMeczow terminy = TerminyPoZmianach(terminarz, kalendarz, {});
    MiejscaMeczow miejsca =
        UlozMiejscaMeczow(terminarz, druzyny, gospodarze, &terminy, OpisKalendarza{}, kalendarz.godzina);

    // The season as the reports read it, without a host file; DaneZGospodarzami with it.
    DaneRaportu Dane() const { return {druzyny, "Klasa B", 1, terminarz, &kalendarz, kStempelSezonuGospodarzy}; }
    DaneRaportu DaneZGospodarzami() const {
        DaneRaportu dane = Dane();
        dane.miejsca = &miejsca;
        return dane;
    }
};

}  // namespace ligomat::testy
