// Polish public holidays: Easter against the published table, every holiday of two whole years.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "kalendarz/swieta.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// The published Gregorian Easter dates 1900-2100, one "MMDD" a year, ten years a line.
constexpr const char* wielkanoce[] = {
    "0415 0407 0330 0412 0403 0423 0415 0331 0419 0411",  // 1900
    "0327 0416 0407 0323 0412 0404 0423 0408 0331 0420",  // 1910
    "0404 0327 0416 0401 0420 0412 0404 0417 0408 0331",  // 1920
    "0420 0405 0327 0416 0401 0421 0412 0328 0417 0409",  // 1930
    "0324 0413 0405 0425 0409 0401 0421 0406 0328 0417",  // 1940
    "0409 0325 0413 0405 0418 0410 0401 0421 0406 0329",  // 1950
    "0417 0402 0422 0414 0329 0418 0410 0326 0414 0406",  // 1960
    "0329 0411 0402 0422 0414 0330 0418 0410 0326 0415",  // 1970
    "0406 0419 0411 0403 0422 0407 0330 0419 0403 0326",  // 1980
    "0415 0331 0419 0411 0403 0416 0407 0330 0412 0404",  // 1990
    "0423 0415 0331 0420 0411 0327 0416 0408 0323 0412",  // 2000
    "0404 0424 0408 0331 0420 0405 0327 0416 0401 0421",  // 2010
    "0412 0404 0417 0409 0331 0420 0405 0328 0416 0401",  // 2020
    "0421 0413 0328 0417 0409 0325 0413 0405 0425 0410",  // 2030
    "0401 0421 0406 0329 0417 0409 0325 0414 0405 0418",  // 2040
    "0410 0402 0421 0406 0329 0418 0402 0422 0414 0330",  // 2050
    "0418 0410 0326 0415 0406 0329 0411 0403 0422 0414",  // 2060
    "0330 0419 0410 0326 0415 0407 0419 0411 0403 0423",  // 2070
    "0407 0330 0419 0404 0326 0415 0331 0420 0411 0403",  // 2080
    "0416 0408 0330 0412 0404 0424 0415 0331 0420 0412",  // 2090
    "0328",                                               // 2100
};

// The table holds no years: rok starts at 1900 and moves on by one with each date read, so a
// date's place in the table is what ties it to its year.
TEST(Swieta, WielkanocZgadzaSieZTablica) {
    int rok = 1900;
    for (const std::string linia : wielkanoce) {
        // A step is five characters, four digits and a space. A full line has 49 characters, as no
        // space follows its last date, so i runs 0, 5, ... 45 and the next value, 50, ends the
        // line.
        for (std::size_t i = 0; i < linia.size(); i += 5, ++rok) {
            // stoul reads base ten unless told otherwise, so a leading zero does no harm: the 2024
            // entry "0331" gives month 3 here and day 31 below.
            const unsigned miesiac = std::stoul(linia.substr(i, 2));
            const unsigned dzien = std::stoul(linia.substr(i + 2, 2));
            EXPECT_EQ(Wielkanoc(year{rok}), sys_days{year{rok} / month{miesiac} / day{dzien}}) << rok;
        }
    }
    // Twenty lines of ten dates and one line of one date make 201 years, and 1900 + 201 = 2101. A
    // date dropped from the table or added to it shows here.
    EXPECT_EQ(rok, 2101);
}

struct Swieto_ {
    year_month_day data;
    std::string nazwa;
};

// Every day of `rok` that Swieto names, in date order.
std::vector<Swieto_> SwietaDzienPoDniu(year rok) {
    std::vector<Swieto_> wynik;
    // sys_days counts single days, so adding days{1} crosses month ends and 29 February without
    // special cases. The bound is inclusive, so 31 December is asked about too: 366 calls for
    // 2024, 365 for 2026.
    for (sys_days dzien{rok / January / 1}; dzien <= sys_days{rok / December / 31}; dzien += days{1}) {
        if (const auto nazwa = Swieto(dzien)) {
            // The name is copied into a string of its own, so the entry does not depend on how
            // long Swieto's result lives.
            wynik.push_back({year_month_day{dzien}, std::string(*nazwa)});
        }
    }
    return wynik;
}

// Holds two sources to one table: Swieto asked day by day, and the list SwietaRoku gives for the
// whole year. The comparison goes by position, so oczekiwane must be in date order.
void PorownajRok(year rok, const std::vector<Swieto_>& oczekiwane) {
    const std::vector<Swieto_> dzien_po_dniu = SwietaDzienPoDniu(rok);
    // ASSERT_EQ leaves this function when the sizes differ, here and for roku below, so the index
    // in the loop is valid in all three vectors.
    ASSERT_EQ(dzien_po_dniu.size(), oczekiwane.size()) << static_cast<int>(rok);
    const std::vector<DzienSwiateczny> roku = SwietaRoku(rok);
    ASSERT_EQ(roku.size(), oczekiwane.size()) << static_cast<int>(rok);
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        EXPECT_EQ(dzien_po_dniu[i].data, oczekiwane[i].data) << oczekiwane[i].nazwa;
        EXPECT_EQ(dzien_po_dniu[i].nazwa, oczekiwane[i].nazwa);
        EXPECT_EQ(year_month_day{roku[i].dzien}, oczekiwane[i].data) << oczekiwane[i].nazwa;
        EXPECT_EQ(roku[i].nazwa, oczekiwane[i].nazwa);
    }
}

