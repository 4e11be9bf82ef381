/*
 * Checks the report that gives each team its own block of matchdays in the pane and its own column
 * in the CSV. Uruchom runs that report alone on given teams and a given schedule, and the first
 * two tests compare the result with hand-written lines, once for a full league and once for edge
 * cases. The last test bypasses that helper: it prints generated schedules into a collected pane
 * with the files switched off, then finds each line by computing its index.
 */
#include <gtest/gtest.h>

#include "eksport/raporty.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

using testy::Druzyny;

// Binds the report's switch and its name, np_002, in one place, so a test supplies just the data
// and the output settings. The two have to belong to the same report.
testy::Wynik Uruchom(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    return testy::Uruchom(&WlaczoneRaporty::wynik_jako_lista_wg_klubow, teksty::np_002, dane, wyjscie);
}

// A whole small league: five teams, two rounds, numbers two wide. The printed pane shows the first two
// blocks; the other three follow from the printed CSV.
TEST(ListaWgKlubow, PrzykladLigaA) {
    const testy::FolderTymczasowy tmp;
    // Five teams is an odd number, so one of them rests on every matchday and a round takes five
    // matchdays; two rounds give ten, which is what makes the numbers two wide.
    const ListaDruzyn druzyny = Druzyny(testy::NazwyLigiA());
    // The second round repeats the first with the sides swapped: Orzeł Dolna has Sokół III at home
    // on matchday 1 and away on matchday 6, and its rests fall on 3 and 8.
    const Terminarz terminarz = testy::ZRewanzem(testy::RundaLigiA());
    // clang-format off
    const std::vector<std::string> panel_bez_naglowka = {
        "", "Orzeł Dolna",
        " 1 (d) Sokół III", " 2 (w) Warta", " 3     pauza", " 4 (d) Iskra Górna", " 5 (w) Sokół II",
        " 6 (w) Sokół III", " 7 (d) Warta", " 8     pauza", " 9 (w) Iskra Górna", "10 (d) Sokół II",
        "", "Sokół II",
        " 1 (w) Iskra Górna", " 2     pauza", " 3 (d) Sokół III", " 4 (w) Warta", " 5 (d) Orzeł Dolna",
        " 6 (d) Iskra Górna", " 7     pauza", " 8 (w) Sokół III", " 9 (d) Warta", "10 (w) Orzeł Dolna",
        "", "Warta",
        " 1     pauza", " 2 (d) Orzeł Dolna", " 3 (w) Iskra Górna", " 4 (d) Sokół II", " 5 (w) Sokół III",
        " 6     pauza", " 7 (w) Orzeł Dolna", " 8 (d) Iskra Górna", " 9 (w) Sokół II", "10 (d) Sokół III",
        "", "Sokół III",
        " 1 (w) Orzeł Dolna", " 2 (d) Iskra Górna", " 3 (w) Sokół II", " 4     pauza", " 5 (d) Warta",
        " 6 (d) Orzeł Dolna", " 7 (w) Iskra Górna", " 8 (d) Sokół II", " 9     pauza", "10 (w) Warta",
        "", "Iskra Górna",
        " 1 (d) Sokół II", " 2 (w) Sokół III", " 3 (d) Warta", " 4 (w) Orzeł Dolna", " 5     pauza",
        " 6 (w) Sokół II", " 7 (d) Sokół III", " 8 (w) Warta", " 9 (d) Orzeł Dolna", "10     pauza",
    };
    // A column read downwards matches that team's block in the pane, but the number is not padded
    // here ("1", not " 1") and a rest is the bare word without the blanks that line it up.
    const std::vector<std::string> csv = {
        "Kolejka;Orzeł Dolna;Sokół II;Warta;Sokół III;Iskra Górna",
        "1;(d) Sokół III;(w) Iskra Górna;pauza;(w) Orzeł Dolna;(d) Sokół II",
        "2;(w) Warta;pauza;(d) Orzeł Dolna;(d) Iskra Górna;(w) Sokół III",
        "3;pauza;(d) Sokół III;(w) Iskra Górna;(w) Sokół II;(d) Warta",
        "4;(d) Iskra Górna;(w) Warta;(d) Sokół II;pauza;(w) Orzeł Dolna",
        "5;(w) Sokół II;(d) Orzeł Dolna;(w) Sokół III;(d) Warta;pauza",
        "6;(w) Sokół III;(d) Iskra Górna;pauza;(d) Orzeł Dolna;(w) Sokół II",
        "7;(d) Warta;pauza;(w) Orzeł Dolna;(w) Iskra Górna;(d) Sokół III",
        "8;pauza;(w) Sokół III;(d) Iskra Górna;(d) Sokół II;(w) Warta",
        "9;(w) Iskra Górna;(d) Warta;(w) Sokół II;pauza;(d) Orzeł Dolna",
        "10;(d) Sokół II;(w) Orzeł Dolna;(d) Sokół III;(w) Warta;pauza",
    };
    // clang-format on
    const auto wynik = Uruchom({druzyny, "Liga A", 2, terminarz}, testy::Wyjscie(tmp.Wyniki()));
    testy::SprawdzWynik(wynik, "Liga A", panel_bez_naglowka, csv, "Liga A");
}

