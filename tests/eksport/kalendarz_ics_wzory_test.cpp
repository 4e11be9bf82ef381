// The calendar files of one small season (testy::SezonGospodarzy) whole, byte for byte, as
// PlikiKalendarzy writes them: the league's and one team's, without the hosts' settings and with them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "eksport/pisarze_formatow.hpp"
#include "raporty/dane_raportu.hpp"
#include "tests/eksport/sezon_gospodarzy.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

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

// Żubry give no settings: their home match, on the Wednesday at the calendar's hour, is the same
// entry with the host file as without it.
// clang-format off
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
// clang-format on

std::vector<std::string> NazwyPlikow(const PlikiSezonu& pliki) {
    std::vector<std::string> nazwy;
    for (const auto& plik : pliki.pliki) {
        nazwy.push_back(plik.nazwa_raportu);
    }
    return nazwy;
}

// Without a host file: the weekends whole days, the Wednesday at the calendar's hour.
TEST(KalendarzIcsWzory, BezPlikuGospodarzy) {
    const testy::SezonGospodarzy sezon;
    const PlikiSezonu pliki = PlikiKalendarzy(sezon.Dane(), UstawieniaWyjscia{});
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

// With them: each match timed on its host's day at its hour, or at the calendar's hour on the
// Wednesday, named with its host's ground; Sokoły, who give no day, keep the March weekend whole. The
// clock goes back at 3:00 on Sunday 26.10 and forward at 2:00 on Sunday 29.03, so that Saturday
// 25.10 and Sunday 29.03 are summer time and the rest winter time; the zone's rules tell the
// offsets, the entries their wall clock. The UIDs are the same as without the settings.
TEST(KalendarzIcsWzory, ZPlikiemGospodarzy) {
    const testy::SezonGospodarzy sezon;
    const PlikiSezonu pliki = PlikiKalendarzy(sezon.DaneZGospodarzami(), UstawieniaWyjscia{});
    ASSERT_EQ(NazwyPlikow(pliki),
              (std::vector<std::string>{"kalendarz", "kalendarz_1", "kalendarz_2", "kalendarz_3", "kalendarz_4"}));
    // clang-format off
    const std::vector<std::string> orly_sokoly = {
        "BEGIN:VEVENT",
        "UID:380bccab5f53a5ac@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;TZID=Europe/Warsaw:20251026T123000",
        "DURATION:PT2H",
        "SEQUENCE:0",
        "SUMMARY:Orły - Sokoły",
        "LOCATION:Stadion Miejski\\, ul. Polna 1",
        "DESCRIPTION:Klasa B\\, Kolejka 1",
        "END:VEVENT",
    };
    const std::vector<std::string> wilki_zubry = {
        "BEGIN:VEVENT",
        "UID:272db5cd97339362@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;TZID=Europe/Warsaw:20251025T180000",
        "DURATION:PT2H",
        "SEQUENCE:0",
        "SUMMARY:Wilki - Żubry",
        "LOCATION:Hala sportowa Szkoły Podstawowej nr 3 im. Marii Skłodowskiej-Cur",
        " ie\\, ul. Lipowa 3",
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
        "LOCATION:Orlik\\; boisko 2",
        "DESCRIPTION:Klasa B\\, Kolejka 2",
        "END:VEVENT",
    };
    const std::vector<std::string> orly_wilki = {
        "BEGIN:VEVENT",
        "UID:0e9ec8d94baad3a4@ligomat",
        "DTSTAMP:20250701T101500Z",
        "DTSTART;TZID=Europe/Warsaw:20260329T123000",
        "DURATION:PT2H",
        "SEQUENCE:0",
        "SUMMARY:Orły - Wilki",
        "LOCATION:Stadion Miejski\\, ul. Polna 1",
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
        "LOCATION:Orlik\\; boisko 2",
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
