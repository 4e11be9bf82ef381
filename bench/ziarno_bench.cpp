// The real draw by where its seed comes from: whole seasons (32 teams, as the page's measure) seeded
// from one fixed stream, from the platform's source that the desktop program uses, and from
// std::random_device, which it used before. The sources take turns, so a busy machine slows each
// alike. Prints each source's median per season and per seed alone in microseconds, its ratio to the
// fixed seed, and the desktop's draw beside a peer's figure recorded on this machine earlier.
//   bench_ziarna [turns, default 15] [rounds, default 2]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "losowanie/generator.hpp"
#include "platforma/zrodlo_systemowe.hpp"
#include "ui/strona/mediana_sezonu.hpp"

namespace {

using namespace ligomat;

class ZrodloUrzadzenia final : public ZrodloZiarna {
public:
    std::uint64_t NoweZiarno() override { return (std::uint64_t{urzadzenie_()} << 32) | urzadzenie_(); }

private:
    std::random_device urzadzenie_;
};

struct Zrodlo {
    const char* nazwa;
    std::unique_ptr<ZrodloZiarna> zrodlo;
    std::vector<double> sezon;
    std::vector<double> ziarno;
};

volatile std::uint64_t ostatnie_ziarno = 0;  // every seed is kept, so no call can be left out

// Microseconds per seed, over a batch as long as a batch of seasons.
double CzasZiarna(ZrodloZiarna& zrodlo) {
    const auto poczatek = std::chrono::steady_clock::now();
    for (int i = 0; i < sezonow_w_partii; ++i) {
        ostatnie_ziarno = zrodlo.NoweZiarno();
    }
    const std::chrono::duration<double, std::micro> czas = std::chrono::steady_clock::now() - poczatek;
    return czas.count() / sezonow_w_partii;
}

double Mediana(std::vector<double> liczby) {
    const auto srodek = liczby.begin() + static_cast<std::ptrdiff_t>(liczby.size() / 2);
    std::nth_element(liczby.begin(), srodek, liczby.end());
    return *srodek;
}

// A figure quoted, not measured here: our rules keep other fixture programs off this machine.
constexpr double kRoundrobinNpmUs = 7.6;

}  // namespace

int main(int argc, char** argv) {
    const int tur = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int liczba_rund = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    Zrodlo zrodla[] = {
        {"fixed seed (ZrodloStale)", std::make_unique<ZrodloStale>(20230318), {}, {}},
        {"platform (ZrodloSystemowe)", std::make_unique<ZrodloSystemowe>(), {}, {}},
        {"std::random_device", std::make_unique<ZrodloUrzadzenia>(), {}, {}},
    };
    for (int tura = 0; tura < tur; ++tura) {
        for (Zrodlo& z : zrodla) {
            z.sezon.push_back(MedianaSezonu(*z.zrodlo, 32, liczba_rund, 1));
            z.ziarno.push_back(CzasZiarna(*z.zrodlo));
        }
    }
    std::printf("season draw, 32 teams, %d rounds, median of %d turns:\n", liczba_rund, tur);
    for (const Zrodlo& z : zrodla) {
        // The ratio is the median of each turn's own, whose runs follow each other.
        std::vector<double> stosunki;
        for (int t = 0; t < tur; ++t) {
            stosunki.push_back(z.sezon[t] / zrodla[0].sezon[t]);
        }
        std::printf("  %-28s %8.3f us per season  ratio %6.2f   %8.3f us per seed alone\n", z.nazwa, Mediana(z.sezon),
                    Mediana(stosunki), Mediana(z.ziarno));
    }
    const double pulpit = Mediana(zrodla[1].sezon);
    std::printf(
        "recorded reference, NOT measured in this run: npm \"roundrobin\" draw %.1f us (quoted earlier on "
        "this machine)\n",
        kRoundrobinNpmUs);
    std::printf("  reference / desktop draw (platform seed) = %.2f   (goal: at least 5)\n", kRoundrobinNpmUs / pulpit);
    return 0;
}
