// What the three reports share: the matchday count of a season and the check of a team index.
#pragma once

#include <stdexcept>

#include "dane_raportu.hpp"
#include "lista_druzyn.hpp"

namespace ligomat {

// Rounds times (entries - 1), 0 when that is negative.
int LiczbaKolejek(const DaneRaportu& dane);

// A team index outside the list is the caller's fault, never the user's. Inline: it runs for every
// side of every pair of a season.
inline void SprawdzIndeksDruzyny(int indeks, const ListaDruzyn& druzyny) {
    if (indeks < 0 || indeks >= druzyny.n()) {
        throw std::out_of_range("indeks druzyny poza lista");
    }
}

}  // namespace ligomat
