/*
 * Joins the two stages of reading a host file: the table readers turn a name with its bytes, or a
 * path, into a table, and UstawieniaZTabeli turns that table into settings. Both public functions
 * pass the same tabela_gospodarzy, so the bounds and refusal lines agree however the bytes arrive.
 */
#include "gospodarze/plik_gospodarzy.hpp"

#include "gospodarze/kolumny_gospodarzy.hpp"
#include "gospodarze/plik_tabeli.hpp"
#include "gospodarze/ustawienia_z_tabeli.hpp"

namespace ligomat {
namespace {

// A file that gives no table stops here with its own lines, so they never mix with faults of rows.
WynikOdczytuGospodarzy UstawieniaZWyniku(WynikTabeli tabela, const ListaDruzyn& druzyny) {
    if (!tabela.tabela) {
        return {std::nullopt, std::move(tabela.bledy)};
    }
    return UstawieniaZTabeli(*tabela.tabela, druzyny);
}

}  // namespace

WynikOdczytuGospodarzy CzytajGospodarzy(std::string_view nazwa_pliku, std::string_view bajty,
                                        const ListaDruzyn& druzyny, std::string_view kodowanie_znakow,
                                        const KonwerterSystemowy& konwerter) {
    return UstawieniaZWyniku(CzytajTabele(nazwa_pliku, bajty, tabela_gospodarzy, kodowanie_znakow, konwerter), druzyny);
}

WynikOdczytuGospodarzy WczytajGospodarzy(PlikiDruzyn& pliki, std::string_view sciezka, const ListaDruzyn& druzyny,
                                         std::string_view kodowanie_znakow, const KonwerterSystemowy& konwerter) {
    return UstawieniaZWyniku(WczytajTabele(pliki, sciezka, tabela_gospodarzy, kodowanie_znakow, konwerter), druzyny);
}

}  // namespace ligomat
