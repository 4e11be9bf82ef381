/*
 * Builds one round over n positions, mirrors it, and turns positions into teams through a lookup
 * table. The mirror and the translation return new schedules and leave their input as it was, so
 * one round can serve several times. MozliwaParaDerbowa relies on the venues RundaNieparzysta
 * hands out, so the two must change together.
 */
#include "wzorzec.hpp"

#include <algorithm>
#include <utility>

namespace ligomat {

Terminarz RundaNieparzysta(int n) {
    const int k = n / 2;
    Terminarz runda;
    if (n < 2) {
        return runda;
    }
    runda.reserve(n - 1);
    Kolejka pierwsza = {{0, 1}};
    // The two positions of each further pair add up to n + 1: for n = 6, 2-5 and 3-4.
    for (int i = 2; i <= k; ++i) {
        pierwsza.push_back({i, n + 1 - i});
    }
    runda.push_back(std::move(pierwsza));

    // Each matchday follows from the one before: position 1 meets 1+t, every other pair moves one
    // step so that its higher position changes venue and the lower one's successor takes the other.
    for (int t = 1; t <= n - 2; ++t) {
        const Kolejka& poprzednia = runda.back();
        Kolejka kolejka;
        kolejka.reserve(k);
        kolejka.push_back(t % 2 == 1 ? Para{1, 1 + t} : Para{1 + t, 1});
        for (const Para& stara : poprzednia) {
            if (stara.gospodarz == 0 || stara.gosc == 0) {
                continue;
            }
            const int lo = std::min(stara.gospodarz, stara.gosc);
            const int hi = std::max(stara.gospodarz, stara.gosc);
            // Neighbours cannot move closer, so the higher one meets position 0, whose old pair
            // was skipped above; the matchday keeps k pairs.
            if (hi == lo + 1) {
                // Position 0 alternates venues but for one repeat, between t = k - 2 and t = k -
                // 1: for n = 6 it plays home, away, away, home, away.
                const bool zero_u_siebie = (t % 2 == 1) == (t > k - 2);
                kolejka.push_back(zero_u_siebie ? Para{0, hi} : Para{hi, 0});
            } else if (stara.gospodarz == lo) {
                kolejka.push_back({hi, lo + 1});
            } else {
                kolejka.push_back({lo + 1, hi});
            }
        }
        runda.push_back(std::move(kolejka));
    }
    return runda;
}

Terminarz RundaParzystaSymetrycznie(const Terminarz& runda) {
    Terminarz lustro = runda;
    for (Kolejka& kolejka : lustro) {
        for (Para& para : kolejka) {
            Odwroc(para);
        }
    }
    return lustro;
}

Terminarz PrzetlumaczNaDruzyny(const Terminarz& runda, const std::vector<int>& kto_na_pozycji) {
    Terminarz druzyny;
    druzyny.reserve(runda.size());
    for (const Kolejka& kolejka : runda) {
        Kolejka mecze;
        mecze.reserve(kolejka.size());
        for (const Para& para : kolejka) {
            mecze.push_back({kto_na_pozycji[para.gospodarz], kto_na_pozycji[para.gosc]});
        }
        druzyny.push_back(std::move(mecze));
    }
    return druzyny;
}

int MozliwaParaDerbowa(int numer, int n) {
    const int k = n / 2;
    const int c = (n + 3) / 4;  // n/4 rounded up
    const int f = n / 4;        // n/4 rounded down
    if (numer == 0) {
        return n - c;
    }
    // Tested before the general cases, as the last line would give f here instead of 0. For n = 6
    // the partners are 0-4, 1-3 and 2-5.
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

Para& Odwroc(Para& parka) {
    std::swap(parka.gospodarz, parka.gosc);
    return parka;
}

}  // namespace ligomat
