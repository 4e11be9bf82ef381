/*
 * Checks the iCalendar files built from a season and its calendar. Small hand-built leagues go
 * through UlozKalendarzeIcs, or through PlikiKalendarzy where matches were moved, and the text
 * that comes back is read by Linie, which undoes the folding, and by Wartosci and Zawiera, which
 * pick properties or whole lines from it. LiniaIcs and TekstIcs are tested directly, on octet
 * counts and escapes. Per-pair data (grounds, change numbers, moved terms) is matched to the
 * schedule by position, rests included, so the tests build those lists in the order of
 * terminarz.pary(). The fixed stamp makes the output repeatable.
 */
#include "eksport/kalendarz_ics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "eksport/pisarze_formatow.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;
using testy::Druzyny;
using testy::ZRewanzem;

sys_days Dzien(year r, month m, day d) {
    return sys_days{year_month_day{r, m, d}};
}

// A weekend term from its Saturday, a one-day term of one day.
Termin Weekend(sys_days sobota) {
    // The second date is the last day played, not the day after it. DTEND in the files is
    // exclusive, so the weekend of 9 and 10 August is expected to end with 20250811.
    return {sobota, sobota + days{1}};
}
Termin Jednodniowy(sys_days dzien) {
    // Equal first and last days are what makes a term one-day, and only such a term can become a
    // timed event when the calendar gives an hour.
    return {dzien, dzien};
}

// Terms a week apart from `pierwszy`, all of one form.
std::vector<Termin> CoTydzien(sys_days pierwszy, int ile, bool weekend) {
    std::vector<Termin> terminy;
    for (int i = 0; i < ile; ++i) {
        // With i = 9 and a start on 9 August 2025 this is 63 days later, 11 October, so ten terms
        // keep the weekday of the first one.
        const sys_days dzien = pierwszy + days{7 * i};
        terminy.push_back(weekend ? Weekend(dzien) : Jednodniowy(dzien));
    }
    return terminy;
}

// UTC, with no zone applied: written as DTSTAMP it is 20250701T101530Z, the value BudowaPliku
// expects.
const sys_seconds stempel = sys_days{2025y / July / 1} + 10h + 15min + 30s;

// The content lines of a file: folds undone, CRLF removed.
std::vector<std::string> Linie(const std::string& tekst) {
    std::vector<std::string> linie;
    std::size_t od = 0;
    while (od < tekst.size()) {
        const std::size_t koniec = tekst.find("\r\n", od);
        // A non-fatal failure, since ASSERT_ macros can't be used in a function that returns a
        // value. The break is needed: npos + 2 wraps round to 1, and the loop would start again
        // near the beginning of the text.
        if (koniec == std::string::npos) {
            ADD_FAILURE() << "text after the last CRLF";
            break;
        }
        const std::string linia = tekst.substr(od, koniec - od);
        // A leading space marks a continuation, and just that one space is dropped, so a space
        // that belongs to the text after it survives. With nothing collected yet there is no line
        // to join, and the piece is kept as a line of its own.
        if (!linia.empty() && linia[0] == ' ' && !linie.empty()) {
            linie.back() += linia.substr(1);
        } else {
            linie.push_back(linia);
        }
        od = koniec + 2;
    }
    return linie;
}

// The values of the content lines named `nazwa` (with or without parameters), in file order; the
// zone's description, whose DTSTART are its rules' and not the events', left out.
std::vector<std::string> Wartosci(const std::string& tekst, std::string_view nazwa) {
    std::vector<std::string> wartosci;
    bool w_strefie = false;
    for (const std::string& linia : Linie(tekst)) {
        if (linia == "BEGIN:VTIMEZONE" || linia == "END:VTIMEZONE") {
            // The BEGIN line switches the skipping on and the END line switches it off; neither
            // marker is itself compared with the name.
            w_strefie = linia.starts_with("BEGIN");
        } else if (!w_strefie && linia.size() > nazwa.size() && linia.compare(0, nazwa.size(), nazwa) == 0 &&
                   (linia[nazwa.size()] == ':' || linia[nazwa.size()] == ';')) {
            // The separator stays at the front of the value, which lets a test tell the forms
            // apart: "DTSTART;VALUE=DATE:20250809" gives ";VALUE=DATE:20250809", and "SEQUENCE:0"
            // gives ":0".
            wartosci.push_back(linia.substr(nazwa.size()));
        }
    }
    return wartosci;
}

// Compares whole unfolded lines, not parts of them: "BEGIN:VTIMEZONE" is found only as a complete
// line, and a long value is found however it was folded.
bool Zawiera(const std::string& tekst, std::string_view linia) {
    const auto linie = Linie(tekst);
    return std::find(linie.begin(), linie.end(), linia) != linie.end();
}

// The limit is 75 octets, not characters, and the space that opens a continuation counts towards
// it, leaving 74 for text. After 74 letters a two-octet "ł" would end at octet 76, so it moves
// down whole; after 73 it ends at exactly 75 and stays. On a continuation, the space and 73
// letters make 74, so "ś" no longer fits.
TEST(KalendarzIcs, ZawijanieLinii) {
    const std::string a74(74, 'a');
    const std::string a73(73, 'a');
    struct Przypadek {
        const char* opis;
        std::string linia;
        std::vector<std::string> kawalki;  // the physical lines, without CRLF
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"75 oktetow miesci sie", a74 + "b", {a74 + "b"}},
        {"76 oktetow: jeden przechodzi", a74 + "bc", {a74 + "b", " c"}},
        {"znak dwubajtowy na granicy idzie w calosci dalej", a74 + "ł", {a74, " ł"}},
        {"znak dwubajtowy konczy sie na 75", a73 + "łx", {a73 + "ł", " x"}},
        {"znak trzybajtowy na granicy", a73 + "€", {a73, " €"}},
        {"na linii ciagu odstep liczy sie do 75",
         a74 + "b" + a73 + "śy",
         {a74 + "b", " " + a73, " śy"}},
        {"linia ciagu pelna: 74 oktety po odstepie",
         a74 + "b" + a74 + "c",
         {a74 + "b", " " + a74, " c"}},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        std::string oczekiwane;
        for (const auto& kawalek : p.kawalki) {
            // The last piece gets its CRLF too, so the comparison also proves that LiniaIcs ends
            // the line itself and adds no empty continuation after a full one.
            oczekiwane += kawalek + "\r\n";
        }
        EXPECT_EQ(LiniaIcs(p.linia), oczekiwane) << p.opis;
    }
}

