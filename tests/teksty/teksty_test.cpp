/*
 * Pins the Polish text constants and the helpers that build messages from them: filling
 * placeholders, choosing a noun's form after a number, joining a list and capitalising a label.
 * Expected values are literals, so rewording a constant used here means changing its literal too.
 * The table tests loop with EXPECT_EQ, which lets the remaining rows run after a mismatch. No
 * state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "teksty/teksty.hpp"

namespace ligomat::teksty {
namespace {

struct Wpis {
    std::string_view tekst;
    std::string_view bajty;
};

// Diacritics must reach the panes and files as UTF-8, byte for byte.
TEST(Teksty, PolskieZnakiSaZapisaneWUtf8) {
    // A hex escape swallows every hex digit after it, so the nk_002 literal is cut before "enie",
    // whose "e" would otherwise join \xBC.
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

// Surplus values are dropped and a marker left without a value stays as {}; neither is an error.
TEST(Teksty, WypelnijWstawiaWartosciOdLewej) {
    EXPECT_EQ(Wypelnij("a {} b {} c", {"1", "22"}), "a 1 b 22 c");
    EXPECT_EQ(Wypelnij("{}{}", {"x", "y"}), "xy");
    EXPECT_EQ(Wypelnij("bez znacznika", {"x"}), "bez znacznika");
    EXPECT_EQ(Wypelnij("brak {} wartosci {}", {"jednej"}), "brak jednej wartosci {}");
}

TEST(Teksty, LiczebnikDobieraFormeRzeczownika) {
    struct Przypadek {
        long long liczba;
        std::string_view oczekiwany;
    };
    // The second form follows a last digit of 2 to 4, unless the last two digits are 12 to 14: 22
    // gives "pliki", 112 "plików". The first form is for 1 alone, so 21 and 101 take the third.
    const Przypadek przypadki[] = {
        {0, "0 plików"},     {1, "1 plik"},       {2, "2 pliki"},     {4, "4 pliki"},       {5, "5 plików"},
        {6, "6 plików"},     {11, "11 plików"},   {12, "12 plików"},  {14, "14 plików"},    {21, "21 plików"},
        {22, "22 pliki"},    {24, "24 pliki"},    {25, "25 plików"},  {101, "101 plików"},  {102, "102 pliki"},
        {112, "112 plików"}, {113, "113 plików"}, {122, "122 pliki"}, {1002, "1002 pliki"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Liczebnik(p.liczba, nk_083, nk_084, nk_085), p.oczekiwany) << p.liczba;
    }
}

// Elements are joined as they are: the comma inside "Wilki, Dolne" is neither quoted nor escaped.
TEST(Teksty, WyliczenieLaczyOstatnieDwaPrzezI) {
    struct Przypadek {
        std::vector<std::string> elementy;
        std::string_view oczekiwane;
    };
    const Przypadek przypadki[] = {
        {{}, ""},
        {{"3"}, "3"},
        {{"3", "9"}, "3 i 9"},
        {{"B", "D", "F"}, "B, D i F"},
        {{"2", "5", "7", "11"}, "2, 5, 7 i 11"},
        {{"Orły", "Wilki, Dolne", "Sokoły"}, "Orły, Wilki, Dolne i Sokoły"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Wyliczenie(p.elementy), p.oczekiwane);
    }
}

// The nouns of the messages' counts, each in its three forms.
TEST(Teksty, RzeczownikiLiczebnikowWKomunikatach) {
    struct Przypadek {
        std::string_view formy[3];
        std::string_view oczekiwane[5];  // for 1, 2, 5, 12, 22
    };
    // The last row passes nk_338 twice because its second and third forms are the same word.
    const Przypadek przypadki[] = {
        {{nk_325, nk_326, nk_327}, {"1 element", "2 elementy", "5 elementów", "12 elementów", "22 elementy"}},
        {{nk_328, nk_329, nk_330}, {"1 znak", "2 znaki", "5 znaków", "12 znaków", "22 znaki"}},
        {{nk_331, nk_332, nk_333}, {"1 bajt", "2 bajty", "5 bajtów", "12 bajtów", "22 bajty"}},
        {{nk_334, nk_335, nk_336}, {"1 parę", "2 pary", "5 par", "12 par", "22 pary"}},
        {{nk_337, nk_338, nk_338}, {"1 drużyny", "2 drużyn", "5 drużyn", "12 drużyn", "22 drużyn"}},
    };
    // Index i pairs each number with its text in oczekiwane, so both orders must agree.
    const long long liczby[] = {1, 2, 5, 12, 22};
    for (const auto& p : przypadki) {
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(Liczebnik(liczby[i], p.formy[0], p.formy[1], p.formy[2]), p.oczekiwane[i]);
        }
    }
}

// Only the first letter changes; capitalised and empty texts come back as they were.
TEST(Teksty, EtykietaNaPoczatkuKomunikatu) {
    EXPECT_EQ(ZWielkiejLitery(no_013), "Naprzemienny terminarz");
    EXPECT_EQ(ZWielkiejLitery(no_014), "Pierwszy mecz u siebie");
    EXPECT_EQ(ZWielkiejLitery(no_015), "Pary derbowe");
    EXPECT_EQ(ZWielkiejLitery("Już wielka"), "Już wielka");
    EXPECT_EQ(ZWielkiejLitery(""), "");
}

}  // namespace
}  // namespace ligomat::teksty
