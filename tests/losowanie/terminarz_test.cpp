#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <vector>

#include "losowanie/terminarz.hpp"
#include "losowanie/wzorzec.hpp"

namespace ligomat {
namespace {

const Kolejka pierwsza = {{0, 1}, {2, 3}};
const Kolejka druga = {{1, 2}, {3, 0}};
const Kolejka trzecia = {{0, 2}};

TEST(Terminarz, KolejkiWKolejnosciDopisania) {
    const Terminarz terminarz = {pierwsza, druga, trzecia};
    ASSERT_EQ(terminarz.size(), 3U);
    EXPECT_EQ(terminarz[0], pierwsza);
    EXPECT_EQ(terminarz[1], druga);
    EXPECT_EQ(terminarz.back(), trzecia);  // matchdays may differ in length
    EXPECT_EQ(terminarz.pary().size(), 5U);
    EXPECT_NE(terminarz[0], terminarz[1]);
    EXPECT_THROW(terminarz.at(3), std::out_of_range);
    EXPECT_TRUE(Terminarz{}.empty());
}

// A matchday of the schedule itself added again, many times, so that the array moves on the way.
TEST(Terminarz, DopisanieWlasnejKolejki) {
    Terminarz terminarz = {pierwsza, druga};
    for (int i = 0; i < 40; ++i) {
        terminarz.push_back(terminarz[static_cast<std::size_t>(i % 2)]);
    }
    ASSERT_EQ(terminarz.size(), 42U);
    for (std::size_t d = 0; d < terminarz.size(); ++d) {
        EXPECT_EQ(terminarz[d], d % 2 == 0 ? pierwsza : druga) << d;
    }
}

// A matchday appended to be filled in holds no team until it is, even where the array grew first.
TEST(Terminarz, NowaKolejkaBezDruzyn) {
    Terminarz terminarz = {pierwsza};
    terminarz.DopiszPowtorzenie(0, 1, true);
    const std::span<Para> nowa = terminarz.DopiszKolejke(3);
    ASSERT_EQ(nowa.size(), 3U);
    EXPECT_EQ(terminarz.size(), 3U);
    EXPECT_EQ(terminarz.back(), (Kolejka{{-1, -1}, {-1, -1}, {-1, -1}}));
    EXPECT_EQ(terminarz[1], (Kolejka{{1, 0}, {3, 2}}));
}

TEST(Terminarz, PowtorzenieIJegoLustro) {
    struct Przypadek {
        const char* opis;
        std::size_t od;
        std::size_t kolejek;
        bool lustro;
        Terminarz oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"wszystkie", 0, 3, false, {pierwsza, druga, trzecia, pierwsza, druga, trzecia}},
        {"lustro srodka", 1, 2, true, {pierwsza, druga, trzecia, {{2, 1}, {0, 3}}, {{2, 0}}}},
        {"nic", 1, 0, true, {pierwsza, druga, trzecia}},
    };
    for (const Przypadek& p : przypadki) {
        Terminarz terminarz = {pierwsza, druga, trzecia};
        terminarz.DopiszPowtorzenie(p.od, p.kolejek, p.lustro);
        EXPECT_EQ(terminarz, p.oczekiwany) << p.opis;
    }
}

// A round appended after a matchday already there, so that the new matchday ends are offset, with
// matchdays of different lengths, so that each keeps its own.
TEST(Terminarz, DopisanieRundyZWzoru) {
    struct Przypadek {
        const char* opis;
        std::size_t kolejek;
        std::vector<int> kto_na_pozycji;
        Terminarz oczekiwany;
    };
    const Terminarz wzor = {pierwsza, druga, trzecia};
    const Przypadek przypadki[] = {
        {"cala", 3, {}, {trzecia, pierwsza, druga, trzecia}},
        {"poczatek", 2, {}, {trzecia, pierwsza, druga}},
        {"druzyny", 3, {3, 2, 1, 0}, {trzecia, {{3, 2}, {1, 0}}, {{2, 1}, {0, 3}}, {{3, 1}}}},
        {"druzyny poczatku", 1, {3, 2, 1, 0}, {trzecia, {{3, 2}, {1, 0}}}},
        {"nic", 0, {3, 2, 1, 0}, {trzecia}},
    };
    for (const Przypadek& p : przypadki) {
        Terminarz sezon = {trzecia};
        DopiszRunde(sezon, wzor, p.kolejek, p.kto_na_pozycji);
        EXPECT_EQ(sezon, p.oczekiwany) << p.opis;
    }
}

}  // namespace
}  // namespace ligomat