// Long Polish text: no piece over 75 octets, none starting inside a character, and unfolding gives
// back the line.
TEST(KalendarzIcs, ZawijanieDlugiegoTekstuPolskiego) {
    std::string linia = "SUMMARY:";
    for (int i = 0; i < 12; ++i) {
        // Each repeat is 31 octets with characters of one, two and three octets. Twelve of them
        // and "SUMMARY:" make 380, so the cuts fall at varied places within the characters.
        linia += "Zażółć gęślą jaźń € ";
    }
    // Takes 0 to 7 octets off the end, so the last piece changes in length. Some of these cuts
    // split a character, for example 2 octets leave a part of the final "€"; the text must still
    // come back octet for octet.
    for (std::size_t obciecie = 0; obciecie < 8; ++obciecie) {
        const std::string wejscie = linia.substr(0, linia.size() - obciecie);
        const std::string tekst = LiniaIcs(wejscie);
        std::string rozwiniete;
        std::size_t od = 0;
        int numer = 0;
        while (od < tekst.size()) {
            const std::size_t koniec = tekst.find("\r\n", od);
            // Must stop the test: going on with npos would wrap the position round and never reach
            // the end of the text.
            ASSERT_NE(koniec, std::string::npos);
            std::string kawalek = tekst.substr(od, koniec - od);
            EXPECT_LE(kawalek.size(), 75u) << numer;
            if (numer > 0) {
                // Checked before the erase below, which would otherwise drop an octet of the text
                // and hide a missing space.
                ASSERT_EQ(kawalek.substr(0, 1), " ") << numer;
                kawalek.erase(0, 1);
                // The top two bits of a UTF-8 continuation byte are 10, so masking with 0xc0 gives
                // 0x80 only if the piece starts in the middle of a character.
                EXPECT_NE(static_cast<unsigned char>(kawalek[0]) & 0xc0, 0x80)
                    << "cut inside a character, piece " << numer;
            }
            rozwiniete += kawalek;
            od = koniec + 2;
            ++numer;
        }
        // Guards against a folder that does nothing: even the shortest input, 373 octets, can't
        // fit in fewer than six pieces.
        EXPECT_GT(numer, 3);
        EXPECT_EQ(rozwiniete, wejscie);
    }
}

// Backslash, comma and semicolon get a backslash before them, and a line break becomes a backslash
// and the letter n. CRLF counts as one break, not two, and a lone CR as one as well. A tab stays,
// other control characters are dropped, and colons and quotes pass unchanged.
TEST(KalendarzIcs, TekstEscapowany) {
    struct Przypadek {
        std::string tekst;
        std::string oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"Orły, Kraków", "Orły\\, Kraków"},
        {"A;B", "A\\;B"},
        {"C:\\liga", "C:\\\\liga"},
        {"x\ny", "x\\ny"},
        {"x\r\ny", "x\\ny"},
        {"x\ry", "x\\ny"},
        {"tab\tzostaje", "tab\tzostaje"},
        {"bez\x01\x7fsterujacych", "bezsterujacych"},
        {"Gość: \"Śląsk\"", "Gość: \"Śląsk\""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstIcs(p.tekst), p.oczekiwany) << p.tekst;
    }
}

// The five teams of Liga A, two rounds: one rests on every matchday.
struct LigaA {
    // Members are initialised in the order they are declared, so dane has to stay below the list
    // and the schedule it is built from.
    ListaDruzyn druzyny = Druzyny(testy::NazwyLigiA());
    Terminarz terminarz = ZRewanzem(testy::RundaLigiA());
    DaneRaportu dane{druzyny, "Liga A", 2, terminarz};
};

