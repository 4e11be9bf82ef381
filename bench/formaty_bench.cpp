// What the workbook and the calendars cost beside today's six files, for the largest dated press the
// bounds accept (32 teams, 10 rounds): the reports step with .txt and .csv, then with the workbook,
// with the calendars, and with both, all made in memory. Prints each median in milliseconds, its
// ratio to the six files, and the bytes each set holds.
//   bench_formaty [batches, default 9]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/sezon_benchmarku.hpp"
#include "engine/generator.hpp"
#include "engine/losowanie_sezonu.hpp"
#include "engine/zegar.hpp"
#include "reports/raporty.hpp"

namespace {

using namespace ligomat;
using Stoper = std::chrono::steady_clock;

class BezPanelu : public UjscieLinii {
public:
    using UjscieLinii::Dopisz;
    void Dopisz(std::string_view) override {}
};

struct Wariant {
    const char* nazwa;
    bool xlsx;
    bool ics;
};

}  // namespace

int main(int argc, char** argv) {
    const int partii = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const ListaDruzyn druzyny = DruzynyBenchmarku();
    GeneratorStaly generator(20250809);
    const WynikLosowania wynik = LosujSezon(druzyny, "Liga", 10, false, Wymagania{}, generator, &kalendarz_benchmarku);
    if (wynik.kod != kod::mozliwe) {
        std::fputs("the press was refused\n", stderr);
        return 1;
    }
    const DaneRaportu dane{druzyny, "Liga", 10, wynik.sezon.rzeczywista_kolejka, &*wynik.kalendarz, chwila_testowa};
    const Wariant warianty[] = {
        {"six files (.txt, .csv)", false, false},
        {"six + workbook", true, false},
        {"six + calendars", false, true},
        {"six + workbook + calendars", true, true},
    };
    std::vector<double> mediany;
    for (const Wariant& w : warianty) {
        UstawieniaWyjscia wyjscie;
        wyjscie.formaty[IndeksFormatu(".xlsx")] = w.xlsx;
        wyjscie.formaty[IndeksFormatu(".ics")] = w.ics;
        std::vector<double> czasy;
        std::size_t bajty = 0;
        for (int p = 0; p < partii; ++p) {
            ZapisWynikowWPamieci zapis;
            BezPanelu panel;
            const auto poczatek = Stoper::now();
            WypiszRaporty(dane, wyjscie, WlaczoneRaporty{}, panel, zapis);
            czasy.push_back(std::chrono::duration<double, std::milli>(Stoper::now() - poczatek).count());
            bajty = 0;
            for (const PlikZestawu& plik : zapis.OstatniZestaw()) {
                bajty += plik.bajty.size();
            }
        }
        std::sort(czasy.begin(), czasy.end());
        mediany.push_back(czasy[czasy.size() / 2]);
        std::printf("%-28s %9.3f ms  ratio %6.3f  %9zu bytes\n", w.nazwa, mediany.back(), mediany.back() / mediany[0],
                    bajty);
    }
    return 0;
}
