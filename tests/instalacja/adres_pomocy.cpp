// Prints where the program installed in the given folder looks for its help page (or the web
// address it opens), by the program's own rule and build setting; the install test checks that the
// file is there.
#include <iostream>

#include "teksty/teksty.hpp"
#include "ui/kontroler/przegladarka.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "użycie: adres_pomocy FOLDER_PROGRAMU\n";
        return 2;
    }
    const ligomat::AdresDoOtwarcia cel = ligomat::RozwiazAdres(ligomat::teksty::na_001, argv[1]);
    std::cout << (cel.plik_lokalny ? "plik " : "adres ") << cel.tekst << '\n';
    return 0;
}
