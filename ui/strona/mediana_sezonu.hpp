// Whole season draws with no requirements, timed in batches inside the process: the page's test
// build reports it to bench/strona, and the native benchmark takes the same measure, so their
// figures compare. It is the page's, not the engine's: it reads the clock, which the core does not.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "losowanie/generator.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie.hpp"
#include "losowanie/wymagania.hpp"
#include "sezon/numer_losowania.hpp"

namespace ligomat {

// Seasons per batch: long enough (some milliseconds) that the clock's own cost does not count.
inline constexpr int sezonow_w_partii = 2000;

// The median time of one season in microseconds, over `partii` batches after one to warm up. Each
// season is drawn as the program draws one: a new number from `zrodlo`, its stream for the season.
inline double MedianaSezonu(ZrodloZiarna& zrodlo, int liczba_druzyn, int liczba_rund, int partii) {
    ListaDruzyn druzyny;
    for (int i = 1; i <= liczba_druzyn; ++i) {
        druzyny.nazwa.push_back("Drużyna " + std::to_string(i));
    }
    Wymagania przygotowane;
    PrzygotujWymagania(przygotowane, druzyny.liczba_prawdziwych());
    volatile int ostatni = 0;  // every season is read, so none can be left out as unused
    const auto partia = [&] {
        const auto poczatek = std::chrono::steady_clock::now();
        for (int i = 0; i < sezonow_w_partii; ++i) {
            Wymagania kopia = przygotowane;
            GeneratorZNumeru generator(NowyNumer(zrodlo.NoweZiarno(), liczba_druzyn));
            const auto sezon = UlozTerminarz(druzyny, liczba_rund, true, kopia, generator);
            if (!sezon) {
                std::fputs("UlozTerminarz gave no season\n", stderr);
                std::exit(1);
            }
            ostatni = sezon->rzeczywista_kolejka.back()[0].gospodarz;
        }
        const std::chrono::duration<double, std::micro> czas = std::chrono::steady_clock::now() - poczatek;
        return czas.count() / sezonow_w_partii;
    };
    partia();  // warm-up: caches, page faults of the first allocations
    std::vector<double> czasy;
    for (int p = 0; p < std::max(1, partii); ++p) {
        czasy.push_back(partia());
    }
    const auto srodek = czasy.begin() + static_cast<std::ptrdiff_t>(czasy.size() / 2);
    std::nth_element(czasy.begin(), srodek, czasy.end());
    return *srodek;
}

}  // namespace ligomat
