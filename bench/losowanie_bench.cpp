// One whole season draw for the largest league: the engine alone (UlozTerminarz on a prepared
// copy) and the draw action's path (LosujSezon: preparation, check, season, refusal texts).
// Arguments: number of rounds, symmetric flag (0: every odd-numbered round drawn anew).

#include <benchmark/benchmark.h>

#include <string>

#include "losowanie/generator.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/wymagania.hpp"

namespace ligomat {
namespace {

ListaDruzyn Druzyny(int liczba) {
    ListaDruzyn druzyny;
    for (int i = 1; i <= liczba; ++i) {
        druzyny.nazwa.push_back("Drużyna " + std::to_string(i));
    }
    return druzyny;
}

void UlozTerminarz32(benchmark::State& stan) {
    const ListaDruzyn druzyny = Druzyny(32);
    const int liczba_rund = static_cast<int>(stan.range(0));
    const bool symetrycznie = stan.range(1) != 0;
    Wymagania przygotowane;
    PrzygotujWymagania(przygotowane, druzyny.liczba_prawdziwych());
    GeneratorStaly generator(20230318);
    for (auto _ : stan) {
        // The draw rewrites the copy's start_dom, so every season starts from a fresh copy.
        Wymagania kopia = przygotowane;
        auto sezon = UlozTerminarz(druzyny, liczba_rund, symetrycznie, kopia, generator);
        if (!sezon) {
            stan.SkipWithError("UlozTerminarz gave no season");
            break;
        }
        benchmark::DoNotOptimize(sezon);
    }
    stan.SetItemsProcessed(stan.iterations() * liczba_rund * (druzyny.n() - 1));
}

void LosujSezon32(benchmark::State& stan) {
    const ListaDruzyn druzyny = Druzyny(32);
    const int liczba_rund = static_cast<int>(stan.range(0));
    const bool symetrycznie = stan.range(1) != 0;
    const Wymagania wpisane;
    GeneratorStaly generator(20230318);
    for (auto _ : stan) {
        auto wynik = LosujSezon(druzyny, "Liga", liczba_rund, symetrycznie, wpisane, generator);
        if (wynik.kod != kod::mozliwe) {
            stan.SkipWithError("LosujSezon refused the draw");
            break;
        }
        benchmark::DoNotOptimize(wynik);
    }
    stan.SetItemsProcessed(stan.iterations() * liczba_rund * (druzyny.n() - 1));
}

// items_per_second counts matchdays.
BENCHMARK(UlozTerminarz32)->ArgNames({"rundy", "sym"})->ArgsProduct({{2, 10}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(LosujSezon32)->ArgNames({"rundy", "sym"})->ArgsProduct({{2, 10}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ligomat

BENCHMARK_MAIN();
