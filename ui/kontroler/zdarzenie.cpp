#include "ui/kontroler/zdarzenie.hpp"

#include <algorithm>

#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"

namespace ligomat {
namespace {

bool CzyKodowanieDomyslne(std::string_view kodowanie) {
    return std::find(lista_kodowan_domyslnych.begin(), lista_kodowan_domyslnych.end(), kodowanie) !=
           lista_kodowan_domyslnych.end();
}

}  // namespace

WartosciOkna WartosciPoczatkowe(const Ustawienia& ustawienia) {
    WartosciOkna wartosci;
    wartosci.liczba_rund = std::to_string(ustawienia.liczba_rund);
    if (!CzyKodowanieDomyslne(ustawienia.kodowanie_znakow)) {
        wartosci.inny_kod_wartosc = ustawienia.kodowanie_znakow;
    }
    Ustawienia poczatkowe = ustawienia;  // the table's accessors reach a setting through a mutable one
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            wartosci.*opis.zaznaczone = opis.ustawienie(poczatkowe);
        }
    }
    return wartosci;
}

std::string KluczWybranegoKodowania(const Ustawienia& ustawienia) {
    if (CzyKodowanieDomyslne(ustawienia.kodowanie_znakow)) {
        return std::string(klucz::przedrostek_kodu) + ustawienia.kodowanie_znakow;
    }
    return std::string(klucz::inny_kod);
}

}  // namespace ligomat
