#include "ui/kontroler/zdarzenie.hpp"

#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "znaki/kodowania_oferowane.hpp"

namespace ligomat {

WartosciOkna WartosciPoczatkowe(const Ustawienia& ustawienia) {
    WartosciOkna wartosci;
    wartosci.liczba_rund = std::to_string(ustawienia.liczba_rund);
    if (ZnajdzKodowanieOferowane(ustawienia.kodowanie_znakow) == nullptr) {
        wartosci.inny_kod_wartosc = ustawienia.kodowanie_znakow;
    }
    Ustawienia poczatkowe = ustawienia;  // the table's accessors reach a setting through a mutable one
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            Zaznaczenie(wartosci, opis) = UstawieniePola(poczatkowe, opis);
        }
    }
    return wartosci;
}

std::string KluczWybranegoKodowania(const Ustawienia& ustawienia) {
    if (ZnajdzKodowanieOferowane(ustawienia.kodowanie_znakow) != nullptr) {
        return std::string(klucz::przedrostek_kodu) + ustawienia.kodowanie_znakow;
    }
    return std::string(klucz::inny_kod);
}

bool CzyWybranyNaPoczatku(std::string_view klucz, const Ustawienia& ustawienia) {
    if (const auto forma = FormaZKlucza(klucz)) {
        return *forma == ustawienia.forma_terminu;
    }
    return klucz == KluczWybranegoKodowania(ustawienia);
}

OpisKalendarza OpisKalendarzaOkna(const WartosciOkna& wartosci, const Ustawienia& ustawienia) {
    return {.pierwsza_kolejka = wartosci.pierwsza_kolejka,
            .forma = ustawienia.forma_terminu,
            .bez_meczow = wartosci.bez_meczow,
            .dodatkowe_terminy = wartosci.dodatkowe_terminy,
            .pomijaj_swieta = ustawienia.pomijaj_swieta,
            .ostatni_termin = wartosci.ostatni_termin,
            .godzina = wartosci.godzina};
}

}  // namespace ligomat
