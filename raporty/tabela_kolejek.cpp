#include "raporty/tabela_kolejek.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "losowanie/ta_sama_druzyna.hpp"
#include "raporty/pole_csv.hpp"
#include "raporty/szkielet_raportu.hpp"
#include "raporty/wyjscie.hpp"
#include "raporty/zamiana_znakow.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

constexpr std::string_view bez_meczu = bez_meczu_w_tabeli;
constexpr char przecinek = ',';

// Widths fixed at the start of a call; every one counts characters.
struct Szerokosci {
    int numer = 2;          // digits of the last matchday number, at least 2
    int komorka = -1;       // (numer + 1) * most matchdays in one cell - 1
    int kolumna_pauz = -1;  // (numer + 1) * rounds - 1: one rest per round
    int nazwa = 0;          // the longest entry, the placeholder included
};

// "-" for no match, else the numbers filled to the number width and joined by ","; the whole filled
// on the left to the cell width (never cut: the rest column is wider). Written into `komorka`, whose
// buffer is reused from row to row. Numbers and separators are ASCII, so bytes count characters.
void UlozTekstKomorki(std::span<const int> numery, const Szerokosci& szerokosci, std::string& komorka) {
    komorka.clear();
    const int dlugosc = numery.empty() ? static_cast<int>(bez_meczu.size())
                                       : static_cast<int>(numery.size()) * (szerokosci.numer + 1) - 1;
    if (szerokosci.komorka > dlugosc) {
        komorka.append(static_cast<std::size_t>(szerokosci.komorka - dlugosc), ' ');
    }
    if (numery.empty()) {
        komorka.append(bez_meczu);
        return;
    }
    char cyfry[16];
    for (std::size_t i = 0; i < numery.size(); ++i) {
        if (i > 0) {
            komorka += przecinek;
        }
        const auto koniec = std::to_chars(std::begin(cyfry), std::end(cyfry), numery[i]).ptr;
        const int ile_cyfr = static_cast<int>(koniec - cyfry);
        if (szerokosci.numer > ile_cyfr) {
            komorka.append(static_cast<std::size_t>(szerokosci.numer - ile_cyfr), ' ');
        }
        komorka.append(cyfry, koniec);
    }
}

// Pane and .txt head: the name column's blanks, then per entry a blank and its head.
std::string NaglowekTekstowy(const ListaDruzyn& druzyny, const std::vector<std::string>& skroty,
                             const Szerokosci& szerokosci, std::string_view kreska) {
    std::string linia = pad_right(" ", szerokosci.nazwa);
    for (int o = 0; o < druzyny.n(); ++o) {
        linia += ' ';
        linia +=
            druzyny.CzyPauza(o) ? pad_left(kreska, szerokosci.kolumna_pauz) : pad_left(skroty[o], szerokosci.komorka);
    }
    return linia;
}

std::string NaglowekCsv(const DaneRaportu& dane, const std::vector<std::string>& skroty, std::string_view kreska) {
    std::string linia;
    DopiszPoleCsv(linia, {dane.liga});
    for (int o = 0; o < dane.druzyny.n(); ++o) {
        linia += separator_csv;
        DopiszPoleCsv(linia, {dane.druzyny.CzyPauza(o) ? kreska : std::string_view(skroty[o])});
    }
    return linia;
}

// A CSV field loses every blank, those inside names included, and gets one after every comma.
void DopiszBezOdstepow(std::string& cel, std::string_view tekst) {
    for (const char znak : tekst) {
        if (znak == ' ') {
            continue;
        }
        cel += znak;
        if (znak == przecinek) {
            cel += ' ';
        }
    }
}

// A row: the name, quoted when it must be, then its cells, which are numbers, commas and dashes.
std::string WierszCsv(std::string_view nazwa, const std::vector<std::string>& komorki, int t) {
    std::string nazwa_csv;
    DopiszBezOdstepow(nazwa_csv, nazwa);
    std::string wiersz;
    DopiszPoleCsv(wiersz, {nazwa_csv});
    for (std::size_t o = 0; o < komorki.size(); ++o) {
        wiersz += separator_csv;
        if (static_cast<int>(o) != t) {
            DopiszBezOdstepow(wiersz, komorki[o]);
        }
    }
    return wiersz;
}

// What the line under the table fills in: every head that two or more columns share, with the
// teams behind it ("SW: Sokół Wola, Start Wola"), joined by "; "; empty when every head is its own.
// Heads follow the column of their first team, names their columns; the rest column's dash is the
// table's own and never counts.
std::string WspolneSkroty(const ListaDruzyn& druzyny, const std::vector<std::string>& skroty) {
    // The rest column, when there is one, is the last: left out.
    const std::vector<std::string> naglowki(skroty.begin(), skroty.begin() + druzyny.liczba_prawdziwych());
    std::string wspolne;
    for (const auto& grupa : PowtorzoneKlucze(naglowki)) {
        std::string nazwy;
        for (const int o : grupa) {
            if (o != grupa.front()) {
                nazwy += ", ";
            }
            nazwy += druzyny.nazwa[o];
        }
        if (!wspolne.empty()) {
            wspolne += "; ";
        }
        wspolne += teksty::Wypelnij(teksty::nh_010, {skroty[grupa.front()], nazwy});
    }
    return wspolne;
}

