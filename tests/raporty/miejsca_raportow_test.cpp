// The hosts' settings in the reports: each match's day, hour and ground in columns after it in both
// lists, a host's day that fell to the other day marked, a moved match with its typed hour, the
// matchday list's CSV columns, a season without dates (the ground alone), the table and the team
// grid as they were, a ground like a team's name in an output encoding, and the printout as the pane.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "eksport/raporty.hpp"
#include "raporty/lista_wg_klubow.hpp"
#include "raporty/lista_wg_kolejek.hpp"
#include "raporty/strony_wydruku.hpp"
#include "raporty/wydruk.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"
#include "tests/zbior_linii.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;
using testy::Druzyny;
using testy::ZOpisu;
using testy::ZRewanzem;

// Weekends from 9/10.08.2025 at 17:00; Sunday 24.08 has no matches, so kolejka 3 is Saturday 23.08.
OpisKalendarza Opis() {
    OpisKalendarza opis;
    opis.pierwsza_kolejka = "9.08.2025";
    opis.bez_meczow = "24.08.2025";
    opis.godzina = "17:00";
    return opis;
}

// Orły - Wilki (kolejka 1) moved to Wednesday 13.08.2025, at 18:30 typed with the move.
Przelozenie PrzelozonyZGodzina() {
    Przelozenie zmiana;
    zmiana.kolejka = 1;
    zmiana.mecz = Para{0, 2};
    zmiana.termin = {sys_days{2025y / 8 / 13}, sys_days{2025y / 8 / 13}};
    zmiana.godzina = Godzina{18, 30};
    return zmiana;
}

// The host file: Orły on Sundays at 15:00 on a ground whose address holds commas; Sokoły without a
// row; Wilki on Sundays at the calendar's hour, on a ground that holds the CSV's separator.
UstawieniaGospodarzy Gospodarze() {
    UstawieniaGospodarzy gospodarze;
    gospodarze.druzyny = {
        {DzienGospodarza::niedziela, Godzina{15, 0}, "Stadion Miejski, ul. Sportowa 1, Kraków"},
        {},
        {DzienGospodarza::niedziela, std::nullopt, "Orlik; boisko nr 2"},
    };
    gospodarze.bez_wiersza = {1};
    return gospodarze;
}

struct Sezon {
    ListaDruzyn druzyny = Druzyny({"Orły", "Sokoły", "Wilki"});
    // clang-format off
    Terminarz terminarz = ZRewanzem(ZOpisu(druzyny, {
        "(pauza) v Sokoły, Orły v Wilki",
        "Sokoły v Orły, (pauza) v Wilki",
        "Wilki v Sokoły, Orły v (pauza)",
    }));
    // clang-format on
    OpisKalendarza opis = Opis();
    Kalendarz kalendarz = *UlozKalendarz(opis, 6).kalendarz;
    TerminyMeczow terminy = TerminyPoZmianach(terminarz, kalendarz, {PrzelozonyZGodzina()});
    MiejscaMeczow z_datami = UlozMiejscaMeczow(terminarz, druzyny, Gospodarze(), &terminy, opis, kalendarz.godzina);
    MiejscaMeczow bez_dat = UlozMiejscaMeczow(terminarz, druzyny, Gospodarze(), nullptr, opis, std::nullopt);

    // With the hosts' settings, dated (the calendar and the move) or not.
    DaneRaportu Dane(bool datowany) const {
        DaneRaportu dane{druzyny, "Klasa A", 2, terminarz};
        dane.miejsca = datowany ? &z_datami : &bez_dat;
        if (datowany) {
            dane.kalendarz = &kalendarz;
            dane.terminy_meczow = &terminy;
        }
        return dane;
    }
};

struct Przypadek {
    const char* opis;
    testy::Raport raport;
    std::string_view nazwa_raportu;
    bool datowany;
    std::vector<std::string> panel_bez_naglowka;
    std::vector<std::string> csv;
    friend void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }
};

class MiejscaRaportow : public ::testing::TestWithParam<Przypadek> {};

