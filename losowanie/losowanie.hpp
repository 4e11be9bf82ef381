// The season draw: random assignments of teams to positions, round after round.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "losowanie/generator.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "losowanie/wymagania.hpp"

namespace ligomat {

struct Sezon {
    Terminarz kolejka;              // positions
    Terminarz rzeczywista_kolejka;  // team indices
};

// Draws the assignment (position -> team) of round index `runda` into `kto_na_pozycji`, which
// holds the assignment in force and is replaced whole only on success. With an odd count and
// `runda` above 0 it may append the team that rested last to the copy's start_dom.
bool WylosujPrzydzial(const ListaDruzyn& druzyny, int runda, Wymagania& kopia, std::span<int> kto_na_pozycji,
                      Generator& generator);

// The teams that played away on a round's last matchday, in pair order, the rest pair left out.
std::vector<int> KonczaRundeNaWyjezdzie(const ListaDruzyn& druzyny, WidokKolejki ostatnia);

// Builds the whole season for 2 to 32 entries from a working copy that PrzygotujWymagania
// prepared and CzyNieMozliwe accepted. Changes the copy's start_dom as rounds are drawn anew.
// Gives nullopt only if a placement finds no acceptable position, which an accepted set never
// causes: the caller reports it as a failure of the program, never as a schedule.
std::optional<Sezon> UlozTerminarz(const ListaDruzyn& druzyny, int liczba_rund, bool wszystkie_rundy_symetrycznie,
                                   Wymagania& kopia, Generator& generator);

}  // namespace ligomat
