#include "platforma/zrodlo_systemowe.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

#include "sezon/numer_losowania.hpp"
#include "tests/rownomiernosc_testow.hpp"

namespace ligomat {
namespace {

// The system's seeds are all different and every one of their 64 bits is set in about half of them:
// a bit stuck, or bytes left unfilled, puts a count far outside the bounds (about 9.5 standard
// deviations of a fair bit).
TEST(ZrodloSystemowe, KazdyBitRazNaDwa) {
    constexpr int ziaren = 4000;
    ZrodloSystemowe zrodlo;
    std::set<std::uint64_t> rozne;
    std::vector<int> jedynki(64, 0);
    for (int i = 0; i < ziaren; ++i) {
        const std::uint64_t ziarno = zrodlo.NoweZiarno();
        rozne.insert(ziarno);
        for (int bit = 0; bit < 64; ++bit) {
            jedynki[bit] += static_cast<int>((ziarno >> bit) & 1U);
        }
    }
    EXPECT_EQ(rozne.size(), static_cast<std::size_t>(ziaren));  // a repeat once in 2^40 runs
    for (int bit = 0; bit < 64; ++bit) {
        EXPECT_GT(jedynki[bit], 1700) << "bit " << bit;
        EXPECT_LT(jedynki[bit], 2300) << "bit " << bit;
    }
}

// As the program draws: every draw a new number from the system, its own stream.
TEST(ZrodloSystemowe, RownomiernieZNumerowZSystemu) {
    ZrodloSystemowe zrodlo;
    std::optional<GeneratorZNumeru> generator;
    testy::SprawdzRownomiernieNaPozycjachStartuUSiebie(
        [&]() -> Generator& { return generator.emplace(NowyNumer(zrodlo.NoweZiarno(), 10)); });
}

// A system call that answers from a script: the errno values of its first calls, then the bytes of
// `ziarno`. A failing call leaves a mark in the buffer, as a half-done read could.
struct Skrypt {
    std::vector<int> bledy;
    bool zawsze_przerwane = false;
    std::uint64_t ziarno = 0;
    int wywolan = 0;
};
Skrypt skrypt;
constexpr std::uint64_t kSlad = 0xA5A5A5A5A5A5A5A5U;

int BajtyZeSkryptu(void* cel, std::size_t ile) {
    const auto numer = static_cast<std::size_t>(skrypt.wywolan++);
    if (skrypt.zawsze_przerwane || numer < skrypt.bledy.size()) {
        std::memcpy(cel, &kSlad, ile);
        return skrypt.zawsze_przerwane ? EINTR : skrypt.bledy[numer];
    }
    std::memcpy(cel, &skrypt.ziarno, ile);
    return 0;
}

// A signal is only a delay: the call is made again and its bytes are the seed. A refusal, or signals
// without end, is never a crash or a hang: the seed comes from the library's device, not from the
// failed call's buffer, and each draw still gets its own.
TEST(ZrodloSystemowe, GdySystemZawodzi) {
    struct Przypadek {
        const char* nazwa;
        std::vector<int> bledy;
        bool zawsze_przerwane;
        int wywolan_na_ziarno;  // calls of the system for the first seed
        bool ziarno_systemu;    // the first seed is the script's own
    };
    const Przypadek przypadki[] = {
        {"bez bledu", {}, false, 1, true},
        {"dwa przerwania", {EINTR, EINTR}, false, 3, true},
        {"brak wywolania", {ENOSYS}, false, 1, false},
        {"odmowa po przerwaniu", {EINTR, EPERM}, false, 2, false},
        {"przerwania bez konca", {}, true, ZrodloSystemowe::prob_po_przerwaniu, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        skrypt = Skrypt{p.bledy, p.zawsze_przerwane, 0x0123456789ABCDEFU, 0};
        ZrodloSystemowe zrodlo(BajtyZeSkryptu);
        const std::uint64_t pierwsze = zrodlo.NoweZiarno();
        EXPECT_EQ(skrypt.wywolan, p.wywolan_na_ziarno);
        if (p.ziarno_systemu) {
            EXPECT_EQ(pierwsze, skrypt.ziarno);
        } else {
            EXPECT_NE(pierwsze, kSlad);
            EXPECT_NE(pierwsze, skrypt.ziarno);
            skrypt.bledy.assign(64, ENOSYS);
            EXPECT_NE(zrodlo.NoweZiarno(), pierwsze);  // equal once in 2^64
        }
    }
}

}  // namespace
}  // namespace ligomat