TEST_P(MiejscaRaportow, ZapisaneJakWzorzec) {
    const Przypadek& p = GetParam();
    const testy::FolderTymczasowy tmp;
    const Sezon sezon;
    const auto wynik = testy::Uruchom(p.raport, p.nazwa_raportu, sezon.Dane(p.datowany), testy::Wyjscie(tmp.Wyniki()));
    testy::SprawdzWynik(wynik, "Klasa A", p.panel_bez_naglowka, p.csv, p.opis);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wzorce, MiejscaRaportow, ::testing::Values(
    // Each match filled to the season's longest (the moved one with its mark), then its day filled to
    // the longest (the one whose host's Sunday has no matches marked), its hour and its ground. A
    // match of the host without a row has none of them, and a rest stays as it was.
    Przypadek{"wg kolejek", &WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001, true,
        {
            "", "Kolejka 1, 9/10.08.2025", "pauza: Sokoły",
            "Orły - Wilki (przełożony: śr. 13.08.2025)  śr. 13.08.2025                      18:30  Stadion Miejski, ul. Sportowa 1, Kraków",
            "", "Kolejka 2, 16/17.08.2025", "pauza: Wilki",
            "Sokoły - Orły",
            "", "Kolejka 3, sob. 23.08.2025", "pauza: Orły",
            "Wilki - Sokoły                             sob. 23.08.2025 (zamiast niedzieli) 17:00  Orlik; boisko nr 2",
            "", "Kolejka 4, 30/31.08.2025", "pauza: Sokoły",
            "Wilki - Orły                               niedz. 31.08.2025                   17:00  Orlik; boisko nr 2",
            "", "Kolejka 5, 6/7.09.2025", "pauza: Wilki",
            "Orły - Sokoły                              niedz. 7.09.2025                    15:00  Stadion Miejski, ul. Sportowa 1, Kraków",
            "", "Kolejka 6, 13/14.09.2025", "pauza: Orły",
            "Sokoły - Wilki",
        },
        // The ground that holds ";" quoted with its blank; a rest's and a bare match's fields blank.
        {
            "Kolejka;Data od;Data do;Gospodarz;Gość;Data;Godzina;Boisko",
            "1 ; 2025-08-09 ; 2025-08-10 ; (pauza) ; Sokoły ; ; ;",
            "1 ; 2025-08-13 ; 2025-08-13 ; Orły ; Wilki ; 2025-08-13 ; 18:30 ; Stadion Miejski, ul. Sportowa 1, Kraków",
            "2 ; 2025-08-16 ; 2025-08-17 ; (pauza) ; Wilki ; ; ;",
            "2 ; 2025-08-16 ; 2025-08-17 ; Sokoły ; Orły ; ; ;",
            "3 ; 2025-08-23 ; 2025-08-23 ; (pauza) ; Orły ; ; ;",
            "3 ; 2025-08-23 ; 2025-08-23 ; Wilki ; Sokoły ; 2025-08-23 ; 17:00 ;\" Orlik; boisko nr 2\"",
            "4 ; 2025-08-30 ; 2025-08-31 ; (pauza) ; Sokoły ; ; ;",
            "4 ; 2025-08-30 ; 2025-08-31 ; Wilki ; Orły ; 2025-08-31 ; 17:00 ;\" Orlik; boisko nr 2\"",
            "5 ; 2025-09-06 ; 2025-09-07 ; (pauza) ; Wilki ; ; ;",
            "5 ; 2025-09-06 ; 2025-09-07 ; Orły ; Sokoły ; 2025-09-07 ; 15:00 ; Stadion Miejski, ul. Sportowa 1, Kraków",
            "6 ; 2025-09-13 ; 2025-09-14 ; (pauza) ; Orły ; ; ;",
            "6 ; 2025-09-13 ; 2025-09-14 ; Sokoły ; Wilki ; ; ;",
        }},
    // Each match's line filled to the longest opponent, then the same columns: a team's own ground at
    // home, its host's away. The grid stays as it was: its cells are the matchday's.
    Przypadek{"wg druzyn", &WlaczoneRaporty::wynik_jako_lista_wg_klubow, teksty::np_002, true,
        {
            "", "Orły",
            "1 śr. 13.08.2025 (przełożony) (d) Wilki   śr. 13.08.2025                      18:30  Stadion Miejski, ul. Sportowa 1, Kraków",
            "2 16/17.08.2025               (w) Sokoły",
            "3 sob. 23.08.2025                 pauza",
            "4 30/31.08.2025               (w) Wilki   niedz. 31.08.2025                   17:00  Orlik; boisko nr 2",
            "5 6/7.09.2025                 (d) Sokoły  niedz. 7.09.2025                    15:00  Stadion Miejski, ul. Sportowa 1, Kraków",
            "6 13/14.09.2025                   pauza",
            "", "Sokoły",
            "1 9/10.08.2025                    pauza",
            "2 16/17.08.2025               (d) Orły",
            "3 sob. 23.08.2025             (w) Wilki   sob. 23.08.2025 (zamiast niedzieli) 17:00  Orlik; boisko nr 2",
            "4 30/31.08.2025                   pauza",
            "5 6/7.09.2025                 (w) Orły    niedz. 7.09.2025                    15:00  Stadion Miejski, ul. Sportowa 1, Kraków",
            "6 13/14.09.2025               (d) Wilki",
            "", "Wilki",
            "1 śr. 13.08.2025 (przełożony) (w) Orły    śr. 13.08.2025                      18:30  Stadion Miejski, ul. Sportowa 1, Kraków",
            "2 16/17.08.2025                   pauza",
            "3 sob. 23.08.2025             (d) Sokoły  sob. 23.08.2025 (zamiast niedzieli) 17:00  Orlik; boisko nr 2",
            "4 30/31.08.2025               (d) Orły    niedz. 31.08.2025                   17:00  Orlik; boisko nr 2",
            "5 6/7.09.2025                     pauza",
            "6 13/14.09.2025               (w) Sokoły",
        },
        {
            "Kolejka;Data od;Data do;Orły;Sokoły;Wilki",
            "1;2025-08-09;2025-08-10;(d) Wilki (przełożony: 2025-08-13);pauza;(w) Orły (przełożony: 2025-08-13)",
            "2;2025-08-16;2025-08-17;(w) Sokoły;(d) Orły;pauza",
            "3;2025-08-23;2025-08-23;pauza;(w) Wilki;(d) Sokoły",
            "4;2025-08-30;2025-08-31;(w) Wilki;pauza;(d) Orły",
            "5;2025-09-06;2025-09-07;(d) Sokoły;(w) Orły;pauza",
            "6;2025-09-13;2025-09-14;pauza;(d) Wilki;(w) Sokoły",
        }},
    // The cross table keeps its cells and its legend of terms.
    Przypadek{"tabela", &WlaczoneRaporty::wynik_jako_tabela_kolejek, teksty::np_003, true,
        {
            "         O  S  W     —",
            "Orły        5  1  3, 6",
            "Sokoły   2     6  1, 4",
            "Wilki    4  3     2, 5",
            "",
            "Terminy kolejek:",
            " 1 9/10.08.2025",
            " 2 16/17.08.2025",
            " 3 sob. 23.08.2025",
            " 4 30/31.08.2025",
            " 5 6/7.09.2025",
            " 6 13/14.09.2025",
            "Orły - Wilki: śr. 13.08.2025 (przełożony)",
        },
        {
            "Klasa A;O;S;W;—",
            "Orły;;5;1;3, 6",
            "Sokoły;2;;6;1, 4",
            "Wilki;4;3;;2, 5",
            "",
            "Kolejka;Data od;Data do",
            "1;2025-08-09;2025-08-10",
            "2;2025-08-16;2025-08-17",
            "3;2025-08-23;2025-08-23",
            "4;2025-08-30;2025-08-31",
            "5;2025-09-06;2025-09-07",
            "6;2025-09-13;2025-09-14",
        }},
    // Without dates a match has its ground alone, and the CSV only its column.
    Przypadek{"wg kolejek bez dat", &WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001, false,
        {
            "", "Kolejka 1", "pauza: Sokoły", "Orły - Wilki    Stadion Miejski, ul. Sportowa 1, Kraków",
            "", "Kolejka 2", "pauza: Wilki", "Sokoły - Orły",
            "", "Kolejka 3", "pauza: Orły", "Wilki - Sokoły  Orlik; boisko nr 2",
            "", "Kolejka 4", "pauza: Sokoły", "Wilki - Orły    Orlik; boisko nr 2",
            "", "Kolejka 5", "pauza: Wilki", "Orły - Sokoły   Stadion Miejski, ul. Sportowa 1, Kraków",
            "", "Kolejka 6", "pauza: Orły", "Sokoły - Wilki",
        },
        {
            "Kolejka;Gospodarz;Gość;Boisko",
            "1 ; (pauza) ; Sokoły ;", "1 ; Orły ; Wilki ; Stadion Miejski, ul. Sportowa 1, Kraków",
            "2 ; (pauza) ; Wilki ;", "2 ; Sokoły ; Orły ;",
            "3 ; (pauza) ; Orły ;", "3 ; Wilki ; Sokoły ;\" Orlik; boisko nr 2\"",
            "4 ; (pauza) ; Sokoły ;", "4 ; Wilki ; Orły ;\" Orlik; boisko nr 2\"",
            "5 ; (pauza) ; Wilki ;", "5 ; Orły ; Sokoły ; Stadion Miejski, ul. Sportowa 1, Kraków",
            "6 ; (pauza) ; Orły ;", "6 ; Sokoły ; Wilki ;",
        }},
    Przypadek{"wg druzyn bez dat", &WlaczoneRaporty::wynik_jako_lista_wg_klubow, teksty::np_002, false,
        {
            "", "Orły",
            "1 (d) Wilki   Stadion Miejski, ul. Sportowa 1, Kraków",
            "2 (w) Sokoły",
            "3     pauza",
            "4 (w) Wilki   Orlik; boisko nr 2",
            "5 (d) Sokoły  Stadion Miejski, ul. Sportowa 1, Kraków",
            "6     pauza",
            "", "Sokoły",
            "1     pauza",
            "2 (d) Orły",
            "3 (w) Wilki   Orlik; boisko nr 2",
            "4     pauza",
            "5 (w) Orły    Stadion Miejski, ul. Sportowa 1, Kraków",
            "6 (d) Wilki",
            "", "Wilki",
            "1 (w) Orły    Stadion Miejski, ul. Sportowa 1, Kraków",
            "2     pauza",
            "3 (d) Sokoły  Orlik; boisko nr 2",
            "4 (d) Orły    Orlik; boisko nr 2",
            "5     pauza",
            "6 (w) Sokoły",
        },
        {
            "Kolejka;Orły;Sokoły;Wilki",
            "1;(d) Wilki;pauza;(w) Orły",
            "2;(w) Sokoły;(d) Orły;pauza",
            "3;pauza;(w) Wilki;(d) Sokoły",
            "4;(w) Wilki;pauza;(d) Orły",
            "5;(d) Sokoły;(w) Orły;pauza",
            "6;pauza;(d) Wilki;(w) Sokoły",
        }},
    Przypadek{"tabela bez dat", &WlaczoneRaporty::wynik_jako_tabela_kolejek, teksty::np_003, false,
        {
            "         O  S  W     —",
            "Orły        5  1  3, 6",
            "Sokoły   2     6  1, 4",
            "Wilki    4  3     2, 5",
        },
        {
            "Klasa A;O;S;W;—",
            "Orły;;5;1;3, 6",
            "Sokoły;2;;6;1, 4",
            "Wilki;4;3;;2, 5",
        }}),
    [](const auto& info) { return std::to_string(info.index); });
