// pliki_gospodarzy czytaj <file> <encoding>: reads a host file for the league testy::LigaGospodarzy()
// and prints, one a line, the listing of its settings (league "Klasa A") or its faults.
// pliki_gospodarzy wzory <folder>: writes the templates "Klasa A_gospodarze.xlsx" and ".csv" of a
// league whose names hold ";", '"' and "," (those names first, one a line, in names.txt), for
// sprawdz_gospodarzy.py to read back with openpyxl and Python's csv module.
#include <chrono>
#include <iostream>
#include <string>
#include <string_view>

#include "gospodarze/plik_gospodarzy.hpp"
#include "gospodarze/wyjscie/listing_gospodarzy.hpp"
#include "gospodarze/wyjscie/wzor_gospodarzy.hpp"
#include "losowanie/sciezka.hpp"
#include "tests/gospodarze/liga_gospodarzy.hpp"
#include "tests/pliki_testow.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace {

using namespace ligomat;

int Czytaj(const std::string& plik, const std::string& kodowanie) {
    const std::optional<std::string> bajty = testy::CzytajPlik(SciezkaZTekstu(plik));
    if (!bajty) {
        std::cerr << "no file " << plik << '\n';
        return 2;
    }
    const ListaDruzyn druzyny = testy::LigaGospodarzy();
    const WynikOdczytuGospodarzy wynik = CzytajGospodarzy(plik, *bajty, druzyny, kodowanie, brak_konwertera);
    const std::vector<std::string> linie =
        wynik.ustawienia ? ListingGospodarzy("Klasa A", druzyny, *wynik.ustawienia) : wynik.bledy;
    for (const std::string& linia : linie) {
        std::cout << linia << '\n';
    }
    return 0;
}

int Wzory(const std::string& folder) {
    const std::filesystem::path cel = SciezkaZTekstu(folder);
    const ListaDruzyn druzyny =
        ListaZNazw({"Orzeł Biały", "Sokół; Wola", "\"Start\" Gminy", "Unia, Zalesie", "Warta Brzeg"});
    const std::chrono::sys_seconds czas = std::chrono::sys_days{std::chrono::year{2025} / 7 / 1};
    const std::optional<std::string> skoroszyt = WzorGospodarzyXlsx("Klasa A", druzyny, czas, cel);
    if (!skoroszyt) {
        std::cerr << "no workbook\n";
        return 2;
    }
    testy::ZapiszPlik(SciezkaWzoru(cel, "Klasa A", ".xlsx"), *skoroszyt);
    testy::ZapiszPlik(SciezkaWzoru(cel, "Klasa A", ".csv"), WzorGospodarzyCsv(druzyny));
    std::string nazwy;
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        nazwy += druzyny.nazwa[static_cast<std::size_t>(i)] + "\n";
    }
    testy::ZapiszPlik(cel / "names.txt", nazwy);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view polecenie = argc > 1 ? argv[1] : "";
    if (polecenie == "czytaj" && argc == 4) {
        return Czytaj(argv[2], argv[3]);
    }
    if (polecenie == "wzory" && argc == 3) {
        return Wzory(argv[2]);
    }
    std::cerr << "usage: pliki_gospodarzy czytaj <file> <encoding> | wzory <folder>\n";
    return 2;
}
