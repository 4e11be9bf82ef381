// The matches a new host file moves in an opened season, and the lines that list them: each change of
// day, hour or ground, a season without dates, and a list cut short.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sezon/zmiany_miejsc.hpp"
#include "tests/gospodarze_sezonu_testow.hpp"

namespace ligomat {
namespace {

// The held settings of TrzejGospodarze, on its terms as the calendar made them.
struct Sezon : testy::TrzejGospodarze {
    // Both sides of every comparison use these same terms, so a reported move can only come from
    // the host settings.
    TerminyMeczow terminy = Terminy();
};

TEST(ZmianyMiejsc, NowyPlikGospodarzy) {
    const Sezon s;
    struct Przypadek {
        const char* nazwa;
        std::function<void(UstawieniaGospodarzy&)> zmiana;
        // Indices run over the whole schedule, not within a round: 0, 2 and 4 are listed under
        // rounds 1, 2 and 3.
        std::vector<std::size_t> zmienione;
        std::vector<std::string> linie;
    };
    const Przypadek przypadki[] = {
        {"the same file", [](UstawieniaGospodarzy&) {}, {}, {"Plik gospodarzy: 0 meczów w nowym terminie lub miejscu"}},
        {"a host's hour",
         [](UstawieniaGospodarzy& g) {
             // Only the match this team hosts moves; its away match in round 3 keeps the place its
             // host gave.
             g.druzyny[0].godzina = Godzina{16, 0};
         },
         {0},
         {"Plik gospodarzy: 1 mecz w nowym terminie lub miejscu",
          "Kolejka 1: Orły - Wilki: sob. 4.10.2025 15:00, Stadion → sob. 4.10.2025 16:00, Stadion"}},
        {"a host's day and ground",
         [](UstawieniaGospodarzy& g) {
             // Sunday 12.10 becomes Saturday 11.10 of the same weekend, and the hour, left alone
             // here, stays 17:30.
             g.druzyny[1].dzien = DzienGospodarza::sobota;
             g.druzyny[1].boisko = "Hala nr 2";
         },
         {2},
         {"Plik gospodarzy: 1 mecz w nowym terminie lub miejscu",
          "Kolejka 2: Wilki - Żubry: niedz. 12.10.2025 17:30, Hala → sob. 11.10.2025 17:30, Hala nr 2"}},
        {"a host that gave nothing before",
         [](UstawieniaGospodarzy& g) {
             // The hour is left out, yet the line shows 15:00. Before the change the host had no
             // day, so the line gives the whole weekend, 18/19.10.2025.
             g.druzyny[2] = {DzienGospodarza::niedziela, std::nullopt, "Boisko Żubrów"};
         },
         {4},
         {"Plik gospodarzy: 1 mecz w nowym terminie lub miejscu",
          "Kolejka 3: Żubry - Orły: 18/19.10.2025 → niedz. 19.10.2025 15:00, Boisko Żubrów"}},
        {"a ground spelt otherwise: another text in every report",
         [](UstawieniaGospodarzy& g) { g.druzyny[0].boisko = "STADION"; },
         {0},
         {"Plik gospodarzy: 1 mecz w nowym terminie lub miejscu",
          "Kolejka 1: Orły - Wilki: sob. 4.10.2025 15:00, Stadion → sob. 4.10.2025 15:00, STADION"}},
        {"every host",
         [](UstawieniaGospodarzy& g) {
             // Three hosts with nothing set. Match 4 is not listed, because its host had given
             // nothing before either and its place stays the same.
             g = UstawieniaGospodarzy{std::vector<UstawieniaGospodarza>(3), {}, {}};
         },
         {0, 2},
         {"Plik gospodarzy: 2 mecze w nowym terminie lub miejscu",
          "Kolejka 1: Orły - Wilki: sob. 4.10.2025 15:00, Stadion → 4/5.10.2025",
          "Kolejka 2: Wilki - Żubry: niedz. 12.10.2025 17:30, Hala → 11/12.10.2025"}},
    };
    const MiejscaMeczow przed = s.Miejsca(s.gospodarze, &s.terminy);
    for (const Przypadek& p : przypadki) {
        // A fresh copy for each case, so that one case's change does not carry over into the next.
        UstawieniaGospodarzy nowe = s.gospodarze;
        p.zmiana(nowe);
        const MiejscaMeczow po = s.Miejsca(nowe, &s.terminy);
        EXPECT_EQ(ZmienioneMiejsca(przed, po), p.zmienione) << p.nazwa;
        EXPECT_EQ(LinieZmianMiejsc(s.terminarz, s.druzyny, &s.terminy, przed, po), p.linie) << p.nazwa;
    }
}

// Without dates a match has only its ground.
TEST(ZmianyMiejsc, SezonBezDat) {
    const Sezon s;
    UstawieniaGospodarzy bez_boiska = s.gospodarze;
    // Here the emptied settings are the earlier side, so the missing ground is printed as a dash
    // before the arrow.
    bez_boiska.druzyny[0].boisko.clear();
    EXPECT_EQ(LinieZmianMiejsc(s.terminarz, s.druzyny, nullptr, s.Miejsca(bez_boiska, nullptr),
                               s.Miejsca(s.gospodarze, nullptr)),
              (std::vector<std::string>{"Plik gospodarzy: 1 mecz w nowym terminie lub miejscu",
                                        "Kolejka 1: Orły - Wilki: — → Stadion"}));
}

// Past the first 20 moved matches the rest are counted in one line.
TEST(ZmianyMiejsc, DlugaListaJestSkracana) {
    const ListaDruzyn druzyny = ListaZNazw({"A", "B", "C", "D"});
    Terminarz terminarz;
    // Eleven rounds of two pairs make 22 matches, and match m falls in round m / 2 + 1: the
    // twentieth, index 19, is C - D in round 10.
    for (int k = 0; k < 11; ++k) {
        terminarz.push_back(std::vector<Para>{{0, 1}, {2, 3}});
    }
    struct Przypadek {
        std::size_t przeniesionych;
        // Counts the heading too: 20 moves give 1 + 20 = 21 lines, while 21 and 22 moves both give
        // 1 + 20 + 1 = 22.
        std::size_t linii;
        std::string pierwsza;
        std::string ostatnia;
    };
    const Przypadek przypadki[] = {
        {20, 21, "Plik gospodarzy: 20 meczów w nowym terminie lub miejscu", "Kolejka 10: C - D: Stary → Nowy"},
        {21, 22, "Plik gospodarzy: 21 meczów w nowym terminie lub miejscu", "…i jeszcze 1 mecz"},
        {22, 22, "Plik gospodarzy: 22 mecze w nowym terminie lub miejscu", "…i jeszcze 2 mecze"},
    };
    for (const Przypadek& p : przypadki) {
        // One place for each of the 22 matches, since a list that does not fit the schedule is
        // refused with an exception.
        MiejscaMeczow przed{std::vector<MiejsceMeczu>(22, MiejsceMeczu{std::nullopt, std::nullopt, "Stary"})};
        MiejscaMeczow po = przed;
        for (std::size_t m = 0; m < p.przeniesionych; ++m) {
            po.mecze[m].boisko = "Nowy";
        }
        const std::vector<std::string> linie = LinieZmianMiejsc(terminarz, druzyny, nullptr, przed, po);
        // Stops the test on a wrong size, as the checks below index into the list.
        ASSERT_EQ(linie.size(), p.linii) << p.przeniesionych;
        EXPECT_EQ(linie.front(), p.pierwsza) << p.przeniesionych;
        EXPECT_EQ(linie[1], "Kolejka 1: A - B: Stary → Nowy") << p.przeniesionych;
        EXPECT_EQ(linie.back(), p.ostatnia) << p.przeniesionych;
    }
}

TEST(ZmianyMiejsc, MiejscaInnegoTerminarzaToBladWywolujacego) {
    const Sezon s;
    const MiejscaMeczow miejsca = s.Miejsca(s.gospodarze, &s.terminy);
    const MiejscaMeczow krotsze{std::vector<MiejsceMeczu>(5)};
    EXPECT_THROW(ZmienioneMiejsca(miejsca, krotsze), std::invalid_argument);
    // The two lists agree with each other here, so the exception has to come from comparing them
    // with the schedule.
    EXPECT_THROW(LinieZmianMiejsc(s.terminarz, s.druzyny, &s.terminy, krotsze, krotsze), std::invalid_argument);
}

}  // namespace
}  // namespace ligomat
