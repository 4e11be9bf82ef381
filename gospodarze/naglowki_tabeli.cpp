/*
 * Matches the cells of a head row to known heads by a key that drops case and diacritics, and
 * gathers the columns that match none. CzytajNaglowki does the matching and starts the list of
 * skipped columns, DodajKolumnyBezNaglowka adds those without a head and sorts the list, and
 * LiniaPominietychKolumn words it. An empty head in that list means a column without one.
 */
#include "gospodarze/naglowki_tabeli.hpp"

#include <algorithm>

#include "losowanie/ta_sama_druzyna.hpp"
#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// Lower-case text with each Polish letter as its base letter.
std::string BezPolskichZnakow(std::string_view tekst) {
    std::string wynik;
    // Only small letters are listed, so a capital would keep its diacritic; KluczWpisu therefore
    // passes the text through KluczDruzyny first.
    for (const char32_t znak : NaZnaki(tekst)) {
        switch (znak) {
            case U'ą':
                wynik += 'a';
                break;
            case U'ć':
                wynik += 'c';
                break;
            case U'ę':
                wynik += 'e';
                break;
            case U'ł':
                wynik += 'l';
                break;
            case U'ń':
                wynik += 'n';
                break;
            case U'ó':
                wynik += 'o';
                break;
            case U'ś':
                wynik += 's';
                break;
            case U'ź':
            case U'ż':
                wynik += 'z';
                break;
            default:
                wynik += ZnakUtf8(znak);
        }
    }
    return wynik;
}

// A head the reader leaves out, kept only as far as the listing quotes it (Przytocz ends it with "…"
// past that), so that a long note over a column of the file's own costs a season file nothing.
std::string DoPrzytoczenia(const std::string& naglowek) {
    const std::u32string znaki = NaZnaki(naglowek);
    // Counted in characters, not bytes, so a cut never splits a letter. One character past the
    // quoting bound is kept, so that Przytocz still sees a text that is too long and marks it as
    // cut.
    if (znaki.size() <= static_cast<std::size_t>(maks_znakow_przytoczenia) + 1) {
        return naglowek;
    }
    std::string krotszy;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(maks_znakow_przytoczenia); ++i) {
        krotszy += ZnakUtf8(znaki[i]);
    }
    return krotszy;
}

}  // namespace

// The encoding is checked before anything is decoded. "Drużyna" and "DRUZYNA" both end as
// "druzyna".
std::optional<std::string> KluczWpisu(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        return std::nullopt;
    }
    return BezPolskichZnakow(KluczDruzyny(tekst));
}

bool CzyNaglowek(std::string_view tekst, std::string_view naglowek) {
    const std::optional<std::string> klucz = KluczWpisu(tekst);
    // The key is tested first because two empty optionals compare equal: without the test, text
    // that is not UTF-8 would match a head that has no key either.
    return klucz && *klucz == KluczWpisu(naglowek);
}

std::optional<std::size_t> IndeksNaglowka(std::string_view tekst, std::span<const std::string_view> naglowki) {
    const std::optional<std::string> klucz = KluczWpisu(tekst);
    if (!klucz) {
        return std::nullopt;
    }
    // The first match wins, so the heads of one kind must differ in their keys, not just in case
    // or diacritics.
    for (std::size_t i = 0; i < naglowki.size(); ++i) {
        if (*klucz == KluczWpisu(naglowki[i])) {
            return i;
        }
    }
    return std::nullopt;
}

UkladKolumn CzytajNaglowki(const WierszPliku& naglowki_pliku, std::span<const std::string_view> naglowki,
                           ListaBledow& bledy, std::vector<PominietaKolumna>& pominiete) {
    // Both lists are as long as `naglowki`, so an index of a known head fits either; a head the
    // file lacks keeps an empty optional and an empty text.
    UkladKolumn uklad;
    uklad.kolumna.resize(naglowki.size());
    uklad.naglowek.resize(naglowki.size());
    std::vector<std::vector<std::string>> litery(naglowki.size());
    for (const KomorkaPliku& komorka : naglowki_pliku.komorki) {
        const std::optional<std::size_t> i = IndeksNaglowka(komorka.tekst, naglowki);
        if (!i) {
            pominiete.push_back({komorka.kolumna, DoPrzytoczenia(komorka.tekst)});
            continue;
        }
        if (!uklad.kolumna[*i]) {
            uklad.kolumna[*i] = komorka.kolumna;
            uklad.naglowek[*i] = komorka.tekst;
        }
        // The first column's letter is gathered too, so more than one letter means a repeated head
        // and the fault can name every column it stands in.
        litery[*i].push_back(LiteraKolumny(komorka.kolumna));
    }
    // Faults wait until the whole row is read: a head in columns A, D and F gives one line with
    // three letters, not two lines.
    for (std::size_t i = 0; i < naglowki.size(); ++i) {
        if (litery[i].size() > 1) {
            bledy.Dodaj(teksty::Wypelnij(
                teksty::nk_403,
                {std::string(naglowki[i]), std::to_string(naglowki_pliku.numer), WyliczenieWLinii(litery[i])}));
        }
    }
    return uklad;
}

// Needs a table with at least its head row, which is taken as the first one, and head cells in
// ascending column order, which the binary search relies on. Columns already in `pominiete` stay
// and are sorted along with the new ones.
void DodajKolumnyBezNaglowka(const TabelaPliku& tabela, std::vector<PominietaKolumna>& pominiete) {
    std::vector<int> z_naglowkiem;
    for (const KomorkaPliku& komorka : tabela.wiersze.front().komorki) {
        z_naglowkiem.push_back(komorka.kolumna);
    }
    std::vector<int> bez_naglowka;
    for (std::size_t w = 1; w < tabela.wiersze.size(); ++w) {
        for (const KomorkaPliku& komorka : tabela.wiersze[w].komorki) {
            if (!std::binary_search(z_naglowkiem.begin(), z_naglowkiem.end(), komorka.kolumna)) {
                bez_naglowka.push_back(komorka.kolumna);
            }
        }
    }
    // Sorted first because std::unique drops only equal neighbours: a column with cells in 30 rows
    // is gathered 30 times and listed once.
    std::sort(bez_naglowka.begin(), bez_naglowka.end());
    bez_naglowka.erase(std::unique(bez_naglowka.begin(), bez_naglowka.end()), bez_naglowka.end());
    for (const int kolumna : bez_naglowka) {
        pominiete.push_back({kolumna, ""});
    }
    std::sort(pominiete.begin(), pominiete.end(),
              [](const PominietaKolumna& a, const PominietaKolumna& b) { return a.kolumna < b.kolumna; });
}

std::string LiniaPominietychKolumn(const std::vector<PominietaKolumna>& pominiete) {
    std::string kolumny;
    for (const PominietaKolumna& kolumna : pominiete) {
        const std::string litera = LiteraKolumny(kolumna.kolumna);
        kolumny += (kolumny.empty() ? "" : ", ") +
                   (kolumna.naglowek.empty() ? teksty::Wypelnij(teksty::nk_447, {litera})
                                             : teksty::Wypelnij(teksty::nk_446, {Przytocz(kolumna.naglowek), litera}));
    }
    return teksty::Wypelnij(teksty::nk_445, {kolumny});
}

}  // namespace ligomat
