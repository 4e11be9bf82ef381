// The three reports of one season: 32 teams, 2 and 100 rounds, into a sink only and with both result
// files of every report written to a temporary folder; and the two lists of a dated season with and
// without the hosts' settings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "eksport/raporty.hpp"
#include "platforma/pamiec_procesu.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/terminarze_testow.hpp"

namespace ligomat {
namespace {

// Counts what the reports give the pane, as the window would receive it, without keeping it.
class LicznikLinii : public UjscieLinii {
public:
    using UjscieLinii::Dopisz;
    // Each line counts one byte more than its text, for the line end: "abc" adds 4 and an empty
    // line adds 1.
    void Dopisz(std::string_view linia) override { bajty += static_cast<std::int64_t>(linia.size()) + 1; }
    std::int64_t bajty = 0;
};

ListaDruzyn Druzyny(int n) {
    ListaDruzyn druzyny;
    for (int i = 1; i <= n; ++i) {
        druzyny.nazwa.push_back("Klub Sportowy Górnik " + std::to_string(i));
    }
    return druzyny;
}

// Sums the files directly in the folder, without descending into subfolders. The iterator throws
// when the folder does not exist, so the caller asks only when files were to be written.
std::int64_t RozmiarPlikow(const std::filesystem::path& folder) {
    std::int64_t rozmiar = 0;
    for (const auto& wpis : std::filesystem::directory_iterator(folder)) {
        rozmiar += static_cast<std::int64_t>(wpis.file_size());
    }
    return rozmiar;
}

// Arguments: rounds, files (0 = pane only, 1 = .txt and .csv of every report).
void TrzyRaporty(benchmark::State& stan) {
    const int liczba_rund = static_cast<int>(stan.range(0));
    const bool pliki = stan.range(1) == 1;
    const ListaDruzyn druzyny = Druzyny(32);
    const Terminarz terminarz = testy::Kolowy(32, liczba_rund);
    const DaneRaportu dane{druzyny, "Liga Okręgowa", liczba_rund, terminarz};
    const testy::FolderTymczasowy tmp;
    UstawieniaWyjscia wyjscie;
    wyjscie.folder_dla_zapisu_wyniku = tmp.Wyniki();
    wyjscie.formaty[format_txt] = pliki;
    wyjscie.formaty[format_csv] = pliki;

    std::int64_t bajty = 0;
    ZapisWynikowSystemowy zapis;
    for (auto _ : stan) {
        LicznikLinii panel;
        WypiszRaporty(dane, wyjscie, WlaczoneRaporty{}, panel, zapis);
        bajty += panel.bajty;
        benchmark::DoNotOptimize(panel.bajty);
    }
    const std::int64_t w_plikach = pliki ? RozmiarPlikow(wyjscie.folder_dla_zapisu_wyniku) : 0;
    stan.SetBytesProcessed(bajty + w_plikach * static_cast<std::int64_t>(stan.iterations()));
    stan.counters["bajty_panelu"] = static_cast<double>(bajty) / static_cast<double>(stan.iterations());
    stan.counters["bajty_plikow"] = static_cast<double>(w_plikach);
}

// Passed to Apply, so the three single-report benchmarks share the same round counts and unit and
// their times can be compared.
void DwieIStoRund(benchmark::internal::Benchmark* pomiar) {
    pomiar->ArgName("rundy")->Arg(2)->Arg(100)->Unit(benchmark::kMicrosecond);
}

// The report `Raport` of `dane` alone, pane only, as often as `stan` asks.
template <bool WlaczoneRaporty::*Raport>
void MierzPanel(benchmark::State& stan, const DaneRaportu& dane) {
    UstawieniaWyjscia wyjscie;
    wyjscie.formaty[format_txt] = false;
    wyjscie.formaty[format_csv] = false;
    WlaczoneRaporty jeden{false, false, false};
    jeden.*Raport = true;
    std::int64_t bajty = 0;
    ZapisWynikowWPamieci bez_plikow;
    for (auto _ : stan) {
        LicznikLinii panel;
        WypiszRaporty(dane, wyjscie, jeden, panel, bez_plikow);
        bajty += panel.bajty;
    }
    stan.SetBytesProcessed(bajty);
}

// One report at a time, pane only, to see which one costs what.
template <bool WlaczoneRaporty::*Raport>
void JedenRaport(benchmark::State& stan) {
    const int liczba_rund = static_cast<int>(stan.range(0));
    const ListaDruzyn druzyny = Druzyny(32);
    const Terminarz terminarz = testy::Kolowy(32, liczba_rund);
    MierzPanel<Raport>(stan, {druzyny, "Liga Okręgowa", liczba_rund, terminarz});
}

// Arguments: rounds, hosts (0 = a dated season as it is, 1 = every team with a day, an hour and a
// ground). One list, pane only: what the columns of the hosts' settings cost beside the same lines.
template <bool WlaczoneRaporty::*Raport>
void ListaZGospodarzami(benchmark::State& stan) {
    const int liczba_rund = static_cast<int>(stan.range(0));
    const ListaDruzyn druzyny = Druzyny(32);
    const Terminarz terminarz = testy::Kolowy(32, liczba_rund);
    Kalendarz kalendarz{{}, Godzina{15, 0}};
    for (std::size_t k = 0; k < terminarz.size(); ++k) {
        const auto sobota = std::chrono::sys_days{std::chrono::year{2025} / 8 / 9} + std::chrono::weeks{k};
        kalendarz.terminy.push_back({sobota, sobota + std::chrono::days{1}});
    }
    UstawieniaGospodarzy gospodarze;
    for (int t = 0; t < druzyny.n(); ++t) {
        gospodarze.druzyny.push_back({t % 2 == 0 ? DzienGospodarza::sobota : DzienGospodarza::niedziela,
                                      Godzina{11 + t % 8, 30},
                                      "Stadion Miejski nr " + std::to_string(t + 1) + ", ul. Sportowa 1, Kraków"});
    }
    const TerminyMeczow terminy = TerminyPoZmianach(terminarz, kalendarz, {});
    const MiejscaMeczow miejsca =
        UlozMiejscaMeczow(terminarz, druzyny, gospodarze, &terminy, OpisKalendarza{}, kalendarz.godzina);
    DaneRaportu dane{druzyny, "Liga Okręgowa", liczba_rund, terminarz, &kalendarz};
    dane.miejsca = stan.range(1) == 1 ? &miejsca : nullptr;
    MierzPanel<Raport>(stan, dane);
}

void ZGospodarzamiIBez(benchmark::internal::Benchmark* pomiar) {
    pomiar->ArgNames({"rundy", "gospodarze"})
        ->Args({2, 0})
        ->Args({2, 1})
        ->Args({100, 0})
        ->Args({100, 1})
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(TrzyRaporty)
    ->ArgNames({"rundy", "pliki"})
    ->Args({2, 0})
    ->Args({100, 0})
    ->Args({2, 1})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(JedenRaport<&WlaczoneRaporty::wynik_jako_lista_wg_kolejek>)->Apply(DwieIStoRund);
BENCHMARK(JedenRaport<&WlaczoneRaporty::wynik_jako_lista_wg_klubow>)->Apply(DwieIStoRund);
BENCHMARK(JedenRaport<&WlaczoneRaporty::wynik_jako_tabela_kolejek>)->Apply(DwieIStoRund);
BENCHMARK(ListaZGospodarzami<&WlaczoneRaporty::wynik_jako_lista_wg_kolejek>)->Apply(ZGospodarzamiIBez);
BENCHMARK(ListaZGospodarzami<&WlaczoneRaporty::wynik_jako_lista_wg_klubow>)->Apply(ZGospodarzamiIBez);

}  // namespace
}  // namespace ligomat

int main(int argc, char** argv) {
    ligomat::ZachowajPamiecMiedzyLosowaniami();  // as the program does
    // Takes the library's own flags out of argc and argv, so it has to come before the run for a
    // filter or a minimum time to apply.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
