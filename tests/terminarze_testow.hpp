// Schedules for tests and benchmarks of every kind: a round with its return round, and a valid
// season of any length by the circle method.
#pragma once

#include <cstddef>

#include "losowanie/terminarz.hpp"

namespace ligomat::testy {

// `runda` followed by the same matchdays with home and away exchanged.
inline Terminarz ZRewanzem(const Terminarz& runda) {
    Terminarz sezon = runda;
    for (const WidokKolejki kolejka : runda) {
        Kolejka rewanz;
        for (const Para& para : kolejka) {
            rewanz.push_back({para.gosc, para.gospodarz});
        }
        sezon.push_back(rewanz);
    }
    return sezon;
}

// A valid season by the circle method: every round a single round robin, every even-numbered round
// the round before with home and away exchanged.
inline Terminarz Kolowy(int n, int liczba_rund) {
    Terminarz runda;
    for (int d = 0; d < n - 1; ++d) {
        Kolejka kolejka;
        // Entry n-1 stays put; the others turn one place per matchday.
        const int naprzeciw = d;
        kolejka.push_back(d % 2 == 0 ? Para{n - 1, naprzeciw} : Para{naprzeciw, n - 1});
        for (int i = 1; i < n / 2; ++i) {
            kolejka.push_back({(d + i) % (n - 1), (d - i + n - 1) % (n - 1)});
        }
        runda.push_back(kolejka);
    }
    const Terminarz dwie = ZRewanzem(runda);
    Terminarz sezon;
    for (int r = 0; r < liczba_rund; ++r) {
        for (int d = 0; d < n - 1; ++d) {
            sezon.push_back(dwie[static_cast<std::size_t>((r % 2) * (n - 1) + d)]);
        }
    }
    return sezon;
}

}  // namespace ligomat::testy