// Under a dated season's table: its head, then per matchday its number, filled as in the cells, and
// its term, a moved one marked; then per match moved off its matchday's term one line with its own.
std::vector<std::string> LegendaTerminow(const DaneRaportu& dane, int liczba_kolejek, const Szerokosci& szerokosci,
                                         const SlowaRaportu& slowa) {
    std::vector<std::string> linie = {std::string(teksty::nh_035)};
    for (int m = 1; m <= liczba_kolejek; ++m) {
        std::string linia = pad_left(std::to_string(m), szerokosci.numer);
        DopiszZlozone(linia, {"", TekstTerminuRaportu(*TerminKolejki(dane, m), slowa)});
        if (PrzelozonaKolejka(dane, m)) {
            DopiszZlozone(linia, {"", "(" + slowa.przelozona + ")"});
        }
        linie.push_back(std::move(linia));
    }
    if (dane.terminy_meczow == nullptr) {
        return linie;
    }
    const ListaDruzyn& druzyny = dane.druzyny;
    for (int m = 1; m <= liczba_kolejek; ++m) {
        for (const Para& para : dane.rzeczywista_kolejka.at(static_cast<std::size_t>(m - 1))) {
            if (druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc) || !MeczPozaKolejka(dane, para, m)) {
                continue;
            }
            std::string linia = druzyny.nazwa.at(para.gospodarz) + " - " + druzyny.nazwa.at(para.gosc) + ":";
            DopiszZlozone(linia,
                          {"", TekstTerminuRaportu(*TerminMeczu(dane, para, m), slowa), "(" + slowa.przelozony + ")"});
            linie.push_back(std::move(linia));
        }
    }
    return linie;
}

// The same terms for the .csv, after an empty row: "Kolejka;Data od;Data do", then "1;2025-08-09;2025-08-10".
std::string LegendaCsv(const DaneRaportu& dane, int liczba_kolejek, const SlowaRaportu& slowa) {
    const std::string_view separator(&separator_csv, 1);
    std::string csv(koniec_linii);
    DopiszPolaCsv(csv, {slowa.kolejka, slowa.data_od, slowa.data_do});
    csv += koniec_linii;
    for (int m = 1; m <= liczba_kolejek; ++m) {
        DopiszZlozone(csv, {std::to_string(m), DniTerminuCsv(*TerminKolejki(dane, m), separator)}, separator);
        csv += koniec_linii;
    }
    return csv;
}

// The widths of the table of a season of `liczba_kolejek` matchdays.
Szerokosci SzerokosciTabeli(const DaneRaportu& dane, int liczba_kolejek) {
    const int liczba_rund = std::max(0, dane.liczba_rund);
    Szerokosci szerokosci;
    szerokosci.numer = std::max(2, static_cast<int>(std::to_string(liczba_kolejek).size()));
    szerokosci.komorka = (szerokosci.numer + 1) * ((liczba_rund + 1) / 2) - 1;
    szerokosci.kolumna_pauz = (szerokosci.numer + 1) * liczba_rund - 1;
    for (const auto& nazwa : dane.druzyny.nazwa) {
        szerokosci.nazwa = std::max(szerokosci.nazwa, DlugoscZnakow(nazwa));
    }
    return szerokosci;
}

// Each column's head, by SkrotNazwy.
std::vector<std::string> SkrotyDruzyn(const ListaDruzyn& druzyny) {
    std::vector<std::string> skroty(static_cast<std::size_t>(druzyny.n()));
    for (int o = 0; o < druzyny.n(); ++o) {
        skroty[o] = SkrotNazwy(druzyny.nazwa[o]);
    }
    return skroty;
}

// A row per real team, each a block of its own in the pane, so that every row is whole on its page;
// the same cells in the .csv when there is one.
void DopiszWiersze(const ListaDruzyn& druzyny, const KomorkiTabeli& tabela, const Szerokosci& szerokosci,
                   LinieRaportu& panel, std::optional<std::string>& csv) {
    const int n = druzyny.n();
    const std::string przekatna = pad_left(" ", szerokosci.komorka);
    std::vector<std::string> komorki(static_cast<std::size_t>(n));
    std::string wiersz;
    for (int t = 0; t < druzyny.liczba_prawdziwych(); ++t) {
        for (int o = 0; o < n; ++o) {
            if (o == t) {
                komorki[o] = przekatna;
            } else {
                UlozTekstKomorki(tabela.Komorka(t, o), szerokosci, komorki[o]);
            }
        }
        wiersz = pad_right(druzyny.nazwa[t], szerokosci.nazwa);
        for (const auto& komorka : komorki) {
            wiersz += ' ';
            wiersz += komorka;
        }
        panel.ZacznijBlok();
        panel.push_back(wiersz);
        if (csv) {
            *csv += WierszCsv(druzyny.nazwa[t], komorki, t);
            *csv += koniec_linii;
        }
    }
}

