#include "gospodarze/lista_bledow.hpp"

#include <utility>

#include "gospodarze/granice_gospodarzy.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {

void ListaBledow::Dodaj(std::string linia) {
    // Lines past the bound are only counted: a file of 1000 bad rows keeps 20 of them.
    if (linie_.size() < granice::maks_linii_bledow) {
        linie_.push_back(std::move(linia));
    }
    ++liczba_;
}

std::vector<std::string> ListaBledow::Linie() const {
    std::vector<std::string> linie = linie_;
    if (liczba_ > linie_.size()) {
        linie.push_back(teksty::Wypelnij(teksty::nk_449, {std::to_string(liczba_ - linie_.size())}));
    }
    return linie;
}

}  // namespace ligomat