// clang-format on

// A ground is the user's text, as a team's name is: a file is written with it as typed, or refused
// when its encoding cannot hold a character of it, naming the character; the fixed words beside it
// are fitted ("śr." to "sr.") and the pane keeps them. (The .txt is read back as bytes.)
TEST(MiejscaRaportow, BoiskoWKodowaniuWynikuJakNazwaDruzyny) {
    struct Przypadek {
        const char* kodowanie;
        const char* boisko;
        std::string linia_pliku;  // the first match's line as the .txt holds it; empty: the files refused
    };
    const Przypadek przypadki[] = {
        {"ascii", "Stadion Miejski, ul. Sportowa 1, Krakow",
         "Orly - Wilki (przelozony: sr. 13.08.2025)  sr. 13.08.2025                      18:30  Stadion Miejski, ul. "
         "Sportowa 1, Krakow"},
        {"iso-8859-2", "Stadion Miejski, ul. Sportowa 1, Kraków",
         "Orly - Wilki (prze\xB3o\xBFony: \xB6r. 13.08.2025)  \xB6r. 13.08.2025                      18:30  Stadion "
         "Miejski, ul. Sportowa 1, Krak\xF3w"},
        {"ascii", "Stadion Miejski, ul. Sportowa 1, Kraków", ""},
    };
    const ListaDruzyn druzyny = Druzyny({"Orly", "Sokoly", "Wilki"});
    const Sezon sezon;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.kodowanie) + " / " + p.boisko);
        UstawieniaGospodarzy gospodarze = Gospodarze();
        gospodarze.druzyny[0].boisko = p.boisko;
        const MiejscaMeczow miejsca = UlozMiejscaMeczow(sezon.terminarz, druzyny, gospodarze, &sezon.terminy,
                                                        sezon.opis, sezon.kalendarz.godzina);
        DaneRaportu dane{druzyny, "Klasa A", 2, sezon.terminarz, &sezon.kalendarz};
        dane.terminy_meczow = &sezon.terminy;
        dane.miejsca = &miejsca;
        const testy::FolderTymczasowy tmp;
        const auto wynik = testy::Uruchom(&WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001, dane,
                                          testy::Wyjscie(tmp.Wyniki(), p.kodowanie));

        ASSERT_GE(wynik.panel.size(), 6u);
        EXPECT_EQ(wynik.panel[5],
                  "Orly - Wilki (przełożony: śr. 13.08.2025)  śr. 13.08.2025                      18:30  " +
                      std::string(p.boisko));
        if (p.linia_pliku.empty()) {
            const std::vector<std::string> koniec(wynik.panel.end() - 2, wynik.panel.end());
            EXPECT_EQ(koniec, (std::vector<std::string>{
                                  "Nie zapisano pliku " +
                                      TekstSciezki(SciezkaWyniku(tmp.Wyniki(), "Klasa A", teksty::np_001, ".txt")) +
                                      ": znaku „ó” nie da się zapisać w kodowaniu ascii. Wybierz kodowanie UTF-8.",
                                  std::string(teksty::nk_070)}));
            EXPECT_FALSE(wynik.txt);
            EXPECT_FALSE(wynik.csv);
        } else {
            ASSERT_TRUE(wynik.txt);
            EXPECT_NE(wynik.txt->find(p.linia_pliku + testy::Plik({""})), std::string::npos) << *wynik.txt;
        }
    }
}

