// A round of the pattern as the season draw writes it into a season: in teams through an assignment,
// and mirrored as the round after it.
#pragma once

#include <cstddef>
#include <vector>

#include "losowanie/terminarz.hpp"
#include "losowanie/wzorzec.hpp"

namespace ligomat::testy {

// `runda` of positions in teams through the assignment position -> team, by DopiszRunde.
inline Terminarz NaDruzyny(const Terminarz& runda, const std::vector<int>& kto_na_pozycji) {
    Terminarz druzyny;
    DopiszRunde(druzyny, runda, runda.size(), kto_na_pozycji);
    return druzyny;
}

// The round that follows `runda` in a season: the same pairs in the same order, home and away
// exchanged, by DopiszPowtorzenie.
inline Terminarz Lustro(const Terminarz& runda) {
    Terminarz obie = runda;
    obie.DopiszPowtorzenie(0, runda.size(), true);
    Terminarz lustro;
    for (std::size_t d = runda.size(); d < obie.size(); ++d) {
        lustro.push_back(obie[d]);
    }
    return lustro;
}

}  // namespace ligomat::testy
