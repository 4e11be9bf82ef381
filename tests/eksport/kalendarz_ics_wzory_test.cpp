// The calendar files of one small season whole, byte for byte, as PlikiKalendarzy writes them: the
// league's and one team's.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "eksport/pisarze_formatow.hpp"
#include "raporty/dane_raportu.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// Four teams, one round: the weekend the clock goes back (25/26.10.2025), a Wednesday with the
// calendar's hour (12.11.2025) and the weekend it goes forward (28/29.03.2026).
struct Sezon {
    ListaDruzyn druzyny = testy::Druzyny({"Orły", "Sokoły", "Wilki", "Żubry"});
    // clang-format off
    Terminarz terminarz = testy::ZOpisu(druzyny, {
        "Orły v Sokoły, Wilki v Żubry",
        "Sokoły v Wilki, Żubry v Orły",
        "Orły v Wilki, Sokoły v Żubry",
    });
    // clang-format on
    Kalendarz kalendarz{{{sys_days{2025y / October / 25}, sys_days{2025y / October / 26}},
                         {sys_days{2025y / November / 12}, sys_days{2025y / November / 12}},
                         {sys_days{2026y / March / 28}, sys_days{2026y / March / 29}}},
                        Godzina{15, 0}};
    DaneRaportu dane{druzyny, "Klasa B", 1, terminarz, &kalendarz, sys_days{2025y / July / 1} + 10h + 15min};
};

// A file's text from its physical lines, each ended with CRLF.
std::string Ics(std::initializer_list<std::vector<std::string>> czesci) {
    std::string tekst;
    for (const auto& czesc : czesci) {
        for (const std::string& linia : czesc) {
            tekst += linia + "\r\n";
        }
    }
    return tekst;
}

const std::vector<std::string> strefa = {
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Warsaw",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "TZOFFSETTO:+0200",
    "TZNAME:CEST",
    "DTSTART:19700329T020000",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "TZOFFSETTO:+0100",
    "TZNAME:CET",
    "DTSTART:19701025T030000",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "END:STANDARD",
    "END:VTIMEZONE",
};

std::vector<std::string> Naglowek(const std::string& nazwa) {
    return {"BEGIN:VCALENDAR",    "VERSION:2.0",    "PRODID:-//Ligomat//Ligomat//PL",
            "CALSCALE:GREGORIAN", "METHOD:PUBLISH", "X-WR-CALNAME:" + nazwa};
}

const std::vector<std::string> koniec = {"END:VCALENDAR"};

std::vector<std::string> NazwyPlikow(const PlikiSezonu& pliki) {
    std::vector<std::string> nazwy;
    for (const auto& plik : pliki.pliki) {
        nazwy.push_back(plik.nazwa_raportu);
    }
    return nazwy;
}

// Without a host file: the weekends whole days, the Wednesday at the calendar's hour.
TEST(KalendarzIcsWzory, BezPlikuGospodarzy) {
    const Sezon sezon;
    const PlikiSezonu pliki = PlikiKalendarzy(sezon.dane, UstawieniaWyjscia{});
    ASSERT_EQ(NazwyPlikow(pliki),
              (std::vector<std::string>{"kalendarz", "kalendarz_1", "kalendarz_2", "kalendarz_3", "kalendarz_4"}));
    // clang-format off
    const std::vector<std::string> orly_sokoly = {
        "BEGIN:VEVENT",
        "UID:380bccab5f53a5ac@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;VALUE=DATE:20251025",
        "DTEND;VALUE=DATE:20251027",
        "SEQUENCE:0",
        "SUMMARY:Orły - Sokoły",
        "DESCRIPTION:Klasa B\\, Kolejka 1",
        "END:VEVENT",
    };
    const std::vector<std::string> wilki_zubry = {
        "BEGIN:VEVENT",
        "UID:272db5cd97339362@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;VALUE=DATE:20251025",
        "DTEND;VALUE=DATE:20251027",
        "SEQUENCE:0",
        "SUMMARY:Wilki - Żubry",
        "DESCRIPTION:Klasa B\\, Kolejka 1",
        "END:VEVENT",
    };
    const std::vector<std::string> sokoly_wilki = {
        "BEGIN:VEVENT",
        "UID:7051c8c160ee2361@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;TZID=Europe/Warsaw:20251112T150000",
        "DURATION:PT2H",
        "SEQUENCE:0",
        "SUMMARY:Sokoły - Wilki",
        "DESCRIPTION:Klasa B\\, Kolejka 2",
        "END:VEVENT",
    };
    const std::vector<std::string> zubry_orly = {
        "BEGIN:VEVENT",
        "UID:231916a67413547d@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;TZID=Europe/Warsaw:20251112T150000",
        "DURATION:PT2H",
        "SEQUENCE:0",
        "SUMMARY:Żubry - Orły",
        "DESCRIPTION:Klasa B\\, Kolejka 2",
        "END:VEVENT",
    };
    const std::vector<std::string> orly_wilki = {
        "BEGIN:VEVENT",
        "UID:0e9ec8d94baad3a4@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;VALUE=DATE:20260328",
        "DTEND;VALUE=DATE:20260330",
        "SEQUENCE:0",
        "SUMMARY:Orły - Wilki",
        "DESCRIPTION:Klasa B\\, Kolejka 3",
        "END:VEVENT",
    };
    const std::vector<std::string> sokoly_zubry = {
        "BEGIN:VEVENT",
        "UID:9d07974844d94a7a@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;VALUE=DATE:20260328",
        "DTEND;VALUE=DATE:20260330",
        "SEQUENCE:0",
        "SUMMARY:Sokoły - Żubry",
        "DESCRIPTION:Klasa B\\, Kolejka 3",
        "END:VEVENT",
    };
    // clang-format on
    EXPECT_EQ(pliki.pliki[0].bajty, Ics({Naglowek("Klasa B"), strefa, orly_sokoly, wilki_zubry, sokoly_wilki,
                                         zubry_orly, orly_wilki, sokoly_zubry, koniec}));
    EXPECT_EQ(pliki.pliki[2].bajty,
              Ics({Naglowek("Sokoły (Klasa B)"), strefa, orly_sokoly, sokoly_wilki, sokoly_zubry, koniec}));
}

}  // namespace
}  // namespace ligomat