// The schedule holds pairs of indices into nazwy, host first. With an odd number of teams the
// index equal to nazwy.size() is the placeholder, and the team paired with it rests.
struct Przypadek {
    const char* opis;
    std::vector<std::string> nazwy;
    int liczba_rund;
    Terminarz terminarz;
    std::vector<std::string> panel_bez_naglowka;
    std::vector<std::string> csv;
};

// A rest follows from the index, not the name: with three teams {3, 2} is a rest for Wilki, while
// the team at index 0 called (pauza) plays {0, 1} as a match. A CSV cell whose name holds a
// semicolon or a quote is quoted whole, side mark included, with inner quotes doubled; the pane
// shows the name untouched. Zero rounds still give the team names and the CSV head.
TEST(ListaWgKlubow, PrzypadkiBrzegowe) {
    // clang-format off
    const Przypadek przypadki[] = {
        {"parzysta liczba: bez pauz, kolumna dla kazdej druzyny, numery jednoznakowe",
         {"A", "B", "C", "D"},
         1,
         {{{0, 1}, {2, 3}}, {{3, 1}, {0, 2}}, {{1, 2}, {3, 0}}},
         {"", "A", "1 (d) B", "2 (d) C", "3 (w) D", "", "B", "1 (w) A", "2 (w) D", "3 (d) C",
          "", "C", "1 (d) D", "2 (w) A", "3 (w) B", "", "D", "1 (w) C", "2 (d) B", "3 (d) A"},
         {"Kolejka;A;B;C;D", "1;(d) B;(w) A;(d) D;(w) C", "2;(d) C;(w) D;(w) A;(d) B", "3;(w) D;(d) C;(w) B;(d) A"}},
        {"zero rund: same nazwy, w CSV tylko naglowek",
         {"A", "B", "C"},
         0,
         {},
         {"", "A", "", "B", "", "C"},
         {"Kolejka;A;B;C"}},
        {"jedna druzyna: tylko pauzy, placeholder bez kolumny",
         {"Solo"},
         2,
         {{{1, 0}}, {{0, 1}}},
         {"", "Solo", "1     pauza", "2     pauza"},
         {"Kolejka;Solo", "1;pauza", "2;pauza"}},
        {"nazwy z odstepami bez zmian, ze srednikiem w cudzyslowie w naglowku i w komorce",
         {"Klub; Sportowy", " Mała Wieś "},
         1,
         {{{0, 1}}},
         {"", "Klub; Sportowy", "1 (d)  Mała Wieś ", "", " Mała Wieś ", "1 (w) Klub; Sportowy"},
         {"Kolejka;\"Klub; Sportowy\"; Mała Wieś ", "1;(d)  Mała Wieś ;\"(w) Klub; Sportowy\""}},
        {"cudzyslow w nazwie podwojony, pole w cudzyslowie",
         {"Klub \"Orzeł\"", "Wilki"},
         1,
         {{{0, 1}}},
         {"", "Klub \"Orzeł\"", "1 (d) Wilki", "", "Wilki", "1 (w) Klub \"Orzeł\""},
         {"Kolejka;\"Klub \"\"Orzeł\"\"\";Wilki", "1;(d) Wilki;\"(w) Klub \"\"Orzeł\"\"\""}},
        {"prawdziwa druzyna (pauza): wlasny blok i kolumna, jej mecze sa meczami",
         {"(pauza)", "Orły", "Wilki"},
         1,
         {{{0, 1}, {3, 2}}, {{2, 0}, {1, 3}}, {{1, 2}, {3, 0}}},
         {"", "(pauza)", "1 (d) Orły", "2 (w) Wilki", "3     pauza", "", "Orły", "1 (w) (pauza)", "2     pauza",
          "3 (d) Wilki", "", "Wilki", "1     pauza", "2 (d) (pauza)", "3 (w) Orły"},
         {"Kolejka;(pauza);Orły;Wilki", "1;(d) Orły;(w) (pauza);pauza", "2;(w) Wilki;pauza;(d) (pauza)",
          "3;pauza;(d) Wilki;(w) Orły"}},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        // A new folder for each case keeps files left by one case from being taken for the output
        // of the next.
        const testy::FolderTymczasowy tmp;
        const ListaDruzyn druzyny = Druzyny(p.nazwy);
        const auto wynik = Uruchom({druzyny, "L", p.liczba_rund, p.terminarz}, testy::Wyjscie(tmp.Wyniki()));
        testy::SprawdzWynik(wynik, "L", p.panel_bez_naglowka, p.csv, p.opis);
    }
}

