/*
 * Checks that selected text constants hold the exact UTF-8 bytes of their Polish letters, and that
 * Wypelnij fills {} markers from left to right.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "texts/teksty.hpp"

namespace ligomat::teksty {
namespace {

struct Wpis {
    std::string_view tekst;
    std::string_view bajty;
};

// Diacritics must reach the panes and files as UTF-8, byte for byte.
TEST(Teksty, PolskieZnakiSaZapisaneWUtf8) {
    // The nk_002 literal is split because "e" is a hex digit and would extend the escape \xBC.
    const Wpis wpisy[] = {
        {no_008, "Zespo\xC5\x82y"},
        {nh_007, "Go\xC5\x9B\xC4\x87"},
        {np_002, "terminarz_wg_dru\xC5\xBCyn"},
        {no_051, "ameryka\xC5\x84skie"},
        {nk_002,
         "U\xC5\x82o\xC5\xBC"
         "enie terminarza nie jest mo\xC5\xBC"
         "liwe."},
    };
    for (const auto& wpis : wpisy) {
        EXPECT_EQ(wpis.tekst, wpis.bajty);
    }
}

// With too few values the later markers stay; with too many the rest are ignored.
TEST(Teksty, WypelnijWstawiaWartosciOdLewej) {
    EXPECT_EQ(Wypelnij("a {} b {} c", {"1", "22"}), "a 1 b 22 c");
    EXPECT_EQ(Wypelnij("{}{}", {"x", "y"}), "xy");
    EXPECT_EQ(Wypelnij("bez znacznika", {"x"}), "bez znacznika");
    EXPECT_EQ(Wypelnij("brak {} wartosci {}", {"jednej"}), "brak jednej wartosci {}");
}

}  // namespace
}  // namespace ligomat::teksty
