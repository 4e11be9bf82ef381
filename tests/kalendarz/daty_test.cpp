// Dates and kick-off hours as the organiser types them, and as the reports write them.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "kalendarz/daty.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// Both accepted orders, day.month.year and year-month-day, with the limits of each part. A refusal
// is an empty optional, with no reason given.
TEST(Daty, CzytajDate) {
    struct Przypadek {
        std::string tekst;
        std::optional<year_month_day> data;
    };
    // The dotted form takes one or two digits for day and month, the ISO form exactly two, and
    // both want a four-digit year from 1900 to 2200. Blanks are dropped at the ends but not
    // inside. February 29 follows the Gregorian rule: 2000 has one, being divisible by 400, while
    // 1900 has none.
    const Przypadek przypadki[] = {
        {"9.08.2025", 2025y / 8 / 9},
        {"09.8.2025", 2025y / 8 / 9},
        {"09.08.2025", 2025y / 8 / 9},
        {"2025-08-09", 2025y / 8 / 9},
        {"  9.08.2025\t", 2025y / 8 / 9},
        {"\xC2\xA0"
         "2025-08-09 ",
         2025y / 8 / 9},  // a no-break space is a blank
        {"29.02.2024", 2024y / 2 / 29},
        {"29.02.2000", 2000y / 2 / 29},
        {"31.12.2200", 2200y / 12 / 31},
        {"1.01.1900", 1900y / 1 / 1},
        {"31.02.2026", std::nullopt},
        {"29.02.2025", std::nullopt},
        {"29.02.1900", std::nullopt},
        {"0.01.2025", std::nullopt},
        {"1.13.2025", std::nullopt},
        {"31.12.1899", std::nullopt},
        {"1.01.2201", std::nullopt},
        {"9.08.25", std::nullopt},
        {"9.08.20255", std::nullopt},
        {"009.08.2025", std::nullopt},
        {"9.08.2025.", std::nullopt},
        {"9,08,2025", std::nullopt},
        {"9. 08.2025", std::nullopt},
        {"2025-8-09", std::nullopt},
        {"2025-08-9", std::nullopt},
        {"2025-08-09-", std::nullopt},
        {"25-08-09", std::nullopt},
        {"2025.08.09", std::nullopt},
        {"+9.08.2025", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"dziś", std::nullopt},
        {"\xFF", std::nullopt},
    };
    for (const auto& p : przypadki) {
        const auto dzien = CzytajDate(p.tekst);
        if (p.data) {
            // An assertion rather than an expectation, because the next line reads the optional.
            ASSERT_TRUE(dzien.has_value()) << '"' << p.tekst << '"';
            EXPECT_EQ(year_month_day{*dzien}, *p.data) << '"' << p.tekst << '"';
        } else {
            EXPECT_FALSE(dzien.has_value()) << '"' << p.tekst << '"';
        }
    }
}

