// A dated season in the three reports: the matchday headings, the team lines, the list of terms under
// the table, the CSV columns, and the terms' fixed words in an output encoding that lacks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "eksport/raporty.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;
using testy::Druzyny;
using testy::ZOpisu;
using testy::ZRewanzem;

// A term of two days, the given one and the next, and never an extra one: the fourth value is
// fixed to false. The holiday flag belongs to the whole term and does not say which of the two
// days it means.
Termin Weekend(year_month_day sobota, bool swieto = false) {
    // The step to the next day is taken on sys_days, a plain count of days, so it carries over a
    // month's end: 31.01.2026 gives 1.02.2026, which kolejka 5 needs for its "31.01/1.02.2026".
    return {sys_days(sobota), sys_days(sobota) + days(1), swieto, false};
}
// A term of one day has the same day at both ends. The reports then write the day's name before
// the date, "śr. 1.10.2025", and the CSV repeats the date in "Data od" and "Data do".
Termin Dzien(year_month_day dzien, bool swieto = false, bool dodatkowy = false) {
    return {sys_days(dzien), sys_days(dzien), swieto, dodatkowy};
}

// Six matchdays with every shape of term: a weekend, an extra Wednesday, a weekend holding a holiday,
// a weekend's Sunday alone, a weekend across two months, a Saturday.
const Kalendarz& KalendarzSzesciuKolejek() {
    // The place in this list is the matchday's number less one, so the order must follow the
    // season's pairs. The object is static because the report data receives its address, which has
    // to stay valid for every test. The extra Wednesday's flag leaves no mark in the expected
    // texts, unlike the holiday's.
    static const Kalendarz kalendarz{{
                                         Weekend(2025y / 8 / 9),
                                         Dzien(2025y / 10 / 1, false, true),
                                         Weekend(2025y / 11 / 1, true),
                                         Dzien(2025y / 11 / 30),
                                         Weekend(2026y / 1 / 31),
                                         Dzien(2026y / 3 / 7),
                                     },
                                     std::nullopt};
    return kalendarz;
}

// Three teams need a pause in each matchday, so every report has a "pauza" to place. Three
// matchdays are written out and ZRewanzem adds the return ones with the sides swapped: "Orły -
// Wilki" in kolejka 1 comes back as "Wilki - Orły" in kolejka 4. That gives the six matchdays the
// calendar has terms for.
struct Sezon {
    // Has to stay declared before `terminarz`, whose initializer reads it: members are initialized
    // in the order of their declaration.
    ListaDruzyn druzyny = Druzyny({"Orły", "Sokoły", "Wilki"});
    // clang-format off
    Terminarz terminarz = ZRewanzem(ZOpisu(druzyny, {
        "(pauza) v Sokoły, Orły v Wilki",
        "Sokoły v Orły, (pauza) v Wilki",
        "Wilki v Sokoły, Orły v (pauza)",
    }));
    // clang-format on
    DaneRaportu Dane(const TerminyMeczow* terminy = nullptr) const {
        DaneRaportu dane{druzyny, "Klasa A", 2, terminarz, &KalendarzSzesciuKolejek()};
        // Null leaves the report with the calendar's terms alone, as in the first three cases;
        // otherwise the terms after the changes go in beside the calendar, which stays the same.
        dane.terminy_meczow = terminy;
        return dane;
    }
};

// The place of the match `gospodarz` - `gosc` in the season's pairs.
std::size_t IndeksMeczu(const Sezon& sezon, std::string_view gospodarz, std::string_view gosc) {
    // Kept in a local variable because the search, the check and the subtraction below must all
    // use iterators of one and the same list.
    const auto pary = sezon.terminarz.pary();
    // The order of the sides counts, since each two teams meet twice: "Orły", "Wilki" finds the
    // match of kolejka 1 and "Wilki", "Orły" that of kolejka 4.
    const auto mecz = std::find_if(pary.begin(), pary.end(), [&](const Para& p) {
        // A side below zero is no team but the pause. It must be ruled out before the names are
        // read, as at() would take the negative number for a huge index and throw.
        return p.gospodarz >= 0 && p.gosc >= 0 && sezon.druzyny.nazwa.at(p.gospodarz) == gospodarz &&
               sezon.druzyny.nazwa.at(p.gosc) == gosc;
    });
    // This records a failure but does not stop. For a match that is not there the function returns
    // the number of pairs, and at() on a list of that length then throws instead of changing
    // another match's term.
    EXPECT_NE(mecz, pary.end()) << gospodarz << " - " << gosc;
    return static_cast<std::size_t>(mecz - pary.begin());
}

