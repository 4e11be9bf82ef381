#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "losowanie/generator.hpp"
#include "sezon/numer_losowania.hpp"

namespace ligomat {
namespace {

// The published xoshiro256** outputs for the state {1, 2, 3, 4}: a wrong shift or rotation constant
// changes them all.
TEST(SilnikXoshiro, CiagZeStanuWzorcowego) {
    SilnikXoshiro silnik;
    silnik.Zasiej(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    const std::vector<std::uint64_t> oczekiwane = {
        11520U, 0U, 1509978240U, 1215971899390074240U, 1216172134540287360U, 607988272756665600U};
    for (const std::uint64_t liczba : oczekiwane) {
        EXPECT_EQ(silnik(), liczba);
    }
}

// One number is spread by SplitMix64, whose first words for 0 are published; the all-zero state, which
// would give zeros for ever, becomes that same state.
TEST(SilnikXoshiro, ZiarnoISamychZer) {
    SilnikXoshiro z_liczby(0);
    SilnikXoshiro z_zer;
    z_zer.Zasiej(std::array<std::uint64_t, 4>{});
    const std::vector<std::uint64_t> oczekiwane = {0x99ec5f36cb75f2b4U, 0xbf6e1f784956452aU, 0x1a5f849d4933e6e0U};
    for (const std::uint64_t liczba : oczekiwane) {
        EXPECT_EQ(z_liczby(), liczba);
        EXPECT_EQ(z_zer(), liczba);
    }
}

// Every value of the range comes, and nothing outside it, for both generators the program uses.
TEST(Generator, LosujDajeKazdaWartoscZPrzedzialu) {
    struct Przedzial {
        int od;
        int do_;
    };
    const Przedzial przedzialy[] = {{0, 0}, {0, 1}, {1, 2}, {0, 31}, {-3, 3}};
    GeneratorStaly staly(7);
    GeneratorZNumeru z_numeru(NowyNumer(ZrodloStale(2024).NoweZiarno(), 10));
    for (Generator* generator : {static_cast<Generator*>(&staly), static_cast<Generator*>(&z_numeru)}) {
        for (const Przedzial& p : przedzialy) {
            SCOPED_TRACE(std::to_string(p.od) + ".." + std::to_string(p.do_));
            generator->Zasiej();
            std::set<int> wylosowane;
            for (int i = 0; i < 2000; ++i) {
                const int liczba = generator->Losuj(p.od, p.do_);
                ASSERT_GE(liczba, p.od);
                ASSERT_LE(liczba, p.do_);
                wylosowane.insert(liczba);
            }
            EXPECT_EQ(static_cast<int>(wylosowane.size()), p.do_ - p.od + 1);
        }
    }
}

// The engine from the published state {1, 2, 3, 4}, whose words the test above lists.
class GeneratorWzorcowy final : public GeneratorXoshiro {
public:
    GeneratorWzorcowy() { silnik_.Zasiej(std::array<std::uint64_t, 4>{1, 2, 3, 4}); }
    void Zasiej() override {}
};

// A number is the upper half of the next word times the range's size, shifted down 32 bits; a
// product whose lower half falls below 2^32 mod size, which would favour some numbers, is drawn
// again. Worked out from the engine's words with that rule alone, so the desktop's C++ library and
// the page's give one season for one seed. The first three words have an upper half of 0, so the
// first number of a range of 7 takes four words.
TEST(Generator, LosujZeSlowSilnika) {
    struct Przypadek {
        int od;
        int do_;
        std::vector<int> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {0, 6, {0, 0, 0, 6, 3, 4, 1, 5, 0, 4}},
        {-3, 3, {-3, -3, -3, 3, 0, 1, -2, 2, -3, 1}},
        {1, 2, {1, 1, 1, 1, 1, 1, 2, 1, 2, 1}},
        {std::numeric_limits<int>::min(),
         std::numeric_limits<int>::max(),
         {-2147483648, -2147483648, -2147483648, -1864368128, -1864321508, -2005925348}},
    };
    for (const Przypadek& p : przypadki) {
        GeneratorWzorcowy generator;
        std::vector<int> wylosowane;
        for (std::size_t i = 0; i < p.oczekiwane.size(); ++i) {
            wylosowane.push_back(generator.Losuj(p.od, p.do_));
        }
        EXPECT_EQ(wylosowane, p.oczekiwane) << p.od << ".." << p.do_;
    }
}

// A draw number's stream goes on through every assignment: a seeding between two runs of numbers
// changes nothing, and one seed gives one stream. (The platform's tests check the system's seeds.)
TEST(Generator, NowyNumerJedenCiagNaSezon) {
    const NumerLosowania numer = NowyNumer(ZrodloStale(12).NoweZiarno(), 12);
    const auto ciag = [&numer](bool zasiewaj) {
        GeneratorZNumeru generator(numer);
        std::vector<int> liczby;
        for (int i = 0; i < 32; ++i) {
            if (zasiewaj && i % 8 == 0) {
                generator.Zasiej();
            }
            liczby.push_back(generator.Losuj(0, 1'000'000));
        }
        return liczby;
    };
    EXPECT_EQ(ciag(true), ciag(false));
    GeneratorZNumeru inny(NowyNumer(numer.ziarno ^ 1, 12));
    std::vector<int> z_innego;
    for (int i = 0; i < 32; ++i) {
        z_innego.push_back(inny.Losuj(0, 1'000'000));
    }
    EXPECT_NE(z_innego, ciag(false));
}

}  // namespace
}  // namespace ligomat
