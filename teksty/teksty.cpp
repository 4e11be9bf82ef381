/*
 * Builds user-facing messages from patterns, lists and counts with functions that keep no state;
 * WypelnijDlaPola passes its label through ZWielkiejLitery and then Wypelnij.
 */
#include "teksty/teksty.hpp"

namespace ligomat::teksty {

std::string Wypelnij(std::string_view wzor, const std::vector<std::string>& wartosci) {
    std::string wynik;
    std::size_t nastepna = 0;
    std::size_t pozycja = 0;
    while (pozycja < wzor.size()) {
        const std::size_t znacznik = wzor.find("{}", pozycja);
        // Once the values run out, the rest of the pattern is copied with its marks; surplus
        // values are dropped.
        if (znacznik == std::string_view::npos || nastepna == wartosci.size()) {
            wynik.append(wzor.substr(pozycja));
            break;
        }
        wynik.append(wzor.substr(pozycja, znacznik - pozycja));
        wynik.append(wartosci[nastepna++]);
        // The search goes on in the pattern only, so a "{}" inside a value stays as text.
        pozycja = znacznik + 2;
    }
    return wynik;
}

std::string Wyliczenie(const std::vector<std::string>& elementy) {
    std::string tekst;
    for (std::size_t i = 0; i < elementy.size(); ++i) {
        if (i > 0) {
            tekst += i + 1 == elementy.size() ? " i " : ", ";
        }
        tekst += elementy[i];
    }
    return tekst;
}

std::string Liczebnik(long long liczba, std::string_view jeden, std::string_view dwa_do_czterech,
                      std::string_view piec_i_wiecej) {
    const long long jednosci = liczba % 10;
    // Two digits tell 12 to 14 apart: 112 gives 12 and takes piec_i_wiecej, 122 gives 22 and takes
    // dwa_do_czterech.
    const long long setki = liczba % 100;
    std::string_view forma = piec_i_wiecej;
    // The whole number is compared, not its last digit: 21 takes piec_i_wiecej.
    if (liczba == 1) {
        forma = jeden;
    } else if (jednosci >= 2 && jednosci <= 4 && (setki < 12 || setki > 14)) {
        forma = dwa_do_czterech;
    }
    return std::to_string(liczba) + " " + std::string(forma);
}

std::string ZWielkiejLitery(std::string_view etykieta) {
    std::string wynik(etykieta);
    // A first byte outside a to z, such as that of a UTF-8 "ś", is left alone.
    if (!wynik.empty() && wynik[0] >= 'a' && wynik[0] <= 'z') {
        wynik[0] = static_cast<char>(wynik[0] - 'a' + 'A');
    }
    return wynik;
}

std::string WypelnijDlaPola(std::string_view etykieta, std::string_view wzor, std::vector<std::string> reszta) {
    reszta.insert(reszta.begin(), ZWielkiejLitery(etykieta));
    return Wypelnij(wzor, reszta);
}

}  // namespace ligomat::teksty
