/*
 * Checks drawn seasons and single assignments against fixed expectations about positions and home
 * or away places. Most tests prepare requirements with Przygotowane, hand them to Uloz, which
 * draws a season from a seed and checks it as a whole, and then look at one property through
 * Miejsca or PozycjeWRundzie. The two carry-over tests work without a season: they mirror a known
 * round, take the teams that ended it away and call WylosujPrzydzial directly. Loops over seeds
 * show that a rule holds whatever is drawn, while sets of seen results show that the draw really
 * varies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "losowanie/losowanie.hpp"
#include "losowanie/wymagania.hpp"
#include "losowanie/wzorzec.hpp"
#include "sezon/numer_losowania.hpp"
#include "tests/losowanie/rundy_testow.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "tests/rownomiernosc_testow.hpp"

namespace ligomat {
namespace {

using testy::Druzyny;
using testy::Miejsca;
using testy::SprawdzRownomiernieNaPozycjachStartuUSiebie;
using testy::SprawdzSezon;

Wymagania Przygotowane(const ListaDruzyn& druzyny, std::vector<int> naprzemienni, std::vector<int> start_dom,
                       const std::vector<std::pair<int, int>>& pary = {}) {
    Wymagania wymagania;
    wymagania.naprzemienni = std::move(naprzemienni);
    wymagania.start_dom = std::move(start_dom);
    // Each pair is entered in both directions, so {3, 6} makes 6 the partner of 3 and 3 the
    // partner of 6. The pairs must be in place before PrzygotujWymagania runs.
    for (const auto& [a, b] : pary) {
        wymagania.wymagana_para_derbowa[a] = b;
        wymagania.wymagana_para_derbowa[b] = a;
    }
    PrzygotujWymagania(wymagania, druzyny.liczba_prawdziwych());
    return wymagania;
}

// Team -> position in round `runda`, read from the two schedules of its first matchday.
std::vector<int> PozycjeWRundzie(const Sezon& sezon, int runda, int n) {
    // Entry j of both schedules is the same match, once in positions and once in teams, which is
    // what lets the two be joined. Rounds count from 0: with n = 8, `runda` 2 reads matchday 14. A
    // -1 left over means that the matchday did not name that entry.
    std::vector<int> pozycja(n, -1);
    const int m = runda * (n - 1);
    for (std::size_t j = 0; j < sezon.kolejka[m].size(); ++j) {
        pozycja[sezon.rzeczywista_kolejka[m][j].gospodarz] = sezon.kolejka[m][j].gospodarz;
        pozycja[sezon.rzeczywista_kolejka[m][j].gosc] = sezon.kolejka[m][j].gosc;
    }
    return pozycja;
}

Sezon Uloz(const ListaDruzyn& druzyny, int rundy, bool symetrycznie, const Wymagania& przygotowane, unsigned ziarno) {
    // The draw gets its own copy because it may change the requirements it is given, for instance
    // by adding home-start teams for a later round. SprawdzSezon below must compare with what was
    // asked for.
    Wymagania kopia = przygotowane;
    GeneratorStaly generator(ziarno);
    auto sezon = UlozTerminarz(druzyny, rundy, symetrycznie, kopia, generator);
    // A fatal ASSERT can't stand in a function that returns a value. A failed draw is therefore
    // recorded here, turned into the fault "no season" and returned as an empty season.
    EXPECT_TRUE(sezon.has_value());
    const auto bledy = sezon ? SprawdzSezon(druzyny, rundy, symetrycznie, przygotowane, *sezon)
                             : std::vector<std::string>{"no season"};
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(bledy.empty()) << bledy.front();
    return sezon.value_or(Sezon{});
}

// No rounds to play is a valid request: the draw succeeds and gives a season without matchdays,
// unlike a list of the wrong size, which gives no season at all.
TEST(Losowanie, LiczbaRundZeroLubUjemnaDajePustySezon) {
    const ListaDruzyn druzyny = Druzyny(6);
    for (const int rundy : {0, -1, -50}) {
        Wymagania kopia = Przygotowane(druzyny, {}, {});
        GeneratorStaly generator(1);
        const auto sezon = UlozTerminarz(druzyny, rundy, false, kopia, generator);
        ASSERT_TRUE(sezon.has_value());
        EXPECT_TRUE(sezon->rzeczywista_kolejka.empty());
    }
}

// 33 is the first size above the limit; a list of 32 is drawn in NajwiekszaLigaZJednegoZiarna
// below.
TEST(Losowanie, ListaSpozaZakresuNieJestLosowana) {
    for (const int nazw : {0, 33, 40}) {
        const ListaDruzyn druzyny = Druzyny(nazw);
        Wymagania kopia;
        GeneratorStaly generator(1);
        EXPECT_FALSE(UlozTerminarz(druzyny, 2, false, kopia, generator).has_value()) << nazw;
    }
}

// Two teams have one matchday in a round, so three rounds make three matchdays, and the third must
// equal the first for every seed.
TEST(Losowanie, DwieDruzynyWTrzeciejRundzieGrajaJakWPierwszej) {
    const ListaDruzyn druzyny = Druzyny(2);
    for (unsigned ziarno = 0; ziarno < 20; ++ziarno) {
        const Sezon sezon = Uloz(druzyny, 3, 0, Przygotowane(druzyny, {}, {}), ziarno);
        ASSERT_EQ(sezon.rzeczywista_kolejka.size(), 3u);
        EXPECT_EQ(sezon.rzeczywista_kolejka[2], sezon.rzeczywista_kolejka[0]);
    }
}

TEST(Losowanie, JednaDruzynaPauzujeWKazdejKolejce) {
    const ListaDruzyn druzyny = Druzyny(1);
    const Sezon sezon = Uloz(druzyny, 5, 0, Przygotowane(druzyny, {}, {}), 7);
    // Miejsca gives one text for each matchday with one letter for each team: H at home, A away, P
    // resting.
    for (const std::string& dzien : Miejsca(druzyny, sezon.rzeczywista_kolejka)) {
        EXPECT_EQ(dzien[0], 'P');
    }
}

// With 2 entries k is 1, so position k plays away on the only matchday of a round; an alternating
// team that must start at home goes to position 0 instead.
TEST(Losowanie, DwieDruzynyNaprzemiennaStartujacaUSiebieGraUSiebie) {
    const ListaDruzyn druzyny = Druzyny(2);
    for (int druzyna = 0; druzyna < 2; ++druzyna) {
        for (const bool symetrycznie : {false, true}) {
            const Sezon sezon = Uloz(druzyny, 4, symetrycznie, Przygotowane(druzyny, {druzyna}, {druzyna}), 3);
            EXPECT_EQ(Miejsca(druzyny, sezon.rzeczywista_kolejka)[0][druzyna], 'H');
        }
    }
    // Both teams alternate and only the second one listed is home-start, so the home game must
    // follow start_dom and not the order of the alternating list.
    const Sezon oba = Uloz(druzyny, 3, 0, Przygotowane(druzyny, {0, 1}, {1}), 5);
    EXPECT_EQ(Miejsca(druzyny, oba.rzeczywista_kolejka)[0][1], 'H');
}

TEST(Losowanie, SymetryczneRundyTrzeciaICzwartaPowtarzajaPierwszeDwie) {
    const ListaDruzyn druzyny = Druzyny(8);
    const Sezon sezon = Uloz(druzyny, 4, 1, Przygotowane(druzyny, {}, {}), 11);
    // Eight teams play 7 matchdays a round, so the first two rounds fill matchdays 0 to 13 and the
    // repeated ones 14 to 27.
    for (int m = 0; m < 14; ++m) {
        EXPECT_EQ(sezon.rzeczywista_kolejka[14 + m], sezon.rzeczywista_kolejka[m]);
    }
}

TEST(Losowanie, TrzyDruzynyOdpoczywajaceOstatnieNiePauzujeZnowu) {
    const ListaDruzyn druzyny = Druzyny(3);
    for (unsigned ziarno = 0; ziarno < 50; ++ziarno) {
        const Sezon sezon = Uloz(druzyny, 3, 0, Przygotowane(druzyny, {}, {}), ziarno);
        // The one carry-over team (position 3 of round 2) takes home-start position 2.
        const auto runda1 = PozycjeWRundzie(sezon, 0, 4);
        const auto runda3 = PozycjeWRundzie(sezon, 2, 4);
        for (int druzyna = 0; druzyna < 3; ++druzyna) {
            // Round 2 mirrors round 1, so a team's position in round 1 is also its position in
            // round 2. Round 3 is the first one drawn anew.
            if (runda1[druzyna] == 3) {
                EXPECT_EQ(runda3[druzyna], 2);
            }
        }
    }
}

// One row of the test below. A row gives either exact positions, checked for every seed, or the
// full set of positions the first alternating team must take over all seeds.
struct PrzypadekNaprzemiennych {
    const char* nazwa;
    int nazw;
    std::vector<int> naprzemienni;
    std::vector<int> start_dom;
    std::vector<std::pair<int, int>> pary;
    std::map<int, int> pozycje;  // team -> position in round 1; empty: checked by `mozliwe`
    std::set<int> mozliwe_pierwszego = {};
};

TEST(Losowanie, NaprzemienneDruzynyZajmujaPozycjeJedenLubK) {
    // With 8 entries k is 4, and that position starts at home while position 1 starts away. A
    // home-start team among the alternating ones, or a home-start derby partner, therefore decides
    // who gets 4. With 10 entries k is 5: five home-start teams leave team 9 only position 1, but
    // four leave both 1 and 5 open.
    const PrzypadekNaprzemiennych przypadki[] = {
        {"two, neither home-start", 8, {2, 5}, {}, {}, {{2, 4}, {5, 1}}},
        {"two, the second home-start", 8, {2, 5}, {5}, {}, {{5, 4}, {2, 1}}},
        {"lone, home-start", 8, {3}, {3}, {}, {{3, 4}}},
        {"lone, partner home-start", 8, {3}, {6}, {{3, 6}}, {{3, 1}, {6, 4}}},
        {"7 teams, three home-start, lone alternating", 7, {6}, {0, 1, 2}, {}, {{6, 1}}},
        {"10 teams, five home-start, lone alternating", 10, {9}, {0, 1, 2, 3, 4}, {}, {{9, 1}}},
        {"10 teams, four home-start: drawn", 10, {9}, {0, 1, 2, 3}, {}, {}, {1, 5}},
    };
    for (const auto& przypadek : przypadki) {
        const ListaDruzyn druzyny = Druzyny(przypadek.nazw);
        const Wymagania wymagania = Przygotowane(druzyny, przypadek.naprzemienni, przypadek.start_dom, przypadek.pary);
        std::set<int> widziane;
        for (unsigned ziarno = 0; ziarno < 40; ++ziarno) {
            const Sezon sezon = Uloz(druzyny, 2, 0, wymagania, ziarno);
            const auto pozycje = PozycjeWRundzie(sezon, 0, druzyny.n());
            for (const auto& [druzyna, pozycja] : przypadek.pozycje) {
                EXPECT_EQ(pozycje[druzyna], pozycja) << przypadek.nazwa;
            }
            widziane.insert(pozycje[przypadek.naprzemienni.front()]);
            // With 7 teams the placeholder holds position 0, which leaves 2, 3 and 4 as the
            // home-start positions. Three home-start teams fill them exactly, in any order.
            if (przypadek.nazw == 7) {
                std::set<int> startujace;
                for (const int i : przypadek.start_dom) {
                    startujace.insert(pozycje[i]);
                }
                EXPECT_EQ(startujace, (std::set<int>{2, 3, 4})) << przypadek.nazwa;
            }
        }
        // Equality asks for both directions: no other position was seen, and each allowed one came
        // up at least once in the 40 seeds.
        if (!przypadek.mozliwe_pierwszego.empty()) {
            EXPECT_EQ(widziane, przypadek.mozliwe_pierwszego) << przypadek.nazwa;
        }
    }
}

TEST(Losowanie, DerbyZJednaStartujacaUSiebieIDwukrotnyWpis) {
    const ListaDruzyn druzyny = Druzyny(10);
    // Team 4 is listed twice and must count once, and its home start sends its derby partner 8
    // away on the same matchday.
    const Wymagania wymagania = Przygotowane(druzyny, {}, {4, 4, 7}, {{4, 8}});
    for (unsigned ziarno = 0; ziarno < 30; ++ziarno) {
        const Sezon sezon = Uloz(druzyny, 2, 0, wymagania, ziarno);
        const auto dzien = Miejsca(druzyny, sezon.rzeczywista_kolejka)[0];
        EXPECT_EQ(dzien[4], 'H');
        EXPECT_EQ(dzien[8], 'A');
        EXPECT_EQ(dzien[7], 'H');
    }
}

TEST(Losowanie, PrzeniesienieOsiemDruzyn) {
    const ListaDruzyn druzyny = Druzyny(8);
    // Index is position, value is team. The mirrored round ends with positions 1-7, 2-6, 3-5 and
    // 0-4, which this assignment turns into 6-5, 0-3, 7-1 and 2-4. The away sides 5, 3, 1 and 4
    // are the carry-over teams.
    const std::vector<int> przydzial = {2, 6, 0, 7, 4, 1, 3, 5};
    const Terminarz lustro = testy::Lustro(testy::NaDruzyny(RundaNieparzysta(8), przydzial));
    EXPECT_EQ(lustro.back(), (Kolejka{{6, 5}, {0, 3}, {7, 1}, {2, 4}}));
    const std::vector<int> przeniesieni = KonczaRundeNaWyjezdzie(druzyny, lustro.back());
    EXPECT_EQ(przeniesieni, (std::vector<int>{5, 3, 1, 4}));
    for (unsigned ziarno = 0; ziarno < 30; ++ziarno) {
        Wymagania kopia = Przygotowane(druzyny, {}, {});
        kopia.start_dom = przeniesieni;
        // The vector carries the previous assignment in and the new one out, so each seed needs a
        // fresh copy.
        std::vector<int> kto_na_pozycji = przydzial;
        GeneratorStaly generator(ziarno);
        ASSERT_TRUE(WylosujPrzydzial(druzyny, 2, kopia, kto_na_pozycji, generator));
        // Positions 0, 2, 3 and 4 start at home. Which carry-over team gets which of them is
        // drawn, hence the comparison as sets.
        const std::set<int> u_siebie = {kto_na_pozycji[0], kto_na_pozycji[2], kto_na_pozycji[3], kto_na_pozycji[4]};
        EXPECT_EQ(u_siebie, (std::set<int>{5, 3, 1, 4}));
    }
}

TEST(Losowanie, PrzeniesienieSiedemDruzyn) {
    const ListaDruzyn druzyny = Druzyny(7);
    // Team index 7 is the placeholder, on position 0. On the last mirrored matchday it meets
    // position 4, so team 6 rests and only three teams end the round away.
    const std::vector<int> przydzial = {7, 2, 5, 0, 6, 3, 1, 4};
    const Terminarz lustro = testy::Lustro(testy::NaDruzyny(RundaNieparzysta(8), przydzial));
    const std::vector<int> przeniesieni = KonczaRundeNaWyjezdzie(druzyny, lustro.back());
    EXPECT_EQ(przeniesieni, (std::vector<int>{4, 1, 3}));
    std::set<int> pierwsze_pauzy;
    for (unsigned ziarno = 0; ziarno < 40; ++ziarno) {
        Wymagania kopia = Przygotowane(druzyny, {}, {});
        kopia.start_dom = przeniesieni;
        std::vector<int> kto_na_pozycji = przydzial;
        GeneratorStaly generator(ziarno);
        ASSERT_TRUE(WylosujPrzydzial(druzyny, 2, kopia, kto_na_pozycji, generator));
        // Position 1 meets the placeholder on the first matchday, so its team rests first.
        const int pierwsza = kto_na_pozycji[1];
        pierwsze_pauzy.insert(pierwsza);
        // 6 rested last and now starts at home with the other carry-over teams.
        std::vector<int> oczekiwane = {4, 1, 3, 6};
        EXPECT_EQ(kopia.start_dom, oczekiwane);
        // Four teams want a home start but only three positions offer one, so one of the four
        // rests instead. If 3 rests, then 4, 1 and 6 must hold positions 2, 3 and 4.
        std::erase(oczekiwane, pierwsza);
        const std::set<int> u_siebie = {kto_na_pozycji[2], kto_na_pozycji[3], kto_na_pozycji[4]};
        EXPECT_EQ(u_siebie, std::set<int>(oczekiwane.begin(), oczekiwane.end()));
    }
    // Team 6 must not appear here, as it would rest twice in a row; both 1 and 3 must turn up
    // within the 40 seeds.
    EXPECT_EQ(pierwsze_pauzy, (std::set<int>{1, 3}));
}

// Fixed seed: cannot flake.
// One seed gives one season in the largest leagues too, where a drawn position lies in any byte of
// the mask of free positions: the first matchday of the first round and of the third, drawn anew,
// written out, so that no change to how the draw works can change a season. Team 32 of the 31 is the
// rest.
TEST(Losowanie, NajwiekszaLigaZJednegoZiarna) {
    struct Przypadek {
        int druzyn;
        const char* pierwsza;
        const char* trzecia_runda;
    };
    const Przypadek przypadki[] = {
        {32, " 4-28 16-27 15-31 14-20 29-23 12-2 21-32 24-9 6-18 25-26 22-3 11-19 7-1 8-30 13-17 10-5",
         " 31-15 1-16 3-6 26-4 20-29 2-11 17-25 5-22 19-14 27-7 32-8 23-13 18-21 30-12 9-24 10-28"},
        {31, " 32-28 4-27 16-31 15-20 14-23 29-2 21-26 12-9 6-19 24-3 25-30 11-1 22-17 7-13 8-5 10-18",
         " 32-9 31-22 17-7 30-4 20-29 3-12 2-25 5-16 13-8 27-11 26-15 23-14 18-6 1-24 19-28 10-21"},
    };
    // Teams are written counting from 1, each pair with a leading space, so the match of team 3 at
    // home to team 27 reads " 4-28".
    const auto tekst = [](WidokKolejki kolejka) {
        std::string pary;
        for (const Para& para : kolejka) {
            pary += " " + std::to_string(para.gospodarz + 1) + "-" + std::to_string(para.gosc + 1);
        }
        return pary;
    };
    for (const Przypadek& p : przypadki) {
        const ListaDruzyn druzyny = Druzyny(p.druzyn);
        // The home starts bind only the first round: team 5, written as 6, is at home in both
        // first texts but away in both texts of the third round.
        const Wymagania wymagania = Przygotowane(druzyny, {9}, {5, 20}, {{3, 17}});
        const Sezon sezon = Uloz(druzyny, 3, false, wymagania, 20230318);
        ASSERT_EQ(sezon.rzeczywista_kolejka.size(), static_cast<std::size_t>(3 * (druzyny.n() - 1))) << p.druzyn;
        EXPECT_EQ(tekst(sezon.rzeczywista_kolejka[0]), p.pierwsza) << p.druzyn;
        EXPECT_EQ(tekst(sezon.rzeczywista_kolejka[static_cast<std::size_t>(2 * (druzyny.n() - 1))]), p.trzecia_runda)
            << p.druzyn;
    }
}

TEST(Losowanie, StartujaceUSiebieRownomiernieNaPozycjachStartuUSiebie) {
    GeneratorStaly generator(2024);
    // The lambda returns a reference, so every call continues one stream of numbers. Without the
    // written return type it would return a copy, and each draw would start from the same state.
    SprawdzRownomiernieNaPozycjachStartuUSiebie([&generator]() -> Generator& { return generator; });
}

}  // namespace
}  // namespace ligomat
