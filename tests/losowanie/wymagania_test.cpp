/*
 * Checks how typed requirements are fitted to a team list and which refusal code and messages
 * follow. The texts are parsed into a Wymagania, PrzygotujWymagania then changes that object in
 * place, CzyNieMozliwe turns it into a code, and KomunikatyNiemoznosci builds the lines from the
 * code and the same object. Preparation has to come before the check, because it drops numbers
 * outside the list and fills the list of teams that have a derby partner. Teams are typed from 1
 * and stored from 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "losowanie/tekst_wymagan.hpp"
#include "teksty/teksty.hpp"
#include "tests/obietnice/obietnice.hpp"

namespace ligomat {
namespace {

// Traced: 3-20 sets slot 2 to 19 and slot 19 to 2, then 3-4 sets slot 2 to 3 and slot 3 to 2. Slot
// 19 still points at team 3, and that leftover is the only trace that the team was typed in two
// pairs.
TEST(Wymagania, DrugiPartnerNadpisujePierwszego) {
    const auto tabela = CzytajParyDerbowe("3-20, 3-4");
    EXPECT_EQ(tabela[2], 3);
    EXPECT_EQ(tabela[3], 2);
    EXPECT_EQ(tabela[19], 2);
}

// Returns the set as parsed, without preparation, so numbers outside the list are still in it.
Wymagania Wpisane(const char* naprzemienni, const char* start_dom, const char* pary) {
    Wymagania w;
    w.naprzemienni = CzytajListeNumerow(naprzemienni);
    w.start_dom = CzytajListeNumerow(start_dom);
    w.wymagana_para_derbowa = CzytajParyDerbowe(pary);
    return w;
}

TEST(Wymagania, PrzygotowanieOdrzucaNumerySpozaListy) {
    Wymagania w = Wpisane("1,2,40", "11,12,13", "3-20");
    // Once 40 is dropped exactly two alternating teams remain, and preparation makes them a derby
    // pair although none was typed: slot 0 gets 1 and both teams enter maja_pare_derbowa. Team 3
    // loses its partner 20, so its slot returns to -1.
    PrzygotujWymagania(w, 10);
    EXPECT_EQ(w.naprzemienni, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.start_dom, (std::vector<int>{}));
    EXPECT_EQ(w.maja_pare_derbowa, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.wymagana_para_derbowa[0], 1);
    EXPECT_EQ(w.wymagana_para_derbowa[2], -1);
    EXPECT_EQ(w.wymagana_para_derbowa[19], 2);  // slots past the list stay for the check

    // Only one alternating team is left of the three numbers, so there is nobody to pair it with.
    Wymagania samotny = Wpisane("40,41,1", "", "");
    PrzygotujWymagania(samotny, 10);
    EXPECT_EQ(samotny.naprzemienni, (std::vector<int>{0}));
    EXPECT_TRUE(samotny.maja_pare_derbowa.empty());
}

// The pair 5-1 stands although 5 was typed again with 8, which is no team among 7.
TEST(Wymagania, ParaZDruzynaKtoraStracilaMiejsceWTabeliZostaje) {
    // The parse leaves slot 0 at 4, slot 4 at 7, slot 1 at 7 and slot 7 at 1. Team 8 is not on the
    // list, so preparation has to restore slot 4 to 0 from what slot 0 still says. The last pair
    // overwrote slot 7, so no slot but team 1's points at team 5 and no double pairing is
    // reported.
    Wymagania w = Wpisane("", "", "5-1, 8-5, 2-8");
    PrzygotujWymagania(w, 7);
    EXPECT_EQ(w.wymagana_para_derbowa[0], 4);
    EXPECT_EQ(w.wymagana_para_derbowa[4], 0);
    EXPECT_EQ(w.maja_pare_derbowa, (std::vector<int>{0, 4}));
    EXPECT_EQ(CzyNieMozliwe(w, 4, 1, 0), kod::mozliwe);
}

// With an odd count the placeholder's number is no team: dropped like any number past the list.
TEST(Wymagania, NumerPauzyTraktowanyJakSpozaListy) {
    Wymagania w = Wpisane("10", "10,1", "10-2");
    PrzygotujWymagania(w, 9);
    EXPECT_TRUE(w.naprzemienni.empty());
    EXPECT_EQ(w.start_dom, (std::vector<int>{0}));
    EXPECT_TRUE(w.maja_pare_derbowa.empty());
    EXPECT_EQ(CzyNieMozliwe(w, 5, 1, 0), kod::mozliwe);
}

struct PrzypadekKodu {
    const char* opis;
    int nazw;
    const char* naprzemienni;
    const char* start_dom;
    const char* pary;
    bool symetrycznie;
    int kod;
};

// Takes a row through the full path in the required order: parse, preparation with the count of
// real teams, then the check.
int Kod(const PrzypadekKodu& p) {
    const ListaDruzyn druzyny = testy::Druzyny(p.nazw);
    Wymagania w = Wpisane(p.naprzemienni, p.start_dom, p.pary);
    PrzygotujWymagania(w, druzyny.liczba_prawdziwych());
    return CzyNieMozliwe(w, druzyny.k(), druzyny.nieparzysta_liczba_druzyn, p.symetrycznie);
}

// Where a row breaks two rules, the expected code shows which is tested first: 1 before 8, and 6
// before 7. At most half the list, rounded down, may start at home, and each derby pair uses one
// of those places. With nine names the limit is 4: three pairs and team 7 fill it, and adding team
// 8 makes 5 and gives code 6.
TEST(Wymagania, KodyWKolejnosci) {
    const PrzypadekKodu przypadki[] = {
        {"three alternating", 10, "1,2,3", "", "", 0, 1},
        {"three alternating, odd, drawn anew: 1 before 8", 9, "1,2,3", "", "", 0, 1},
        {"two alternating, odd, drawn anew", 9, "1,2", "", "", 0, 8},
        {"two alternating, odd, symmetric", 9, "1,2", "", "", 1, 0},
        {"five home-start of ten", 10, "", "1,2,3,4,5", "", 0, 0},
        {"six home-start of ten", 10, "", "1,2,3,4,5,6", "", 0, 2},
        {"four home-start of nine", 9, "", "1,2,3,4", "", 0, 0},
        {"five home-start of nine", 9, "", "1,2,3,4,5", "", 0, 2},
        {"team 3 in two pairs", 10, "", "", "3-20, 3-4", 0, 3},
        {"pair with a team past the list only", 10, "", "", "3-20", 0, 0},
        {"alternating pair and another partner", 10, "1,2", "", "1-3", 0, 3},
        {"second pair lost to a team past the list", 10, "", "", "1-2, 2-20", 0, 3},
        {"both alternating start at home", 10, "1,2", "1,2", "", 0, 4},
        {"alternating outside five home-start", 10, "1,2", "3,4,5,6,7", "", 0, 5},
        {"alternating inside five home-start", 10, "1,2", "1,3,4,5,6", "", 0, 0},
        {"pairs fill the limit", 9, "", "7", "1-2, 3-4, 5-6", 0, 0},
        {"pairs over the limit", 9, "", "7,8", "1-2, 3-4, 5-6", 0, 6},
        {"both partners home-start", 10, "", "1,2", "1-2", 0, 7},
        {"both partners home-start past the limit: 6 first", 8, "", "1,2,3,4", "1-2, 5-6, 7-8", 0, 6},
        {"alternating with partner, odd, drawn anew", 9, "1", "", "1-2", 0, 9},
        {"alternating with partner, odd, symmetric", 9, "1", "", "1-2", 1, 0},
        {"team paired with itself", 10, "", "", "3-3", 0, kod::para_sama_ze_soba},
        {"team twice alternating", 10, "4,4", "", "", 0, kod::naprzemienny_dwa_razy},
        {"alternating beside k-1 pairs", 9, "9", "", "1-2, 3-4, 5-6, 7-8", 1, kod::naprzemienny_przy_pelnych_derbach},
        {"alternating beside k-2 pairs", 9, "9", "", "1-2, 3-4, 5-6", 0, 0},
        {"k-1 pairs, nobody alternating", 9, "", "", "1-2, 3-4, 5-6, 7-8", 0, 0},
        {"one team alternating", 1, "1", "", "", 0, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Kod(p), p.kod) << p.opis;
    }
}

TEST(Wymagania, KomunikatyKodow) {
    struct Przypadek {
        int nazw;
        const char* naprzemienni;
        const char* start_dom;
        const char* pary;
        std::vector<std::string> linie;
    };
    const Przypadek przypadki[] = {
        {10, "", "1,2,3,4,5,6", "", {std::string(teksty::nk_004)}},
        {10, "1,2", "", "1-3", {std::string(teksty::nk_005), std::string(teksty::nk_006)}},
        {10, "", "", "3-20, 3-4", {std::string(teksty::nk_005)}},
        {9, "", "7,8", "1-2, 3-4, 5-6", {std::string(teksty::nk_009)}},
        {10, "", "3,4", "3-4", {std::string(teksty::nk_010)}},
        {10, "", "", "3-3", {"Drużyna nr 3 nie może tworzyć pary derbowej sama ze sobą."}},
        {10, "4,4", "", "", {"Drużyna nr 4 jest podana dwa razy wśród drużyn z naprzemiennym terminarzem."}},
        {9,
         "9",
         "",
         "1-2, 3-4, 5-6, 7-8",
         {"Drużyna nr 9 nie może mieć naprzemiennego terminarza: przy nieparzystej liczbie drużyn wszystkie "
          "pozostałe drużyny tworzą pary derbowe."}},
    };
    for (const auto& p : przypadki) {
        const ListaDruzyn druzyny = testy::Druzyny(p.nazw);
        Wymagania w = Wpisane(p.naprzemienni, p.start_dom, p.pary);
        PrzygotujWymagania(w, druzyny.liczba_prawdziwych());
        const int kod = CzyNieMozliwe(w, druzyny.k(), druzyny.nieparzysta_liczba_druzyn, false);
        // The set is passed along with the code because the lines depend on it: some name a team
        // number, and code 3 gets a second line in the row with two alternating teams but not in
        // the row with none.
        EXPECT_EQ(KomunikatyNiemoznosci(kod, w), p.linie) << p.pary << " / " << p.start_dom;
    }
}

// nk_006 follows codes 3 and 6 only when two alternating teams remain after preparation.
TEST(Wymagania, Nk006TylkoPrzyDwochNaprzemiennych) {
    // 40 is dropped, which leaves one alternating team. Team 3 is typed with both 1 and 5, hence
    // code 3.
    Wymagania jeden = Wpisane("1,40", "", "1-3, 3-5");
    PrzygotujWymagania(jeden, 10);
    ASSERT_EQ(CzyNieMozliwe(jeden, 5, 0, 0), 3);
    EXPECT_EQ(KomunikatyNiemoznosci(3, jeden), (std::vector<std::string>{std::string(teksty::nk_005)}));

    // The alternating teams 1 and 2 count as a third pair, so three home starters and three pairs
    // need 6 places where ten names offer 5. Without that pair the set would fit, which is why the
    // second line is added.
    Wymagania dwa = Wpisane("1,2", "3,4,5", "6-7,8-9");
    PrzygotujWymagania(dwa, 10);
    ASSERT_EQ(CzyNieMozliwe(dwa, 5, 0, 0), 6);
    EXPECT_EQ(KomunikatyNiemoznosci(6, dwa),
              (std::vector<std::string>{std::string(teksty::nk_009), std::string(teksty::nk_006)}));
}

}  // namespace
}  // namespace ligomat
