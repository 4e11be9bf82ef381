// Whole season draws for 32 teams, no requirements, timed in batches inside the process: a plain
// program that a profiler runs as it is. Prints the median time of one season in microseconds.
//   porownanie_losowania <staly|systemowy> [rounds, default 2] [batches, default 15]
// "staly": one fixed seed for all seasons; "systemowy": the program's own generator, reseeded from
// std::random_device for every assignment.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/generator.hpp"
#include "engine/lista_druzyn.hpp"
#include "engine/losowanie.hpp"
#include "engine/wymagania.hpp"

namespace {

using namespace ligomat;

// Seasons per batch: long enough (some milliseconds) that the clock's own cost does not count.
constexpr int sezonow_w_partii = 2000;

double MedianaSezonu(Generator& generator, int liczba_rund, int partii) {
    ListaDruzyn druzyny;
    for (int i = 1; i <= 32; ++i) {
        druzyny.nazwa.push_back("Drużyna " + std::to_string(i));
    }
    Wymagania przygotowane;
    PrzygotujWymagania(przygotowane, druzyny.liczba_prawdziwych());
    volatile int ostatni = 0;  // every season is read, so none can be left out as unused
    const auto partia = [&] {
        const auto poczatek = std::chrono::steady_clock::now();
        for (int i = 0; i < sezonow_w_partii; ++i) {
            Wymagania kopia = przygotowane;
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
    for (int p = 0; p < partii; ++p) {
        czasy.push_back(partia());
    }
    std::nth_element(czasy.begin(), czasy.begin() + partii / 2, czasy.end());
    return czasy[partii / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view rodzaj = argc > 1 ? argv[1] : "staly";
    const int liczba_rund = argc > 2 ? std::atoi(argv[2]) : 2;
    const int partii = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::unique_ptr<Generator> generator;
    if (rodzaj == "staly") {
        generator = std::make_unique<GeneratorStaly>(20230318);
    } else if (rodzaj == "systemowy") {
        generator = std::make_unique<GeneratorSystemowy>();
    } else {
        std::fputs("porownanie_losowania <staly|systemowy> [rundy] [partie]\n", stderr);
        return 2;
    }
    std::printf("%.3f\n", MedianaSezonu(*generator, liczba_rund, partii));
    return 0;
}
