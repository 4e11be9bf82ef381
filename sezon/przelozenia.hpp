// Changes through the season: a whole kolejka moved to another term, or one match moved to another
// date. The pairings never change: a moved match is the same match with a new date. The changes are
// kept in the order they were made; each applies over the ones before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"

namespace ligomat {

struct Przelozenie {
    int kolejka = 0;                  // from 1
    std::optional<Para> mecz;         // team indices (home, away) of a match of that kolejka; none: the kolejka
    Termin termin;                    // the new term: one day, or two days that follow each other
    bool w_dzien_bez_meczow = false;  // the organiser allowed a date the calendar excludes
    // The kick-off typed with a match's move ("15.10.2025 18:00"); none: the host's or the calendar's.
    std::optional<Godzina> godzina = std::nullopt;

    friend bool operator==(const Przelozenie&, const Przelozenie&) = default;
};

// The season's terms once the changes apply. By kolejka (k from 0): its term, moved or not, and
// whether it was moved. By the pair's place in Terminarz::pary() (rests included): its term (its
// kolejka's, unless the match itself was moved since) and how many changes moved it, the calendars'
// SEQUENCE where nothing was recorded of what they published (Opublikuj); and the hour typed with
// the match's own last move, dropped when its whole kolejka moves after it.
struct TerminyMeczow {
    std::vector<Termin> kolejki;
    std::vector<bool> przelozona;
    std::vector<Termin> termin;
    std::vector<int> zmian;
    std::vector<std::optional<Godzina>> godzina = {};

    friend bool operator==(const TerminyMeczow&, const TerminyMeczow&) = default;
};

// The terms of `kalendarz` (one per kolejka of `terminarz`) with `zmiany` applied in order.
TerminyMeczow TerminyPoZmianach(const Terminarz& terminarz, const Kalendarz& kalendarz,
                                const std::vector<Przelozenie>& zmiany);

// A change as the organiser types it: the kolejka's number, the match as the reports show it
// ("Orły - Wilki", blank for the whole kolejka), the new term ("15.10.2025", or "4.10.2025-5.10.2025"
// for two days; a match's may end with its kick-off, "15.10.2025 18:00") and whether a date without
// matches is allowed.
struct TekstyZmiany {
    std::string kolejka;
    std::string mecz;
    std::string termin;
    bool w_dzien_bez_meczow = false;
};

// The change, or the one line that refuses it; with the warnings it passes with, each a whole line
// (a term past the last date, a return match before its first leg, and with the hosts' settings a moved
// match on the day and ground of another whose kick-off is less than a match apart, or unknown: the
// organiser may have agreed it with both clubs). Refused: text that cannot be read, an hour typed with a
// whole kolejka, a kolejka or match the season has not, a date the calendar excludes (a date without
// matches or a skipped holiday) unless allowed, and a team that would play twice on one day.
struct OcenaZmiany {
    std::optional<Przelozenie> zmiana;
    std::string odmowa;
    std::vector<std::string> ostrzezenia;
};
OcenaZmiany OcenZmiane(const TekstyZmiany& teksty, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                       const Kalendarz& kalendarz, const OpisKalendarza& opis, const std::vector<Przelozenie>& zmiany,
                       const UstawieniaGospodarzy* gospodarze = nullptr);

// How the changes write a match, "Orły - Wilki", and a term with the kick-off of its match when there is
// one, "śr. 15.10.2025 18:00".
std::string TekstMeczu(const Para& para, const ListaDruzyn& druzyny);
std::string TekstTerminuZGodzina(const Termin& termin, const std::optional<Godzina>& godzina);

// How the list of changes shows a change: "Kolejka 7 → 4/5.10.2025", "Kolejka 7: Orły - Wilki →
// śr. 15.10.2025", "Kolejka 7: Orły - Wilki → śr. 15.10.2025 18:00".
std::string OpisZmiany(const Przelozenie& zmiana, const ListaDruzyn& druzyny);

}  // namespace ligomat