// The season's terms after three changes, as the engine keeps them: kolejka 3 moved as a whole to
// 8/9.11.2025, Orły - Wilki (kolejka 1) moved to Wednesday 15.10.2025, and Wilki - Orły (kolejka 4)
// moved twice, to 3.12.2025 and then to 10.12.2025.
const TerminyMeczow& TerminyPoTrzechZmianach() {
    // Built once, on the first call, and kept to the program's end, because the cases and the
    // encoding test hold its address. The steps inside depend on their order: the matchday is
    // moved first, the matches take over their matchday's term next, and the single matches are
    // changed last.
    static const TerminyMeczow terminy = [] {
        const Sezon sezon;
        TerminyMeczow t;
        // Starting from the calendar's terms leaves the five matchdays that are not moved on their
        // planned days.
        t.kolejki = KalendarzSzesciuKolejek().terminy;
        t.przelozona.assign(t.kolejki.size(), false);
        // Index 2 is kolejka 3. The new weekend is made without the holiday flag, so the heading
        // changes from "1/2.11.2025 (święto)" to "8/9.11.2025 (przełożona)".
        t.kolejki.at(2) = Weekend(2025y / 11 / 8);
        t.przelozona.at(2) = true;
        // Fills one entry for each pair, pauses included, matchday after matchday: six matchdays
        // of two pairs make 12. `termin` and `zmian` run in parallel and must follow the order of
        // pary(), because IndeksMeczu gives places in that list.
        for (std::size_t k = 0; k < sezon.terminarz.size(); ++k) {
            for (std::size_t i = 0; i < sezon.terminarz[k].size(); ++i) {
                t.termin.push_back(t.kolejki.at(k));
                // A match moved along with its whole matchday counts as changed once, so both
                // pairs of kolejka 3 get 1 and the other ten start at 0.
                t.zmian.push_back(t.przelozona.at(k) ? 1 : 0);
            }
        }
        // Only the match's own entry changes; `kolejki` keeps 9/10.08.2025 for kolejka 1. This
        // difference is what makes the list by matchdays add "(przełożony: śr. 15.10.2025)" to the
        // match while its heading stays unmarked.
        t.termin.at(IndeksMeczu(sezon, "Orły", "Wilki")) = Dzien(2025y / 10 / 15);
        t.zmian.at(IndeksMeczu(sezon, "Orły", "Wilki")) = 1;
        // Only the last term is stored. The first move, to 3.12.2025, survives just in the count
        // of 2 below, and no report is expected to show that date.
        t.termin.at(IndeksMeczu(sezon, "Wilki", "Orły")) = Dzien(2025y / 12 / 10);
        t.zmian.at(IndeksMeczu(sezon, "Wilki", "Orły")) = 2;
        return t;
    }();
    return terminy;
}

// One report with its expected pane and CSV. The cases are written as brace lists, so the order of
// the fields is the order of their values there.
struct Przypadek {
    const char* opis;
    // Points to the member of WlaczoneRaporty that stands for the report under test.
    testy::Raport raport;
    std::string_view nazwa_raportu;
    // Holds the pane from the empty line after the opening lines, or in the table from its head
    // row. The league's name is handed to the check separately.
    std::vector<std::string> panel_bez_naglowka;
    std::vector<std::string> csv;
    // Last and null by default, so that the cases without changes can leave it out.
    const TerminyMeczow* terminy = nullptr;
    // GoogleTest finds this by argument-dependent lookup and names a case by its description;
    // without it a failure would print the object's raw bytes.
    friend void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }
};

// The cases run as the suite "Wzorce/TerminyRaportow", with the prefix of the instantiation, so
// they stay apart from the plain TEST at the end that uses the same name.
class TerminyRaportow : public ::testing::TestWithParam<Przypadek> {};

