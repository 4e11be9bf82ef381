// What the calendar adds to the largest press the bounds accept (32 teams, 10 rounds: 310 matchdays):
// the draw and the three reports into the pane, undated and dated, timed alternately in one process so
// that both meet the same machine. Prints the median of each in milliseconds and their ratio, and the
// calendar's own share (working out the 310 terms alone). The six result files are made in memory.
//   bench_kalendarz [batches, default 15]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/sezon_benchmarku.hpp"
#include "eksport/raporty.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/losowanie_sezonu.hpp"

namespace {

using namespace ligomat;
using Zegar = std::chrono::steady_clock;

// The pane's sink, counting what it is given without keeping it.
class LicznikLinii : public UjscieLinii {
public:
    using UjscieLinii::Dopisz;
    void Dopisz(std::string_view linia) override { bajty += linia.size() + 1; }
    std::size_t bajty = 0;
};

constexpr int liczba_rund = 10;

double Nacisniecie(const ListaDruzyn& druzyny, const OpisKalendarza* kalendarz, std::size_t& bajty) {
    GeneratorStaly generator(20250809);
    const auto poczatek = Zegar::now();
    const WynikLosowania wynik = LosujSezon(druzyny, "Liga", liczba_rund, false, Wymagania{}, generator, kalendarz);
    if (wynik.kod != kod::mozliwe) {
        std::fputs("the press was refused\n", stderr);
        std::exit(1);
    }
    const DaneRaportu dane{druzyny, "Liga", liczba_rund, wynik.sezon.rzeczywista_kolejka,
                           wynik.kalendarz ? &*wynik.kalendarz : nullptr};
    UstawieniaWyjscia wyjscie;
    LicznikLinii panel;
    // The six files are encoded and kept in memory: a disk's noise would drown the difference.
    ZapisWynikowWPamieci zapis;
    WypiszRaporty(dane, wyjscie, WlaczoneRaporty{}, panel, zapis);
    bajty += panel.bajty;
    return std::chrono::duration<double, std::milli>(Zegar::now() - poczatek).count();
}

double Mediana(std::vector<double> czasy) {
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int partii = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const ListaDruzyn druzyny = DruzynyBenchmarku();
    std::vector<double> bez;
    std::vector<double> z;
    std::vector<double> sam_kalendarz;
    std::size_t bajty_bez = 0;
    std::size_t bajty_z = 0;
    for (int p = 0; p < partii; ++p) {
        bez.push_back(Nacisniecie(druzyny, nullptr, bajty_bez));
        z.push_back(Nacisniecie(druzyny, &kalendarz_benchmarku, bajty_z));
        const auto poczatek = Zegar::now();
        const WynikKalendarza daty = UlozKalendarz(kalendarz_benchmarku, liczba_rund * 31);
        sam_kalendarz.push_back(std::chrono::duration<double, std::milli>(Zegar::now() - poczatek).count());
        if (!daty.kalendarz) {
            std::fputs("the calendar was refused\n", stderr);
            return 1;
        }
    }
    const double m_bez = Mediana(bez);
    const double m_z = Mediana(z);
    const double m_kalendarz = Mediana(sam_kalendarz);
    std::printf("press without dates: %.3f ms\npress with dates:    %.3f ms\nratio:               %.4f\n", m_bez, m_z,
                m_z / m_bez);
    std::printf("terms alone:         %.4f ms (%.2f %% of the undated press)\n", m_kalendarz,
                100.0 * m_kalendarz / m_bez);
    // The dated reports are longer (a term on every team line): their cost follows their size.
    std::printf("pane bytes, dated / undated: %.4f\n", static_cast<double>(bajty_z) / static_cast<double>(bajty_bez));
    return 0;
}
