/*
 * Builds a message by putting the given values, in order, in place of the "{}" marks of a
 * template.
 */
#include "texts/teksty.hpp"

namespace ligomat::teksty {

std::string Wypelnij(std::string_view wzor, const std::vector<std::string>& wartosci) {
    std::string wynik;
    std::size_t nastepna = 0;
    std::size_t pozycja = 0;
    while (pozycja < wzor.size()) {
        const std::size_t znacznik = wzor.find("{}", pozycja);
        // Once the values run out, later "{}" marks stay as text; surplus values are ignored.
        if (znacznik == std::string_view::npos || nastepna == wartosci.size()) {
            wynik.append(wzor.substr(pozycja));
            break;
        }
        wynik.append(wzor.substr(pozycja, znacznik - pozycja));
        wynik.append(wartosci[nastepna++]);
        pozycja = znacznik + 2;
    }
    return wynik;
}

}  // namespace ligomat::teksty