// The number width follows the season's last matchday, with no minimum.
TEST(ListaWgKlubow, SzerokoscNumeruZOstatniejKolejkiSezonu) {
    // The expected width is written out by hand, not computed from the matchday count, so the test
    // does not repeat the rule it checks.
    struct Szerokosc {
        std::vector<std::string> nazwy;
        int liczba_rund;
        int szerokosc;
    };
    const Szerokosc przypadki[] = {
        {{"A", "B", "C", "D"}, 1, 1},  // 3 matchdays
        {{"A", "B", "C", "D"}, 4, 2},  // 12 matchdays
        {{"A", "B", "C"}, 34, 3},      // 102 matchdays, with rests
    };
    for (const auto& p : przypadki) {
        const ListaDruzyn druzyny = Druzyny(p.nazwy);
        const Terminarz terminarz = testy::Kolowy(druzyny.n(), p.liczba_rund);
        // n() includes the placeholder, unlike nazwy.size(): three names give n() = 4, so 34
        // rounds make 34 * 3 = 102 matchdays.
        const int liczba_kolejek = p.liczba_rund * (druzyny.n() - 1);
        testy::ZbiorLinii panel;
        UstawieniaWyjscia bez_plikow;
        bez_plikow.formaty[format_txt] = false;
        bez_plikow.formaty[format_csv] = false;
        ZapisWynikowWPamieci zapis;
        WypiszRaporty({druzyny, "L", p.liczba_rund, terminarz}, bez_plikow,
                      testy::Tylko(&WlaczoneRaporty::wynik_jako_lista_wg_klubow), panel, zapis);
        // A block is a blank line, the team's name and one line per matchday.
        const std::size_t blok = 2 + static_cast<std::size_t>(liczba_kolejek);
        // Two lines stand before the first block, so three teams with 102 matchdays need 2 + 3 *
        // 104 = 314 lines. This must be an ASSERT: the loops below index the lines directly and
        // would run past the end of a shorter pane.
        ASSERT_EQ(panel.linie.size(), 2 + p.nazwy.size() * blok) << p.liczba_rund;
        for (std::size_t t = 0; t < p.nazwy.size(); ++t) {
            EXPECT_EQ(panel.linie[2 + t * blok + 1], p.nazwy[t]);
            int pauzy = 0;
            for (int m = 1; m <= liczba_kolejek; ++m) {
                // m counts from 1, so the first matchday lands right after the name: for the first
                // team index 2 is the blank line, 3 the name and 4 matchday 1.
                const std::string& linia = panel.linie[2 + t * blok + 1 + static_cast<std::size_t>(m)];
                // The blank after the number is compared too, so padding that is too wide fails
                // just as padding that is too narrow does.
                EXPECT_EQ(linia.substr(0, static_cast<std::size_t>(p.szerokosc) + 1),
                          pad_left(std::to_string(m), p.szerokosc) + " ")
                    << linia;
                // "pauza" starts where the opponents' names start: after the number, "(d)" and two blanks.
                if (linia.ends_with("pauza")) {
                    EXPECT_EQ(linia, pad_left(std::to_string(m), p.szerokosc) + "     pauza");
                    ++pauzy;
                }
            }
            // With an odd number of teams each one rests once a round, so 34 rounds give 34 rests;
            // with an even number there are none.
            EXPECT_EQ(pauzy, druzyny.nieparzysta_liczba_druzyn ? p.liczba_rund : 0) << p.nazwy[t];
        }
    }
}

}  // namespace
}  // namespace ligomat
