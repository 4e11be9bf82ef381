#include "losowanie/ta_sama_druzyna.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

namespace ligomat {
namespace {

// The lower case of every letter of the scripts the offered encodings hold, against the C
// library's own tables; nothing else is changed.
#if defined(__GLIBC__)
TEST(TaSamaDruzyna, MalaLiteraJakBibliotekaC) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const auto w_pismach = [](char32_t znak) {
        return znak < 0x180 || (znak >= 0x391 && znak <= 0x3A9) || (znak >= 0x400 && znak <= 0x42F) || znak == 0x490;
    };
    for (char32_t znak = 0; znak < 0x530; ++znak) {
        SCOPED_TRACE(static_cast<unsigned>(znak));
        if (w_pismach(znak)) {
            EXPECT_EQ(MalaLitera(znak), static_cast<char32_t>(std::towlower(static_cast<wint_t>(znak))));
        } else {
            EXPECT_EQ(MalaLitera(znak), znak);
        }
    }
    std::setlocale(LC_CTYPE, "C");
}
#endif

struct ParaNazw {
    std::string_view a;
    std::string_view b;
    bool ta_sama;
};

TEST(TaSamaDruzyna, KluczPomijaBlankiNaKoncachIWielkoscLiter) {
    const ParaNazw pary[] = {
        {"Orzeł Biały", "orzeł biały", true},
        {"Orzeł Biały", "  ORZEŁ BIAŁY\t", true},
        {"ŻÓŁĆ", "żółć", true},
        {"Wisła", "Wisla", false},
        {"Orzeł Biały", "Orzeł  Biały", false},
        {"Start", "Start 2", false},
        {"Ünal", "ünal", true},
        {"Spartak", "СПАРТАК", false},
    };
    for (const auto& [a, b, ta_sama] : pary) {
        SCOPED_TRACE(std::string(a) + " / " + std::string(b));
        EXPECT_EQ(KluczDruzyny(a) == KluczDruzyny(b), ta_sama);
    }
}

// Groups in the order of their first team, each ascending; the rest placeholder never counts, even
// beside a team named like it.
TEST(TaSamaDruzyna, GrupyWKolejnosciPierwszejDruzyny) {
    const ListaDruzyn druzyny = ListaZNazw({"b", "A", "a", "B", "c", "(pauza)", "b"});
    ASSERT_TRUE(druzyny.nieparzysta_liczba_druzyn);
    EXPECT_EQ(PowtorzoneDruzyny(druzyny), (std::vector<std::vector<int>>{{0, 3, 6}, {1, 2}}));
    EXPECT_EQ(OpisPowtorzen(druzyny), "„b” w wierszach 1, 4 i 7; „A” w wierszach 2 i 3");
    EXPECT_EQ(OpisPowtorzen(ListaZNazw({"a", "b", "(pauza)"})), std::nullopt);
}

}  // namespace
}  // namespace ligomat