// Easter on 31 March places four rows: Easter itself, the Monday a day later, 19 May (49 days
// later) and 30 May (60 days later). With the nine fixed dates that makes 13 holidays, none on 24
// December.
TEST(Swieta, Rok2024BezWigilii) {
    // Names are spelled as UTF-8 bytes. A hex escape takes in all the hex digits that follow it,
    // so an "e" or "c" right after one is written \x65 or \x63.
    PorownajRok(2024y, {
                           {2024y / 1 / 1, "Nowy Rok"},
                           {2024y / 1 / 6, "Trzech Kr\xC3\xB3li"},
                           {2024y / 3 / 31, "Wielkanoc"},
                           {2024y / 4 / 1, "Poniedzia\xC5\x82\x65k Wielkanocny"},
                           {2024y / 5 / 1, "\xC5\x9Awi\xC4\x99to Pracy"},
                           {2024y / 5 / 3, "\xC5\x9Awi\xC4\x99to Konstytucji 3 Maja"},
                           {2024y / 5 / 19, "Zielone \xC5\x9Awi\xC4\x85tki"},
                           {2024y / 5 / 30, "Bo\xC5\xBC\x65 Cia\xC5\x82o"},
                           {2024y / 8 / 15, "Wniebowzi\xC4\x99\x63ie Naj\xC5\x9Bwi\xC4\x99tszej Maryi Panny"},
                           {2024y / 11 / 1, "Wszystkich \xC5\x9Awi\xC4\x99tych"},
                           {2024y / 11 / 11, "Narodowe \xC5\x9Awi\xC4\x99to Niepodleg\xC5\x82o\xC5\x9B\x63i"},
                           {2024y / 12 / 25, "Bo\xC5\xBC\x65 Narodzenie (pierwszy dzie\xC5\x84)"},
                           {2024y / 12 / 26, "Bo\xC5\xBC\x65 Narodzenie (drugi dzie\xC5\x84)"},
                       });
}

// Easter on 5 April moves the dependent days to 6 April, 24 May and 4 June. The row for 24
// December makes this year's list one longer than that of 2024, 14 against 13.
TEST(Swieta, Rok2026ZWigilia) {
    PorownajRok(2026y, {
                           {2026y / 1 / 1, "Nowy Rok"},
                           {2026y / 1 / 6, "Trzech Kr\xC3\xB3li"},
                           {2026y / 4 / 5, "Wielkanoc"},
                           {2026y / 4 / 6, "Poniedzia\xC5\x82\x65k Wielkanocny"},
                           {2026y / 5 / 1, "\xC5\x9Awi\xC4\x99to Pracy"},
                           {2026y / 5 / 3, "\xC5\x9Awi\xC4\x99to Konstytucji 3 Maja"},
                           {2026y / 5 / 24, "Zielone \xC5\x9Awi\xC4\x85tki"},
                           {2026y / 6 / 4, "Bo\xC5\xBC\x65 Cia\xC5\x82o"},
                           {2026y / 8 / 15, "Wniebowzi\xC4\x99\x63ie Naj\xC5\x9Bwi\xC4\x99tszej Maryi Panny"},
                           {2026y / 11 / 1, "Wszystkich \xC5\x9Awi\xC4\x99tych"},
                           {2026y / 11 / 11, "Narodowe \xC5\x9Awi\xC4\x99to Niepodleg\xC5\x82o\xC5\x9B\x63i"},
                           {2026y / 12 / 24, "Wigilia Bo\xC5\xBC\x65go Narodzenia"},
                           {2026y / 12 / 25, "Bo\xC5\xBC\x65 Narodzenie (pierwszy dzie\xC5\x84)"},
                           {2026y / 12 / 26, "Bo\xC5\xBC\x65 Narodzenie (drugi dzie\xC5\x84)"},
                       });
}

// Checks both sides of the change, 2024 and 2025, and then years far from it: 1900 stays without
// the day, and 2200, past the end of the Easter table, still has it.
TEST(Swieta, WigiliaOd2025) {
    EXPECT_FALSE(Swieto(sys_days{2024y / 12 / 24}).has_value());
    EXPECT_TRUE(Swieto(sys_days{2025y / 12 / 24}).has_value());
    EXPECT_TRUE(Swieto(sys_days{2200y / 12 / 24}).has_value());
    EXPECT_FALSE(Swieto(sys_days{1900y / 12 / 24}).has_value());
}

}  // namespace
}  // namespace ligomat
