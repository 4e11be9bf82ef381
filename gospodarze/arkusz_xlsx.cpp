/*
 * Turns the XML of a sheet's part into a table of the rows that hold something. The shared strings
 * must be read first, because a cell of kind "s" carries only an index into them. CzytajArkusz
 * walks rows and cells in document order, remembers the last row and column to place and check the
 * next, and leaves each cell's value to CzytajKomorke. One bad reference or value refuses the
 * whole sheet, so no partial table comes back.
 */
#include "gospodarze/arkusz_xlsx.hpp"

#include "gospodarze/xml/xml_skoroszytu.hpp"
#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

constexpr int ostatnia_kolumna = 16383;  // XFD
constexpr int ostatni_wiersz = 1048576;

// Digits alone, up to the last row's number.
std::optional<int> NumerWiersza(std::string_view tekst) {
    // Seven digits are enough for 1048576, and the cap keeps the sum below from overflowing an
    // int. Leading zeros count towards it: "0000012" reads as 12, "00000012" is refused.
    if (tekst.empty() || tekst.size() > 7) {
        return std::nullopt;
    }
    int numer = 0;
    for (const char znak : tekst) {
        if (znak < '0' || znak > '9') {
            return std::nullopt;
        }
        numer = numer * 10 + (znak - '0');
    }
    if (numer < 1 || numer > ostatni_wiersz) {
        return std::nullopt;
    }
    return numer;
}

// A shared string's index: digits alone, below the count of strings.
std::optional<std::size_t> IndeksTekstu(std::string_view tekst, std::size_t liczba) {
    // At most nine digits, so the index stays below 1000000000 and cannot overflow.
    if (tekst.empty() || tekst.size() > 9) {
        return std::nullopt;
    }
    std::size_t indeks = 0;
    for (const char znak : tekst) {
        if (znak < '0' || znak > '9') {
            return std::nullopt;
        }
        indeks = indeks * 10 + static_cast<std::size_t>(znak - '0');
    }
    if (indeks >= liczba) {
        return std::nullopt;
    }
    return indeks;
}

// The value of one cell with its kind; none for a cell the format does not have.
std::optional<KomorkaPliku> CzytajKomorke(pugi::xml_node c, const std::vector<std::string>& wspolne_teksty) {
    KomorkaPliku komorka;
    const std::string_view rodzaj = c.attribute("t").value();
    const pugi::xml_node v = Dziecko(c, "v");
    // A cell without a "t" attribute is a number, the format's default. Its digits are kept as
    // text, not converted here.
    if (rodzaj.empty() || rodzaj == "n") {
        komorka.rodzaj = KomorkaPliku::Rodzaj::liczba;
        komorka.tekst = TekstElementu(v);
    } else if (rodzaj == "s") {
        // No value at all is an empty text, not damage; an index that is present but wrong is
        // damage.
        if (!v) {
            return komorka;
        }
        const std::optional<std::size_t> indeks = IndeksTekstu(TekstElementu(v), wspolne_teksty.size());
        if (!indeks) {
            return std::nullopt;
        }
        komorka.tekst = wspolne_teksty[*indeks];
    } else if (rodzaj == "inlineStr") {
        komorka.tekst = TekstCiagu(Dziecko(c, "is"));
    } else if (rodzaj == "str" || rodzaj == "d") {
        komorka.tekst = BezUcieczek(TekstElementu(v));  // a formula's text, an ISO date as written
    } else if (rodzaj == "b") {
        komorka.rodzaj = KomorkaPliku::Rodzaj::logiczna;
        komorka.tekst = TekstElementu(v);
    } else if (rodzaj == "e") {
        komorka.rodzaj = KomorkaPliku::Rodzaj::blad;
        komorka.tekst = TekstElementu(v);
    } else {
        return std::nullopt;
    }
    // Checked for every kind in one place. A shared string with bad bytes therefore refuses the
    // sheet only when some cell uses it.
    if (!CzyPoprawneUtf8(komorka.tekst)) {
        return std::nullopt;
    }
    return komorka;
}

}  // namespace