TEST(KalendarzIcs, PlikiIWydarzeniaPoMeczach) {
    const LigaA liga;
    // Five teams and the placeholder make three pairs a matchday and ten matchdays in two rounds,
    // hence ten terms; a different number is refused with an exception, as BezMeczowBezPlikow
    // shows.
    const Kalendarz kalendarz{CoTydzien(Dzien(2025y, August, 9d), 10, true), Godzina{15, 0}};
    const auto pliki = UlozKalendarzeIcs({liga.dane, kalendarz, stempel});
    // One file for the league and one for each of the five teams; the placeholder gets none.
    ASSERT_EQ(pliki.size(), 6u);
    EXPECT_EQ(pliki[0].nazwa_raportu, "kalendarz");
    EXPECT_EQ(pliki[0].druzyna, std::nullopt);
    for (int i = 0; i < 5; ++i) {
        const auto& plik = pliki[static_cast<std::size_t>(i + 1)];
        // The file name counts teams from 1 while druzyna holds the index from 0: the team at
        // index 0 is in "kalendarz_1", at position 1 of the result.
        EXPECT_EQ(plik.nazwa_raportu, "kalendarz_" + std::to_string(i + 1));
        EXPECT_EQ(plik.druzyna, i);
    }
    // The matches counted from the schedule: the placeholder's pairs are rests.
    std::vector<int> mecze_druzyny(5, 0);
    int mecze_ligi = 0;
    for (const Para& para : liga.terminarz.pary()) {
        // A pair with the placeholder adds to neither count. One rest on each of the ten matchdays
        // leaves 20 matches of the 30 pairs.
        if (!liga.druzyny.CzyPauza(para.gospodarz) && !liga.druzyny.CzyPauza(para.gosc)) {
            ++mecze_ligi;
            ++mecze_druzyny[static_cast<std::size_t>(para.gospodarz)];
            ++mecze_druzyny[static_cast<std::size_t>(para.gosc)];
        }
    }
    const auto ile_linii = [](const std::string& tekst, std::string_view linia) {
        const auto linie = Linie(tekst);
        return static_cast<int>(std::count(linie.begin(), linie.end(), linia));
    };
    const auto zdarzenia = [&](const std::string& tekst) { return ile_linii(tekst, "BEGIN:VEVENT"); };
    EXPECT_EQ(zdarzenia(pliki[0].tekst), mecze_ligi);
    for (int i = 0; i < 5; ++i) {
        const std::string& tekst = pliki[static_cast<std::size_t>(i + 1)].tekst;
        EXPECT_EQ(zdarzenia(tekst), mecze_druzyny[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(ile_linii(tekst, "END:VEVENT"), zdarzenia(tekst)) << i;
        const std::string nazwa = liga.druzyny.nazwa[static_cast<std::size_t>(i)];
        for (const std::string& summary : Wartosci(tekst, "SUMMARY")) {
            // The team is the host in the first form and the guest in the second. The colon is the
            // separator that Wartosci leaves in front of the value.
            EXPECT_TRUE(summary.starts_with(":" + nazwa + " - ") || summary.ends_with(" - " + nazwa)) << summary;
        }
        EXPECT_TRUE(Zawiera(tekst, "X-WR-CALNAME:" + nazwa + " (Liga A)"));
    }
    EXPECT_TRUE(Zawiera(pliki[0].tekst, "X-WR-CALNAME:Liga A"));
}

// Every file: CRLF after every line and nowhere else, no line over 75 octets, the calendar's frame,
// and the properties every event must carry.
TEST(KalendarzIcs, BudowaPliku) {
    // Chosen to force both folding and escaping: with the escaped comma the first SUMMARY line is
    // 86 octets long, over the limit of 75.
    const ListaDruzyn druzyny = Druzyny({"Klub Sportowy Zjednoczeni Wólka Mała-Kąty Wrocławskie", "Śląsk, Wrocław"});
    const Terminarz terminarz = ZRewanzem({{{0, 1}}});
    const DaneRaportu dane{druzyny, "Klasa B; grupa I", 2, terminarz};
    const Kalendarz kalendarz{{Jednodniowy(Dzien(2025y, August, 9d)), Weekend(Dzien(2025y, August, 16d))},
                              Godzina{15, 0}};
    // With only two teams, the league's file and both teams' files hold the same two matches, so
    // one set of expectations serves all three.
    for (const auto& plik : UlozKalendarzeIcs({dane, kalendarz, stempel})) {
        const std::string& tekst = plik.tekst;
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            if (tekst[i] == '\n') {
                // Checked in both directions, here an LF without its CR and below a CR without its
                // LF, because Linie splits on the pair and would leave a stray one inside a line.
                ASSERT_TRUE(i > 0 && tekst[i - 1] == '\r') << plik.nazwa_raportu << " at " << i;
            }
            if (tekst[i] == '\r') {
                ASSERT_TRUE(i + 1 < tekst.size() && tekst[i + 1] == '\n') << plik.nazwa_raportu << " at " << i;
            }
        }
        std::size_t od = 0;
        while (od < tekst.size()) {
            const std::size_t koniec = tekst.find("\r\n", od);
            // Measured on the raw text, before any unfolding, since the limit applies to physical
            // lines.
            EXPECT_LE(koniec - od, 75u) << plik.nazwa_raportu;
            od = koniec + 2;
        }
        const auto linie = Linie(tekst);
        ASSERT_GE(linie.size(), 4u);
        EXPECT_EQ(linie.front(), "BEGIN:VCALENDAR");
        EXPECT_EQ(linie.back(), "END:VCALENDAR");
        EXPECT_TRUE(Zawiera(tekst, "VERSION:2.0"));
        EXPECT_TRUE(Zawiera(tekst, "CALSCALE:GREGORIAN"));
        EXPECT_EQ(Wartosci(tekst, "PRODID").size(), 1u);
        EXPECT_EQ(Wartosci(tekst, "UID").size(), 2u);
        EXPECT_EQ(Wartosci(tekst, "DTSTAMP"), std::vector<std::string>(2, ":20250701T101530Z"));
        EXPECT_EQ(Wartosci(tekst, "DTSTART").size(), 2u);
        // No change numbers are passed in this call, and SEQUENCE is then 0 for each event.
        EXPECT_EQ(Wartosci(tekst, "SEQUENCE"), std::vector<std::string>(2, ":0"));
        EXPECT_EQ(
            Wartosci(tekst, "SUMMARY"),
            (std::vector<std::string>{":Klub Sportowy Zjednoczeni Wólka Mała-Kąty Wrocławskie - Śląsk\\, Wrocław",
                                      ":Śląsk\\, Wrocław - Klub Sportowy Zjednoczeni Wólka Mała-Kąty Wrocławskie"}));
        // The comma between the league's name and the matchday is escaped as well, as it is part
        // of the TEXT value.
        EXPECT_EQ(Wartosci(tekst, "DESCRIPTION"),
                  (std::vector<std::string>{":Klasa B\\; grupa I\\, Kolejka 1", ":Klasa B\\; grupa I\\, Kolejka 2"}));
    }
}

// One term of each kind, the hour given or not: its DTSTART and its end, and whether the file
// describes the zone (only where an event names it).
TEST(KalendarzIcs, CalodniowePrzeciwGodzinowym) {
    // An event is timed only if its term is one day and an hour is given; a weekend stays a
    // whole-day entry even at 15:00. Whole-day ends are exclusive: 31 January and 1 February 2026
    // end with 20260202. A timed event has a length instead of an end, so a kick-off at 23:30
    // needs no date for the next day.
    struct Przypadek {
        const char* opis;
        Termin termin;
        std::optional<Godzina> godzina;
        std::string dtstart;
        std::string koniec;  // the DTEND or DURATION line
        bool strefa;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"weekend bez godziny", Weekend(Dzien(2025y, August, 9d)), std::nullopt,
         "DTSTART;VALUE=DATE:20250809", "DTEND;VALUE=DATE:20250811", false},
        {"weekend z godzina: dalej caly weekend", Weekend(Dzien(2025y, August, 9d)), Godzina{15, 0},
         "DTSTART;VALUE=DATE:20250809", "DTEND;VALUE=DATE:20250811", false},
        {"weekend przez koniec miesiaca", Weekend(Dzien(2026y, January, 31d)), std::nullopt,
         "DTSTART;VALUE=DATE:20260131", "DTEND;VALUE=DATE:20260202", false},
        {"weekend przez koniec roku", Weekend(Dzien(2022y, December, 31d)), std::nullopt,
         "DTSTART;VALUE=DATE:20221231", "DTEND;VALUE=DATE:20230102", false},
        {"jeden dzien bez godziny", Jednodniowy(Dzien(2025y, August, 10d)), std::nullopt,
         "DTSTART;VALUE=DATE:20250810", "DTEND;VALUE=DATE:20250811", false},
        {"jeden dzien z godzina, lato", Jednodniowy(Dzien(2025y, August, 9d)), Godzina{15, 0},
         "DTSTART;TZID=Europe/Warsaw:20250809T150000", "DURATION:PT2H", true},
        {"jeden dzien z godzina, zima, minuty", Jednodniowy(Dzien(2025y, November, 15d)), Godzina{9, 5},
         "DTSTART;TZID=Europe/Warsaw:20251115T090500", "DURATION:PT2H", true},
        {"jeden dzien z godzina przed polnoca", Jednodniowy(Dzien(2025y, December, 31d)), Godzina{23, 30},
         "DTSTART;TZID=Europe/Warsaw:20251231T233000", "DURATION:PT2H", true},
    };
    // clang-format on
    const ListaDruzyn druzyny = Druzyny({"A", "B"});
    const Terminarz terminarz{{{0, 1}}};
    const DaneRaportu dane{druzyny, "L", 1, terminarz};
    for (const auto& p : przypadki) {
        const Kalendarz kalendarz{{p.termin}, p.godzina};
        const auto pliki = UlozKalendarzeIcs({dane, kalendarz, stempel});
        ASSERT_EQ(pliki.size(), 3u) << p.opis;
        for (const auto& plik : pliki) {
            const auto linie = Linie(plik.tekst);
            // Only the lines between these two markers are read, because the zone's description
            // stands outside the event and has DTSTART lines of its own.
            const auto poczatek = std::find(linie.begin(), linie.end(), "BEGIN:VEVENT");
            const auto koniec = std::find(linie.begin(), linie.end(), "END:VEVENT");
            // Without an event both searches give end(), and the strict comparison fails here.
            ASSERT_LT(poczatek, koniec) << p.opis;
            std::vector<std::string> daty;
            for (auto it = poczatek; it != koniec; ++it) {
                if (it->starts_with("DTSTART") || it->starts_with("DTEND") || it->starts_with("DURATION")) {
                    daty.push_back(*it);
                }
            }
            // An exact comparison, so an event with both DTEND and DURATION, or with neither,
            // fails too.
            EXPECT_EQ(daty, (std::vector<std::string>{p.dtstart, p.koniec})) << p.opis;
            EXPECT_EQ(Zawiera(plik.tekst, "BEGIN:VTIMEZONE"), p.strefa) << p.opis;
            if (p.strefa) {
                // The offset of +0100 changes to +0200 on the last Sunday of March, and the second
                // rule is for the last Sunday of October.
                for (const char* linia : {"TZID:Europe/Warsaw", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0200",
                                          "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
                                          "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", "END:VTIMEZONE"}) {
                    EXPECT_TRUE(Zawiera(plik.tekst, linia)) << p.opis << ": " << linia;
                }
            }
        }
    }
}

