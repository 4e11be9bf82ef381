/*
 * Builds a failed encoding result without bytes, naming the first character of the remaining text,
 * or none if nothing remains.
 */
#include "znaki/zakodowany.hpp"

#include <cstddef>

#include "znaki/utf8.hpp"

namespace ligomat {

Zakodowany ZnakPozaKodowaniem(std::string_view reszta) {
    Zakodowany wynik;
    wynik.blad = Zakodowany::Blad::znak_poza_kodowaniem;
    if (!reszta.empty()) {
        std::size_t i = 0;
        wynik.znak = ZnakUtf8(NastepnyZnak(reszta, i));
    }
    return wynik;
}

}  // namespace ligomat