// The .txt: the pane's lines less the empty line and the league; the head again if its dash was swapped.
std::string TekstTxt(const LinieRaportu& panel, const ListaDruzyn& druzyny, const std::vector<std::string>& skroty,
                     const Szerokosci& szerokosci, std::string_view kreska_pliku) {
    if (kreska_pliku == teksty::nh_008) {
        return TekstPliku(panel, 2);
    }
    return NaglowekTekstowy(druzyny, skroty, szerokosci, kreska_pliku) + std::string(koniec_linii) +
           TekstPliku(panel, 3);
}

// After an empty line, as every paragraph of the reports, and in the last row's block, so that a
// printout never parts it from the table. The .csv is the table alone, and a dated season's terms.
void DopiszWspolneSkroty(const ListaDruzyn& druzyny, const std::vector<std::string>& skroty,
                         const UstawieniaWyjscia& wyjscie, TekstRaportu& raport) {
    const std::string wspolne = WspolneSkroty(druzyny, skroty);
    if (wspolne.empty()) {
        return;
    }
    raport.panel.emplace_back();
    raport.panel.ZacznijZawijana();
    raport.panel.push_back(teksty::Wypelnij(teksty::nh_009, {wspolne}));
    if (raport.txt()) {
        const std::string wzor =
            TekstStalyWKodowaniu(teksty::nh_009, wyjscie.kodowanie_znakow_wynikowe, *wyjscie.konwerter);
        DopiszZlozone(*raport.txt(), {koniec_linii, teksty::Wypelnij(wzor, {wspolne}), koniec_linii}, "");
    }
}

// A dated season's terms, after an empty line and as one block: the table's numbers are read with it.
void DopiszLegende(const DaneRaportu& dane, int liczba_kolejek, const Szerokosci& szerokosci,
                   const UstawieniaWyjscia& wyjscie, TekstRaportu& raport) {
    LinieRaportu& panel = raport.panel;
    panel.ZacznijBlok();
    panel.emplace_back();
    for (const std::string& linia : LegendaTerminow(dane, liczba_kolejek, szerokosci, SlowaRaportu::Panelu())) {
        panel.push_back(linia);
    }
    if (!raport.txt() && !raport.csv()) {
        return;
    }
    const SlowaRaportu slowa_pliku = SlowaRaportu::Pliku(wyjscie);
    if (raport.txt()) {
        *raport.txt() += koniec_linii;
        for (const std::string& linia : LegendaTerminow(dane, liczba_kolejek, szerokosci, slowa_pliku)) {
            DopiszZlozone(*raport.txt(), {linia, koniec_linii}, "");
        }
    }
    if (raport.csv()) {
        *raport.csv() += LegendaCsv(dane, liczba_kolejek, slowa_pliku);
    }
}

}  // namespace

