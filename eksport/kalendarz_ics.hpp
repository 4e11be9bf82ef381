// The season's calendar as iCalendar files (RFC 5545): one for the whole league and one per real team,
// their texts built whole in memory. Always UTF-8, which the format requires, whatever the output
// encoding of the other reports; the same season, calendar and stamp give the same bytes everywhere.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kalendarz/kalendarz.hpp"
#include "raporty/dane_raportu.hpp"

namespace ligomat {

// A timed entry lasts the two hours a match holds its ground (czas_meczu). With the hosts' settings
// (dane.miejsca) each match is on the day and at the hour they give it, timed exactly when it has
// both, and names its host's ground as its LOCATION; without them, as the calendar's terms say.
struct DaneKalendarzaIcs {
    const DaneRaportu& dane;
    const Kalendarz& kalendarz;  // one term per matchday of `dane`
    // DTSTAMP of every event: the moment of the export, given by the caller (reports read no clock).
    std::chrono::sys_seconds stempel;
    // SEQUENCE of each match, by the pair's place in dane.rzeczywista_kolejka.pary() (rests included);
    // empty: every match 0. A match moved to another date gets a higher number, so clients take the
    // new entry over the one they hold.
    std::span<const int> numery_zmian = {};
    // The own term of each match, by the same places: a moved match's date; empty: every match on its
    // matchday's term in `kalendarz`.
    std::span<const Termin> terminy_meczow = {};
};

// One .ics file: its name piece after the league ("<liga>_" + nazwa_raportu + ".ics", built by
// SciezkaWyniku), the team it is for, and its bytes.
struct PlikKalendarza {
    std::string nazwa_raportu;   // "kalendarz" for the league, "kalendarz_<nr>" for a team
    std::optional<int> druzyna;  // the team's index; none for the league's file
    std::string tekst;

    friend bool operator==(const PlikKalendarza&, const PlikKalendarza&) = default;
};

// The league's file first, then one per real team in list order; a team is named by its list number
// (index + 1), since a name may hold characters no file name can, and two teams may be named alike.
// No file when the season has no match (no round, or one team alone). A calendar with a term count
// other than the season's matchday count, or numbers, terms or places that leave a pair of the
// season without its own, is the caller's fault: std::invalid_argument.
std::vector<PlikKalendarza> UlozKalendarzeIcs(const DaneKalendarzaIcs& wejscie);

// A TEXT value: "\" ";" "," escaped with a backslash, a line end (LF or CRLF) as "\n"; other control
// characters, which TEXT may not hold, dropped.
std::string TekstIcs(std::string_view tekst);

// A content line ready for the file: lines longer than 75 octets are folded into pieces of at most 75
// octets, each continuation starting with one blank (counted in its 75), never inside a UTF-8
// character; every piece ends with CRLF.
std::string LiniaIcs(std::string_view linia);

}  // namespace ligomat