// One match with the hosts' settings: its entry is timed exactly when it has its own day and an hour,
// a whole day otherwise (its one day, or the term's days when it has none), and names its ground
// when it has one, as TEXT. The settings decide over the calendar's hour.
TEST(KalendarzIcs, MiejsceMeczuGospodarza) {
    struct Przypadek {
        const char* opis;
        Termin termin;
        // Holds the day, the hour and the ground, each of which may be absent; an empty ground
        // means no LOCATION line.
        MiejsceMeczu miejsce;
        std::vector<std::string> linie;  // DTSTART, DTEND or DURATION, LOCATION
        bool strefa;
    };
    const Termin weekend = Weekend(Dzien(2025y, August, 9d));
    const sys_days sobota = Dzien(2025y, August, 9d);
    const sys_days niedziela = Dzien(2025y, August, 10d);
    // clang-format off
    const Przypadek przypadki[] = {
        {"dzien i godzina gospodarza", weekend, {niedziela, Godzina{17, 30}, "Stadion, ul. Polna 1"},
         {"DTSTART;TZID=Europe/Warsaw:20250810T173000", "DURATION:PT2H", "LOCATION:Stadion\\, ul. Polna 1"}, true},
        {"dzien bez godziny: caly ten dzien", weekend, {sobota, std::nullopt, "Orlik"},
         {"DTSTART;VALUE=DATE:20250809", "DTEND;VALUE=DATE:20250810", "LOCATION:Orlik"}, false},
        {"godzina bez dnia: caly weekend", weekend, {std::nullopt, Godzina{18, 0}, "Hala"},
         {"DTSTART;VALUE=DATE:20250809", "DTEND;VALUE=DATE:20250811", "LOCATION:Hala"}, false},
        {"bez ustawien: caly weekend, bez miejsca", weekend, {},
         {"DTSTART;VALUE=DATE:20250809", "DTEND;VALUE=DATE:20250811"}, false},
        {"godzina gospodarza zamiast godziny kalendarza", Jednodniowy(sobota), {sobota, Godzina{11, 0}, ""},
         {"DTSTART;TZID=Europe/Warsaw:20250809T110000", "DURATION:PT2H"}, true},
        {"boisko ze srednikiem, ukosnikiem i koncem linii", Jednodniowy(sobota),
         {sobota, Godzina{9, 5}, "Boisko A\\B; wejście\nod ul. Leśnej"},
         {"DTSTART;TZID=Europe/Warsaw:20250809T090500", "DURATION:PT2H",
          "LOCATION:Boisko A\\\\B\\; wejście\\nod ul. Leśnej"}, true},
    };
    // clang-format on
    const ListaDruzyn druzyny = Druzyny({"A", "B"});
    const Terminarz terminarz{{{0, 1}}};
    for (const auto& p : przypadki) {
        // The calendar's hour is set in all the cases, so those without a host's hour prove that
        // it is not used as a fallback: a host's day with no hour stays a whole day, not 15:00.
        const Kalendarz kalendarz{{p.termin}, Godzina{15, 0}};
        const MiejscaMeczow miejsca{{p.miejsce}};
        DaneRaportu dane{druzyny, "L", 1, terminarz};
        // Only the address is stored, so miejsca has to live until the files are built.
        dane.miejsca = &miejsca;
        const auto pliki = UlozKalendarzeIcs({dane, kalendarz, stempel});
        ASSERT_EQ(pliki.size(), 3u) << p.opis;
        for (const auto& plik : pliki) {
            std::vector<std::string> linie;
            for (const std::string& linia : Linie(plik.tekst)) {
                // An event's DTSTART carries a parameter, TZID or VALUE, so asking for the
                // semicolon leaves out the DTSTART lines of the zone's rules.
                if (linia.starts_with("DTSTART;") || linia.starts_with("DTEND") || linia.starts_with("DURATION") ||
                    linia.starts_with("LOCATION")) {
                    linie.push_back(linia);
                }
            }
            EXPECT_EQ(linie, p.linie) << p.opis;
            EXPECT_EQ(Zawiera(plik.tekst, "BEGIN:VTIMEZONE"), p.strefa) << p.opis;
        }
    }
}

