/*
 * Checks the table that shows, for each pair of teams, the matchdays on which the row's team hosts
 * the column's team, with a last column for rests when the number of teams is odd. Most tests run
 * the whole report into a scratch folder and compare the pane, the .txt and the .csv with
 * written-out tables. Others decode the files again to see how fixed texts adapt to an encoding,
 * or work out the expected result from the team names and the schedule's arithmetic. The heads
 * come from shortened names, so several tests deal with heads that more than one team shares.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "eksport/raporty.hpp"
#include "platforma/konwencje_platformy.hpp"
#include "raporty/tabela_kolejek.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

using testy::Druzyny;
using testy::NazwyLigiA;
using testy::Plik;
using testy::RundaLigiA;
using testy::ZOpisu;
using testy::ZRewanzem;

// Fixes the switch and the file name of this report, so the tests pass only data and settings.
testy::Wynik Uruchom(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    return testy::Uruchom(&WlaczoneRaporty::wynik_jako_tabela_kolejek, teksty::np_003, dane, wyjscie);
}

// The third round repeats the first with the same hosts, so matchdays 11 to 15 copy 1 to 5. Orzeł
// Dolna hosts Sokół III on matchday 1 and so again on 11, which gives the cell "1,11"; the reverse
// fixture is played only on 6.
Terminarz TrzyRundySymetrycznie() {
    Terminarz sezon = ZRewanzem(RundaLigiA());
    const Terminarz runda = RundaLigiA();
    for (const WidokKolejki kolejka : runda) {
        sezon.push_back(kolejka);
    }
    return sezon;
}

// `nazwy` leaves out the placeholder, which is added for an odd count, while `terminarz` uses
// indices into the completed list. In a case with three names, index 3 therefore means a rest.
struct Przypadek {
    const char* opis;
    std::vector<std::string> nazwy;
    std::string liga;
    int liczba_rund;
    Terminarz terminarz;
    std::vector<std::string> panel;  // the pane less its empty line and league name
    // Unlike `panel`, this list is the whole file, starting with the head row that opens with the
    // league name.
    std::vector<std::string> csv;
};

// clang-format off
std::vector<Przypadek> Przypadki() {
    // Rows are hosts and columns are guests; the diagonal is blank and "-" marks a fixture that is
    // not played. The pane pads each number to a common width and joins with a bare comma, as in
    // "5,10", while the .csv joins with a comma and a space. In the .csv the team names lose their
    // spaces except the one after a comma, but the league name keeps its own: "MałaWieś" and
    // "Klub, Sportowy" stand under "Liga z odstępami".
    return {
        {"Liga A: dwie rundy", NazwyLigiA(), "Liga A", 2, ZRewanzem(RundaLigiA()),
         {
             "            OD S2  W S3 IG     —",
             "Orzeł Dolna    10  7  1  4  3, 8",
             "Sokół II     5     9  3  6  2, 7",
             "Warta        2  4    10  8  1, 6",
             "Sokół III    6  8  5     2  4, 9",
             "Iskra Górna  9  1  3  7     5,10",
         },
         {
             "Liga A;OD;S2;W;S3;IG;—",
             "OrzełDolna;;10;7;1;4;3, 8",
             "SokółII;5;;9;3;6;2, 7",
             "Warta;2;4;;10;8;1, 6",
             "SokółIII;6;8;5;;2;4, 9",
             "IskraGórna;9;1;3;7;;5, 10",
         }},
        {"Liga A: trzy rundy symetrycznie", NazwyLigiA(), "Liga A", 3, TrzyRundySymetrycznie(),
         {
             "               OD    S2     W    S3    IG        —",
             "Orzeł Dolna          10     7  1,11  4,14  3, 8,13",
             "Sokół II     5,15           9  3,13     6  2, 7,12",
             "Warta        2,12  4,14          10     8  1, 6,11",
             "Sokół III       6     8  5,15        2,12  4, 9,14",
             "Iskra Górna     9  1,11  3,13     7        5,10,15",
         },
         {
             "Liga A;OD;S2;W;S3;IG;—",
             "OrzełDolna;;10;7;1, 11;4, 14;3, 8, 13",
             "SokółII;5, 15;;9;3, 13;6;2, 7, 12",
             "Warta;2, 12;4, 14;;10;8;1, 6, 11",
             "SokółIII;6;8;5, 15;;2, 12;4, 9, 14",
             "IskraGórna;9;1, 11;3, 13;7;;5, 10, 15",
         }},
        {"Liga B: parzysta liczba, jedna runda", {"Orzeł Dolna", "Sokół II", "Warta", "Sokół III"}, "Liga B", 1,
         ZOpisu(Druzyny({"Orzeł Dolna", "Sokół II", "Warta", "Sokół III"}),
                {
                    "Warta v Orzeł Dolna, Sokół III v Sokół II",
                    "Orzeł Dolna v Sokół III, Warta v Sokół II",
                    "Sokół II v Orzeł Dolna, Sokół III v Warta",
                }),
         {
             "            OD S2  W S3",
             "Orzeł Dolna     -  -  2",
             "Sokół II     3     -  -",
             "Warta        1  2     -",
             "Sokół III    -  1  3   ",
         },
         {
             "Liga B;OD;S2;W;S3",
             "OrzełDolna;;-;-;2",
             "SokółII;3;;-;-",
             "Warta;1;2;;-",
             "SokółIII;-;1;3;",
         }},
        {"zero rund: same kreski, przekatna jako dwa odstepy, kolumna nazw na szerokosc (pauza)", {"A", "B", "C"},
         "L", 0, {},
         {"        A B C —", "A         - - -", "B       -   - -", "C       - -   -"},
         {"L;A;B;C;—", "A;;-;-;-", "B;-;;-;-", "C;-;-;;-"}},
        {"jedna runda, nieparzysta liczba: jedna pauza w komorce, kreska na szerokosc numeru", {"A", "B", "C"}, "L",
         1, testy::Kolowy(4, 1),
         {"         A  B  C  —", "A           3  -  1", "B        -     1  2", "C        2  -     3"},
         {"L;A;B;C;—", "A;;3;-;1", "B;-;;1;2", "C;2;-;;3"}},
        {"prawdziwa druzyna (pauza): skrot, wiersz i kolumna jak kazda inna", {"(pauza)", "Orły", "Wilki"}, "L", 1,
         {{{0, 1}, {3, 2}}, {{2, 0}, {1, 3}}, {{1, 2}, {3, 0}}},
         {"         (  O  W  —", "(pauza)     1  -  3", "Orły     -     3  2", "Wilki    2  -     1"},
         {"L;(;O;W;—", "(pauza);;1;-;3", "Orły;-;;3;2", "Wilki;2;-;;1"}},
        {"przecinek i odstepy w nazwie w CSV", {"Klub, Sportowy", "Mała Wieś"}, "Liga z odstępami", 1,
         {{{0, 1}}},
         {"               KS MW", "Klub, Sportowy     1", "Mała Wieś       -   "},
         {"Liga z odstępami;KS;MW", "Klub, Sportowy;;1", "MałaWieś;-;"}},
        // The league names the files, so it holds no quote: Windows allows none in a file name.
        {"srednik i cudzyslow w nazwach i skrocie, srednik w lidze: pola w cudzyslowie", {"Ruch; B", "Klub \"Orzeł\""},
         "Liga; A", 1, {{{0, 1}}},
         {"             RB K\"", "Ruch; B          1", "Klub \"Orzeł\"  -   "},
         {"\"Liga; A\";RB;\"K\"\"\"", "\"Ruch;B\";;1", "\"Klub\"\"Orzeł\"\"\";-;"}},
    };
}
// clang-format on

// Each case's pane, .txt and .csv, exactly.
void SprawdzPrzypadki(const std::vector<Przypadek>& przypadki) {
    for (const auto& p : przypadki) {
        // Each case gets its own folder, so a file left by an earlier case can't be read as the
        // result of this one.
        const testy::FolderTymczasowy tmp;
        const ListaDruzyn druzyny = Druzyny(p.nazwy);
        const auto wynik = Uruchom({druzyny, p.liga, p.liczba_rund, p.terminarz}, testy::Wyjscie(tmp.Wyniki()));
        testy::SprawdzWynik(wynik, p.liga, p.panel, p.csv, p.opis);
    }
}

// Every head above is its own: the table ends with its last row.
TEST(TabelaKolejek, PrzykladyIPrzypadkiBrzegowe) {
    SprawdzPrzypadki(Przypadki());
}

// Heads shared by several columns: an empty line and one line under the table in the pane and the
// .txt, none in the .csv.
// clang-format off
std::vector<Przypadek> PrzypadkiWspolnychSkrotow() {
    // A group lists its teams in column order, and the groups follow their first columns: SW,
    // first seen in column 0, comes before KB, though the alphabet would turn them round. A head
    // used once, such as OD or W, is not named. In the last case a team's head equals the head of
    // the rests column, but that column is no team, so no line is expected.
    return {
        {"trzy razy SW, a miedzy nimi inny skrot", {"Sokół Wola", "Start Wola", "Orzeł Dolna", "Stal Wola"}, "Liga W",
         1, testy::Kolowy(4, 1),
         {
             "            SW SW OD SW",
             "Sokół Wola      3  -  -",
             "Start Wola   -     1  2",
             "Orzeł Dolna  2  -     -",
             "Stal Wola    1  -  3   ",
             "",
             "Ten sam skrót w nagłówku tabeli: SW: Sokół Wola, Start Wola, Stal Wola.",
         },
         {
             "Liga W;SW;SW;OD;SW",
             "SokółWola;;3;-;-",
             "StartWola;-;;1;2",
             "OrzełDolna;2;-;;-",
             "StalWola;1;-;3;",
         }},
        {"dwa skroty po dwie druzyny: w kolejnosci kolumn, nie alfabetu; kolumna pauz bez znaczenia",
         {"Stal Wola", "Kłos Biała", "Warta", "Sokół Wola", "Korona Bytom"}, "Liga W", 1, testy::Kolowy(6, 1),
         {
             "             SW KB  W SW KB  —",
             "Stal Wola        4  -  5  -  1",
             "Kłos Biała    -     5  -  1  2",
             "Warta         2  -     1  -  3",
             "Sokół Wola    -  3  -     2  4",
             "Korona Bytom  3  -  4  -     5",
             "",
             "Ten sam skrót w nagłówku tabeli: SW: Stal Wola, Sokół Wola; KB: Kłos Biała, Korona Bytom.",
         },
         {
             "Liga W;SW;KB;W;SW;KB;—",
             "StalWola;;4;-;5;-;1",
             "KłosBiała;-;;5;-;1;2",
             "Warta;2;-;;1;-;3",
             "SokółWola;-;3;-;;2;4",
             "KoronaBytom;3;-;4;-;;5",
         }},
        {"druzyna o skrocie jak kreska kolumny pauz: skrot nie jest wspolny", {"—", "Orły", "Wilki"}, "L", 1,
         testy::Kolowy(4, 1),
         {"         —  O  W  —", "—           3  -  1", "Orły     -     1  2", "Wilki    2  -     3"},
         {"L;—;O;W;—", "—;;3;-;1", "Orły;-;;1;2", "Wilki;2;-;;3"}},
    };
}
// clang-format on

TEST(TabelaKolejek, WspolneSkrotyNazwanePodTabela) {
    SprawdzPrzypadki(PrzypadkiWspolnychSkrotow());
}

// ISO-8859-2 has every letter of the first case above but no em dash: the files get "-" in the head, the pane
// keeps "—"; Windows-1250 has the dash and gets it.
TEST(TabelaKolejek, KreskaWNaglowkuPlikuPasujeDoKodowania) {
    // A copy, because the vector it comes from is gone after this statement. The test relies on
    // this being the case with two rounds: the 2 passed below and the written-out heads have to
    // change with it.
    const Przypadek przyklad = Przypadki().front();
    for (const std::string kodowanie : {"iso-8859-2", "windows-1250", "mac_latin2"}) {
        const testy::FolderTymczasowy tmp;
        const ListaDruzyn druzyny = Druzyny(przyklad.nazwy);
        const auto wynik =
            Uruchom({druzyny, przyklad.liga, 2, przyklad.terminarz}, testy::Wyjscie(tmp.Wyniki(), kodowanie));
        // The encoder itself is asked whether it can write the dash, so the expected head follows
        // the answer and no list of encodings is kept here.
        const bool ma_kreske = Koduj("—", kodowanie, brak_konwertera).blad == Zakodowany::Blad::brak;
        std::vector<std::string> txt = przyklad.panel;
        std::vector<std::string> csv = przyklad.csv;
        // Only the head row holds the dash in this case, and the hyphen is one character wide as
        // well, so the rows below keep their alignment.
        if (!ma_kreske) {
            txt.front() = "            OD S2  W S3 IG     -";
            csv.front() = "Liga A;OD;S2;W;S3;IG;-";
        }
        // Index 2 is the table head, after the empty line and the league name.
        EXPECT_EQ(wynik.panel.at(2), "            OD S2  W S3 IG     —") << kodowanie;
        // Stops the test if a file is missing, since both are dereferenced below.
        ASSERT_TRUE(wynik.txt && wynik.csv) << kodowanie;
        // Decoding the file back lets the comparison be made with the same UTF-8 literals for each
        // encoding; a failed decoding compares unequal.
        EXPECT_EQ(Dekoduj(*wynik.txt, kodowanie, brak_konwertera), Plik(txt)) << kodowanie;
        EXPECT_EQ(Dekoduj(*wynik.csv, kodowanie, brak_konwertera), Plik(csv)) << kodowanie;
    }
}

// The line's own words are fitted to the file's encoding as every fixed text is, letter by letter;
// the pane keeps them, and the heads and names are the user's and stay.
TEST(TabelaKolejek, LiniaWspolnychSkrotowWPlikuPasujeDoKodowania) {
    // The names use only ASCII letters, so each encoding below can hold them and the differences
    // come from the fixed words alone. "Start Wola" and "Stal Wola" share the head SW, which
    // brings the line out.
    const std::vector<std::string> nazwy = {"Start Wola", "Stal Wola", "Orzel Dolna"};
    const std::string w_panelu = "Ten sam skrót w nagłówku tabeli: SW: Start Wola, Stal Wola.";
    // Letters are replaced one at a time: ISO-8859-1 has "ó" but not "ł", so "nagłówku" becomes
    // "naglówku" there, while ASCII has neither and gives "naglowku".
    const std::pair<std::string, std::string> przypadki[] = {
        {"windows-1250", w_panelu},
        {"iso-8859-1", "Ten sam skrót w naglówku tabeli: SW: Start Wola, Stal Wola."},
        {"windows-1251", "Ten sam skrot w naglowku tabeli: SW: Start Wola, Stal Wola."},
        {"ascii", "Ten sam skrot w naglowku tabeli: SW: Start Wola, Stal Wola."},
    };
    for (const auto& [kodowanie, w_pliku] : przypadki) {
        const testy::FolderTymczasowy tmp;
        const ListaDruzyn druzyny = Druzyny(nazwy);
        const auto wynik = Uruchom({druzyny, "L", 1, testy::Kolowy(4, 1)}, testy::Wyjscie(tmp.Wyniki(), kodowanie));
        // Stops here on a wrong count, because index 7 is read next.
        ASSERT_EQ(wynik.panel.size(), 9u) << kodowanie;  // the opening 2, head, 3 rows, empty, the line, saved
        EXPECT_EQ(wynik.panel.at(7), w_panelu) << kodowanie;
        // The line end put in front proves that the empty line is really empty: without it, the
        // end of the last table row would match as well.
        ASSERT_TRUE(wynik.txt && wynik.csv) << kodowanie;
        // The last row's end, the empty line, the line.
        EXPECT_TRUE(Dekoduj(*wynik.txt, kodowanie, brak_konwertera)
                        .value_or("")
                        .ends_with(std::string(KonwencjePlatformy().koniec_linii_pliku) + Plik({"", w_pliku})))
            << kodowanie;
        // Only the line under the table has a head followed by a colon and a space, so finding
        // none shows that the .csv lacks that line.
        EXPECT_EQ(Dekoduj(*wynik.csv, kodowanie, brak_konwertera).value_or("").find("SW: "), std::string::npos)
            << kodowanie;
    }
}

// The teams behind the groups of the line, in the line's order: "Ten sam skrót ...: K1: a, b; K2: c, d."
// gives {{"K1", {"a", "b"}}, {"K2", {"c", "d"}}}.
std::vector<std::pair<std::string, std::vector<std::string>>> CzytajLinieWspolnych(std::string_view linia) {
    // The text around the "{}" of the template is taken from the template itself, so a change of
    // its wording needs no change here.
    const std::string_view wzor = teksty::nh_009;
    const std::string_view przed = wzor.substr(0, wzor.find("{}"));
    const std::string_view po = wzor.substr(wzor.find("{}") + 2);
    // The length is checked first so that the opening and closing texts can't overlap in a short
    // line; the subtraction below then can't wrap round.
    if (linia.size() < przed.size() + po.size() || !linia.starts_with(przed) || !linia.ends_with(po)) {
        // ADD_FAILURE is used because the ASSERT macros return without a value and don't compile
        // in a function that returns one. The caller goes on with an empty result.
        ADD_FAILURE() << linia;
        return {};
    }
    linia = linia.substr(przed.size(), linia.size() - przed.size() - po.size());
    // Splits by plain text, so a name holding "; " or ", " would be cut in two; names like "Klub
    // 10 X" hold neither.
    const auto podziel = [](std::string_view tekst, std::string_view odstep) {
        std::vector<std::string> czesci;
        for (std::size_t od = 0;;) {
            const std::size_t koniec = tekst.find(odstep, od);
            czesci.emplace_back(tekst.substr(od, koniec - od));
            if (koniec == std::string_view::npos) {
                return czesci;
            }
            od = koniec + odstep.size();
        }
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> grupy;
    for (const std::string& grupa : podziel(linia, "; ")) {
        const std::size_t dwukropek = grupa.find(": ");
        if (dwukropek == std::string::npos) {
            ADD_FAILURE() << grupa;
            // A group without a head is reported and left out, and the ones after it are still
            // read.
            continue;
        }
        grupy.emplace_back(grupa.substr(0, dwukropek), podziel(std::string_view(grupa).substr(dwukropek + 2), ", "));
    }
    return grupy;
}

// "Klub 1 X" .. "Klub n X" head K1 .. K9 and then K1, K1, ..: from 10 teams on heads repeat. Every
// team whose head another shares is named once, under its head and in column order, with the groups
// in the order of their first columns; no other team is named, and a table without a shared head
// ends with its last row.
TEST(TabelaKolejek, WlasnoscKazdaDruzynaWspolnegoSkrotuRazWLinii) {
    // Runs through odd and even counts, so tables with and without the rests column are both
    // covered, below and above the point where heads begin to repeat.
    for (int liczba = 2; liczba <= 32; ++liczba) {
        SCOPED_TRACE(liczba);
        std::vector<std::string> nazwy;
        std::map<std::string, int> ile_skrotu;
        for (int i = 1; i <= liczba; ++i) {
            nazwy.push_back("Klub " + std::to_string(i) + " X");
            // The expected groups come from the heads that SkrotNazwy really gives. With ten
            // teams, "Klub 1 X" and "Klub 10 X" both give K1, so that count is 2 and the others
            // are 1.
            ++ile_skrotu[SkrotNazwy(nazwy.back())];
        }
        std::map<std::string, int> kolumna;
        std::set<std::string> wspolne;
        for (int i = 0; i < liczba; ++i) {
            kolumna[nazwy[i]] = i;
            if (ile_skrotu[SkrotNazwy(nazwy[i])] > 1) {
                wspolne.insert(nazwy[i]);
            }
        }
        const ListaDruzyn druzyny = Druzyny(nazwy);
        // n() counts the placeholder too, so three teams get a schedule for four places, as in the
        // hand-written cases.
        const Terminarz terminarz = testy::Kolowy(druzyny.n(), 1);
        const TekstRaportu raport = UlozTabeleKolejek({druzyny, "L", 1, terminarz}, UstawieniaWyjscia{});
        const LinieRaportu& panel = raport.panel;
        // Three lines come before the team rows: the empty one, the league name and the head. With
        // ten teams the table ends at index 12, `po_tabeli` is 13, and the line naming shared
        // heads is at 14.
        const std::size_t po_tabeli = 3 + static_cast<std::size_t>(liczba);
        ASSERT_TRUE(raport.txt() && raport.csv());
        // Neither the league nor the names hold a colon, so one followed by a space could only
        // come from the line under the table.
        EXPECT_EQ(raport.csv()->find(": "), std::string::npos);
        if (wspolne.empty()) {
            EXPECT_EQ(panel.size(), po_tabeli);
            // The file leaves out the first two pane lines, the empty one and the league name, and
            // otherwise has the same lines.
            EXPECT_EQ(*raport.txt(), TekstPliku(panel, 2));
            continue;
        }
        ASSERT_EQ(panel.size(), po_tabeli + 2);
        EXPECT_EQ(panel[po_tabeli], "");
        EXPECT_TRUE(raport.txt()->ends_with(TekstPliku(panel, po_tabeli)));
        std::map<std::string, int> nazwane;
        // Starts below column 0, so a first group that begins in the first column passes the
        // strict comparison.
        int poprzednia_grupa = -1;
        for (const auto& [skrot, w_grupie] : CzytajLinieWspolnych(panel[po_tabeli + 1])) {
            // A group of one team would mean that its head is not shared; the check also makes the
            // later front() calls valid.
            ASSERT_GE(w_grupie.size(), 2u) << skrot;
            int poprzednia = -1;
            for (const std::string& nazwa : w_grupie) {
                ++nazwane[nazwa];
                // Has to stop the test before the lookups below: operator[] would add an unknown
                // name with column 0 and hide the error.
                ASSERT_TRUE(kolumna.contains(nazwa)) << nazwa;
                EXPECT_EQ(SkrotNazwy(nazwa), skrot) << nazwa;
                // Strictly rising columns prove the order and also rule out a name repeated within
                // the group.
                EXPECT_GT(kolumna[nazwa], poprzednia) << nazwa;
                poprzednia = kolumna[nazwa];
            }
            // The first team of a group has its lowest column, so comparing first teams is enough
            // to check the order of the groups.
            EXPECT_GT(kolumna[w_grupie.front()], poprzednia_grupa) << skrot;
            poprzednia_grupa = kolumna[w_grupie.front()];
        }
        // Each named team is named once and belongs to the shared set; with the equal sizes
        // checked after the loop, this means that no team of that set is missing.
        for (const auto& [nazwa, ile] : nazwane) {
            EXPECT_EQ(ile, 1) << nazwa;
            EXPECT_TRUE(wspolne.contains(nazwa)) << nazwa;
        }
        EXPECT_EQ(nazwane.size(), wspolne.size());
    }
}

// 3 teams and 34 rounds: 102 matchdays, numbers three wide, 17 in a cell, 34 rests per team.
TEST(TabelaKolejek, SezonPonadStuKolejek) {
    const ListaDruzyn druzyny = Druzyny({"A", "B", "C"});
    const int liczba_rund = 34;
    testy::ZbiorLinii panel;
    UstawieniaWyjscia bez_plikow;
    // With both formats off nothing is saved, so the pane has no closing save message: two opening
    // lines, the head and three rows make the 6 expected below.
    bez_plikow.formaty[format_txt] = false;
    bez_plikow.formaty[format_csv] = false;
    ZapisWynikowWPamieci zapis;
    WypiszRaporty({druzyny, "L", liczba_rund, testy::Kolowy(4, liczba_rund)}, bez_plikow,
                  testy::Tylko(&WlaczoneRaporty::wynik_jako_tabela_kolejek), panel, zapis);
    ASSERT_EQ(panel.linie.size(), 6u);
    // Each pair meets once a round and the hosts alternate, so 34 rounds give 17 matches per cell.
    // Each number takes three characters and a comma, less the last comma: 4 * 17 - 1 = 67. The
    // rests column holds 34 numbers, so it is 135 wide.
    const int komorka = 4 * 17 - 1;
    const int pauzy = 4 * 34 - 1;
    // The seven spaces are the names column, which is as wide as "(pauza)" although the team names
    // have one letter.
    EXPECT_EQ(panel.linie[2], std::string(7, ' ') + " " + pad_left("A", komorka) + " " + pad_left("B", komorka) + " " +
                                  pad_left("C", komorka) + " " + pad_left("—", pauzy));
    // The circle schedule rests team t on the matchdays 3r + t + 1 of every round r.
    for (int t = 0; t < 3; ++t) {
        std::string odpoczynki;
        for (int r = 0; r < liczba_rund; ++r) {
            // For t = 0 this gives "  1,  4,  7" and so on up to "100"; for t = 2 it ends with
            // "102", the last matchday.
            odpoczynki += (r > 0 ? "," : "") + pad_left(std::to_string(3 * r + t + 1), 3);
        }
        const std::string& wiersz = panel.linie[3 + static_cast<std::size_t>(t)];
        // The names column, three cells with a space before each, then a space and the rests: 7 +
        // 3 * 68 + 1 + 135 = 347. The length is counted in characters, not bytes.
        EXPECT_EQ(DlugoscZnakow(wiersz), 7 + 3 * (1 + komorka) + 1 + pauzy);
        EXPECT_TRUE(wiersz.ends_with(" " + odpoczynki)) << wiersz;
    }
}

// A head takes one character from the start of the name and one from just after the first space,
// so "A B C" gives "AB", and two spaces in a row give a head ending in a space. A run of "I"
// becomes a digit of at most 3, and "IV" becomes 4; "IIV" gives 2 from its leading "II", while
// "XIV" is not read as a number and gives "X". Letters such as "Ł" count as one character, and an
// empty name has an empty head.
TEST(TabelaKolejek, SkrotyNazw) {
    // clang-format off
    const std::pair<std::string_view, std::string_view> przypadki[] = {
        {"Orzeł Dolna", "OD"},  {"Sokół II", "S2"},   {"Sokół III", "S3"},   {"Team IV", "T4"},
        {"Warta", "W"},         {"II liga", "2l"},    {"Łódź Kaliska", "ŁK"}, {"Ala ", "A"},
        {"Klub IIII", "K3"},    {"Sokół IIV", "S2"},  {"Liga XIV", "LX"},    {"Sokół  II", "S "},
        {"", ""},               {"(pauza)", "("},     {"A B C", "AB"},
    };
    // clang-format on
    for (const auto& [nazwa, skrot] : przypadki) {
        EXPECT_EQ(SkrotNazwy(nazwa), skrot) << nazwa;
    }
}

}  // namespace
}  // namespace ligomat
