// What a season's calendars have published, kept in its season file. RFC 5545 clients keep the event
// they hold unless a revision comes with a higher SEQUENCE, so every write that changes an event's
// date gives it a number above any it was published with: a change taken back is one more revision,
// never the old number again.
#pragma once

#include <optional>
#include <vector>

#include "kalendarz/daty.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "sezon/przelozenia.hpp"

namespace ligomat {

struct Publikacja {
    // By the pair's place in Terminarz::pary(), rests included (theirs 0 and no days, since a rest has
    // no event): each event's SEQUENCE and its days (only poczatek and koniec are kept).
    std::vector<int> sekwencja;
    std::vector<Termin> termin;
    std::optional<Godzina> godzina;  // the kick-off hour of the one-day events; none: whole days

    friend bool operator==(const Publikacja&, const Publikacja&) = default;
};

// What calendars written now publish: each match on its days of `terminy` (TerminyPoZmianach of the
// same schedule), with the SEQUENCE `poprzednia` gave it while its days and the hour stay those it was
// published with, and one above otherwise. With nothing recorded, each event counts as published at
// its number of changes on its days now: what calendars carried before the record was kept, and 0 for
// a season just drawn. A record of another schedule's size is the caller's fault: std::invalid_argument.
Publikacja Opublikuj(const Terminarz& terminarz, const ListaDruzyn& druzyny, const TerminyMeczow& terminy,
                     std::optional<Godzina> godzina, const std::optional<Publikacja>& poprzednia);

}  // namespace ligomat