// The settings of fewer pairs than the season has are the caller's fault; the UIDs are the same with
// them and without.
TEST(KalendarzIcs, MiejscaMeczowPokrywajaSezon) {
    const LigaA liga;
    const Kalendarz kalendarz{CoTydzien(Dzien(2025y, August, 9d), 10, true), Godzina{15, 0}};
    const auto bez = UlozKalendarzeIcs({liga.dane, kalendarz, stempel});
    MiejscaMeczow miejsca;
    for (std::size_t p = 0; p < liga.terminarz.pary().size(); ++p) {
        // Three pairs to a matchday, so pair 7 belongs to the term at index 2. Rests get an entry
        // too, which keeps the list in step with terminarz.pary(). The day is the term's last one,
        // the Sunday.
        miejsca.mecze.push_back({kalendarz.terminy[p / 3].koniec, Godzina{12, 0}, "Boisko " + std::to_string(p)});
    }
    DaneRaportu dane = liga.dane;
    dane.miejsca = &miejsca;
    const auto z = UlozKalendarzeIcs({dane, kalendarz, stempel});
    ASSERT_EQ(z.size(), bez.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(Wartosci(z[i].tekst, "UID"), Wartosci(bez[i].tekst, "UID")) << i;
        // Shows that the settings did reach the files; without this, equal UIDs would prove
        // nothing.
        EXPECT_NE(z[i].tekst, bez[i].tekst) << i;
    }
    // dane points at this list, so the next call sees 29 entries for 30 pairs.
    miejsca.mecze.pop_back();
    EXPECT_THROW(UlozKalendarzeIcs({dane, kalendarz, stempel}), std::invalid_argument);
}

