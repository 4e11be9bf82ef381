/*
 * Joins pieces into lines and stores a report's lines end to end in one text. Both ways of adding
 * a line note its start before writing and close it with a newline, which operator[] relies on to
 * cut the line out again.
 */
#include "raporty/linie_raportu.hpp"

#include <stdexcept>

namespace ligomat {

void DopiszZlozone(std::string& cel, std::initializer_list<std::string_view> kawalki, std::string_view odstep) {
    bool pierwszy = true;
    for (const auto kawalek : kawalki) {
        // The flag, not the piece's length, decides: {"", "x"} appends " x", which lets a caller
        // extend a text already begun.
        if (!pierwszy) {
            cel.append(odstep);
        }
        cel.append(kawalek);
        pierwszy = false;
    }
}

LinieRaportu::LinieRaportu(std::initializer_list<std::string_view> linie) {
    for (const auto linia : linie) {
        push_back(linia);
    }
}

std::string_view LinieRaportu::at(std::size_t i) const {
    if (i >= size()) {
        throw std::out_of_range("linia poza raportem");
    }
    return (*this)[i];
}

void LinieRaportu::push_back(std::string_view linia) {
    poczatki_.push_back(tekst_.size());
    tekst_.append(linia);
    tekst_ += '\n';
}

void LinieRaportu::Dodaj(std::initializer_list<std::string_view> kawalki, std::string_view odstep) {
    poczatki_.push_back(tekst_.size());
    DopiszZlozone(tekst_, kawalki, odstep);
    tekst_ += '\n';
}

}  // namespace ligomat
