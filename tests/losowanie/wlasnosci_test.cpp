// Properties over the whole range: every draw is refused with a known code or keeps every promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "teksty/teksty.hpp"
#include "tests/dlugi_przebieg.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "znaki/granice.hpp"

namespace ligomat {
namespace {

using testy::Druzyny;
using testy::LiczbaSezonow;
using testy::SprawdzOdczytWymagan;
using testy::SprawdzOdmowe;
using testy::SprawdzSezon;

// A typed number: mostly a team of the list, sometimes hostile.
std::string LosowyNumer(std::mt19937& g, int nazw) {
    // Eight of the twenty outcomes are special cases and the other twelve pick a number from the
    // list, so about three numbers in five are plain ones.
    const int rodzaj = std::uniform_int_distribution<int>(0, 19)(g);
    switch (rodzaj) {
        case 0:
            return std::to_string(nazw + 1);  // the placeholder's number with an odd count
        case 1:
            return "0";
        case 2:
            return "-3";
        case 3:
            return "99999999999999999999";
        case 4:
            return "x";
        case 5:
            return "";
        case 6:
            // The parse accepts a plus sign and blanks around a number, so this one is readable,
            // though it may lie past the list.
            return " +" + std::to_string(std::uniform_int_distribution<int>(1, 33)(g)) + "\t";
        case 7:
            return "40";
        default:
            // The distribution needs a lower bound no greater than the upper one, hence at least 1
            // here; with an empty list the result is 1, a number no team has.
            return std::to_string(std::uniform_int_distribution<int>(1, std::max(nazw, 1))(g));
    }
}

// Repeats are not filtered out, so a team may be listed twice. An empty number among others leaves
// an empty piece, which makes the whole list unreadable, while a length of 0 gives the text of an
// input left blank.
std::string LosowaLista(std::mt19937& g, int nazw, int najwiecej) {
    const int dlugosc = std::uniform_int_distribution<int>(0, najwiecej)(g);
    std::string tekst;
    for (int i = 0; i < dlugosc; ++i) {
        tekst += (i > 0 ? "," : "") + LosowyNumer(g, nazw);
    }
    return tekst;
}

std::string LosowePary(std::mt19937& g, int nazw) {
    // Allows one pair more than the list can hold without sharing teams: ten names make five
    // separate pairs, yet up to 6 are typed.
    const int dlugosc = std::uniform_int_distribution<int>(0, nazw / 2 + 1)(g);
    std::string tekst;
    for (int i = 0; i < dlugosc; ++i) {
        tekst += i > 0 ? ", " : "";
        const int rodzaj = std::uniform_int_distribution<int>(0, 24)(g);
        if (rodzaj == 0) {
            // A piece without a dash: CzytajParyDerbowe skips it, but the check on the text
            // refuses the input as unreadable.
            tekst += "5";
        } else if (rodzaj == 1) {
            tekst += "1-2-3";
        } else if (rodzaj == 2) {
            // Drawn once and used on both sides, since two separate calls would seldom give the
            // same number.
            const std::string a = LosowyNumer(g, nazw);
            tekst += a + "-" + a;  // a team paired with itself
        } else if (rodzaj < 6) {
            tekst += LosowyNumer(g, nazw) + "-" + LosowyNumer(g, nazw);
        } else {
            // Mostly two distinct teams, so that many sets pass the check.
            const int a = std::uniform_int_distribution<int>(1, std::max(nazw, 1))(g);
            // Nothing keeps b apart from a: with ten names, one such pair in ten is a team with
            // itself.
            const int b = std::uniform_int_distribution<int>(1, std::max(nazw, 1))(g);
            tekst += std::to_string(a) + "-" + std::to_string(b);
        }
    }
    return tekst;
}

// Each season goes through the same path: typed texts, their parse, the check of text against
// parse, the draw, and then either the check of the refusal or the check of the finished season.
// The draw runs even when the texts were refused, so both layers are tried on the same input.
TEST(Wlasnosci, KazdeLosowanieOdmowioneAlboDotrzymujeObietnic) {
    const int sezonow = LiczbaSezonow(4000);
    // A fixed seed makes the run repeatable. All seasons share this one stream, so adding or
    // removing a single draw changes the texts of every later season.
    std::mt19937 g(20261215);
    int przyjetych = 0;
    int przyjetych_tekstow = 0;
    const std::string liga = "Liga";
    for (int i = 0; i < sezonow; ++i) {
        // Cycles through every combination of list size (0 to 33 names), setting and rounds 0 to 8.
        const int nazw = i % 34;
        const bool symetrycznie = (i / 34) % 2 == 1;
        const ListaDruzyn druzyny = Druzyny(nazw);
        // Season 100, for example, has 100 % 34 = 32 names, no symmetry as 100 / 34 = 2 is even,
        // and 100 / 68 = 1 round. The cycle closes after 34 × 2 × 9 = 612 seasons.
        int rundy = (i / 68) % 9;
        // The condition on n() also keeps the divisor below from being zero, as a value of 1 would
        // leave no matchdays in a round.
        if (i % 50 == 49 && druzyny.n() >= 2) {
            // Now and then a long season, anywhere up to the bounds' largest for this list or one over.
            const long long kolejek_w_rundzie = druzyny.n() - 1;
            const long long najwiecej = granice::maks_nazw_razy_kolejek / (druzyny.n() * kolejek_w_rundzie);
            // Starts at 9, where the regular cycle ends. With 32 names the limit is 10000 / (32 ×
            // 31) = 10, so 9 to 11 rounds are drawn and 11 must be refused.
            rundy = std::uniform_int_distribution<int>(9, static_cast<int>(najwiecej) + 1)(g);
        }
        const std::string naprzemienni = LosowaLista(g, nazw, 3);
        // May go one over half the list: with ten names up to six numbers are typed, and six
        // different teams starting at home are already too many.
        const std::string start_dom = LosowaLista(g, nazw, nazw / 2 + 1);
        const std::string pary = LosowePary(g, nazw);
        Wymagania jak_wpisane;
        jak_wpisane.naprzemienni = CzytajListeNumerow(naprzemienni);
        jak_wpisane.start_dom = CzytajListeNumerow(start_dom);
        jak_wpisane.wymagana_para_derbowa = CzytajParyDerbowe(pary);
        // Kept to show after the draw that LosujSezon left the caller's requirements as they were.
        const Wymagania przed = jak_wpisane;
        const auto bledy_tekstow =
            SprawdzOdczytWymagan({naprzemienni, start_dom, pary}, jak_wpisane, druzyny.liczba_prawdziwych());
        // The streamed part is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(bledy_tekstow.empty()) << "season " << i << ": " << bledy_tekstow.front();
        if (SprawdzTekstyWymagan({naprzemienni, start_dom, pary}, jak_wpisane, druzyny.liczba_prawdziwych()).kod ==
            kod::mozliwe) {
            ++przyjetych_tekstow;
        }

        // Seeded with the season's own number, so the draw does not depend on earlier seasons. The
        // texts do, which is why a failure below prints them in full.
        GeneratorStaly generator(static_cast<unsigned>(i));
        const WynikLosowania wynik = LosujSezon(druzyny, liga, rundy, symetrycznie, jak_wpisane, generator);

        ASSERT_EQ(jak_wpisane.naprzemienni, przed.naprzemienni);
        ASSERT_EQ(jak_wpisane.start_dom, przed.start_dom);
        ASSERT_EQ(jak_wpisane.wymagana_para_derbowa, przed.wymagana_para_derbowa);
        if (wynik.kod != kod::mozliwe) {
            const auto bledy = SprawdzOdmowe(wynik, liga);
            ASSERT_TRUE(bledy.empty()) << "season " << i << " code " << wynik.kod << ": " << bledy.front();
            continue;
        }
        ++przyjetych;
        // The season is judged by the set left after preparation, not by the one typed: from
        // "1,2,40" with ten names only teams 1 and 2 can be held to an alternating schedule. A
        // copy is prepared because the preparation changes its argument.
        Wymagania przygotowana = jak_wpisane;
        PrzygotujWymagania(przygotowana, druzyny.liczba_prawdziwych());
        const auto bledy = SprawdzSezon(druzyny, rundy, symetrycznie, przygotowana, wynik.sezon);
        ASSERT_TRUE(bledy.empty()) << "season " << i << " (" << nazw << " names, rounds " << rundy << ", symmetric "
                                   << symetrycznie << ", alternating \"" << naprzemienni << "\", home start \""
                                   << start_dom << "\", derby \"" << pary << "\"): " << bledy.front();
    }
    // Hostile texts must not crowd out the sets that are drawn, nor the texts applied as shown. The
    // draw itself still takes every set as entered: the engine keeps its promises on any of them.
    EXPECT_GT(przyjetych, sezonow / 4);
    // With 4000 seasons this asks for more than 400 sets of accepted texts, and the line above for
    // more than 1000 drawn seasons. Without such floors the test could pass while nearly
    // everything was refused.
    EXPECT_GT(przyjetych_tekstow, sezonow / 10);
    std::cout << "seasons: " << sezonow << ", drawn: " << przyjetych << ", refused: " << sezonow - przyjetych
              << ", texts applied as shown: " << przyjetych_tekstow << '\n';
}

// Rows that break several rules at once fix the order: no names, -1 rounds and three alternating
// teams give brak_druzyn. An odd list counts with its placeholder, so 11 names make 12 × 11 × 75 =
// 9,900 and pass, while 76 rounds make 10,032. The rows at both ends of int require an extreme
// round count to be refused like any other.
TEST(Wlasnosci, OdmowyWKolejnosciLiczbaDruzynLiczbaRundWymagania) {
    struct Przypadek {
        int nazw;
        int rundy;
        const char* naprzemienni;
        int kod;
    };
    const Przypadek przypadki[] = {
        {0, -1, "1,2,3", kod::brak_druzyn},
        {33, -1, "1,2,3", kod::za_duzo_druzyn},
        {40, 2, "", kod::za_duzo_druzyn},
        {10, -1, "1,2,3", kod::ujemna_liczba_rund},
        {10, 1112, "1,2,3", kod::za_duzo_rund},
        {32, 323, "", kod::za_duzo_rund},
        // Names × matchdays: 32 × 31 × 10 = 9,920 passes the bounds, one round more does not.
        {32, 11, "", kod::za_duzo_rund},
        {32, 10, "1,2,3", 1},
        {11, 76, "", kod::za_duzo_rund},
        {11, 75, "", kod::mozliwe},
        {2, 5000, "", kod::mozliwe},
        {2, 5001, "", kod::za_duzo_rund},
        {2, 10001, "", kod::za_duzo_rund},
        {10, 2147483647, "", kod::za_duzo_rund},
        {10, -2147483647 - 1, "", kod::ujemna_liczba_rund},
    };
    for (const auto& p : przypadki) {
        Wymagania wymagania;
        wymagania.naprzemienni = CzytajListeNumerow(p.naprzemienni);
        GeneratorStaly generator(1);
        const WynikLosowania wynik = LosujSezon(Druzyny(p.nazw), "L", p.rundy, false, wymagania, generator);
        EXPECT_EQ(wynik.kod, p.kod) << p.nazw << " names, " << p.rundy << " rounds";
    }
}

TEST(Wlasnosci, KomunikatyOdmowLiczbyDruzynIRund) {
    GeneratorStaly generator(1);
    const Wymagania brak;
    // Only this case compares the whole refusal, with its blank line and file name; the others
    // look at the last line, which holds the reason.
    EXPECT_EQ(LosujSezon(Druzyny(0), "Pusta", 2, false, brak, generator).odmowa,
              (std::vector<std::string>{"", "Pusta.txt", std::string(teksty::nk_002), std::string(teksty::nk_013)}));
    EXPECT_EQ(LosujSezon(Druzyny(33), "Duza", 2, false, brak, generator).odmowa.back(),
              "Terminarz można ułożyć najwyżej dla 32 drużyn, a plik zawiera ich 33.");
    EXPECT_EQ(LosujSezon(Druzyny(8), "L", -2, false, brak, generator).odmowa.back(), teksty::nk_015);
    // Two names play one matchday a round, so the largest count named is 10000 / 2 = 5000. For 32
    // names it is 10000 / 992, rounded down to 10.
    EXPECT_EQ(LosujSezon(Druzyny(2), "L", 2147483647, false, brak, generator).odmowa.back(),
              "Terminarz byłby za duży: liczba drużyn razy liczba kolejek może wynosić najwyżej 10000. Największa "
              "liczba rund przy tej liczbie drużyn: 5000.");
    EXPECT_EQ(LosujSezon(Druzyny(32), "L", 11, false, brak, generator).odmowa.back(),
              "Terminarz byłby za duży: liczba drużyn razy liczba kolejek może wynosić najwyżej 10000. Największa "
              "liczba rund przy tej liczbie drużyn: 10.");
}

}  // namespace
}  // namespace ligomat
