// kalendarz_ics_gospodarze <folder>: writes into <folder> the league's .ics file and every team's as
// the files are written (PlikiKalendarzy), for the season of testy::SezonGospodarzy with its hosts'
// settings, for kalendarz_ics_gospodarze.py to read back.
#include <iostream>

#include "eksport/pisarze_formatow.hpp"
#include "raporty/wyjscie.hpp"
#include "tests/eksport/sezon_gospodarzy.hpp"
#include "tests/pliki_testow.hpp"

int main(int argc, char** argv) {
    using namespace ligomat;
    if (argc != 2) {
        std::cerr << "usage: kalendarz_ics_gospodarze <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const testy::SezonGospodarzy sezon;
    const DaneRaportu dane = sezon.DaneZGospodarzami();
    const PlikiSezonu pliki = PlikiKalendarzy(dane, UstawieniaWyjscia{});
    if (pliki.pliki.empty()) {
        std::cerr << "no files\n";
        return 1;
    }
    for (const auto& plik : pliki.pliki) {
        testy::ZapiszPlik(SciezkaWyniku(folder, dane.liga, plik.nazwa_raportu, ".ics"), plik.bajty);
    }
    return 0;
}
