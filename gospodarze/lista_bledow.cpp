/*
 * Cuts long lists at granice::maks_linii_bledow, elements within one line as well as whole lines,
 * and ends each with the count of what was left out.
 */
#include "gospodarze/lista_bledow.hpp"

#include <string>
#include <utility>
#include <vector>

#include "gospodarze/granice_gospodarzy.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {

std::string WyliczenieWLinii(const std::vector<std::string>& elementy) {
    if (elementy.size() <= granice::maks_linii_bledow) {
        return teksty::Wyliczenie(elementy);
    }
    std::string tekst;
    for (std::size_t i = 0; i < granice::maks_linii_bledow; ++i) {
        tekst += (i > 0 ? ", " : "") + elementy[i];
    }
    return tekst + " " +
           teksty::Wypelnij(teksty::nk_449, {std::to_string(elementy.size() - granice::maks_linii_bledow)});
}

void ListaBledow::Dodaj(std::string linia) {
    // Lines past the bound are only counted: a file of 1000 bad rows keeps 20 of them.
    if (linie_.size() < granice::maks_linii_bledow) {
        linie_.push_back(std::move(linia));
    }
    // Goes up for a dropped line too, since CzyPusta and the count of the rest in Linie go by it.
    ++liczba_;
}

std::vector<std::string> ListaBledow::Linie() const {
    std::vector<std::string> linie = linie_;
    // After 25 faults 20 lines are kept, and a 21st counts the other 5.
    if (liczba_ > linie_.size()) {
        linie.push_back(teksty::Wypelnij(teksty::nk_449, {std::to_string(liczba_ - linie_.size())}));
    }
    return linie;
}

}  // namespace ligomat
