// What a host file adds to the largest dated press the bounds accept (32 teams, 10 rounds, the
// calendar on, every format ticked): the pairs of shared grounds over the season's terms, the draw,
// the terms, each match's day, hour and ground, the calendars' record and the season kept for its
// file, and the reports step writing every file in memory; without a host file and with the clubs'
// of sezon_formatow.hpp, taking turns in one process so that both meet the same machine. Prints the
// median of each in milliseconds, the median of each turn's ratio, the bytes each press gave (the
// pane's and the files') and the load of the machine before and after.
//   bench_gospodarze [batches, default 15]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/sezon_formatow.hpp"
#include "eksport/raporty.hpp"
#include "gospodarze/wspolne_boiska.hpp"
#include "platforma/pamiec_procesu.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/publikacja.hpp"
#include "sezon/sezon_zapisany.hpp"
#include "ui/kontroler/zegar.hpp"

namespace {

using namespace ligomat;
using Stoper = std::chrono::steady_clock;

constexpr int liczba_rund = 10;

// The pane's sink, counting what it is given without keeping it.
class LicznikLinii : public UjscieLinii {
public:
    using UjscieLinii::Dopisz;
    void Dopisz(std::string_view linia) override { bajty += linia.size() + 1; }
    std::size_t bajty = 0;
};

struct Pomiar {
    double ms = 0;
    std::size_t bajty_panelu = 0;
    std::size_t bajty_plikow = 0;
};

// One press; `gospodarze` none: no host file.
Pomiar Nacisnij(const ListaDruzyn& druzyny, const UstawieniaGospodarzy* gospodarze) {
    const auto poczatek = Stoper::now();
    // Teams of one ground at once are drawn as derby pairs: their clashes are found over the terms.
    std::vector<WspolneBoisko> pary;
    if (gospodarze != nullptr) {
        const WynikKalendarza daty = UlozKalendarz(kalendarz_benchmarku, liczba_rund * (druzyny.n() - 1));
        pary = ParyWspolnychBoisk(druzyny, *gospodarze, &*daty.kalendarz, Wymagania{}).pary;
    }
    GeneratorStaly generator(20250809);
    const WynikLosowania wynik = LosujSezon(druzyny, "Liga", liczba_rund, false, ZParamiBoisk(Wymagania{}, pary),
                                            generator, &kalendarz_benchmarku);
    if (wynik.kod != kod::mozliwe) {
        std::fputs("the press was refused\n", stderr);
        std::exit(1);
    }
    const Terminarz& terminarz = wynik.sezon.rzeczywista_kolejka;
    const Kalendarz& kalendarz = *wynik.kalendarz;
    const TerminyMeczow terminy = TerminyPoZmianach(terminarz, kalendarz, {});
    std::optional<MiejscaMeczow> miejsca;
    if (gospodarze != nullptr) {
        miejsca = UlozMiejscaMeczow(terminarz, druzyny, *gospodarze, &terminy, kalendarz_benchmarku, kalendarz.godzina);
    }
    // The season as its file keeps it, with what its calendars publish.
    SezonZapisany sezon;
    sezon.nazwy = druzyny.nazwa;
    sezon.kodowanie_znakow = "utf-8";
    sezon.liczba_rund = liczba_rund;
    sezon.z_kalendarzem = true;
    sezon.opis_kalendarza = kalendarz_benchmarku;
    sezon.numer_losowania = TekstNumeru(NowyNumer(20250809, druzyny.liczba_prawdziwych()));
    sezon.terminarz = terminarz;
    sezon.terminy = kalendarz.terminy;
    sezon.formaty.assign(rozszerzenia_formatow.begin(), rozszerzenia_formatow.end());
    sezon.opublikowane =
        Opublikuj(terminarz, druzyny, terminy, kalendarz.godzina, std::nullopt, miejsca ? &*miejsca : nullptr);
    if (gospodarze != nullptr) {
        sezon.gospodarze = *gospodarze;
    }
    DaneRaportu dane{druzyny, "Liga", liczba_rund, terminarz, &kalendarz, chwila_testowa, &sezon};
    dane.sekwencje = sezon.opublikowane->sekwencja;
    dane.miejsca = miejsca ? &*miejsca : nullptr;
    UstawieniaWyjscia wyjscie;
    wyjscie.formaty.fill(true);
    LicznikLinii panel;
    ZapisWynikowWPamieci zapis;
    const WlaczoneFormaty zapisane = WypiszRaporty(dane, wyjscie, WlaczoneRaporty{}, panel, zapis);
    Pomiar pomiar;
    pomiar.ms = std::chrono::duration<double, std::milli>(Stoper::now() - poczatek).count();
    if (zapisane != wyjscie.formaty) {
        std::fputs("a format was not written\n", stderr);
        std::exit(1);
    }
    pomiar.bajty_panelu = panel.bajty;
    for (const PlikZestawu& plik : zapis.OstatniZestaw()) {
        pomiar.bajty_plikow += plik.bajty.size();
    }
    return pomiar;
}

double Mediana(std::vector<double> liczby) {
    std::sort(liczby.begin(), liczby.end());
    return liczby[liczby.size() / 2];
}

std::string Obciazenie() {
    std::ifstream plik("/proc/loadavg");
    std::string tekst;
    std::getline(plik, tekst);
    return tekst.empty() ? "unknown" : tekst;
}

}  // namespace

int main(int argc, char** argv) {
    ZachowajPamiecMiedzyLosowaniami();  // as the program keeps its memory from one press to the next
    const int partii = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string obciazenie = Obciazenie();
    const ListaDruzyn druzyny = DruzynyBenchmarku();
    const UstawieniaGospodarzy gospodarze = GospodarzeBenchmarku(druzyny);
    std::vector<double> bez;
    std::vector<double> z;
    std::vector<double> stosunki;
    Pomiar pomiar_bez;
    Pomiar pomiar_z;
    for (int p = 0; p < partii; ++p) {
        pomiar_bez = Nacisnij(druzyny, nullptr);
        pomiar_z = Nacisnij(druzyny, &gospodarze);
        bez.push_back(pomiar_bez.ms);
        z.push_back(pomiar_z.ms);
        stosunki.push_back(pomiar_z.ms / pomiar_bez.ms);
    }
    std::printf("press without a host file: %9.3f ms  %9zu pane bytes  %9zu file bytes\n", Mediana(bez),
                pomiar_bez.bajty_panelu, pomiar_bez.bajty_plikow);
    std::printf("press with the host file:  %9.3f ms  %9zu pane bytes  %9zu file bytes\n", Mediana(z),
                pomiar_z.bajty_panelu, pomiar_z.bajty_plikow);
    std::printf("ratio (median of %d turns): %.4f\n", partii, Mediana(stosunki));
    // The host file's columns lengthen the lists: their cost follows their size.
    std::printf("bytes, with / without: pane %.4f, files %.4f\n",
                static_cast<double>(pomiar_z.bajty_panelu) / static_cast<double>(pomiar_bez.bajty_panelu),
                static_cast<double>(pomiar_z.bajty_plikow) / static_cast<double>(pomiar_bez.bajty_plikow));
    std::printf("load before: %s\nload after:  %s\n", obciazenie.c_str(), Obciazenie().c_str());
    return 0;
}
