/*
 * Turns an association file into its leagues: the two public functions differ only in how they get
 * the table, from bytes in hand or through `pliki`, and share one step that reads the leagues and
 * names the association from the path.
 */
#include "zwiazek/plik_zwiazku.hpp"

#include <filesystem>
#include <utility>

#include "gospodarze/plik_tabeli.hpp"
#include "losowanie/sciezka.hpp"
#include "zwiazek/kolumny_zwiazku.hpp"
#include "zwiazek/ligi_z_tabeli.hpp"

namespace ligomat {
namespace {

WynikOdczytuZwiazku ZwiazekZWyniku(std::string_view sciezka, WynikTabeli tabela) {
    // The table reader's fault lines go on unchanged; returning here is also what makes the
    // dereference of `tabela.tabela` below valid.
    if (!tabela.tabela) {
        return {std::nullopt, {}, std::move(tabela.bledy)};
    }
    const std::filesystem::path plik = SciezkaZTekstu(sciezka);
    WynikOdczytuZwiazku wynik = LigiZTabeli(*tabela.tabela, plik.parent_path());
    if (wynik.opis) {
        // stem() drops only the last extension, so "okreg.2025.csv" gives "okreg.2025".
        wynik.opis->nazwa = TekstSciezki(plik.stem());
    }
    return wynik;
}

}  // namespace

WynikOdczytuZwiazku CzytajZwiazek(std::string_view sciezka, std::string_view bajty, std::string_view kodowanie_znakow,
                                  const KonwerterSystemowy& konwerter) {
    return ZwiazekZWyniku(sciezka, CzytajTabele(sciezka, bajty, tabela_zwiazku, kodowanie_znakow, konwerter));
}

WynikOdczytuZwiazku WczytajZwiazek(PlikiDruzyn& pliki, std::string_view sciezka, std::string_view kodowanie_znakow,
                                   const KonwerterSystemowy& konwerter) {
    // Passes the same `tabela_zwiazku` as CzytajZwiazek; keep the two calls alike.
    return ZwiazekZWyniku(sciezka, WczytajTabele(pliki, sciezka, tabela_zwiazku, kodowanie_znakow, konwerter));
}

}  // namespace ligomat
