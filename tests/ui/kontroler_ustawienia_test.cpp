// Settings that follow the window: encodings, rounds, requirements, check boxes, and the events
// that must change nothing else.
#include <gtest/gtest.h>

#include <climits>

#include "losowanie/tekst_wymagan.hpp"
#include "teksty/teksty.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

// One row of the encoding table: steps done on a fresh window and the two encodings the settings
// must hold afterwards. PrintTo makes gtest name the row instead of dumping its bytes.
struct PrzypadekKodowania {
    std::string nazwa;
    std::vector<Krok> kroki;
    std::string kodowanie_znakow;
    // Follows the reading encoding only while the same-encoding box is ticked, and even then
    // "utf-8-sig" becomes "utf-8".
    std::string kodowanie_znakow_wynikowe;
    friend void PrintTo(const PrzypadekKodowania& p, std::ostream* os) { *os << p.nazwa; }
};

class KodowanieZnakow : public ::testing::TestWithParam<PrzypadekKodowania> {};

TEST_P(KodowanieZnakow, PoZdarzeniach) {
    Stanowisko s;
    s.Wykonaj(GetParam().kroki);
    EXPECT_EQ(s.Ustaw().kodowanie_znakow, GetParam().kodowanie_znakow);
    EXPECT_EQ(s.Ustaw().wyjscie.kodowanie_znakow_wynikowe, GetParam().kodowanie_znakow_wynikowe);
    // The expected value comes from the window's own box, so rows that tick it, untick it or leave
    // it alone share this check.
    EXPECT_EQ(s.Ustaw().takie_samo_kodowanie_wynikowe, s.okno.wartosci.wynikowe_kodowanie ? 1 : 0);
}

const auto inny = std::string(klucz::inny_kod);
const auto inny_tekst = std::string(klucz::inny_kod_wartosc);
const auto wynikowe = std::string(klucz::wynikowe_kodowanie);

// The text under "inne" counts only when its button is pressed: after "cp1250", a press and then
// "latin2", the reading encoding stays "cp1250" until the next press. Blanks turn into hyphens
// with no trimming or change of case, so " Latin 2 " is stored as "-Latin-2-", and an empty text
// as an empty name. With the result box ticked, "windows-1250" goes to both settings, while a
// return to "utf-8-sig" gives "utf-8" for the results; unticking the box restores "utf-8" too.
INSTANTIATE_TEST_SUITE_P(
    Zdarzenia, KodowanieZnakow,
    ::testing::Values(
        PrzypadekKodowania{"NaStarcie", {}, "utf-8-sig", "utf-8"},
        PrzypadekKodowania{"PrzyciskNazwany", {WybierzKodowanie("mac_latin2")}, "mac_latin2", "utf-8"},
        PrzypadekKodowania{
            "InneZBlankiem", {Wpisz(inny_tekst, "windows 1250"), Nacisnij(inny)}, "windows-1250", "utf-8"},
        PrzypadekKodowania{"InneBezPoprawek", {Wpisz(inny_tekst, " Latin 2 "), Nacisnij(inny)}, "-Latin-2-", "utf-8"},
        PrzypadekKodowania{"InnePuste", {WybierzKodowanie("ascii"), Nacisnij(inny)}, "", "utf-8"},
        PrzypadekKodowania{"PisanieWInneNicNieZmienia",
                           {Wpisz(inny_tekst, "cp1250"), Nacisnij(inny), Wpisz(inny_tekst, "latin2")},
                           "cp1250",
                           "utf-8"},
        PrzypadekKodowania{"InnePonownieBierzeNowyTekst",
                           {Wpisz(inny_tekst, "cp1250"), Nacisnij(inny), Wpisz(inny_tekst, "latin2"), Nacisnij(inny)},
                           "latin2",
                           "utf-8"},
        PrzypadekKodowania{"WynikoweZUtf8Sig", {Zaznacz(wynikowe, true)}, "utf-8-sig", "utf-8"},
        PrzypadekKodowania{"WynikoweOdRazuZPrzyciskiem",
                           {Zaznacz(wynikowe, true), WybierzKodowanie("windows-1250")},
                           "windows-1250",
                           "windows-1250"},
        PrzypadekKodowania{"WynikoweOdRazuZInnym",
                           {Zaznacz(wynikowe, true), Wpisz(inny_tekst, "iso 8859 16"), Nacisnij(inny)},
                           "iso-8859-16",
                           "iso-8859-16"},
        PrzypadekKodowania{"WynikoweWracaDoUtf8Sig",
                           {Zaznacz(wynikowe, true), WybierzKodowanie("windows-1250"), WybierzKodowanie("utf-8-sig")},
                           "utf-8-sig",
                           "utf-8"},
        PrzypadekKodowania{"OdznaczenieWynikowego",
                           {WybierzKodowanie("windows-1250"), Zaznacz(wynikowe, true), Zaznacz(wynikowe, false)},
                           "windows-1250",
                           "utf-8"},
        PrzypadekKodowania{"WynikoweNaZakladce",
                           {WybierzKodowanie("iso-8859-2"), Nacisnij(klucz::grupa_zakladek)},
                           "iso-8859-2",
                           "utf-8"}),
    [](const auto& info) { return info.param.nazwa; });

