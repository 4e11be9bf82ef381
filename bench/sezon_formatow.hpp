// The press whose result files the formats' benchmarks make (bench_formaty, profil_skoroszytu): the
// dated season of sezon_benchmarku.hpp drawn for 10 rounds on a fixed seed, and what a host file of
// its 32 clubs sets: each its own ground (a name and address of about 40 characters, as clubs type
// them), half of them on Saturdays and half on Sundays, at one of eight kick-off hours.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/sezon_benchmarku.hpp"
#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "raporty/dane_raportu.hpp"
#include "raporty/ujscie.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"
#include "ui/kontroler/zegar.hpp"

namespace ligomat {

inline UstawieniaGospodarzy GospodarzeBenchmarku(const ListaDruzyn& druzyny) {
    UstawieniaGospodarzy gospodarze;
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        const std::string numer = std::to_string(i + 1);
        gospodarze.druzyny.push_back({i % 2 == 0 ? DzienGospodarza::sobota : DzienGospodarza::niedziela,
                                      Godzina{11 + i % 8, i % 2 == 0 ? 0 : 30},
                                      "Stadion Górnika, ul. Sportowa " + numer + ", Wałbrzych"});
    }
    return gospodarze;
}

// The pane of the formats' press: its lines are made and let go.
class BezPanelu : public UjscieLinii {
public:
    using UjscieLinii::Dopisz;
    void Dopisz(std::string_view) override {}
};

struct PrasaFormatow {
    ListaDruzyn druzyny = DruzynyBenchmarku();
    WynikLosowania wynik = [this] {
        GeneratorStaly generator(20250809);
        WynikLosowania losowanie =
            LosujSezon(druzyny, "Liga", 10, false, Wymagania{}, generator, &kalendarz_benchmarku);
        if (losowanie.kod != kod::mozliwe) {
            std::fputs("the press was refused\n", stderr);
            std::exit(1);
        }
        return losowanie;
    }();
    // No change was made, so the reports are given no terms of their own (DaneRaportu::terminy_meczow);
    // the hosts' days are laid over the calendar's, as the program lays them.
    MiejscaMeczow miejsca = [this] {
        const TerminyMeczow terminy = TerminyPoZmianach(wynik.sezon.rzeczywista_kolejka, *wynik.kalendarz, {});
        return UlozMiejscaMeczow(wynik.sezon.rzeczywista_kolejka, druzyny, GospodarzeBenchmarku(druzyny), &terminy,
                                 kalendarz_benchmarku, wynik.kalendarz->godzina);
    }();

    DaneRaportu Dane(bool z_gospodarzami) const {
        DaneRaportu dane{druzyny, "Liga", 10, wynik.sezon.rzeczywista_kolejka, &*wynik.kalendarz, chwila_testowa};
        dane.miejsca = z_gospodarzami ? &miejsca : nullptr;
        return dane;
    }
};

}  // namespace ligomat