// The zone goes into the files of those who play a timed match: the team resting on the only
// one-day matchday gets a file of whole-day entries without it.
TEST(KalendarzIcs, StrefaTylkoGdzieMeczZGodzina) {
    const LigaA liga;
    std::vector<Termin> terminy = CoTydzien(Dzien(2025y, August, 9d), 10, true);
    // Only the first matchday shrinks to its Saturday; the other nine stay weekends and so stay
    // untimed despite the hour.
    terminy[0] = Jednodniowy(terminy[0].poczatek);
    const Kalendarz kalendarz{terminy, Godzina{15, 0}};
    int pauzujacy = -1;
    for (const Para& para : liga.terminarz[0]) {
        if (liga.druzyny.CzyPauza(para.gospodarz) || liga.druzyny.CzyPauza(para.gosc)) {
            // The pair's other side is the team that rests.
            pauzujacy = liga.druzyny.CzyPauza(para.gospodarz) ? para.gosc : para.gospodarz;
        }
    }
    // Stays at -1 if the first matchday has no rest, and the comparisons below would then expect a
    // zone in each team's file.
    ASSERT_GE(pauzujacy, 0);
    const auto pliki = UlozKalendarzeIcs({liga.dane, kalendarz, stempel});
    ASSERT_EQ(pliki.size(), 6u);
    EXPECT_TRUE(Zawiera(pliki[0].tekst, "BEGIN:VTIMEZONE"));
    for (int i = 0; i < 5; ++i) {
        const std::string& tekst = pliki[static_cast<std::size_t>(i + 1)].tekst;
        EXPECT_EQ(Zawiera(tekst, "BEGIN:VTIMEZONE"), i != pauzujacy) << i;
        // The first event of a team that plays on matchday 1 is the timed one; for the resting
        // team it is its weekend match of matchday 2.
        EXPECT_EQ(Wartosci(tekst, "DTSTART").front().starts_with(";TZID=Europe/Warsaw:"), i != pauzujacy) << i;
    }
}

// The UIDs of the league's file, each matched to its match by SUMMARY and DESCRIPTION.
std::vector<std::pair<std::string, std::string>> UidyMeczow(const std::string& tekst) {
    const auto uidy = Wartosci(tekst, "UID");
    const auto mecze = Wartosci(tekst, "SUMMARY");
    const auto opisy = Wartosci(tekst, "DESCRIPTION");
    std::vector<std::pair<std::string, std::string>> wynik;
    for (std::size_t i = 0; i < uidy.size(); ++i) {
        // The three lists run in parallel, one entry per event. The matchday in DESCRIPTION is
        // part of the key, so two matches with the same SUMMARY stay apart. With fewer summaries
        // or descriptions than UIDs, at() throws instead of reading past the end.
        wynik.emplace_back(mecze.at(i) + opisy.at(i), uidy[i]);
    }
    return wynik;
}

TEST(KalendarzIcs, UidStalyIJedyny) {
    const LigaA liga;
    const Kalendarz kalendarz{CoTydzien(Dzien(2025y, August, 9d), 10, true), std::nullopt};
    const auto pierwsze = UlozKalendarzeIcs({liga.dane, kalendarz, stempel});
    // The same season exported again, later: the same files but for DTSTAMP.
    const auto drugie = UlozKalendarzeIcs({liga.dane, kalendarz, stempel + 24h});
    ASSERT_EQ(pierwsze.size(), drugie.size());
    for (std::size_t i = 0; i < pierwsze.size(); ++i) {
        EXPECT_EQ(Wartosci(pierwsze[i].tekst, "UID"), Wartosci(drugie[i].tekst, "UID")) << i;
        EXPECT_NE(pierwsze[i].tekst, drugie[i].tekst) << i;
    }
    // With the same stamp the whole result is equal, so the output depends on nothing but its
    // input.
    EXPECT_EQ(UlozKalendarzeIcs({liga.dane, kalendarz, stempel}), pierwsze);

    const auto uidy_ligi = UidyMeczow(pierwsze[0].tekst);
    std::set<std::string> rozne;
    for (const auto& [mecz, uid] : uidy_ligi) {
        EXPECT_TRUE(uid.ends_with("@ligomat")) << uid;
        rozne.insert(uid);
    }
    // A repeated UID would be stored once in the set and make it smaller than the list.
    EXPECT_EQ(rozne.size(), uidy_ligi.size());
    // A team's file names every match by the league's UID for it.
    for (std::size_t i = 1; i < pierwsze.size(); ++i) {
        for (const auto& wpis : UidyMeczow(pierwsze[i].tekst)) {
            // Compares the match and its UID together, so a UID taken from another match of the
            // league would not pass.
            EXPECT_NE(std::find(uidy_ligi.begin(), uidy_ligi.end(), wpis), uidy_ligi.end()) << wpis.first;
        }
    }
    // Matches moved to other dates keep their UIDs; another league's are others.
    const Kalendarz przesuniety{CoTydzien(Dzien(2025y, September, 6d), 10, false), Godzina{11, 0}};
    // Date, length of term and hour all differ here, while the order of events is the same, so the
    // two lists can be compared directly.
    EXPECT_EQ(Wartosci(UlozKalendarzeIcs({liga.dane, przesuniety, stempel})[0].tekst, "UID"),
              Wartosci(pierwsze[0].tekst, "UID"));
    // Only the league's name differs; teams and schedule are the same, so the name alone has to
    // change the UIDs.
    const DaneRaportu inna{liga.druzyny, "Liga B", 2, liga.terminarz};
    for (const auto& uid : Wartosci(UlozKalendarzeIcs({inna, kalendarz, stempel})[0].tekst, "UID")) {
        EXPECT_EQ(rozne.count(uid), 0u) << uid;
    }
}