struct PrzypadekRund {
    std::string nazwa;
    std::string tekst;
    int liczba_rund;
    friend void PrintTo(const PrzypadekRund& p, std::ostream* os) { *os << p.nazwa; }
};

class LiczbaRund : public ::testing::TestWithParam<PrzypadekRund> {};

TEST_P(LiczbaRund, ZTekstuPola) {
    Stanowisko s;
    // The 7 typed first makes the fallback visible: without it, an unreadable text that merely
    // left the starting 2 in place would pass as well.
    s.Wykonaj({Wpisz(klucz::liczba_rund, "7"), Wpisz(klucz::liczba_rund, GetParam().tekst)});
    EXPECT_EQ(s.Ustaw().liczba_rund, GetParam().liczba_rund);
}

// Blanks around the number and a leading plus are accepted. An empty text and "abc" give 2,
// replacing the earlier 7. Zero and -3 are kept as typed, and a number beyond the range of int
// stops at the nearer end: "99999999999" becomes INT_MAX, neither 2 nor a wrapped value.
INSTANTIATE_TEST_SUITE_P(Teksty, LiczbaRund,
                         ::testing::Values(PrzypadekRund{"Trzy", "3", 3}, PrzypadekRund{"ZBlankami", " 4 ", 4},
                                           PrzypadekRund{"ZPlusem", "+5", 5}, PrzypadekRund{"Pusty", "", 2},
                                           PrzypadekRund{"Ulamek", "2.5", 2}, PrzypadekRund{"Litery", "abc", 2},
                                           PrzypadekRund{"Zero", "0", 0}, PrzypadekRund{"Ujemna", "-3", -3},
                                           PrzypadekRund{"OgromnaZostajeOgromna", "99999999999", INT_MAX},
                                           PrzypadekRund{"OgromnaUjemna", "-99999999999", INT_MIN}),
                         [](const auto& info) { return info.param.nazwa; });

// An event of another element carries the rounds text too, but only the rounds input's own event
// reads it; likewise for the requirements, the path and the "inne" text.
TEST(InneZdarzenia, OdswiezajaTylkoPolaWyboru) {
    // A tab group, a check box and a text input, each with a fresh window so that no state carries
    // over between them.
    for (const std::string_view klucz : {klucz::grupa_zakladek, klucz::lista_wg_kolejek, klucz::inny_kod_wartosc}) {
        SCOPED_TRACE(klucz);
        Stanowisko s;
        // A real file with two teams: if one of these events read its path, the list would load
        // and the checks on `druzyny` and the team pane would fail.
        const std::string plik = s.folder.Zapisz("Liga.txt", "A\nB\n");
        WartosciOkna& w = s.okno.wartosci;
        // Written straight into the window, without the events that typing or ticking would send,
        // so the single press below is all the controller gets.
        w.liczba_rund = "9";
        w.naprzemienni = "1,2";
        w.start_w_domu = "1";
        w.pary_derbowe = "1-2";
        w.wybor_pliku_z_nazwami = plik;
        w.inny_kod_wartosc = "cp1250";
        // From here on the boxes are set opposite to their starting state, so a setting that was
        // not refreshed would show.
        w.wszystkie_rundy_symetrycznie = true;
        w.wynikowe_kodowanie = true;
        w.formaty[format_txt] = false;
        w.formaty[format_csv] = false;
        w.lista_wg_kolejek = false;
        w.lista_wg_klubow = false;
        w.tabela_kolejek = false;

        EXPECT_TRUE(s.kontroler.Obsluz(s.okno.Nacisnij(klucz)));

        const Ustawienia& u = s.Ustaw();
        EXPECT_EQ(u.liczba_rund, 2);
        EXPECT_EQ(u.kodowanie_znakow, "utf-8-sig");
        EXPECT_TRUE(u.wszystkie_rundy_symetrycznie);
        EXPECT_TRUE(u.takie_samo_kodowanie_wynikowe);
        // The box is on, but the reading encoding is still "utf-8-sig", whose result form is
        // "utf-8"; the "cp1250" under "inne" was never chosen.
        EXPECT_EQ(u.wyjscie.kodowanie_znakow_wynikowe, "utf-8");
        EXPECT_FALSE(u.wyjscie.formaty[format_txt]);
        EXPECT_FALSE(u.wyjscie.formaty[format_csv]);
        EXPECT_FALSE(u.raporty.wynik_jako_lista_wg_kolejek);
        EXPECT_FALSE(u.raporty.wynik_jako_lista_wg_klubow);
        EXPECT_FALSE(u.raporty.wynik_jako_tabela_kolejek);
        const StanPetli& stan = s.kontroler.Stan();
        EXPECT_TRUE(stan.wymagania.naprzemienni.empty());
        EXPECT_TRUE(stan.wymagania.start_dom.empty());
        // Compared with a fresh Wymagania, so the test need not know how "no pairs" is
        // represented.
        EXPECT_EQ(stan.wymagania.wymagana_para_derbowa, Wymagania().wymagana_para_derbowa);
        EXPECT_EQ(stan.plik_z_nazwami, "");
        EXPECT_FALSE(stan.druzyny.has_value());
        EXPECT_TRUE(s.okienko_druzyn.linie.empty());
        EXPECT_TRUE(s.okienko_wynikow.linie.empty());
        EXPECT_TRUE(s.przegladarka.adresy.empty());
    }
}