// Runs one report on the season and compares both the pane and the CSV with the case's lines. A
// change in how terms are worded therefore has to be made in the expected lines of each report
// that shows them.
TEST_P(TerminyRaportow, ZapisanyJakWzorzec) {
    const Przypadek& p = GetParam();
    // Each case writes to a folder of its own, and the variable must live until the output has
    // been checked.
    const testy::FolderTymczasowy tmp;
    const Sezon sezon;
    const auto wynik = testy::Uruchom(p.raport, p.nazwa_raportu, sezon.Dane(p.terminy), testy::Wyjscie(tmp.Wyniki()));
    testy::SprawdzWynik(wynik, "Klasa A", p.panel_bez_naglowka, p.csv, p.opis);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wzorce, TerminyRaportow, ::testing::Values(
    Przypadek{"wg kolejek", &WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001,
        {
            "", "Kolejka 1, 9/10.08.2025", "pauza: Sokoły", "Orły - Wilki",
            "", "Kolejka 2, śr. 1.10.2025", "pauza: Wilki", "Sokoły - Orły",
            "", "Kolejka 3, 1/2.11.2025 (święto)", "pauza: Orły", "Wilki - Sokoły",
            "", "Kolejka 4, niedz. 30.11.2025", "pauza: Sokoły", "Wilki - Orły",
            "", "Kolejka 5, 31.01/1.02.2026", "pauza: Wilki", "Orły - Sokoły",
            "", "Kolejka 6, sob. 7.03.2026", "pauza: Orły", "Sokoły - Wilki",
        },
        {
            "Kolejka;Data od;Data do;Gospodarz;Gość",
            "1 ; 2025-08-09 ; 2025-08-10 ; (pauza) ; Sokoły", "1 ; 2025-08-09 ; 2025-08-10 ; Orły ; Wilki",
            "2 ; 2025-10-01 ; 2025-10-01 ; (pauza) ; Wilki", "2 ; 2025-10-01 ; 2025-10-01 ; Sokoły ; Orły",
            "3 ; 2025-11-01 ; 2025-11-02 ; (pauza) ; Orły", "3 ; 2025-11-01 ; 2025-11-02 ; Wilki ; Sokoły",
            "4 ; 2025-11-30 ; 2025-11-30 ; (pauza) ; Sokoły", "4 ; 2025-11-30 ; 2025-11-30 ; Wilki ; Orły",
            "5 ; 2026-01-31 ; 2026-02-01 ; (pauza) ; Wilki", "5 ; 2026-01-31 ; 2026-02-01 ; Orły ; Sokoły",
            "6 ; 2026-03-07 ; 2026-03-07 ; (pauza) ; Orły", "6 ; 2026-03-07 ; 2026-03-07 ; Sokoły ; Wilki",
        }},
    // The terms are filled to the longest, so that "(d)", "(w)" and "pauza" keep their columns.
    Przypadek{"wg druzyn", &WlaczoneRaporty::wynik_jako_lista_wg_klubow, teksty::np_002,
        {
            "", "Orły",
            "1 9/10.08.2025         (d) Wilki",
            "2 śr. 1.10.2025        (w) Sokoły",
            "3 1/2.11.2025 (święto)     pauza",
            "4 niedz. 30.11.2025    (w) Wilki",
            "5 31.01/1.02.2026      (d) Sokoły",
            "6 sob. 7.03.2026           pauza",
            "", "Sokoły",
            "1 9/10.08.2025             pauza",
            "2 śr. 1.10.2025        (d) Orły",
            "3 1/2.11.2025 (święto) (w) Wilki",
            "4 niedz. 30.11.2025        pauza",
            "5 31.01/1.02.2026      (w) Orły",
            "6 sob. 7.03.2026       (d) Wilki",
            "", "Wilki",
            "1 9/10.08.2025         (w) Orły",
            "2 śr. 1.10.2025            pauza",
            "3 1/2.11.2025 (święto) (d) Sokoły",
            "4 niedz. 30.11.2025    (d) Orły",
            "5 31.01/1.02.2026          pauza",
            "6 sob. 7.03.2026       (w) Sokoły",
        },
        {
            "Kolejka;Data od;Data do;Orły;Sokoły;Wilki",
            "1;2025-08-09;2025-08-10;(d) Wilki;pauza;(w) Orły",
            "2;2025-10-01;2025-10-01;(w) Sokoły;(d) Orły;pauza",
            "3;2025-11-01;2025-11-02;pauza;(w) Wilki;(d) Sokoły",
            "4;2025-11-30;2025-11-30;(w) Wilki;pauza;(d) Orły",
            "5;2026-01-31;2026-02-01;(d) Sokoły;(w) Orły;pauza",
            "6;2026-03-07;2026-03-07;pauza;(d) Wilki;(w) Sokoły",
        }},
    // Under the table, after an empty line: the numbers filled as in its cells, and their terms.
    Przypadek{"tabela", &WlaczoneRaporty::wynik_jako_tabela_kolejek, teksty::np_003,
        {
            "         O  S  W     —",
            "Orły        5  1  3, 6",
            "Sokoły   2     6  1, 4",
            "Wilki    4  3     2, 5",
            "",
            "Terminy kolejek:",
            " 1 9/10.08.2025",
            " 2 śr. 1.10.2025",
            " 3 1/2.11.2025 (święto)",
            " 4 niedz. 30.11.2025",
            " 5 31.01/1.02.2026",
            " 6 sob. 7.03.2026",
        },
        {
            "Klasa A;O;S;W;—",
            "Orły;;5;1;3, 6",
            "Sokoły;2;;6;1, 4",
            "Wilki;4;3;;2, 5",
            "",
            "Kolejka;Data od;Data do",
            "1;2025-08-09;2025-08-10",
            "2;2025-10-01;2025-10-01",
            "3;2025-11-01;2025-11-02",
            "4;2025-11-30;2025-11-30",
            "5;2026-01-31;2026-02-01",
            "6;2026-03-07;2026-03-07",
        }},
    // After the changes: the moved kolejka marked in its heading, a moved match under its kolejka
    // with its own term, and each CSV row with its own days.
    Przypadek{"wg kolejek po zmianach", &WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001,
        {
            "", "Kolejka 1, 9/10.08.2025", "pauza: Sokoły", "Orły - Wilki (przełożony: śr. 15.10.2025)",
            "", "Kolejka 2, śr. 1.10.2025", "pauza: Wilki", "Sokoły - Orły",
            "", "Kolejka 3, 8/9.11.2025 (przełożona)", "pauza: Orły", "Wilki - Sokoły",
            "", "Kolejka 4, niedz. 30.11.2025", "pauza: Sokoły", "Wilki - Orły (przełożony: śr. 10.12.2025)",
            "", "Kolejka 5, 31.01/1.02.2026", "pauza: Wilki", "Orły - Sokoły",
            "", "Kolejka 6, sob. 7.03.2026", "pauza: Orły", "Sokoły - Wilki",
        },
        {
            "Kolejka;Data od;Data do;Gospodarz;Gość",
            "1 ; 2025-08-09 ; 2025-08-10 ; (pauza) ; Sokoły", "1 ; 2025-10-15 ; 2025-10-15 ; Orły ; Wilki",
            "2 ; 2025-10-01 ; 2025-10-01 ; (pauza) ; Wilki", "2 ; 2025-10-01 ; 2025-10-01 ; Sokoły ; Orły",
            "3 ; 2025-11-08 ; 2025-11-09 ; (pauza) ; Orły", "3 ; 2025-11-08 ; 2025-11-09 ; Wilki ; Sokoły",
            "4 ; 2025-11-30 ; 2025-11-30 ; (pauza) ; Sokoły", "4 ; 2025-12-10 ; 2025-12-10 ; Wilki ; Orły",
            "5 ; 2026-01-31 ; 2026-02-01 ; (pauza) ; Wilki", "5 ; 2026-01-31 ; 2026-02-01 ; Orły ; Sokoły",
            "6 ; 2026-03-07 ; 2026-03-07 ; (pauza) ; Orły", "6 ; 2026-03-07 ; 2026-03-07 ; Sokoły ; Wilki",
        },
        &TerminyPoTrzechZmianach()},
    // Each line at its match's own term, a moved one marked; the terms filled to the longest of all.
    // The grid keeps the matchday's days; a match played on another date says so in its cell.
    Przypadek{"wg druzyn po zmianach", &WlaczoneRaporty::wynik_jako_lista_wg_klubow, teksty::np_002,
        {
            "", "Orły",
            "1 śr. 15.10.2025 (przełożony) (d) Wilki",
            "2 śr. 1.10.2025               (w) Sokoły",
            "3 8/9.11.2025                     pauza",
            "4 śr. 10.12.2025 (przełożony) (w) Wilki",
            "5 31.01/1.02.2026             (d) Sokoły",
            "6 sob. 7.03.2026                  pauza",
            "", "Sokoły",
            "1 9/10.08.2025                    pauza",
            "2 śr. 1.10.2025               (d) Orły",
            "3 8/9.11.2025 (przełożony)    (w) Wilki",
            "4 niedz. 30.11.2025               pauza",
            "5 31.01/1.02.2026             (w) Orły",
            "6 sob. 7.03.2026              (d) Wilki",
            "", "Wilki",
            "1 śr. 15.10.2025 (przełożony) (w) Orły",
            "2 śr. 1.10.2025                   pauza",
            "3 8/9.11.2025 (przełożony)    (d) Sokoły",
            "4 śr. 10.12.2025 (przełożony) (d) Orły",
            "5 31.01/1.02.2026                 pauza",
            "6 sob. 7.03.2026              (w) Sokoły",
        },
        {
            "Kolejka;Data od;Data do;Orły;Sokoły;Wilki",
            "1;2025-08-09;2025-08-10;(d) Wilki (przełożony: 2025-10-15);pauza;(w) Orły (przełożony: 2025-10-15)",
            "2;2025-10-01;2025-10-01;(w) Sokoły;(d) Orły;pauza",
            "3;2025-11-08;2025-11-09;pauza;(w) Wilki;(d) Sokoły",
            "4;2025-11-30;2025-11-30;(w) Wilki (przełożony: 2025-12-10);pauza;(d) Orły (przełożony: 2025-12-10)",
            "5;2026-01-31;2026-02-01;(d) Sokoły;(w) Orły;pauza",
            "6;2026-03-07;2026-03-07;pauza;(d) Wilki;(w) Sokoły",
        },
        &TerminyPoTrzechZmianach()},
    // The legend shows the terms after the changes, a moved matchday marked, and under it each match
    // played off its matchday's term; the CSV's days follow the moved matchday.
    Przypadek{"tabela po zmianach", &WlaczoneRaporty::wynik_jako_tabela_kolejek, teksty::np_003,
        {
            "         O  S  W     —",
            "Orły        5  1  3, 6",
            "Sokoły   2     6  1, 4",
            "Wilki    4  3     2, 5",
            "",
            "Terminy kolejek:",
            " 1 9/10.08.2025",
            " 2 śr. 1.10.2025",
            " 3 8/9.11.2025 (przełożona)",
            " 4 niedz. 30.11.2025",
            " 5 31.01/1.02.2026",
            " 6 sob. 7.03.2026",
            "Orły - Wilki: śr. 15.10.2025 (przełożony)",
            "Wilki - Orły: śr. 10.12.2025 (przełożony)",
        },
        {
            "Klasa A;O;S;W;—",
            "Orły;;5;1;3, 6",
            "Sokoły;2;;6;1, 4",
            "Wilki;4;3;;2, 5",
            "",
            "Kolejka;Data od;Data do",
            "1;2025-08-09;2025-08-10",
            "2;2025-10-01;2025-10-01",
            "3;2025-11-08;2025-11-09",
            "4;2025-11-30;2025-11-30",
            "5;2026-01-31;2026-02-01",
            "6;2026-03-07;2026-03-07",
        },
        &TerminyPoTrzechZmianach()}),
    [](const auto& info) { return std::to_string(info.index); });
