/*
 * Picks a table's reader by the extension of the file's name and checks the size before any
 * parsing. WczytajTabele takes the kind and its bound from the path, reads the file up to that
 * bound and hands the bytes to CzytajTabele. That one sends a workbook to TabelaZXlsx, and a text
 * through TekstZBajtow to TabelaZCsv. A refusal made here carries no table and a single line.
 */
#include "gospodarze/plik_tabeli.hpp"

#include <string>

#include "gospodarze/czytnik_csv.hpp"
#include "gospodarze/czytnik_xlsx.hpp"
#include "gospodarze/tekst_pliku.hpp"
#include "losowanie/powod_bledu_pliku.hpp"
#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

WynikTabeli Odmowa(std::string linia) {
    return {std::nullopt, {std::move(linia)}};
}

// The name's last piece, after any system's separator: only its extension is read from it, and no
// extension holds one of them.
std::string_view NazwaPliku(std::string_view sciezka) {
    // "C:\liga\kluby.csv" gives "kluby.csv"; a path that ends with a separator gives an empty
    // name, which has no extension.
    const std::size_t separator = sciezka.find_last_of("/\\:");
    return separator == std::string_view::npos ? sciezka : sciezka.substr(separator + 1);
}

// ".CSV" as ".csv"; empty for a name without one.
std::string Rozszerzenie(std::string_view sciezka) {
    const std::string_view nazwa = NazwaPliku(sciezka);
    // The last dot counts: "liga.2.xlsx" gives ".xlsx". The folder is cut off first, so a dot in a
    // folder's name is never taken for an extension.
    const std::size_t kropka = nazwa.rfind('.');
    if (kropka == std::string_view::npos) {
        return {};
    }
    std::string rozszerzenie(nazwa.substr(kropka));
    for (char& znak : rozszerzenie) {
        // Only A to Z are lowered, without the locale; any other character stays as it is and
        // matches no known extension.
        if (znak >= 'A' && znak <= 'Z') {
            znak = static_cast<char>(znak - 'A' + 'a');
        }
    }
    return rozszerzenie;
}

// Why a name is not one of a table's file: an old workbook and OpenDocument are told what to save as.
std::string OdmowaNazwy(std::string_view sciezka, const RodzajTabeli& tabela) {
    const std::string rozszerzenie = Rozszerzenie(sciezka);
    if (rozszerzenie == ".xls") {
        return std::string(teksty::nk_421);
    }
    if (rozszerzenie == ".ods") {
        return std::string(teksty::nk_422);
    }
    return teksty::Wypelnij(tabela.nieznany_rodzaj_pliku, {Przytocz(NazwaPliku(sciezka))});
}

// The bound is told in whole KiB, rounded down: 1,572,864 bytes read as 1536.
std::string OdmowaRozmiaru(RodzajPlikuTabeli rodzaj, const RodzajTabeli& tabela) {
    return teksty::Wypelnij(tabela.za_duzy_plik, {rodzaj == RodzajPlikuTabeli::tekst ? ".csv, .txt" : ".xlsx",
                                                  std::to_string(LimitPliku(rodzaj, tabela) / 1024)});
}

}  // namespace

std::optional<RodzajPlikuTabeli> RodzajPoNazwie(std::string_view nazwa) {
    const std::string rozszerzenie = Rozszerzenie(nazwa);
    if (rozszerzenie == ".csv" || rozszerzenie == ".txt") {
        return RodzajPlikuTabeli::tekst;
    }
    if (rozszerzenie == ".xlsx") {
        return RodzajPlikuTabeli::skoroszyt;
    }
    return std::nullopt;
}

std::size_t LimitPliku(RodzajPlikuTabeli rodzaj, const RodzajTabeli& tabela) {
    return rodzaj == RodzajPlikuTabeli::tekst ? tabela.maks_bajtow_tekstu : tabela.maks_bajtow_skoroszytu;
}

WynikTabeli CzytajTabele(std::string_view nazwa_pliku, std::string_view bajty, const RodzajTabeli& tabela,
                         std::string_view kodowanie_znakow, const KonwerterSystemowy& konwerter) {
    const std::optional<RodzajPlikuTabeli> rodzaj = RodzajPoNazwie(nazwa_pliku);
    if (!rodzaj) {
        return Odmowa(OdmowaNazwy(nazwa_pliku, tabela));
    }
    // A file of exactly the bound passes. The check matters for callers that bring their own
    // bytes, since WczytajTabele has already bounded its reading.
    if (bajty.size() > LimitPliku(*rodzaj, tabela)) {
        return Odmowa(OdmowaRozmiaru(*rodzaj, tabela));
    }
    if (*rodzaj == RodzajPlikuTabeli::skoroszyt) {
        return TabelaZXlsx(bajty, tabela);
    }
    // The chosen encoding plays a part only from here on; a workbook is read without it.
    WynikTekstu tekst = TekstZBajtow(bajty, kodowanie_znakow, konwerter);
    if (!tekst.tekst) {
        return {std::nullopt, std::move(tekst.bledy)};
    }
    return TabelaZCsv(*tekst.tekst, tabela);
}

WynikTabeli WczytajTabele(PlikiDruzyn& pliki, std::string_view sciezka, const RodzajTabeli& tabela,
                          std::string_view kodowanie_znakow, const KonwerterSystemowy& konwerter) {
    // The kind has to be known before the file is read, because the bound depends on it; a refused
    // name never reaches `pliki`.
    const std::optional<RodzajPlikuTabeli> rodzaj = RodzajPoNazwie(sciezka);
    if (!rodzaj) {
        return Odmowa(OdmowaNazwy(sciezka, tabela));
    }
    const OdczytPliku odczyt = pliki.Czytaj(sciezka, LimitPliku(*rodzaj, tabela));
    // Size is tested before the error code, so a result with both set is reported as too large.
    if (odczyt.za_duzy) {
        return Odmowa(OdmowaRozmiaru(*rodzaj, tabela));
    }
    if (odczyt.blad != 0) {
        return Odmowa(
            teksty::Wypelnij(teksty::nk_060, {std::string(PowodBleduPliku(odczyt.blad, DzialanieNaPliku::odczyt))}));
    }
    // The same path gives the same kind again, so the bytes are read as the kind whose bound they
    // were held to.
    return CzytajTabele(sciezka, odczyt.bajty, tabela, kodowanie_znakow, konwerter);
}

}  // namespace ligomat