// The printout is the pane's lines, each list's under the list's name, with the blocks a
// season without the hosts' settings has, and a page shows a team's block with its columns. No match
// line is marked to wrap: the page narrows to the widest line, as it does for a wide table.
TEST(MiejscaRaportow, WydrukPokazujeToCoPanel) {
    const Sezon sezon;
    const UstawieniaWyjscia bez_plikow{.formaty = {}, .folder_dla_zapisu_wyniku = {}};
    testy::ZbiorLinii okienko;
    Wydruk wydruk{"Klasa A", {}};
    UjscieZWydrukiem ujscie(okienko, wydruk);
    ZapisWynikowWPamieci zapis;
    WypiszRaporty(sezon.Dane(true), bez_plikow, WlaczoneRaporty{true, true, false}, ujscie, zapis);

    ASSERT_EQ(wydruk.czesci.size(), 2u);
    EXPECT_EQ(wydruk.czesci[0].tytul, teksty::no_093);
    EXPECT_EQ(wydruk.czesci[1].tytul, teksty::no_094);
    std::vector<std::string> panel;
    for (const CzescWydruku& czesc : wydruk.czesci) {
        for (const std::string_view linia : czesc.linie) {
            panel.emplace_back(linia);
        }
    }
    EXPECT_EQ(okienko.linie, panel);

    DaneRaportu bez_gospodarzy = sezon.Dane(true);
    bez_gospodarzy.miejsca = nullptr;
    EXPECT_EQ(wydruk.czesci[0].linie.Bloki(), UlozListeWgKolejek(bez_gospodarzy, bez_plikow).panel.Bloki());
    EXPECT_EQ(wydruk.czesci[1].linie.Bloki(), UlozListeWgKlubow(bez_gospodarzy, bez_plikow).panel.Bloki());

    const LinieRaportu& druzyny = wydruk.czesci[1].linie;
    EXPECT_TRUE(druzyny.Zawijane().empty());
    EXPECT_EQ(ZawinDoSzerokosci(druzyny, 20, [](std::string_view linia) { return static_cast<double>(linia.size()); }),
              druzyny);
    // A team's block is 8 lines: a page of 8 holds one team.
    const std::vector<StronaRaportu> strony = PodzielNaStrony(druzyny, 8);
    ASSERT_EQ(strony.size(), 3u);
    EXPECT_EQ(
        LinieStrony(druzyny, strony[1]),
        (std::vector<std::string>{
            "",
            "Sokoły",
            "1 9/10.08.2025                    pauza",
            "2 16/17.08.2025               (d) Orły",
            "3 sob. 23.08.2025             (w) Wilki   sob. 23.08.2025 (zamiast niedzieli) 17:00  Orlik; boisko nr 2",
            "4 30/31.08.2025                   pauza",
            "5 6/7.09.2025                 (w) Orły    niedz. 7.09.2025                    15:00  Stadion Miejski, "
            "ul. Sportowa 1, Kraków",
            "6 13/14.09.2025               (d) Wilki",
        }));
}

}  // namespace
}  // namespace ligomat