// clang-format on

// "śr." and "(święto)" follow the output encoding as our other fixed words do; the pane keeps them.
// (The files are read back as bytes: the swapped words are ASCII, the kept ones UTF-8.)
TEST(TerminyRaportow, SlowaTerminowWKodowaniuWyniku) {
    struct Kodowanie {
        std::string nazwa;
        std::string sroda;
        std::string swieto;
    };
    // The names have no Polish letters here, so a line such as "Orly - Wilki" is the same in each
    // encoding and only the terms' fixed words can differ.
    const ListaDruzyn druzyny = Druzyny({"Orly", "Sokoly", "Wilki"});
    // The pairs and their order must match those of Sezon. TerminyPoTrzechZmianach places its
    // terms by position, not by name, so they fit this schedule only while the two agree.
    const Terminarz terminarz = ZRewanzem(ZOpisu(druzyny, {
                                                              "(pauza) v Sokoly, Orly v Wilki",
                                                              "Sokoly v Orly, (pauza) v Wilki",
                                                              "Wilki v Sokoly, Orly v (pauza)",
                                                          }));
    const DaneRaportu dane{druzyny, "Klasa A", 2, terminarz, &KalendarzSzesciuKolejek()};
    // UTF-8 can hold each letter; windows-1252 has neither "ś" nor "ę", and ASCII has no letters
    // with marks at all, so both expect the plain spelling.
    for (const Kodowanie& k : std::vector<Kodowanie>{
             {"utf-8", "śr.", "(święto)"}, {"windows-1252", "sr.", "(swieto)"}, {"ascii", "sr.", "(swieto)"}}) {
        const testy::FolderTymczasowy tmp;
        const auto wynik = testy::Uruchom(&WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001, dane,
                                          testy::Wyjscie(tmp.Wyniki(), k.nazwa));
        // An assertion that ends the test, because the lines below dereference the text.
        ASSERT_TRUE(wynik.txt) << k.nazwa;
        // Kolejka 2 is used because it is a single Wednesday: weekends are written as a range of
        // dates without a day's name.
        EXPECT_NE(wynik.txt->find("Kolejka 2, " + k.sroda + " 1.10.2025"), std::string::npos) << k.nazwa;
        EXPECT_NE(wynik.txt->find("Kolejka 3, 1/2.11.2025 " + k.swieto), std::string::npos) << k.nazwa;
        // The pane is compared by whole lines, so this heading must be there exactly, with its
        // Polish letters, whatever encoding the file has.
        EXPECT_NE(std::find(wynik.panel.begin(), wynik.panel.end(), "Kolejka 3, 1/2.11.2025 (święto)"),
                  wynik.panel.end())
            << k.nazwa;
    }
    // The marks of the changes likewise.
    DaneRaportu po_zmianach = dane;
    po_zmianach.terminy_meczow = &TerminyPoTrzechZmianach();
    struct Znak {
        std::string nazwa;
        // The ending differs with what was moved: "a" for a matchday, "y" for a match.
        std::string przelozon;  // the marks' common stem
    };
    // The letters at stake are now "ł" and "ż", which windows-1252 also lacks.
    for (const Znak& k :
         std::vector<Znak>{{"utf-8", "przełożon"}, {"windows-1252", "przelozon"}, {"ascii", "przelozon"}}) {
        const testy::FolderTymczasowy tmp;
        const auto wynik = testy::Uruchom(&WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001, po_zmianach,
                                          testy::Wyjscie(tmp.Wyniki(), k.nazwa));
        ASSERT_TRUE(wynik.txt && wynik.csv) << k.nazwa;
        EXPECT_NE(wynik.txt->find("Kolejka 3, 8/9.11.2025 (" + k.przelozon + "a)"), std::string::npos) << k.nazwa;
        // The search stops after the colon because the date that follows begins with "śr.", which
        // itself changes with the encoding.
        EXPECT_NE(wynik.txt->find("Orly - Wilki (" + k.przelozon + "y: "), std::string::npos) << k.nazwa;
        EXPECT_NE(std::find(wynik.panel.begin(), wynik.panel.end(), "Kolejka 3, 8/9.11.2025 (przełożona)"),
                  wynik.panel.end())
            << k.nazwa;
    }
}

}  // namespace
}  // namespace ligomat
