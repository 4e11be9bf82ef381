// The season's calendar: from what the organiser typed on the "Kalendarz" tab, a term for each of
// the season's matchdays, or the lines that say why not. A pure function: the same texts and
// matchday count give the same terms on every front end.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalendarz/daty.hpp"

namespace ligomat {

// What a regular term is: a weekend (Saturday and Sunday) or one day a week.
enum class FormaTerminu { weekend, sobota, niedziela };

// The calendar inputs as the window shows them.
struct OpisKalendarza {
    std::string pierwsza_kolejka;  // a date
    FormaTerminu forma = FormaTerminu::weekend;
    std::string bez_meczow;         // dates and ranges without matches, joined by ","
    std::string dodatkowe_terminy;  // single dates, joined by ","
    bool pomijaj_swieta = false;    // public holidays are dates without matches
    std::string ostatni_termin;     // a date, or blank: no bound
    std::string godzina;            // a kick-off hour, or blank: none

    friend bool operator==(const OpisKalendarza&, const OpisKalendarza&) = default;
};

// One matchday's days: a weekend is two, a one-day term (a day of the week, a weekend with one of
// its days excluded, an extra date) is one, poczatek == koniec.
struct Termin {
    std::chrono::sys_days poczatek;
    std::chrono::sys_days koniec;
    bool swieto = false;     // a public holiday falls on one of its days (they are played)
    bool dodatkowy = false;  // one of the extra dates

    friend bool operator==(const Termin&, const Termin&) = default;
};

// "9/10.08.2025", "31.01/1.02.2026", "31.12.2022/1.01.2023" for two days; "sob. 9.08.2025" for one.
std::string TekstTerminu(const Termin& termin);

struct Kalendarz {
    std::vector<Termin> terminy;     // one per matchday, strictly increasing
    std::optional<Godzina> godzina;  // the kick-off hour, when one was typed

    friend bool operator==(const Kalendarz&, const Kalendarz&) = default;
};

// Either the calendar or the refusal: one line per input at fault, in the window's order, or when
// every input reads well but the season does not fit by the last date, the one line that says how
// many terms it needs, how many are free, and what would make it fit.
struct WynikKalendarza {
    std::optional<Kalendarz> kalendarz;
    std::vector<std::string> odmowa;
};

// Terms for `liczba_kolejek` matchdays (0 or more) from `opis`.
WynikKalendarza UlozKalendarz(const OpisKalendarza& opis, int liczba_kolejek);

// A date or a range of two as a piece of "bez meczów" reads: "4.10.2025", "4.10.2025-5.10.2025"
// (ISO on either side, typographic dashes too); a single date is a range of one day. The order of
// the two dates is not checked.
struct ZakresDat {
    std::chrono::sys_days od;
    std::chrono::sys_days do_;
};
std::optional<ZakresDat> CzytajZakresDat(std::string_view tekst);

// The line of the first fault of a list of dates as "bez meczów" (`zakresy`: dates and ranges) or
// "dodatkowe terminy" (single dates) reads it, its input named by `etykieta` (the first "{}" of
// nk_112 to nk_116); none for a list that reads, a blank one among them. The list alone: whether its
// dates fit the rest of the calendar is UlozKalendarz's to say.
std::optional<std::string> BladListyDat(std::string_view tekst, std::string_view etykieta, bool zakresy);

// Why the calendar of `opis` plays no match on `dzien`: among the days without matches, or a public
// holiday when they are skipped. An unreadable "bez meczów" excludes nothing (no calendar came of it).
enum class Wykluczenie { brak, bez_meczow, swieto };
Wykluczenie WykluczenieDnia(const OpisKalendarza& opis, std::chrono::sys_days dzien);

}  // namespace ligomat
