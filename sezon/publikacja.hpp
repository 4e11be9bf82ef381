// What a season's calendars have published, kept in its season file. RFC 5545 clients keep the event
// they hold unless a revision comes with a higher SEQUENCE, so every write that changes what an event
// shows (its days, its hour, its location) gives it a number above any it was published with: a change
// taken back is one more revision, never the old number again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kalendarz/daty.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"

namespace ligomat {

struct Publikacja {
    // By the pair's place in Terminarz::pary(), rests included (theirs 0 and no days, since a rest has
    // no event): each event's SEQUENCE and its days (only poczatek and koniec are kept).
    std::vector<int> sekwencja;
    std::vector<Termin> termin;
    std::optional<Godzina> godzina;  // the kick-off hour of the one-day events; none: whole days
    // Kept once the hosts' settings placed the events, by the same places: each event's kick-off and
    // location (MiejsceMeczu::godzina and boisko; a rest none and ""). Empty otherwise: every event then
    // carried `godzina`, and only on one day.
    std::vector<std::optional<Godzina>> godziny = {};
    std::vector<std::string> boiska = {};

    friend bool operator==(const Publikacja&, const Publikacja&) = default;
};

// What calendars written now publish: each match on its days of `terminy` (TerminyPoZmianach of the
// same schedule), with the SEQUENCE `poprzednia` gave it while what it shows stays what it was published
// with, and one above otherwise. With nothing recorded, each event counts as published at its number of
// changes on its days now: what calendars carried before the record was kept, and 0 for a season just
// drawn. With `miejsca` (UlozMiejscaMeczow over the same terms) each event is published on its one day
// when it has one, at its own hour and ground, and the record keeps them; none: as without a host file.
// A record or places of another schedule's size are the caller's fault: std::invalid_argument.
Publikacja Opublikuj(const Terminarz& terminarz, const ListaDruzyn& druzyny, const TerminyMeczow& terminy,
                     std::optional<Godzina> godzina, const std::optional<Publikacja>& poprzednia,
                     const MiejscaMeczow* miejsca = nullptr);

}  // namespace ligomat