KomorkiTabeli UlozKomorkiTabeli(const DaneRaportu& dane) {
    const int liczba_kolejek = LiczbaKolejek(dane);
    const ListaDruzyn& druzyny = dane.druzyny;
    const int n = druzyny.n();
    const std::size_t komorek = static_cast<std::size_t>(n) * n;
    const auto komorka = [n](const Para& para) { return static_cast<std::size_t>(para.gospodarz) * n + para.gosc; };
    // Rounds 1 and 2 hold every ordered pair exactly once, so their matchday is set; later rounds add.
    const int dwie_rundy = 2 * std::max(0, n - 1);
    std::vector<int> z_dwoch_rund(komorek, 0);  // 0: none
    std::vector<std::size_t> pozniejszych(komorek, 0);
    for (int d = 0; d < liczba_kolejek; ++d) {
        for (const Para& para : dane.rzeczywista_kolejka.at(d)) {
            SprawdzIndeksDruzyny(para.gospodarz, druzyny);
            SprawdzIndeksDruzyny(para.gosc, druzyny);
            if (d < dwie_rundy) {
                z_dwoch_rund[komorka(para)] = d + 1;
            } else {
                ++pozniejszych[komorka(para)];
            }
        }
    }
    const auto wlasnych = [&](std::size_t c) { return (z_dwoch_rund[c] != 0 ? 1 : 0) + pozniejszych[c]; };
    // The rest column: the matchdays on which t rests, whichever side the placeholder took, so its
    // cell (t, p) makes room for those of (p, t) as well.
    const bool z_pauza = druzyny.nieparzysta_liczba_druzyn;
    const int p = n - 1;
    KomorkiTabeli tabela{n, {}, std::vector<std::size_t>(komorek + 1, 0)};
    for (std::size_t c = 0; c < komorek; ++c) {
        const bool pauzy = z_pauza && static_cast<int>(c % n) == p && static_cast<int>(c / n) < p;
        const std::size_t rozmiar = wlasnych(c) + (pauzy ? wlasnych(static_cast<std::size_t>(p) * n + c / n) : 0);
        tabela.poczatki[c + 1] = tabela.poczatki[c] + rozmiar;
    }
    tabela.numery.resize(tabela.poczatki[komorek]);
    std::vector<std::size_t> nastepny(tabela.poczatki.begin(), tabela.poczatki.end() - 1);
    for (std::size_t c = 0; c < komorek; ++c) {
        if (z_dwoch_rund[c] != 0) {
            tabela.numery[nastepny[c]++] = z_dwoch_rund[c];
        }
    }
    for (int d = dwie_rundy; d < liczba_kolejek; ++d) {
        for (const Para& para : dane.rzeczywista_kolejka[d]) {
            tabela.numery[nastepny[komorka(para)]++] = d + 1;
        }
    }
    if (z_pauza) {
        for (int t = 0; t < p; ++t) {
            const std::size_t c = static_cast<std::size_t>(t) * n + p;
            const std::span<const int> odwrotne = tabela.Komorka(p, t);
            const auto poczatek = tabela.numery.begin() + static_cast<std::ptrdiff_t>(tabela.poczatki[c]);
            const std::vector<int> wlasne(poczatek, poczatek + static_cast<std::ptrdiff_t>(wlasnych(c)));
            std::merge(wlasne.begin(), wlasne.end(), odwrotne.begin(), odwrotne.end(), poczatek);
        }
    }
    return tabela;
}

std::string SkrotNazwy(std::string_view nazwa) {
    std::u32string znaki = NaZnaki(nazwa);
    const auto zamien = [&znaki](std::u32string_view co, char32_t na) {
        std::u32string wynik;
        wynik.reserve(znaki.size());
        for (std::size_t i = 0; i < znaki.size();) {
            if (std::u32string_view(znaki).substr(i, co.size()) == co) {
                wynik += na;
                i += co.size();
            } else {
                wynik += znaki[i++];
            }
        }
        znaki = std::move(wynik);
    };
    zamien(U"III", U'3');
    zamien(U"II", U'2');
    zamien(U"IV", U'4');
    if (znaki.empty()) {
        return {};
    }
    std::string skrot = ZnakUtf8(znaki.front());
    const std::size_t odstep = znaki.find(U' ');
    if (odstep != std::u32string::npos && odstep + 1 < znaki.size()) {
        skrot += ZnakUtf8(znaki[odstep + 1]);
    }
    return skrot;
}

TekstRaportu UlozTabeleKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    const ListaDruzyn& druzyny = dane.druzyny;
    const int liczba_kolejek = LiczbaKolejek(dane);
    const Szerokosci szerokosci = SzerokosciTabeli(dane, liczba_kolejek);
    const KomorkiTabeli tabela = UlozKomorkiTabeli(dane);
    const std::vector<std::string> skroty = SkrotyDruzyn(druzyny);

    TekstRaportu raport;
    const bool txt = wyjscie.formaty[format_txt];
    const bool csv = wyjscie.formaty[format_csv];
    LinieRaportu& panel = raport.panel;
    panel.emplace_back();
    panel.push_back(dane.liga);
    panel.ZacznijNaglowek();
    panel.push_back(NaglowekTekstowy(druzyny, skroty, szerokosci, teksty::nh_008));
    const std::string kreska_pliku =
        txt || csv ? TekstStalyWKodowaniu(teksty::nh_008, wyjscie.kodowanie_znakow_wynikowe, *wyjscie.konwerter)
                   : std::string();
    if (csv) {
        raport.csv() = NaglowekCsv(dane, skroty, kreska_pliku) + std::string(koniec_linii);
    }
    DopiszWiersze(druzyny, tabela, szerokosci, panel, raport.csv());
    if (txt) {
        raport.txt() = TekstTxt(panel, druzyny, skroty, szerokosci, kreska_pliku);
    }
    DopiszWspolneSkroty(druzyny, skroty, wyjscie, raport);
    if (dane.kalendarz != nullptr && liczba_kolejek > 0) {
        DopiszLegende(dane, liczba_kolejek, szerokosci, wyjscie, raport);
    }
    return raport;
}

}  // namespace ligomat
