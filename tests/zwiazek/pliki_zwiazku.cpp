// pliki_zwiazku <file> <encoding>: reads an association file and prints, one a line, its description
// as testy::OpisLig writes it and the reader's notes, or its faults, for sprawdz_zwiazku.py to
// compare with what it wrote through openpyxl and Python's csv module.
#include <iostream>
#include <string>
#include <string_view>

#include "losowanie/sciezka.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/zwiazek/opis_zwiazku_testowy.hpp"
#include "znaki/konwerter_systemowy.hpp"
#include "zwiazek/plik_zwiazku.hpp"

int main(int argc, char** argv) {
    using namespace ligomat;
    if (argc != 3) {
        std::cerr << "usage: pliki_zwiazku <file> <encoding>\n";
        return 2;
    }
    const std::string plik = argv[1];
    const std::optional<std::string> bajty = testy::CzytajPlik(SciezkaZTekstu(plik));
    if (!bajty) {
        std::cerr << "no file " << plik << '\n';
        return 2;
    }
    const WynikOdczytuZwiazku wynik = CzytajZwiazek(plik, *bajty, argv[2], brak_konwertera);
    std::vector<std::string> linie = wynik.bledy;
    if (wynik.opis) {
        linie = testy::OpisLig(*wynik.opis);
        linie.insert(linie.end(), wynik.uwagi.begin(), wynik.uwagi.end());
    }
    for (const std::string& linia : linie) {
        std::cout << linia << '\n';
    }
    return 0;
}
