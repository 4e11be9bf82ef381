#include "gospodarze/plik_gospodarzy.hpp"

#include <string>

#include "gospodarze/czytnik_csv.hpp"
#include "gospodarze/czytnik_xlsx.hpp"
#include "gospodarze/granice_gospodarzy.hpp"
#include "gospodarze/tekst_pliku.hpp"
#include "gospodarze/ustawienia_z_tabeli.hpp"
#include "losowanie/powod_bledu_pliku.hpp"
#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

WynikOdczytuGospodarzy Odmowa(std::string linia) {
    return {std::nullopt, {std::move(linia)}};
}

// The name's last piece, after any system's separator: only its extension is read from it, and no
// extension holds one of them.
std::string_view NazwaPliku(std::string_view sciezka) {
    const std::size_t separator = sciezka.find_last_of("/\\:");
    return separator == std::string_view::npos ? sciezka : sciezka.substr(separator + 1);
}

// ".CSV" as ".csv"; empty for a name without one.
std::string Rozszerzenie(std::string_view sciezka) {
    const std::string_view nazwa = NazwaPliku(sciezka);
    const std::size_t kropka = nazwa.rfind('.');
    if (kropka == std::string_view::npos) {
        return {};
    }
    std::string rozszerzenie(nazwa.substr(kropka));
    for (char& znak : rozszerzenie) {
        if (znak >= 'A' && znak <= 'Z') {
            znak = static_cast<char>(znak - 'A' + 'a');
        }
    }
    return rozszerzenie;
}

// Why a name is not one of a host file: an old workbook and OpenDocument are told what to save as.
std::string OdmowaNazwy(std::string_view sciezka) {
    const std::string rozszerzenie = Rozszerzenie(sciezka);
    if (rozszerzenie == ".xls") {
        return std::string(teksty::nk_421);
    }
    if (rozszerzenie == ".ods") {
        return std::string(teksty::nk_422);
    }
    return teksty::Wypelnij(teksty::nk_442, {Przytocz(NazwaPliku(sciezka))});
}

std::string OdmowaRozmiaru(RodzajPlikuGospodarzy rodzaj) {
    return teksty::Wypelnij(teksty::nk_443, {rodzaj == RodzajPlikuGospodarzy::tekst ? ".csv, .txt" : ".xlsx",
                                             std::to_string(LimitPliku(rodzaj) / 1024)});
}

}  // namespace

std::optional<RodzajPlikuGospodarzy> RodzajPoNazwie(std::string_view nazwa) {
    const std::string rozszerzenie = Rozszerzenie(nazwa);
    if (rozszerzenie == ".csv" || rozszerzenie == ".txt") {
        return RodzajPlikuGospodarzy::tekst;
    }
    if (rozszerzenie == ".xlsx") {
        return RodzajPlikuGospodarzy::skoroszyt;
    }
    return std::nullopt;
}

std::size_t LimitPliku(RodzajPlikuGospodarzy rodzaj) {
    return rodzaj == RodzajPlikuGospodarzy::tekst ? granice::maks_bajtow_tekstu_gospodarzy
                                                  : granice::maks_bajtow_skoroszytu_gospodarzy;
}

WynikOdczytuGospodarzy CzytajGospodarzy(std::string_view nazwa_pliku, std::string_view bajty,
                                        const ListaDruzyn& druzyny, std::string_view kodowanie_znakow,
                                        const KonwerterSystemowy& konwerter) {
    const std::optional<RodzajPlikuGospodarzy> rodzaj = RodzajPoNazwie(nazwa_pliku);
    if (!rodzaj) {
        return Odmowa(OdmowaNazwy(nazwa_pliku));
    }
    if (bajty.size() > LimitPliku(*rodzaj)) {
        return Odmowa(OdmowaRozmiaru(*rodzaj));
    }
    WynikTabeli tabela;
    if (*rodzaj == RodzajPlikuGospodarzy::skoroszyt) {
        tabela = TabelaZXlsx(bajty);
    } else {
        WynikTekstu tekst = TekstZBajtow(bajty, kodowanie_znakow, konwerter);
        if (!tekst.tekst) {
            return {std::nullopt, std::move(tekst.bledy)};
        }
        tabela = TabelaZCsv(*tekst.tekst);
    }
    if (!tabela.tabela) {
        return {std::nullopt, std::move(tabela.bledy)};
    }
    return UstawieniaZTabeli(*tabela.tabela, druzyny);
}

WynikOdczytuGospodarzy WczytajGospodarzy(PlikiDruzyn& pliki, std::string_view sciezka, const ListaDruzyn& druzyny,
                                         std::string_view kodowanie_znakow, const KonwerterSystemowy& konwerter) {
    const std::optional<RodzajPlikuGospodarzy> rodzaj = RodzajPoNazwie(sciezka);
    if (!rodzaj) {
        return Odmowa(OdmowaNazwy(sciezka));
    }
    const OdczytPliku odczyt = pliki.Czytaj(sciezka, LimitPliku(*rodzaj));
    if (odczyt.za_duzy) {
        return Odmowa(OdmowaRozmiaru(*rodzaj));
    }
    if (odczyt.blad != 0) {
        return Odmowa(
            teksty::Wypelnij(teksty::nk_060, {std::string(PowodBleduPliku(odczyt.blad, DzialanieNaPliku::odczyt))}));
    }
    return CzytajGospodarzy(sciezka, odczyt.bajty, druzyny, kodowanie_znakow, konwerter);
}

}  // namespace ligomat
