// Where and when each match is played once the hosts' settings apply: the host's day within the
// match's term, the kick-off hour and the host's ground. Every report, file and calendar reads a
// match's day, hour and ground from here, so that they can never disagree.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "sezon/przelozenia.hpp"

namespace ligomat {

struct MiejsceMeczu {
    // The one day the match is played on: the host's day within a two-day term, or a one-day term's
    // day. None: the term as it is (a weekend whose host names no day), or a season without dates.
    std::optional<std::chrono::sys_days> dzien;
    // The kick-off: an hour typed with the match's move, else the host's, else, for a match with its
    // one day, the calendar's (a weekend's match without a day keeps the calendar's hour unsaid, as
    // it always has). With no calendar, none.
    std::optional<Godzina> godzina;
    std::string boisko;  // the host's ground; empty: none given
    // The host's day is excluded in this term (a date without matches, a skipped holiday), so the
    // match is played on the term's other day.
    bool na_inny_dzien = false;

    friend bool operator==(const MiejsceMeczu&, const MiejsceMeczu&) = default;
};

// By the pair's place in Terminarz::pary(), rests included (a rest has none of the three).
struct MiejscaMeczow {
    std::vector<MiejsceMeczu> mecze;
    friend bool operator==(const MiejscaMeczow&, const MiejscaMeczow&) = default;
};

// The settings of `gospodarze` (by team index of `druzyny`; a team past its end has none, and a rest
// is no match) over the terms of a dated season, `terminy` being TerminyPoZmianach of `terminarz` and
// `opis` the calendar inputs they came from. A weekend term gives a host's match the host's day; a
// one-day term keeps its day, and a host's day excluded in a weekend falls to its other day. The
// hour as MiejsceMeczu says. With `terminy` none (no calendar), only the grounds.
MiejscaMeczow UlozMiejscaMeczow(const Terminarz& terminarz, const ListaDruzyn& druzyny,
                                const UstawieniaGospodarzy& gospodarze, const TerminyMeczow* terminy,
                                const OpisKalendarza& opis, std::optional<Godzina> godzina_kalendarza);

}  // namespace ligomat