// Where the same ordered pair meets again (four rounds), or two teams are named alike, each match
// still has its own UID.
TEST(KalendarzIcs, UidJedynyPrzyPowtorzeniach) {
    struct Przypadek {
        const char* opis;
        std::vector<std::string> nazwy;
        int liczba_rund;
    };
    // In the second case the matches of either "Start" against "Pogoń" read the same, so names
    // alone could not tell them apart.
    const Przypadek przypadki[] = {
        {"cztery rundy", {"Orzeł", "Sokół", "Start", "Pogoń"}, 4},
        {"dwie druzyny o tej samej nazwie", {"Start", "Start", "Pogoń"}, 2},
    };
    for (const auto& p : przypadki) {
        const ListaDruzyn druzyny = Druzyny(p.nazwy);
        const Terminarz terminarz = testy::Kolowy(druzyny.n(), p.liczba_rund);
        const DaneRaportu dane{druzyny, "Liga", p.liczba_rund, terminarz};
        // The number of terms is taken from the schedule, since the cases differ in matchdays and
        // a mismatch throws.
        const Kalendarz kalendarz{CoTydzien(Dzien(2025y, August, 9d), static_cast<int>(terminarz.size()), true),
                                  std::nullopt};
        const auto uidy = Wartosci(UlozKalendarzeIcs({dane, kalendarz, stempel})[0].tekst, "UID");
        // An empty list would pass the check for uniqueness below.
        EXPECT_GT(uidy.size(), 0u) << p.opis;
        EXPECT_EQ(std::set<std::string>(uidy.begin(), uidy.end()).size(), uidy.size()) << p.opis;
    }
}

// Covers leading zeros, a year far ahead and times before 1970. One second before the epoch must
// fall on 31 December 1969, so the day has to be found by rounding down, not towards zero.
TEST(KalendarzIcs, Dtstamp) {
    struct Przypadek {
        sys_seconds chwila;
        std::string dtstamp;
    };
    const Przypadek przypadki[] = {
        {sys_seconds{}, ":19700101T000000Z"},
        {sys_days{2025y / August / 9} + 9h + 5min + 7s, ":20250809T090507Z"},
        {sys_days{1969y / December / 31} + 23h + 59min + 59s, ":19691231T235959Z"},
        {sys_days{2200y / December / 31} + 23h, ":22001231T230000Z"},
    };
    const ListaDruzyn druzyny = Druzyny({"A", "B"});
    const Terminarz terminarz{{{0, 1}}};
    const DaneRaportu dane{druzyny, "L", 1, terminarz};
    const Kalendarz kalendarz{{Weekend(Dzien(2025y, August, 9d))}, std::nullopt};
    for (const auto& p : przypadki) {
        EXPECT_EQ(Wartosci(UlozKalendarzeIcs({dane, kalendarz, p.chwila})[0].tekst, "DTSTAMP"),
                  std::vector<std::string>{p.dtstamp});
    }
}

// SEQUENCE by the pair's place in the season, rests' places skipped over.
TEST(KalendarzIcs, NumerZmiany) {
    const ListaDruzyn druzyny = Druzyny({"A", "B", "C"});
    // clang-format off
    const Terminarz terminarz = ZRewanzem(testy::ZOpisu(druzyny, {
        "(pauza) v B, A v C",
        "B v A, (pauza) v C",
        "C v B, A v (pauza)",
    }));
    // clang-format on
    const DaneRaportu dane{druzyny, "L", 2, terminarz};
    const Kalendarz kalendarz{CoTydzien(Dzien(2025y, August, 9d), 6, true), std::nullopt};
    // One number for each of the twelve pairs, two to a matchday, the return round included. Rests
    // hold the numbers from 90 up, so any of those in a file would show that positions were
    // counted wrongly.
    const std::vector<int> numery = {90, 1, 2, 91, 3, 92, 93, 4, 5, 94, 6, 95};
    const auto pliki = UlozKalendarzeIcs({dane, kalendarz, stempel, numery});
    EXPECT_EQ(Wartosci(pliki[0].tekst, "SEQUENCE"), (std::vector<std::string>{":1", ":2", ":3", ":4", ":5", ":6"}));
    // Team A's matches are A - C, B - A, C - A and A - B; numbers 3 and 6 belong to C - B and B -
    // C, where it does not play.
    EXPECT_EQ(Wartosci(pliki[1].tekst, "SEQUENCE"), (std::vector<std::string>{":1", ":2", ":4", ":5"}));
    const std::vector<int> za_malo = {1, 2, 3};
    EXPECT_THROW(UlozKalendarzeIcs({dane, kalendarz, stempel, za_malo}), std::invalid_argument);
}

