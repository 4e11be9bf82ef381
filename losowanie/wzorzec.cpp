/*
 * Builds the round-robin pattern in positions, keeps it per even n, and copies it into a season
 * with positions swapped for teams. A round is derived matchday by matchday, and the two-round
 * pattern is the kept round plus its mirror. The kept tables are built whole on the first call and
 * only read afterwards.
 */
#include "losowanie/wzorzec.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "losowanie/wymagania.hpp"

namespace ligomat {

Terminarz RundaNieparzysta(int n) {
    Terminarz runda;
    const int k = n / 2;
    if (n < 2) {
        return runda;
    }
    runda.reserve(static_cast<std::size_t>(n - 1), static_cast<std::size_t>(n - 1) * k);
    const std::span<Para> pierwsza = runda.DopiszKolejke(k);
    pierwsza[0] = {0, 1};
    // The two positions of each pair add up to n + 1: for n = 6 the first matchday is 0-1, 2-5,
    // 3-4.
    for (int i = 2; i <= k; ++i) {
        pierwsza[i - 1] = {i, n + 1 - i};
    }

    // Each matchday follows from the one before: position 1 meets 1+t, every other pair moves one
    // step so that its higher position changes venue and the lower one's successor takes the other.
    for (int t = 1; t <= n - 2; ++t) {
        const std::span<Para> kolejka = runda.DopiszKolejke(k);
        // Taken after the append, so that it views the array where it now lies.
        const WidokKolejki poprzednia = runda[t - 1];
        std::size_t i = 0;
        kolejka[i++] = t % 2 == 1 ? Para{1, 1 + t} : Para{1 + t, 1};
        for (const Para& stara : poprzednia) {
            if (stara.gospodarz == 0 || stara.gosc == 0) {
                continue;
            }
            const int lo = std::min(stara.gospodarz, stara.gosc);
            const int hi = std::max(stara.gospodarz, stara.gosc);
            // Neighbours cannot step, as lo + 1 would be hi itself; hi meets position 0 instead,
            // which refills the pair skipped above. For n = 6, 3-4 on matchday 0 gives 4-0 on
            // matchday 1.
            if (hi == lo + 1) {
                // Position 0 alternates venues except between t = k - 2 and t = k - 1, where it
                // repeats one: for n = 6 it plays home, away, away, home, away.
                const bool zero_u_siebie = (t % 2 == 1) == (t > k - 2);
                kolejka[i++] = zero_u_siebie ? Para{0, hi} : Para{hi, 0};
            } else if (stara.gospodarz == lo) {
                kolejka[i++] = {hi, lo + 1};
            } else {
                kolejka[i++] = {lo + 1, hi};
            }
        }
    }
    return runda;
}

namespace {

// The place of n's pattern among the kept ones, each at its n.
std::size_t MiejsceWzorca(int n) {
    // The slots for 0 and odd n hold empty schedules, so such an n must throw rather than return
    // one.
    if (n < 2 || n > n_max || n % 2 != 0) {
        throw std::out_of_range("wzorzec rundy dla parzystej liczby 2..n_max");
    }
    return static_cast<std::size_t>(n);
}

// The schedules `buduj` makes for each even n of 2..n_max, each at its n.
template <typename Buduj>
std::array<Terminarz, n_max + 1> DlaKazdegoN(Buduj buduj) {
    std::array<Terminarz, n_max + 1> wszystkie;
    for (int m = 2; m <= n_max; m += 2) {
        wszystkie[static_cast<std::size_t>(m)] = buduj(m);
    }
    return wszystkie;
}

}  // namespace

const Terminarz& WzorzecRundy(int n) {
    static const std::array<Terminarz, n_max + 1> wzorce = DlaKazdegoN(RundaNieparzysta);
    return wzorce[MiejsceWzorca(n)];
}

const Terminarz& WzorzecDwochRund(int n) {
    static const std::array<Terminarz, n_max + 1> wzorce = DlaKazdegoN([](int m) {
        Terminarz dwie = WzorzecRundy(m);
        dwie.DopiszPowtorzenie(0, static_cast<std::size_t>(m - 1), true);
        return dwie;
    });
    return wzorce[MiejsceWzorca(n)];
}

void DopiszRunde(Terminarz& sezon, const Terminarz& runda, std::size_t kolejek, std::span<const int> kto_na_pozycji) {
    const std::span<Para> cel = sezon.DopiszUklad(runda, kolejek);
    const std::span<const Para> zrodlo = runda.pary().first(cel.size());
    if (kto_na_pozycji.empty()) {
        std::copy(zrodlo.begin(), zrodlo.end(), cel.begin());
        return;
    }
    // When given, the assignment needs an entry for every position copied: with {5, 2}, the pair
    // 0-1 becomes 5-2.
    const auto kto = [&](int pozycja) { return kto_na_pozycji[static_cast<std::size_t>(pozycja)]; };
    std::transform(zrodlo.begin(), zrodlo.end(), cel.begin(), [&](Para p) {
        return Para{kto(p.gospodarz), kto(p.gosc)};
    });
}

// Pairs 0 with k + f (which equals n - c), 1..f with k..k+f-1, and f+1..k-1 with k+f+1..n-1, so
// applying it twice returns numer. For n = 6 the pairs are 0-4, 1-3 and 2-5.
int MozliwaParaDerbowa(int numer, int n) {
    const int k = n / 2;
    const int c = (n + 3) / 4;  // n/4 rounded up
    const int f = n / 4;        // n/4 rounded down
    if (numer == 0) {
        return n - c;
    }
    if (numer == n - c) {
        return 0;
    }
    if (numer >= 1 && numer <= f) {
        return numer + k - 1;
    }
    if (numer >= k && numer <= f + k - 1) {
        return numer - k + 1;
    }
    if (numer < k) {
        return numer + k;
    }
    return numer - k;
}

}  // namespace ligomat