// The Polish form writes the day without a leading zero and the month with two digits, so
// 2025-08-09 becomes 9.08.2025; the ISO form pads both.
TEST(Daty, DataPolskaIDataIso) {
    struct Przypadek {
        year_month_day data;
        const char* polska;
        const char* iso;
    };
    const Przypadek przypadki[] = {
        {2025y / 8 / 9, "9.08.2025", "2025-08-09"},
        {2026y / 12 / 31, "31.12.2026", "2026-12-31"},
        {1900y / 1 / 1, "1.01.1900", "1900-01-01"},
        {2024y / 2 / 29, "29.02.2024", "2024-02-29"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(DataPolska(sys_days{p.data}), p.polska);
        EXPECT_EQ(DataIso(sys_days{p.data}), p.iso);
        // What is written reads back as the same day.
        EXPECT_EQ(CzytajDate(DataPolska(sys_days{p.data})), sys_days{p.data});
        EXPECT_EQ(CzytajDate(DataIso(sys_days{p.data})), sys_days{p.data});
    }
}

TEST(Daty, SkrotDniaTygodnia) {
    // 4.08.2025 is a Monday.
    const char* skroty[] = {"pon.", "wt.", "\xC5\x9Br.", "czw.", "pt.", "sob.", "niedz."};
    // The offset from Monday is also the index into the table: 2 gives 6.08.2025, a Wednesday.
    for (int i = 0; i < 7; ++i) {
        const sys_days dzien = sys_days{2025y / 8 / 4} + days{i};
        EXPECT_EQ(SkrotDniaTygodnia(weekday{dzien}), skroty[i]) << i;
    }
}

TEST(Daty, CzytajGodzine) {
    struct Przypadek {
        const char* tekst;
        std::optional<Godzina> godzina;
        const char* tekst_godziny;  // as written back
    };
    // The hour takes one or two digits up to 23, the minutes exactly two up to 59, with a colon or
    // a dot between them. Written back, the hour is padded and the separator is a colon, so 9:30
    // gives 09:30. Refused texts leave the last column empty, as it is not compared for them.
    const Przypadek przypadki[] = {
        {"15:00", Godzina{15, 0}, "15:00"},
        {"9:30", Godzina{9, 30}, "09:30"},
        {"09:30", Godzina{9, 30}, "09:30"},
        {"15.00", Godzina{15, 0}, "15:00"},
        {" 0:00 ", Godzina{0, 0}, "00:00"},
        {"23:59", Godzina{23, 59}, "23:59"},
        {"24:00", std::nullopt, ""},
        {"15:60", std::nullopt, ""},
        {"15:5", std::nullopt, ""},
        {"15:000", std::nullopt, ""},
        {"015:00", std::nullopt, ""},
        {"15", std::nullopt, ""},
        {"15:00:00", std::nullopt, ""},
        {":30", std::nullopt, ""},
        {"15,00", std::nullopt, ""},
        {"15 :00", std::nullopt, ""},
        {"-1:00", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"pi\xC4\x99tnasta", std::nullopt, ""},
    };
    for (const auto& p : przypadki) {
        const auto godzina = CzytajGodzine(p.tekst);
        EXPECT_EQ(godzina, p.godzina) << '"' << p.tekst << '"';
        if (godzina) {
            EXPECT_EQ(TekstGodziny(*godzina), p.tekst_godziny) << '"' << p.tekst << '"';
        }
    }
}

// Polish time: +1 in winter, +2 from the last Sunday of March 1:00 UTC to the last Sunday of October
// 1:00 UTC; the seconds on both sides of each change, in a year whose Sundays fall late (2025) and one
// whose fall early (2026).
TEST(CzasPolski, ZimaLatoIZmianyCzasu) {
    using namespace std::chrono;
    struct Przypadek {
        sys_seconds utc;
        hours przesuniecie;
    };
    // Builds a UTC instant from a day and a time of day; the sum of durations keeps full seconds,
    // which the cases next to a change need.
    const auto o = [](year_month_day dzien, int godzina, int minuta, int sekunda) {
        return sys_seconds(sys_days(dzien)) + hours(godzina) + minutes(minuta) + seconds(sekunda);
    };
    // On 30.03.2025 the second after 0:59:59 UTC moves local time from 1:59:59 to 3:00:00. On
    // 26.10.2025 the same step moves it from 2:59:59 back to 2:00:00. The last case crosses
    // midnight as well: 23:30 UTC on 31.12.2025 is 0:30 on 1.01.2026 in Poland.
    const Przypadek przypadki[] = {
        {o(2025y / 1 / 15, 12, 0, 0), hours(1)},   {o(2025y / 7 / 1, 10, 15, 30), hours(2)},
        {o(2025y / 3 / 30, 0, 59, 59), hours(1)},  {o(2025y / 3 / 30, 1, 0, 0), hours(2)},
        {o(2025y / 10 / 26, 0, 59, 59), hours(2)}, {o(2025y / 10 / 26, 1, 0, 0), hours(1)},
        {o(2026y / 3 / 29, 0, 59, 59), hours(1)},  {o(2026y / 3 / 29, 1, 0, 0), hours(2)},
        {o(2026y / 10 / 25, 0, 59, 59), hours(2)}, {o(2026y / 10 / 25, 1, 0, 0), hours(1)},
        {o(2025y / 12 / 31, 23, 30, 0), hours(1)},
    };
    for (const Przypadek& p : przypadki) {
        // The expected local time is the UTC count plus the offset, so the check itself needs no
        // time zone database.
        EXPECT_EQ(CzasPolski(p.utc), local_seconds(p.utc.time_since_epoch() + p.przesuniecie))
            << p.utc.time_since_epoch().count();
    }
}

}  // namespace
}  // namespace ligomat
