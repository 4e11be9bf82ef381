// kalendarz_ics_przelozone <folder>: writes the league's .ics file of a fixed season twice, as the
// files are written (PlikiKalendarzy): into <folder>/przed with no change made, into <folder>/po
// after three changes (kolejka 2 moved as a whole, one match of kolejka 1 moved, one of kolejka 5
// moved twice); and zmiany.txt, the changes as they stand in the terms given, for
// kalendarz_ics_przelozone.py to check the two files against with a reader of its own:
//   mecz;<matchday>;<home>;<away>;<first day>;<last day>;<changes>   for every pair moved, days as 2025-08-09
#include <chrono>
#include <iostream>
#include <string>

#include "eksport/pisarze_formatow.hpp"
#include "kalendarz/daty.hpp"
#include "raporty/dane_raportu.hpp"
#include "raporty/wyjscie.hpp"
#include "sezon/przelozenia.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/terminarze_testow.hpp"

namespace {

using namespace std::chrono;
using namespace ligomat;

bool ZapiszLige(const std::filesystem::path& folder, const DaneRaportu& dane) {
    const PlikiSezonu pliki = PlikiKalendarzy(dane, UstawieniaWyjscia{});
    if (pliki.pliki.empty() || pliki.pliki[0].nazwa_raportu != "kalendarz") {
        return false;
    }
    std::filesystem::create_directories(folder);
    testy::ZapiszPlik(SciezkaWyniku(folder, dane.liga, "kalendarz", ".ics"), pliki.pliki[0].bajty);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kalendarz_ics_przelozone <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const ListaDruzyn druzyny = ListaZNazw({"Orły", "Sokoły", "Wilki", "Żubry"});
    const Terminarz terminarz = testy::Kolowy(druzyny.n(), 2);
    const auto sobota = [](year_month_day dzien) { return Termin{sys_days{dzien}, sys_days{dzien} + days{1}}; };
    const auto jeden = [](year_month_day dzien) { return Termin{sys_days{dzien}, sys_days{dzien}}; };
    Kalendarz kalendarz{{}, Godzina{15, 0}};
    for (int k = 0; k < static_cast<int>(terminarz.size()); ++k) {
        kalendarz.terminy.push_back(sobota(2025y / August / 9));
        kalendarz.terminy.back().poczatek += days{7 * k};
        kalendarz.terminy.back().koniec += days{7 * k};
    }
    const DaneRaportu przed{druzyny, "Klasa A", 2, terminarz, &kalendarz, sys_days{2025y / July / 1}};

    TerminyMeczow terminy{kalendarz.terminy, std::vector<bool>(kalendarz.terminy.size(), false), {}, {}};
    terminy.kolejki[1] = sobota(2025y / December / 6);
    terminy.przelozona[1] = true;
    std::vector<int> kolejka_pary;
    for (std::size_t k = 0; k < terminarz.size(); ++k) {
        for (std::size_t i = 0; i < terminarz[k].size(); ++i) {
            terminy.termin.push_back(terminy.kolejki[k]);
            terminy.zmian.push_back(terminy.przelozona[k] ? 1 : 0);
            kolejka_pary.push_back(static_cast<int>(k) + 1);
        }
    }
    // The first match of kolejka 1 to a Wednesday; the second of kolejka 5 twice, last to a Wednesday.
    const auto miejsce = [&](std::size_t k, std::size_t i) {
        return static_cast<std::size_t>(&terminarz[k][i] - terminarz.pary().data());
    };
    terminy.termin[miejsce(0, 0)] = jeden(2025y / August / 13);
    terminy.zmian[miejsce(0, 0)] = 1;
    terminy.termin[miejsce(4, 1)] = jeden(2025y / October / 22);
    terminy.zmian[miejsce(4, 1)] = 2;
    DaneRaportu po = przed;
    po.terminy_meczow = &terminy;

    if (!ZapiszLige(folder / "przed", przed) || !ZapiszLige(folder / "po", po)) {
        std::cerr << "no files\n";
        return 1;
    }
    std::string zmiany;
    for (std::size_t p = 0; p < terminy.termin.size(); ++p) {
        if (terminy.zmian[p] > 0) {
            const Para& para = terminarz.pary()[p];
            zmiany += "mecz;" + std::to_string(kolejka_pary[p]) + ";" +
                      druzyny.nazwa[static_cast<std::size_t>(para.gospodarz)] + ";" +
                      druzyny.nazwa[static_cast<std::size_t>(para.gosc)] + ";" + DataIso(terminy.termin[p].poczatek) +
                      ";" + DataIso(terminy.termin[p].koniec) + ";" + std::to_string(terminy.zmian[p]) + "\n";
        }
    }
    testy::ZapiszPlik(folder / "zmiany.txt", zmiany);
    return 0;
}