// The season's changes as the files get them (PlikiKalendarzy): each moved match at its own date, a
// one-day one timed at the kick-off hour, with its UID kept and SEQUENCE the count of its changes;
// the other matches as before. Kolejka 3 moved as a whole to 20/21.09, A - C (kolejka 1) to Wednesday
// 13.08, C - A (kolejka 4) twice, last to Wednesday 3.09.
TEST(KalendarzIcs, PrzelozoneMecze) {
    const ListaDruzyn druzyny = Druzyny({"A", "B", "C"});
    // clang-format off
    const Terminarz terminarz = ZRewanzem(testy::ZOpisu(druzyny, {
        "(pauza) v B, A v C",
        "B v A, (pauza) v C",
        "C v B, A v (pauza)",
    }));
    // clang-format on
    const Kalendarz kalendarz{CoTydzien(Dzien(2025y, August, 9d), 6, true), Godzina{18, 0}};
    // The last two lists start empty and are filled below with one entry per pair; the first two
    // have one entry per matchday.
    TerminyMeczow terminy{kalendarz.terminy, std::vector<bool>(6, false), {}, {}};
    terminy.kolejki[2] = Weekend(Dzien(2025y, September, 20d));
    terminy.przelozona[2] = true;
    // Has to run after the new term of kolejka 3 is set, because each pair starts with the term of
    // its matchday. Rests get entries too, to keep the positions those of terminarz.pary().
    for (std::size_t k = 0; k < terminarz.size(); ++k) {
        for (std::size_t i = 0; i < terminarz[k].size(); ++i) {
            terminy.termin.push_back(terminy.kolejki[k]);
            terminy.zmian.push_back(k == 2 ? 1 : 0);
        }
    }
    // Two rounds have each ordered pair once, so the first match found is the only one. A pair
    // that is missing gives the size of the list, and at() then throws.
    const auto miejsce = [&](int gospodarz, int gosc) {
        const auto pary = terminarz.pary();
        return static_cast<std::size_t>(std::find(pary.begin(), pary.end(), Para{gospodarz, gosc}) - pary.begin());
    };
    terminy.termin.at(miejsce(0, 2)) = Jednodniowy(Dzien(2025y, August, 13d));
    terminy.zmian.at(miejsce(0, 2)) = 1;
    terminy.termin.at(miejsce(2, 0)) = Jednodniowy(Dzien(2025y, September, 3d));
    // Only the last date is kept; the earlier move is left in the count alone.
    terminy.zmian.at(miejsce(2, 0)) = 2;

    DaneRaportu dane{druzyny, "L", 2, terminarz, &kalendarz, stempel};
    const PlikiSezonu przed = PlikiKalendarzy(dane, UstawieniaWyjscia{});
    // Set only after the files without changes were made. The direct call below uses this same
    // dane and is still expected to give the unmoved calendar: UlozKalendarzeIcs takes moved terms
    // as an argument of its own.
    dane.terminy_meczow = &terminy;
    const PlikiSezonu po = PlikiKalendarzy(dane, UstawieniaWyjscia{});
    ASSERT_EQ(przed.pliki.size(), 4u);
    ASSERT_EQ(po.pliki.size(), 4u);
    // Without changes the files are the calendar's alone.
    EXPECT_EQ(przed.pliki[0].bajty, UlozKalendarzeIcs({dane, kalendarz, stempel})[0].tekst);
    const std::string& liga = po.pliki[0].bajty;
    // Events in matchday order: A - C, B - A, C - B, C - A, A - B, B - C.
    EXPECT_EQ(Wartosci(liga, "DTSTART"),
              (std::vector<std::string>{";TZID=Europe/Warsaw:20250813T180000", ";VALUE=DATE:20250816",
                                        ";VALUE=DATE:20250920", ";TZID=Europe/Warsaw:20250903T180000",
                                        ";VALUE=DATE:20250906", ";VALUE=DATE:20250913"}));
    EXPECT_EQ(Wartosci(liga, "SEQUENCE"), (std::vector<std::string>{":1", ":0", ":1", ":2", ":0", ":0"}));
    // Four ends for six events: the two matches moved to a Wednesday are timed and have DURATION
    // instead.
    EXPECT_EQ(Wartosci(liga, "DTEND"), (std::vector<std::string>{";VALUE=DATE:20250818", ";VALUE=DATE:20250922",
                                                                 ";VALUE=DATE:20250908", ";VALUE=DATE:20250915"}));
    // A timed match now: the zone is described, as in any file with one.
    EXPECT_TRUE(Zawiera(liga, "BEGIN:VTIMEZONE"));
    // The hour of 18:00 was set before the changes too, but with weekends only nothing was timed.
    EXPECT_FALSE(Zawiera(przed.pliki[0].bajty, "BEGIN:VTIMEZONE"));
    for (std::size_t i = 0; i < po.pliki.size(); ++i) {
        EXPECT_EQ(Wartosci(po.pliki[i].bajty, "UID"), Wartosci(przed.pliki[i].bajty, "UID")) << i;
    }
    // Team B's file: B - A, C - B, A - B, B - C; only C - B (kolejka 3) moved.
    EXPECT_EQ(Wartosci(po.pliki[2].bajty, "DTSTART"),
              (std::vector<std::string>{";VALUE=DATE:20250816", ";VALUE=DATE:20250920", ";VALUE=DATE:20250906",
                                        ";VALUE=DATE:20250913"}));
    EXPECT_EQ(Wartosci(po.pliki[2].bajty, "SEQUENCE"), (std::vector<std::string>{":0", ":1", ":0", ":0"}));
    // Three terms for twelve pairs. The empty list of numbers passed with them is allowed, so it
    // is the terms that cause the exception.
    const std::vector<Termin> za_malo(3, kalendarz.terminy[0]);
    EXPECT_THROW(UlozKalendarzeIcs({dane, kalendarz, stempel, {}, za_malo}), std::invalid_argument);
}

TEST(KalendarzIcs, BezMeczowBezPlikow) {
    const Kalendarz pusty{{}, std::nullopt};
    const Kalendarz dwa{CoTydzien(Dzien(2025y, August, 9d), 2, true), std::nullopt};
    const ListaDruzyn dwie = Druzyny({"A", "B"});
    const Terminarz dwie_kolejki{{{0, 1}}, {{1, 0}}};
    // No rounds means no files, and this is settled without an exception although the empty
    // calendar does not fit the two matchdays of the schedule.
    EXPECT_TRUE(UlozKalendarzeIcs({DaneRaportu{dwie, "L", 0, dwie_kolejki}, pusty, stempel}).empty());
    const ListaDruzyn solo = Druzyny({"Solo"});
    // A league of one team has nobody to play, so even a calendar of the right length gives no
    // files.
    EXPECT_TRUE(UlozKalendarzeIcs({DaneRaportu{solo, "L", 2, dwie_kolejki}, dwa, stempel}).empty());
    // A calendar made for another season is the caller's fault.
    const Kalendarz jeden{CoTydzien(Dzien(2025y, August, 9d), 1, true), std::nullopt};
    EXPECT_THROW(UlozKalendarzeIcs({DaneRaportu{dwie, "L", 2, dwie_kolejki}, jeden, stempel}), std::invalid_argument);
}

}  // namespace
}  // namespace ligomat