std::optional<AdresKomorki> CzytajAdres(std::string_view adres) {
    std::size_t i = 0;
    int kolumna = 0;
    for (; i < adres.size() && adres[i] >= 'A' && adres[i] <= 'Z'; ++i) {
        // A fourth letter is refused before it is added, so the sum never passes 18278 ("ZZZ").
        if (i == 3) {
            return std::nullopt;
        }
        // Letters are digits of base 26 running from 1 to 26: "AB" gives 1 * 26 + 2 = 28, which is
        // column 27 counted from 0.
        kolumna = kolumna * 26 + (adres[i] - 'A' + 1);
    }
    if (i == 0 || kolumna - 1 > ostatnia_kolumna) {
        return std::nullopt;
    }
    const std::optional<int> wiersz = NumerWiersza(adres.substr(i));
    if (!wiersz) {
        return std::nullopt;
    }
    return AdresKomorki{kolumna - 1, *wiersz};
}

std::optional<std::vector<std::string>> CzytajWspolneTeksty(std::string& bajty) {
    pugi::xml_document dokument;
    if (!ParsujCzesc(dokument, bajty) || NazwaLokalna(dokument.document_element()) != "sst") {
        return std::nullopt;
    }
    std::vector<std::string> teksty;
    const pugi::xml_node korzen = dokument.document_element();
    for (pugi::xml_node si = korzen.first_child(); si; si = si.next_sibling()) {
        if (si.type() == pugi::node_element && NazwaLokalna(si) == "si") {
            // An empty string is kept too, since cells refer to strings by position and a skipped
            // one would shift all that follow.
            teksty.push_back(TekstCiagu(si));
        }
    }
    return teksty;
}

WynikTabeli CzytajArkusz(std::string& bajty, const std::vector<std::string>& wspolne_teksty,
                         std::string_view nazwa_czesci, const RodzajTabeli& rodzaj) {
    // Every kind of damage below returns this same answer, which names the part but not the row or
    // cell.
    const WynikTabeli uszkodzony{std::nullopt, {teksty::Wypelnij(teksty::nk_425, {Przytocz(nazwa_czesci)})}};
    pugi::xml_document dokument;
    if (!ParsujCzesc(dokument, bajty) || NazwaLokalna(dokument.document_element()) != "worksheet") {
        return uszkodzony;
    }
    TabelaPliku tabela;
    int poprzedni_wiersz = 0;
    const pugi::xml_node dane = Dziecko(dokument.document_element(), "sheetData");
    for (pugi::xml_node row = dane.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element || NazwaLokalna(row) != "row") {
            continue;
        }
        const pugi::xml_attribute r = row.attribute("r");
        const std::optional<int> numer = r ? NumerWiersza(r.value()) : std::optional<int>(poprzedni_wiersz + 1);
        // Rows stand in ascending order, each once.
        if (!numer || *numer <= poprzedni_wiersz) {
            return uszkodzony;
        }
        poprzedni_wiersz = *numer;
        WierszPliku wiersz;
        wiersz.numer = *numer;
        int poprzednia_kolumna = -1;
        for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || NazwaLokalna(c) != "c") {
                continue;
            }
            const pugi::xml_attribute adres = c.attribute("r");
            // A cell without a reference takes the next column: after C5 it is D5. At the start of
            // a row it is column 0.
            std::optional<AdresKomorki> miejsce = AdresKomorki{poprzednia_kolumna + 1, *numer};
            if (adres) {
                miejsce = CzytajAdres(adres.value());
            }
            // The last test is for a cell without a reference that follows XFD, as CzytajAdres has
            // already bounded the others.
            if (!miejsce || miejsce->wiersz != *numer || miejsce->kolumna <= poprzednia_kolumna ||
                miejsce->kolumna > ostatnia_kolumna) {
                return uszkodzony;
            }
            // Moved on even when the cell turns out blank and is dropped, so a following cell
            // without a reference still lands in its own column.
            poprzednia_kolumna = miejsce->kolumna;
            std::optional<KomorkaPliku> komorka = CzytajKomorke(c, wspolne_teksty);
            if (!komorka) {
                return uszkodzony;
            }
            if (!CzyPustyTekst(komorka->tekst)) {
                komorka->kolumna = miejsce->kolumna;
                wiersz.komorki.push_back(std::move(*komorka));
            }
        }
        if (wiersz.komorki.empty()) {
            continue;
        }
        // Tested after blank rows are skipped, so only rows with content count: exactly the limit
        // passes, one more refuses the table.
        if (static_cast<int>(tabela.wiersze.size()) == rodzaj.maks_wierszy) {
            return {std::nullopt, {teksty::Wypelnij(rodzaj.za_duzo_wierszy, {std::to_string(rodzaj.maks_wierszy)})}};
        }
        tabela.wiersze.push_back(std::move(wiersz));
    }
    return {std::move(tabela), {}};
}

}  // namespace ligomat