// Teams are numbered from 1 in the window and from 0 in the requirements, so "7,8" becomes {6, 7}.
// An event replaces its own input's list and leaves the other two as they were.
TEST(Wymagania, KazdePoleCzytaTylkoSwojeZdarzenie) {
    Stanowisko s;
    s.Wykonaj({Wpisz(klucz::naprzemienni, "1, 2"), Wpisz(klucz::start_w_domu, "7,8"),
               Wpisz(klucz::pary_derbowe, "2-3, 6-9")});
    const Wymagania& w = s.kontroler.Stan().wymagania;
    EXPECT_EQ(w.naprzemienni, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.start_dom, (std::vector<int>{6, 7}));
    // The expected value is parsed from a text without blanks, so the blank typed after the comma
    // must make no difference.
    EXPECT_EQ(w.wymagana_para_derbowa, CzytajParyDerbowe("2-3,6-9"));

    // Keystroke by keystroke: an unreadable text in between empties the list, the last text rules.
    s.Wykonaj({Wpisz(klucz::start_w_domu, "7,"), Wpisz(klucz::naprzemienni, "x")});
    EXPECT_TRUE(s.kontroler.Stan().wymagania.start_dom.empty());
    EXPECT_TRUE(s.kontroler.Stan().wymagania.naprzemienni.empty());
    s.Wykonaj({Wpisz(klucz::start_w_domu, "7,3")});
    // The typed order is kept, not sorted: "7,3" gives {6, 2}.
    EXPECT_EQ(s.kontroler.Stan().wymagania.start_dom, (std::vector<int>{6, 2}));
    EXPECT_EQ(s.kontroler.Stan().wymagania.wymagana_para_derbowa, CzytajParyDerbowe("2-3,6-9"));
}

TEST(Przegladarka, PrzyciskiOtwierajaSwojeAdresy) {
    Stanowisko s;
    // The tab press must open nothing, and the help button pressed twice must open its address
    // twice, in the order of the presses.
    s.Wykonaj({Nacisnij(klucz::url_pomoc), Nacisnij(klucz::grupa_zakladek), Nacisnij(klucz::url_strona),
               Nacisnij(klucz::url_pomoc)});
    EXPECT_EQ(s.przegladarka.adresy, (std::vector<std::string>{std::string(teksty::na_001), std::string(teksty::na_002),
                                                               std::string(teksty::na_001)}));
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
}

// A refusal at once leaves one line per press with the address as handed over; nothing else changes.
TEST(Przegladarka, OdmowaDajeJednaLinieZAdresem) {
    Stanowisko s;
    s.przegladarka.odmawia = true;
    s.Wykonaj({Nacisnij(klucz::url_pomoc), Nacisnij(klucz::url_strona)});
    EXPECT_EQ(s.okienko_wynikow.linie,
              (std::vector<std::string>{teksty::Wypelnij(teksty::nk_050, {"pelny:" + std::string(teksty::na_001)}),
                                        teksty::Wypelnij(teksty::nk_050, {"pelny:" + std::string(teksty::na_002)})}));
    EXPECT_TRUE(s.okienko_druzyn.linie.empty());
}

TEST(Zamkniecie, KonczyPetleBezOdswiezania) {
    Stanowisko s;
    EXPECT_TRUE(s.Wykonaj({Zaznacz(klucz::wynikowe_kodowanie, true), WybierzKodowanie("windows-1250")}));
    // A copy taken before closing; a reference to the live settings could end up compared with
    // itself. The result encoding was moved to "windows-1250" first, because at the starting
    // "utf-8" a refresh with the box read as unticked would go unnoticed.
    const Ustawienia przed = s.Ustaw();
    EXPECT_FALSE(s.Wykonaj({Zamknij()}));
    // A closed window carries no values: were it refreshed, every box would read as unticked.
    EXPECT_EQ(s.Ustaw().wyjscie.kodowanie_znakow_wynikowe, przed.wyjscie.kodowanie_znakow_wynikowe);
    EXPECT_TRUE(s.Ustaw().wyjscie.formaty[format_txt]);
    EXPECT_TRUE(s.Ustaw().raporty.wynik_jako_tabela_kolejek);
}

}  // namespace
}  // namespace ligomat::testy
