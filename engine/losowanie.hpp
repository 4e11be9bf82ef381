// The season draw: random assignments of teams to positions, round after round.
#pragma once

#include <optional>

#include "generator.hpp"
#include "lista_druzyn.hpp"
#include "terminarz.hpp"
#include "wymagania.hpp"

namespace ligomat {

struct Sezon {
    Terminarz kolejka;              // positions
    Terminarz rzeczywista_kolejka;  // team indices
};

// Builds the whole season for 2 to 32 entries from a working copy that PrzygotujWymagania
// prepared and CzyNieMozliwe accepted. Changes the copy's start_dom as rounds are drawn anew.
// Gives nullopt only if a placement finds no acceptable position, which an accepted set never
// causes: the caller reports it as a failure of the program, never as a schedule.
std::optional<Sezon> UlozTerminarz(const ListaDruzyn& druzyny, int liczba_rund, int wszystkie_rundy_symetrycznie,
                                   Wymagania& kopia, Generator& generator);

}  // namespace ligomat
