// The check that a draw's generator gives a uniform assignment: the engine's tests run it on a fixed
// seed, the platform's on the seeds the desktop program really takes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "losowanie/generator.hpp"
#include "losowanie/losowanie.hpp"
#include "losowanie/wymagania.hpp"
#include "tests/obietnice/obietnice.hpp"

namespace ligomat::testy {

// Each home-start team lands on each home-start position equally often, over draws whose generator
// `generator_proby` gives for each. A bound of about 1 in 10^6 on a true uniform draw, and a skew of
// a few percent fails it.
inline void SprawdzRownomiernieNaPozycjachStartuUSiebie(const std::function<Generator&()>& generator_proby) {
    const ListaDruzyn druzyny = Druzyny(10);
    Wymagania wymagania;
    wymagania.start_dom = {3, 7};
    PrzygotujWymagania(wymagania, druzyny.liczba_prawdziwych());
    constexpr int prob = 20000;
    std::map<int, std::map<int, int>> licznik;
    for (int proba = 0; proba < prob; ++proba) {
        Wymagania kopia = wymagania;
        std::vector<int> kto_na_pozycji(10, -1);
        ASSERT_TRUE(WylosujPrzydzial(druzyny, 0, kopia, kto_na_pozycji, generator_proby()));
        for (int p = 0; p < 10; ++p) {
            if (kto_na_pozycji[p] == 3 || kto_na_pozycji[p] == 7) {
                ++licznik[kto_na_pozycji[p]][p];
            }
        }
    }
    for (const int druzyna : {3, 7}) {
        ASSERT_EQ(licznik[druzyna].size(), 5u);
        double chi2 = 0;
        for (const int pozycja : {0, 2, 3, 4, 5}) {
            const double oczekiwana = prob / 5.0;
            const double roznica = licznik[druzyna][pozycja] - oczekiwana;
            chi2 += roznica * roznica / oczekiwana;
        }
        EXPECT_LT(chi2, 30.0) << "team " << druzyna;  // 4 degrees of freedom
    }
}

}  // namespace ligomat::testy
