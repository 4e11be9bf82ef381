// The writers of the season formats of formaty_wynikow: each turns the season every report reads into
// its files.
#include "reports/formaty_wynikow.hpp"
#include "reports/kalendarz_ics.hpp"
#include "texts/teksty.hpp"

namespace ligomat {

PlikiSezonu PlikiKalendarzy(const DaneRaportu& dane, const UstawieniaWyjscia&) {
    if (dane.kalendarz == nullptr) {
        return {{}, std::string(teksty::nk_144)};
    }
    PlikiSezonu wynik;
    for (PlikKalendarza& plik : UlozKalendarzeIcs({dane, *dane.kalendarz, dane.chwila})) {
        wynik.pliki.push_back({std::move(plik.nazwa_raportu), std::move(plik.tekst)});
    }
    return wynik;
}

}  // namespace ligomat
