/*
 * Turns the stored settings into the window's initial field values and the key of the selected
 * encoding, with one shared lookup keeping the two consistent.
 */
#include "zdarzenie.hpp"

#include <algorithm>

#include "klucze.hpp"

namespace ligomat {
namespace {

// Matches the exact spelling, case included: "utf-8-sig" is found, but "utf-8" or "ASCII" is not.
bool CzyKodowanieDomyslne(std::string_view kodowanie) {
    return std::find(lista_kodowan_domyslnych.begin(), lista_kodowan_domyslnych.end(), kodowanie) !=
           lista_kodowan_domyslnych.end();
}

}  // namespace

WartosciOkna WartosciPoczatkowe(const Ustawienia& ustawienia) {
    WartosciOkna wartosci;
    wartosci.liczba_rund = std::to_string(ustawienia.liczba_rund);
    // For a listed encoding the text field keeps its default, since KluczWybranegoKodowania then
    // picks that encoding's own key.
    if (!CzyKodowanieDomyslne(ustawienia.kodowanie_znakow)) {
        wartosci.inny_kod_wartosc = ustawienia.kodowanie_znakow;
    }
    // Only exactly 1 counts as on; 0, 2 or -1 all give false.
    wartosci.wszystkie_rundy_symetrycznie = ustawienia.wszystkie_rundy_symetrycznie == 1;
    wartosci.wynikowe_kodowanie = ustawienia.takie_samo_kodowanie_wynikowe == 1;
    wartosci.zapis_do_pliku_txt = ustawienia.zapis_do_pliku_txt == 1;
    wartosci.zapis_do_pliku_csv = ustawienia.zapis_do_pliku_csv == 1;
    wartosci.lista_wg_kolejek = ustawienia.wynik_jako_lista_wg_kolejek == 1;
    wartosci.lista_wg_klubow = ustawienia.wynik_jako_lista_wg_klubow == 1;
    wartosci.tabela_kolejek = ustawienia.wynik_jako_tabela_kolejek == 1;
    return wartosci;
}

std::string KluczWybranegoKodowania(const Ustawienia& ustawienia) {
    if (CzyKodowanieDomyslne(ustawienia.kodowanie_znakow)) {
        return std::string(klucz::przedrostek_kodu) + ustawienia.kodowanie_znakow;
    }
    return std::string(klucz::inny_kod);
}

}  // namespace ligomat
