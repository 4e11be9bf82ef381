// What the workbook and the calendars cost beside today's six files, for the largest dated press the
// bounds accept (32 teams, 10 rounds): the reports step with .txt and .csv, then with the workbook,
// with the calendars, and with both, and with the workbook once more under the hosts' settings, all
// made in memory, taking turns. Prints each median in milliseconds, its ratio to the six files, and
// the bytes each set holds.
//   bench_formaty [batches, default 9]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "bench/sezon_formatow.hpp"
#include "eksport/raporty.hpp"
#include "platforma/pamiec_procesu.hpp"

namespace {

using namespace ligomat;
using Stoper = std::chrono::steady_clock;

double Mediana(std::vector<double> liczby) {
    std::sort(liczby.begin(), liczby.end());
    return liczby[liczby.size() / 2];
}

struct Wariant {
    const char* nazwa;
    bool xlsx;
    bool ics;
    bool gospodarze = false;
};

}  // namespace

int main(int argc, char** argv) {
    ZachowajPamiecMiedzyLosowaniami();  // as the program keeps its memory from one press to the next
    const int partii = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const PrasaFormatow prasa;
    const Wariant warianty[] = {
        {"six files (.txt, .csv)", false, false},
        {"six + workbook", true, false},
        {"six + calendars", false, true},
        {"six + workbook + calendars", true, true},
        {"six + workbook, hosts", true, false, true},
    };
    // The variants take turns, batch by batch, so a busy machine slows each alike; a ratio is the
    // median of each turn's own.
    constexpr std::size_t liczba_wariantow = std::size(warianty);
    std::vector<std::vector<double>> czasy(liczba_wariantow);
    std::vector<std::size_t> bajty(liczba_wariantow, 0);
    for (int p = 0; p < partii; ++p) {
        for (std::size_t w = 0; w < liczba_wariantow; ++w) {
            UstawieniaWyjscia wyjscie;
            wyjscie.formaty[IndeksFormatu(".xlsx")] = warianty[w].xlsx;
            wyjscie.formaty[IndeksFormatu(".ics")] = warianty[w].ics;
            ZapisWynikowWPamieci zapis;
            BezPanelu panel;
            const auto poczatek = Stoper::now();
            WypiszRaporty(prasa.Dane(warianty[w].gospodarze), wyjscie, WlaczoneRaporty{}, panel, zapis);
            czasy[w].push_back(std::chrono::duration<double, std::milli>(Stoper::now() - poczatek).count());
            bajty[w] = 0;
            for (const PlikZestawu& plik : zapis.OstatniZestaw()) {
                bajty[w] += plik.bajty.size();
            }
        }
    }
    for (std::size_t w = 0; w < liczba_wariantow; ++w) {
        std::vector<double> stosunki;
        for (int p = 0; p < partii; ++p) {
            stosunki.push_back(czasy[w][p] / czasy[0][p]);
        }
        std::printf("%-28s %9.3f ms  ratio %6.3f  %9zu bytes\n", warianty[w].nazwa, Mediana(czasy[w]),
                    Mediana(stosunki), bajty[w]);
    }
    return 0;
}
