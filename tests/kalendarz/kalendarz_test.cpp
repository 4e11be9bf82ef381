// The calendar of terms: the lists as typed, worked calendars, the refusal of every input at fault,
// and the promises of the calendar over many generated descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kalendarz/kalendarz.hpp"
#include "kalendarz/swieta.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// The dashes a range may be typed with besides the plain hyphen, spelled as UTF-8 bytes: en dash,
// em dash and the minus sign.
const std::string polpauza = "\xE2\x80\x93";
const std::string pauza = "\xE2\x80\x94";
const std::string minus = "\xE2\x88\x92";

// A weekend term on both its days. The last flag stays false because an extra date always makes a
// one-day term. The trailing underscore in the parameter's name avoids the keyword.
Termin Dwudniowy(year_month_day od, year_month_day do_, bool swieto = false) {
    return {sys_days{od}, sys_days{do_}, swieto, false};
}

// A term that starts and ends on the same day: a Saturday or Sunday played alone, or an extra date
// when the last flag is set.
Termin Jednodniowy(year_month_day dzien, bool swieto = false, bool dodatkowy = false) {
    return {sys_days{dzien}, sys_days{dzien}, swieto, dodatkowy};
}

// The smallest description the calendar accepts: a first date and a form, with the other inputs
// left at their defaults. The tests then fill in just the fields they are about.
OpisKalendarza Opis(std::string pierwsza, FormaTerminu forma = FormaTerminu::weekend) {
    OpisKalendarza opis;
    opis.pierwsza_kolejka = std::move(pierwsza);
    opis.forma = forma;
    return opis;
}

TEST(Kalendarz, TekstTerminu) {
    struct Przypadek {
        Termin termin;
        const char* tekst;
    };
    // A two-day term writes once what both days share: the month and year in 9/10.08.2025, the
    // year alone in 31.01/1.02.2026, nothing across the new year. A one-day term gets its weekday
    // in front, and the extra flag leaves no trace in the text.
    const Przypadek przypadki[] = {
        {Dwudniowy(2025y / 8 / 9, 2025y / 8 / 10), "9/10.08.2025"},
        {Dwudniowy(2026y / 1 / 31, 2026y / 2 / 1), "31.01/1.02.2026"},
        {Dwudniowy(2022y / 12 / 31, 2023y / 1 / 1), "31.12.2022/1.01.2023"},
        {Jednodniowy(2025y / 8 / 9), "sob. 9.08.2025"},
        {Jednodniowy(2025y / 10 / 8, false, true), "\xC5\x9Br. 8.10.2025"},
        {Jednodniowy(2025y / 8 / 10), "niedz. 10.08.2025"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstTerminu(p.termin), p.tekst);
    }
}

// Lists and ranges as typed: each text of "bez meczów" against the one-day weekend terms it leaves
// from Saturday 4.10.2025 on (weekend form, two terms), so a list that reads wrong shows as other
// days or a refusal.
TEST(Kalendarz, ListyIZakresy) {
    // For an unreadable list the terms stay empty and are not compared; the test then wants a
    // refusal of exactly one line.
    struct Przypadek {
        std::string bez_meczow;
        bool czytelny;
        std::vector<Termin> terminy;
    };
    const auto pierwszy = Dwudniowy(2025y / 10 / 4, 2025y / 10 / 5);
    const auto drugi = Dwudniowy(2025y / 10 / 11, 2025y / 10 / 12);
    const auto trzeci = Dwudniowy(2025y / 10 / 18, 2025y / 10 / 19);
    // Both ends of a range are excluded: 6.10 to 12.10.2025 takes the whole weekend of 11/12.10,
    // so the second term becomes 18/19.10. A range of one day, 12.10 to 12.10, leaves Saturday
    // 11.10 as a term of its own. The hyphen is also part of an ISO date, so 2025-10-06-2025-10-12
    // has to be split at its third hyphen, while 2025-10-06-2025-10 is no range at all.
    const Przypadek przypadki[] = {
        {"", true, {pierwszy, drugi}},
        {"   ", true, {pierwszy, drugi}},
        {"5.10.2025", true, {Jednodniowy(2025y / 10 / 4), drugi}},
        {"2025-10-05", true, {Jednodniowy(2025y / 10 / 4), drugi}},
        {" 5.10.2025 , 11.10.2025 ", true, {Jednodniowy(2025y / 10 / 4), Jednodniowy(2025y / 10 / 12)}},
        {"6.10.2025-12.10.2025", true, {pierwszy, trzeci}},
        {"6.10.2025 - 12.10.2025", true, {pierwszy, trzeci}},
        {"6.10.2025" + polpauza + "12.10.2025", true, {pierwszy, trzeci}},
        {"6.10.2025 " + pauza + " 12.10.2025", true, {pierwszy, trzeci}},
        {"6.10.2025" + minus + "12.10.2025", true, {pierwszy, trzeci}},
        {"2025-10-06-2025-10-12", true, {pierwszy, trzeci}},
        {"2025-10-06 - 2025-10-12", true, {pierwszy, trzeci}},
        {"6.10.2025-2025-10-12", true, {pierwszy, trzeci}},
        {"2025-10-06" + polpauza + "12.10.2025", true, {pierwszy, trzeci}},
        {"12.10.2025-12.10.2025", true, {pierwszy, Jednodniowy(2025y / 10 / 11)}},
        {"5.10.2025,,6.10.2025", false, {}},
        {"5.10.2025,", false, {}},
        {",5.10.2025", false, {}},
        {"5.10.2025-", false, {}},
        {"-5.10.2025", false, {}},
        {"5.10.2025--12.10.2025", false, {}},
        {"5.10.2025-12.10.2025-19.10.2025", false, {}},
        {"2025-10-06-2025-10", false, {}},
        {"5.10", false, {}},
        {"5.10.2025 12.10.2025", false, {}},
        {"31.02.2026", false, {}},
        {"12.10.2025-6.10.2025", false, {}},
    };
    for (const auto& p : przypadki) {
        OpisKalendarza opis = Opis("4.10.2025");
        opis.bez_meczow = p.bez_meczow;
        // Two matchdays are enough to show an exclusion in the first or the second weekend, and a
        // third weekend moving up in place of a lost one.
        const WynikKalendarza wynik = UlozKalendarz(opis, 2);
        EXPECT_EQ(wynik.kalendarz.has_value(), p.czytelny) << '"' << p.bez_meczow << '"';
        if (wynik.kalendarz) {
            EXPECT_EQ(wynik.kalendarz->terminy, p.terminy) << '"' << p.bez_meczow << '"';
        } else {
            EXPECT_EQ(wynik.odmowa.size(), 1u) << '"' << p.bez_meczow << '"';
        }
    }
}

// A list's own line, under the name a caller gives its input.
TEST(Kalendarz, BladListyDatPodWlasnaNazwa) {
    // The name is the caller's and goes in front of the message unchanged, so a cell of a file can
    // be named as exactly as a field of the window.
    const std::string pole = "Wiersz 4 (liga „Klasa B”), kolumna I („Bez meczów”)";
    // The flag says whether ranges are allowed in the list. Without them the same bad text gets
    // different advice: for 1.11 the hint speaks of single dates and leaves ranges out. An empty
    // result means nothing is wrong with the list, which holds for a blank one too.
    const struct {
        std::string tekst;
        bool zakresy;
        std::optional<std::string> linia;
    } przypadki[] = {
        {"", true, std::nullopt},
        {"1.11.2025, 22.11.2025" + polpauza + "8.03.2026", true, std::nullopt},
        {"1.10.2025, 2026-05-01", false, std::nullopt},
        {"1.11.2025,,2.11.2025", true,
         pole + ": w „1.11.2025,,2.11.2025” brakuje daty między przecinkami albo po ostatnim; wpisz daty i zakresy "
                "po przecinku, np. 11.11.2025, 22.11.2025-8.03.2026."},
        {"1.11", true,
         pole + ": „1.11” nie jest datą ani zakresem dat; wpisz daty i zakresy po przecinku, np. 11.11.2025, "
                "22.11.2025-8.03.2026."},
        {"1.11", false, pole + ": „1.11” nie jest datą; wpisz pojedyncze daty po przecinku, np. 1.10.2025, 1.05.2026."},
        {"8.03.2026-22.11.2025", true,
         pole + ": zakres „8.03.2026-22.11.2025” kończy się przed swoim początkiem; wpisz najpierw wcześniejszą "
                "datę."},
        {"1.10.2025-2.10.2025", false,
         pole + ": „1.10.2025-2.10.2025” to zakres dat, a dodatkowy termin jest jednym dniem; wpisz każdy dzień "
                "osobno, po przecinku."},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(BladListyDat(p.tekst, pole, p.zakresy), p.linia) << p.tekst;
    }
}

// Worked calendars in which the inputs act together; each case gives the full list of terms, so a
// wrong flag or a term out of place fails as well.
TEST(Kalendarz, UlozoneKalendarze) {
    struct Przypadek {
        const char* nazwa;
        OpisKalendarza opis;
        int liczba_kolejek;
        std::vector<Termin> terminy;
    };
    // The season starts on a Sunday, so Saturday 9.08 is not pulled in and the first term has one
    // day. The extra Wednesday 20.08 falls between the weekends, and excluding Saturday 23.08
    // leaves Sunday 24.08 as the fourth term.
    auto od_niedzieli = Opis("10.08.2025");
    od_niedzieli.bez_meczow = "23.08.2025";
    od_niedzieli.dodatkowe_terminy = "20.08.2025";
    // 1.11.2025 is All Saints' Day and a Saturday. When holidays are played, the weekend stays
    // whole and its term carries the holiday flag. When they are skipped, Sunday 2.11 remains as a
    // one-day term without the flag.
    auto swieta_grane = Opis("1.11.2025");
    auto swieta_pomijane = Opis("25.10.2025");
    swieta_pomijane.pomijaj_swieta = true;
    // In the Saturday form a Sunday is an ordinary day for an extra date, so 28.12.2025 is
    // accepted here, though it would be refused in the weekend form.
    auto soboty = Opis("2025-12-20", FormaTerminu::sobota);
    soboty.dodatkowe_terminy = "28.12.2025, 2025-12-31";
    // The last date counts as playable: 4.01.2026 is both the bound and the second term, after
    // 28.12 has been excluded.
    auto niedziele = Opis("21.12.2025", FormaTerminu::niedziela);
    niedziele.bez_meczow = "28.12.2025";
    niedziele.ostatni_termin = "4.01.2026";
    // The break runs from a Monday to a Friday and holds no weekend day, so it takes no term; the
    // case is about a range and a season that cross the year.
    auto przelom_roku = Opis("27.12.2025");
    przelom_roku.bez_meczow = "2025-12-29 " + polpauza + " 2026-01-02";
    // The bound falls in the middle of a weekend and cuts it: Saturday 16.08 is played alone, as
    // Sunday is already past the last date. The same description also serves the case with no
    // matchdays, where an empty calendar is a success and not a refusal.
    auto ostatni_w_sobote = Opis("9.08.2025");
    ostatni_w_sobote.ostatni_termin = "16.08.2025";
    const Przypadek przypadki[] = {
        {"a Sunday start, an excluded Saturday, an extra midweek date",
         od_niedzieli,
         4,
         {Jednodniowy(2025y / 8 / 10), Dwudniowy(2025y / 8 / 16, 2025y / 8 / 17),
          Jednodniowy(2025y / 8 / 20, false, true), Jednodniowy(2025y / 8 / 24)}},
        {"holidays are played", swieta_grane, 1, {Dwudniowy(2025y / 11 / 1, 2025y / 11 / 2, true)}},
        {"a skipped holiday leaves its weekend's other day",
         swieta_pomijane,
         2,
         {Dwudniowy(2025y / 10 / 25, 2025y / 10 / 26), Jednodniowy(2025y / 11 / 2)}},
        {"Saturdays with an extra Sunday and Wednesday",
         soboty,
         4,
         {Jednodniowy(2025y / 12 / 20), Jednodniowy(2025y / 12 / 27), Jednodniowy(2025y / 12 / 28, false, true),
          Jednodniowy(2025y / 12 / 31, false, true)}},
        {"Sundays, one excluded, to the last date",
         niedziele,
         2,
         {Jednodniowy(2025y / 12 / 21), Jednodniowy(2026y / 1 / 4)}},
        {"across the new year",
         przelom_roku,
         2,
         {Dwudniowy(2025y / 12 / 27, 2025y / 12 / 28), Dwudniowy(2026y / 1 / 3, 2026y / 1 / 4)}},
        {"the last date on a Saturday",
         ostatni_w_sobote,
         2,
         {Dwudniowy(2025y / 8 / 9, 2025y / 8 / 10), Jednodniowy(2025y / 8 / 16)}},
        {"no matchday", ostatni_w_sobote, 0, {}},
    };
    for (const auto& p : przypadki) {
        const WynikKalendarza wynik = UlozKalendarz(p.opis, p.liczba_kolejek);
        // The refusal list is tested for being empty before its first line is quoted, so a failure
        // without a reason does not index an empty vector.
        ASSERT_TRUE(wynik.kalendarz.has_value()) << p.nazwa << ": " << (wynik.odmowa.empty() ? "" : wynik.odmowa[0]);
        EXPECT_TRUE(wynik.odmowa.empty()) << p.nazwa;
        EXPECT_EQ(wynik.kalendarz->terminy, p.terminy) << p.nazwa;
        // An hour that was not typed stays absent rather than becoming some default.
        EXPECT_FALSE(wynik.kalendarz->godzina.has_value()) << p.nazwa;
    }
}

TEST(Kalendarz, Godzina) {
    auto opis = Opis("9.08.2025");
    opis.godzina = " 9.30 ";
    const WynikKalendarza wynik = UlozKalendarz(opis, 1);
    ASSERT_TRUE(wynik.kalendarz.has_value());
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(wynik.kalendarz->godzina, (Godzina{9, 30}));
}

// Each refusal is compared word for word and line for line, so a change to a message or to the
// order of the checks has to be made here too.
TEST(Kalendarz, Odmowy) {
    struct Przypadek {
        const char* nazwa;
        OpisKalendarza opis;
        int liczba_kolejek;
        std::vector<std::string> odmowa;
    };
    // Starts from a valid description, Saturday 9.08.2025 in the weekend form, and lets the case
    // spoil what it is about, so that the expected line can come from that change alone.
    const auto z = [](auto zmiana) {
        OpisKalendarza opis = Opis("9.08.2025");
        zmiana(opis);
        return opis;
    };
    // A hex escape in a C++ literal swallows every hex digit that follows it. That is why some
    // letters a to f after an escape are written as escapes themselves, and why a literal is
    // closed and reopened before a digit such as the 3 of 31.02.2026. Joining the pieces would
    // change the text or fail to compile.
    const Przypadek przypadki[] = {
        {"a blank first date",
         z([](auto& o) { o.pierwsza_kolejka = "  "; }),
         10,
         {"Pierwsza kolejka: wpisz dat\xC4\x99 pierwszej kolejki, np. 9.08.2025 albo 2025-08-09."}},
        {"a day the calendar has not",
         z([](auto& o) { o.pierwsza_kolejka = " 31.02.2026 "; }),
         10,
         {"Pierwsza kolejka: \xE2\x80\x9E"
          "31.02.2026\xE2\x80\x9D nie jest dat\xC4\x85; wpisz j\xC4\x85 np. 9.08.2025 albo 2025-08-09."}},
        {"a Wednesday first date of a weekend form",
         z([](auto& o) { o.pierwsza_kolejka = "8.10.2025"; }),
         10,
         {"Pierwsza kolejka: 8.10.2025 to \xC5\x9Broda, a kolejki s\xC4\x85 grane w weekendy; wpisz sobot\xC4\x99 "
          "albo niedziel\xC4\x99, a dzie\xC5\x84 w \xC5\x9Brodku tygodnia dodaj w \xE2\x80\x9E"
          "dodatkowe terminy\xE2\x80\x9D."}},
        {"a Sunday first date of the Saturday form",
         z([](auto& o) {
             // Both fields change, since the 10th is a Sunday and would be a valid start in the
             // weekend form.
             o.pierwsza_kolejka = "10.08.2025";
             o.forma = FormaTerminu::sobota;
         }),
         10,
         {"Pierwsza kolejka: 10.08.2025 to niedziela, a kolejki s\xC4\x85 grane w soboty; wpisz sobot\xC4\x99, a "
          "inny dzie\xC5\x84 tygodnia dodaj w \xE2\x80\x9E"
          "dodatkowe terminy\xE2\x80\x9D."}},
        {"a Saturday first date of the Sunday form",
         z([](auto& o) { o.forma = FormaTerminu::niedziela; }),
         10,
         {"Pierwsza kolejka: 9.08.2025 to sobota, a kolejki s\xC4\x85 grane w niedziele; wpisz niedziel\xC4\x99, a "
          "inny dzie\xC5\x84 tygodnia dodaj w \xE2\x80\x9E"
          "dodatkowe terminy\xE2\x80\x9D."}},
        {"an excluded first date",
         z([](auto& o) { o.bez_meczow = "1.08.2025-15.08.2025"; }),
         10,
         {"Pierwsza kolejka: 9.08.2025 jest w \xE2\x80\x9E"
          "bez mecz\xC3\xB3w\xE2\x80\x9D, wi\xC4\x99\x63 tego dnia nie ma mecz\xC3\xB3w; wpisz inn\xC4\x85 dat\xC4\x99 "
          "albo zmie\xC5\x84 \xE2\x80\x9E"
          "bez mecz\xC3\xB3w\xE2\x80\x9D."}},
        {"a first date on a skipped holiday",
         z([](auto& o) {
             // The date is a Saturday, so the weekday is right and the skipped holiday is the one
             // reason to refuse it.
             o.pierwsza_kolejka = "1.11.2025";
             o.pomijaj_swieta = true;
         }),
         10,
         {"Pierwsza kolejka: 1.11.2025 to \xC5\x9Bwi\xC4\x99to (Wszystkich \xC5\x9Awi\xC4\x99tych), a "
          "\xC5\x9Bwi\xC4\x99ta "
          "s\xC4\x85 pomijane; wpisz inn\xC4\x85 dat\xC4\x99 albo odznacz \xE2\x80\x9Epomijaj "
          "\xC5\x9Bwi\xC4\x99ta\xE2\x80\x9D."}},
        {"a range ending before it starts",
         z([](auto& o) { o.bez_meczow = "11.11.2025, 8.03.2026 " + polpauza + " 22.11.2025"; }),
         10,
         {"Bez mecz\xC3\xB3w: zakres \xE2\x80\x9E"
          "8.03.2026 " +
          polpauza +
          " 22.11.2025\xE2\x80\x9D ko\xC5\x84\x63zy si\xC4\x99 przed swoim pocz\xC4\x85tkiem; wpisz najpierw "
          "wcze\xC5\x9Bniejsz\xC4\x85 dat\xC4\x99."}},
        {"an empty piece",
         z([](auto& o) { o.bez_meczow = "1.10.2025,,2.10.2025"; }),
         10,
         {"Bez mecz\xC3\xB3w: w \xE2\x80\x9E"
          "1.10.2025,,2.10.2025\xE2\x80\x9D brakuje daty mi\xC4\x99\x64zy przecinkami albo po ostatnim; wpisz daty i "
          "zakresy po przecinku, np. 11.11.2025, 22.11.2025-8.03.2026."}},
        {"a piece that is no date",
         z([](auto& o) { o.bez_meczow = "1.10.2025, ferie"; }),
         10,
         {"Bez mecz\xC3\xB3w: \xE2\x80\x9E"
          "ferie\xE2\x80\x9D nie jest dat\xC4\x85 ani zakresem dat; wpisz daty i zakresy po przecinku, np. "
          "11.11.2025, 22.11.2025-8.03.2026."}},
        {"an extra date that is no date",
         z([](auto& o) { o.dodatkowe_terminy = "1.10.2025, 31.09.2025"; }),
         10,
         {"Dodatkowe terminy: \xE2\x80\x9E"
          "31.09.2025\xE2\x80\x9D nie jest dat\xC4\x85; wpisz pojedyncze daty po przecinku, np. 1.10.2025, "
          "1.05.2026."}},
        {"a range among the extra dates",
         z([](auto& o) { o.dodatkowe_terminy = "1.10.2025-2.10.2025"; }),
         10,
         {"Dodatkowe terminy: \xE2\x80\x9E"
          "1.10.2025-2.10.2025\xE2\x80\x9D to zakres dat, a dodatkowy termin jest jednym dniem; wpisz ka\xC5\xBC\x64y "
          "dzie\xC5\x84 osobno, po przecinku."}},
        {"an extra date before the first",
         z([](auto& o) { o.dodatkowe_terminy = "1.10.2025, 6.08.2025"; }),
         10,
         {"Dodatkowe terminy: 6.08.2025 jest przed pierwsz\xC4\x85 kolejk\xC4\x85 (9.08.2025); dodatkowy termin musi "
          "by\xC4\x87 po niej."}},
        {"an extra date after the last",
         z([](auto& o) {
             // Wednesday 3.12 would be a valid extra date without the bound; the message quotes
             // the bound so that either date can be corrected.
             o.ostatni_termin = "30.11.2025";
             o.dodatkowe_terminy = "3.12.2025";
         }),
         10,
         {"Dodatkowe terminy: 3.12.2025 jest po ostatnim terminie (30.11.2025); usu\xC5\x84 t\xC4\x99 dat\xC4\x99 "
          "albo przesu\xC5\x84 ostatni termin."}},
        {"an extra date that is also excluded",
         z([](auto& o) {
             // The extra date lies inside the range, not at its edge. An exclusion is not
             // overridden by naming the same day as extra.
             o.bez_meczow = "1.10.2025-31.10.2025";
             o.dodatkowe_terminy = "15.10.2025";
         }),
         10,
         {"Dodatkowe terminy: 15.10.2025 jest w \xE2\x80\x9E"
          "bez mecz\xC3\xB3w\xE2\x80\x9D, wi\xC4\x99\x63 tego dnia nie ma mecz\xC3\xB3w; wpisz inn\xC4\x85 dat\xC4\x99 "
          "albo zmie\xC5\x84 \xE2\x80\x9E"
          "bez mecz\xC3\xB3w\xE2\x80\x9D."}},
        {"an extra date on a skipped holiday",
         z([](auto& o) {
             // 11.11.2025 is a Tuesday, so no term of the weekend form is involved; skipping
             // holidays applies to extra dates as well.
             o.pomijaj_swieta = true;
             o.dodatkowe_terminy = "11.11.2025";
         }),
         10,
         {"Dodatkowe terminy: 11.11.2025 to \xC5\x9Bwi\xC4\x99to (Narodowe \xC5\x9Awi\xC4\x99to "
          "Niepodleg\xC5\x82o\xC5\x9B\x63i), "
          "a \xC5\x9Bwi\xC4\x99ta s\xC4\x85 pomijane; wpisz inn\xC4\x85 dat\xC4\x99 albo odznacz \xE2\x80\x9Epomijaj "
          "\xC5\x9Bwi\xC4\x99ta\xE2\x80\x9D."}},
        {"the same extra date twice",
         z([](auto& o) { o.dodatkowe_terminy = "15.10.2025, 2025-10-15"; }),
         10,
         {"Dodatkowe terminy: 15.10.2025 jest wpisana dwa razy; wpisz ka\xC5\xBC\x64\xC4\x85 dat\xC4\x99 raz."}},
        {"an extra date on a weekend term day",
         z([](auto& o) { o.dodatkowe_terminy = "16.08.2025"; }),
         10,
         {"Dodatkowe terminy: 16.08.2025 to sobota, a w ten dzie\xC5\x84 i tak jest termin kolejki; dodatkowy termin "
          "wpisz na inny dzie\xC5\x84."}},
        {"a last date that is no date",
         z([](auto& o) { o.ostatni_termin = "30.02.2026"; }),
         10,
         {"Ostatni termin: \xE2\x80\x9E"
          "30.02.2026\xE2\x80\x9D nie jest dat\xC4\x85; wpisz j\xC4\x85 np. 9.08.2025 albo 2025-08-09."}},
        {"a first date after the last",
         z([](auto& o) { o.ostatni_termin = "1.08.2025"; }),
         10,
         {"Ostatni termin: 1.08.2025 jest przed pierwsz\xC4\x85 kolejk\xC4\x85 (9.08.2025); wpisz "
          "p\xC3\xB3\xC5\xBAniejsz\xC4\x85 "
          "dat\xC4\x99 albo zostaw puste pole."}},
        {"an hour past the day",
         z([](auto& o) { o.godzina = "25:00"; }),
         10,
         {"Godzina mecz\xC3\xB3w: \xE2\x80\x9E"
          "25:00\xE2\x80\x9D nie jest godzin\xC4\x85; wpisz j\xC4\x85 np. 15:00 albo 9:30."}},
        // What was typed is quoted on one line, a control character written out.
        {"an hour holding a line break",
         z([](auto& o) { o.godzina = "15\n:00"; }),
         10,
         {"Godzina mecz\xC3\xB3w: \xE2\x80\x9E"
          "15\\n:00\xE2\x80\x9D nie jest godzin\xC4\x85; wpisz j\xC4\x85 np. 15:00 albo 9:30."}},
        {"a range holding a tab",
         z([](auto& o) { o.bez_meczow = "1.11.2025\t2.11.2025"; }),
         10,
         {"Bez mecz\xC3\xB3w: \xE2\x80\x9E"
          "1.11.2025\\t2.11.2025\xE2\x80\x9D nie jest dat\xC4\x85 ani zakresem dat; wpisz daty i zakresy po "
          "przecinku, np. 11.11.2025, 22.11.2025-8.03.2026."}},
        {"every input at fault, in the window's order, checked even with no matchday",
         z([](auto& o) {
             // One unreadable input does not hide the others: five faults give five lines. The
             // unreadable first date also brings no follow-up complaints, for instance about the
             // last date lying before it.
             o.pierwsza_kolejka = "x";
             o.bez_meczow = ",";
             o.dodatkowe_terminy = "y";
             o.ostatni_termin = "z";
             o.godzina = "w";
         }),
         0,
         {"Pierwsza kolejka: \xE2\x80\x9Ex\xE2\x80\x9D nie jest dat\xC4\x85; wpisz j\xC4\x85 np. 9.08.2025 albo "
          "2025-08-09.",
          "Bez mecz\xC3\xB3w: w \xE2\x80\x9E,\xE2\x80\x9D brakuje daty mi\xC4\x99\x64zy przecinkami albo po ostatnim; "
          "wpisz daty i zakresy po przecinku, np. 11.11.2025, 22.11.2025-8.03.2026.",
          "Dodatkowe terminy: \xE2\x80\x9Ey\xE2\x80\x9D nie jest dat\xC4\x85; wpisz pojedyncze daty po przecinku, np. "
          "1.10.2025, 1.05.2026.",
          "Ostatni termin: \xE2\x80\x9Ez\xE2\x80\x9D nie jest dat\xC4\x85; wpisz j\xC4\x85 np. 9.08.2025 albo "
          "2025-08-09.",
          "Godzina mecz\xC3\xB3w: \xE2\x80\x9Ew\xE2\x80\x9D nie jest godzin\xC4\x85; wpisz j\xC4\x85 np. 15:00 albo "
          "9:30."}},
        // Not fitting: 9/10, 16/17, 23/24 and 30/31.08.2025 are the four weekends by 31.08.2025.
        {"one term short",
         z([](auto& o) { o.ostatni_termin = "31.08.2025"; }),
         5,
         {"Sezon potrzebuje 5 termin\xC3\xB3w, a do 31.08.2025 wolnych jest 4. Dodaj 1 dodatkowy termin, "
          "skr\xC3\xB3\xC4\x87 przerw\xC4\x99 albo przesu\xC5\x84 ostatni termin: bez tej granicy ostatnia kolejka "
          "wypad\xC5\x82\x61\x62y 6/7.09.2025."}},
        {"two terms short",
         z([](auto& o) { o.ostatni_termin = "31.08.2025"; }),
         6,
         {"Sezon potrzebuje 6 termin\xC3\xB3w, a do 31.08.2025 wolnych jest 4. Dodaj 2 dodatkowe terminy, "
          "skr\xC3\xB3\xC4\x87 przerw\xC4\x99 albo przesu\xC5\x84 ostatni termin: bez tej granicy ostatnia kolejka "
          "wypad\xC5\x82\x61\x62y 13/14.09.2025."}},
        {"the last date on the first Saturday",
         z([](auto& o) { o.ostatni_termin = "9.08.2025"; }),
         2,
         {"Sezon potrzebuje 2 terminy, a do 9.08.2025 wolnych jest 1. Dodaj 1 dodatkowy termin, "
          "skr\xC3\xB3\xC4\x87 przerw\xC4\x99 albo przesu\xC5\x84 ostatni termin: bez tej granicy ostatnia kolejka "
          "wypad\xC5\x82\x61\x62y 16/17.08.2025."}},
        {"a break to the end of the years, with a last date",
         z([](auto& o) {
             // The break leaves 9/10.08 as the one free weekend, so a season of three is two terms
             // short. Dropping the bound would not help either, because the break reaches the end
             // of 2200; the message therefore names no date for the last matchday, as the cases
             // above do.
             o.ostatni_termin = "31.08.2025";
             o.bez_meczow = "16.08.2025-31.12.2200";
         }),
         3,
         {"Sezon potrzebuje 3 terminy, a do 31.08.2025 wolnych jest 1. Dodaj 2 dodatkowe terminy albo "
          "skr\xC3\xB3\xC4\x87 przerw\xC4\x99; nawet bez tej granicy termin\xC3\xB3w nie starczy do ko\xC5\x84\x63\x61 "
          "2200 roku."}},
        {"a break to the end of the years, without a last date",
         z([](auto& o) { o.bez_meczow = "10.08.2025-31.12.2200"; }),
         22,
         {"Sezon potrzebuje 22 terminy, a do ko\xC5\x84\x63\x61 2200 roku wolnych jest 1. Dodaj 21 dodatkowych "
          "termin\xC3\xB3w albo skr\xC3\xB3\xC4\x87 przerw\xC4\x99."}},
    };
    for (const auto& p : przypadki) {
        const WynikKalendarza wynik = UlozKalendarz(p.opis, p.liczba_kolejek);
        EXPECT_FALSE(wynik.kalendarz.has_value()) << p.nazwa;
        // The counts also pin the Polish plural forms: 2 and 22 take terminy, 5 and 6 take
        // terminów, and the missing terms read 1 dodatkowy termin, 2 dodatkowe terminy, 21
        // dodatkowych terminów.
        EXPECT_EQ(wynik.odmowa, p.odmowa) << p.nazwa;
    }
}

// The calendar's promises over generated descriptions, against a day-by-day count of the free days.
struct Wygenerowany {
    // The description holds the season as typed text; the fields below hold the same facts as
    // dates. The checks work from the dates, so a misread text shows up as a difference between
    // the two.
    OpisKalendarza opis;
    sys_days pierwszy;
    // Empty when the season has no last date.
    std::optional<sys_days> ostatni;
    // Both ends belong to the break, and breaks may overlap each other.
    std::vector<std::pair<sys_days, sys_days>> przerwy;
    // Kept in the order drawn, not sorted.
    std::vector<sys_days> dodatkowe;
    int liczba_kolejek = 0;
};

bool CzyDzienFormy(FormaTerminu forma, weekday dzien) {
    return forma == FormaTerminu::weekend  ? dzien == Saturday || dzien == Sunday
           : forma == FormaTerminu::sobota ? dzien == Saturday
                                           : dzien == Sunday;
}

// Tells whether a break or a skipped holiday rules the day out. The holidays come from the same
// function the program offers, so the holiday table itself is not put to the test here.
bool CzyWykluczony(const Wygenerowany& w, sys_days dzien) {
    for (const auto& [od, do_] : w.przerwy) {
        if (dzien >= od && dzien <= do_) {
            return true;
        }
    }
    return w.opis.pomijaj_swieta && Swieto(dzien).has_value();
}

// Days before the first date count as not free. For a season starting on a Sunday this makes the
// Saturday before it unavailable, which is what allows a one-day first term.
bool CzyWolny(const Wygenerowany& w, sys_days dzien) {
    return dzien >= w.pierwszy && (!w.ostatni || dzien <= *w.ostatni) && !CzyWykluczony(w, dzien);
}

// How many terms the free days hold up to the bound: each free form day of a week makes one term
// (a weekend's two free days one together), each extra date one.
int WolneTerminy(const Wygenerowany& w) {
    const sys_days granica = w.ostatni.value_or(sys_days{year{najpozniejszy_rok} / December / 31});
    // Every extra date can be counted at once: the generator keeps only those that are free,
    // within the bound and outside the days of the form.
    int terminy = static_cast<int>(w.dodatkowe.size());
    for (sys_days dzien = w.pierwszy; dzien <= granica; dzien += days{1}) {
        const weekday dzien_tygodnia{dzien};
        if (!CzyDzienFormy(w.opis.forma, dzien_tygodnia) || !CzyWolny(w, dzien)) {
            continue;
        }
        // A Sunday whose Saturday is free was already counted with it. With 9.08 and 10.08 both
        // free the count rises by one, on the Saturday; with 9.08 excluded it rises on the Sunday
        // instead.
        const bool sobota_z_niedziela =
            w.opis.forma == FormaTerminu::weekend && dzien_tygodnia == Sunday && CzyWolny(w, dzien - days{1});
        if (!sobota_z_niedziela) {
            ++terminy;
        }
        // Without a last date the loop could run day by day to the end of the latest year. The
        // result is therefore exact only below the number of matchdays; from there on it just says
        // that the season fits.
        if (terminy >= w.liczba_kolejek) {
            break;  // enough is all the check needs
        }
    }
    return terminy;
}

std::string Data(sys_days dzien) {
    return DataPolska(dzien);
}

// Draws one season and writes it both as text and as dates. The draws share one generator, so
// adding, removing or reordering one changes every later season. The breaks, the holiday setting
// and the last date must be set before the extra dates, because these are filtered against them.
Wygenerowany Generuj(std::mt19937& los) {
    const auto losuj = [&](int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(los); };
    Wygenerowany w;
    // Relies on the three forms being numbered 0 to 2.
    w.opis.forma = static_cast<FormaTerminu>(losuj(0, 2));
    // From 2023 to 2029: leap years 2024 and 2028, and every season here crosses a new year.
    sys_days dzien = sys_days{year{losuj(2023, 2029)} / January / 1} + days{losuj(0, 364)};
    // Moves on to the nearest day the form plays on, since another weekday would be refused as an
    // input at fault.
    while (!CzyDzienFormy(w.opis.forma, weekday{dzien})) {
        dzien += days{1};
    }
    w.pierwszy = dzien;
    w.opis.pierwsza_kolejka = losuj(0, 1) ? DataPolska(dzien) : DataIso(dzien);
    w.opis.pomijaj_swieta = losuj(0, 1) == 1;
    // Ranges after the first date: short ones and long winter breaks.
    std::string bez_meczow;
    for (int i = losuj(0, 3); i > 0; --i) {
        // A break starts at least one day after the first date, so it can never exclude the first
        // date itself.
        const sys_days od = w.pierwszy + days{losuj(1, 400)};
        const sys_days do_ = od + days{losuj(0, 1) ? losuj(0, 10) : losuj(30, 150)};
        w.przerwy.push_back({od, do_});
        const std::string kreska = losuj(0, 1) ? " - " : polpauza;
        // A range mixes both ways of writing a date, the start in Polish form and the end in ISO
        // form. A break of length zero is written as a single date.
        bez_meczow += (bez_meczow.empty() ? "" : ", ") + (od == do_ ? Data(od) : Data(od) + kreska + DataIso(do_));
    }
    w.opis.bez_meczow = bez_meczow;
    if (losuj(0, 1)) {
        // The bound can be the first date itself, which leaves room for one term at most.
        w.ostatni = w.pierwszy + days{losuj(0, 500)};
        w.opis.ostatni_termin = DataPolska(*w.ostatni);
    }
    std::string dodatkowe;
    for (int i = losuj(0, 5); i > 0; --i) {
        const sys_days kandydat = w.pierwszy + days{losuj(1, 420)};
        // A candidate that would be refused (not free, a day of the form, or a repeat) is dropped,
        // not drawn again, so the season may end up with fewer extra dates than were drawn. Every
        // description thus stays valid apart from a first date on a skipped holiday.
        const bool dobry = CzyWolny(w, kandydat) && !CzyDzienFormy(w.opis.forma, weekday{kandydat}) &&
                           std::find(w.dodatkowe.begin(), w.dodatkowe.end(), kandydat) == w.dodatkowe.end();
        if (dobry) {
            w.dodatkowe.push_back(kandydat);
            dodatkowe += (dodatkowe.empty() ? "" : ",") + DataPolska(kandydat);
        }
    }
    w.opis.dodatkowe_terminy = dodatkowe;
    // Zero is included, and up to 60 matchdays against a bound at most 500 days away gives
    // refusals as well as calendars.
    w.liczba_kolejek = losuj(0, 60);
    return w;
}

TEST(Kalendarz, WlasnosciWygenerowanychKalendarzy) {
    // The fixed seed repeats the same seasons on every run with the same standard library. The
    // engine's sequence is set by the standard, but the distribution's is not, so another library
    // may draw other seasons.
    std::mt19937 los(20250809);
    int ulozone = 0;
    int odmowy = 0;
    for (int przebieg = 0; przebieg < 600; ++przebieg) {
        const Wygenerowany w = Generuj(los);
        // As breaks start later, this happens only when the first date is a holiday and holidays
        // are skipped.
        if (CzyWykluczony(w, w.pierwszy)) {
            continue;  // refused as an input at fault, checked in Odmowy
        }
        const WynikKalendarza wynik = UlozKalendarz(w.opis, w.liczba_kolejek);
        // The expected outcome comes from the independent count of free days: a calendar exists
        // exactly when the terms suffice.
        const bool miesci_sie = WolneTerminy(w) >= w.liczba_kolejek;
        // All the typed inputs except the form, the holiday setting and the hour, printed with a
        // failure so that the season can be recognised.
        const std::string kto = w.opis.pierwsza_kolejka + " / " + w.opis.bez_meczow + " / " + w.opis.dodatkowe_terminy +
                                " / " + w.opis.ostatni_termin + " / " + std::to_string(w.liczba_kolejek);
        // Stops the whole test on a mismatch, because the checks below assume that the outcome is
        // the expected one.
        ASSERT_EQ(wynik.kalendarz.has_value(), miesci_sie) << kto;
        if (!wynik.kalendarz) {
            ASSERT_EQ(wynik.odmowa.size(), 1u) << kto;
            // The refusal has to be the one about too few terms; a complaint about an input would
            // mean that a valid text was misread.
            EXPECT_TRUE(wynik.odmowa[0].starts_with("Sezon potrzebuje")) << kto;
            ++odmowy;
            continue;
        }
        ++ulozone;
        EXPECT_TRUE(wynik.odmowa.empty()) << kto;
        const std::vector<Termin>& terminy = wynik.kalendarz->terminy;
        ASSERT_EQ(std::ssize(terminy), w.liczba_kolejek) << kto;
        std::vector<sys_days> uzyte_dodatkowe;
        for (std::size_t i = 0; i < terminy.size(); ++i) {
            const Termin& t = terminy[i];
            if (i > 0) {
                // Strictly later than the end of the previous term: the terms are in order and
                // share no day, and an extra date cannot sit inside a weekend term.
                EXPECT_LT(terminy[i - 1].koniec, t.poczatek) << kto;
            }
            EXPECT_LE(t.poczatek, t.koniec) << kto;
            bool swieto = false;
            for (sys_days d = t.poczatek; d <= t.koniec; d += days{1}) {
                EXPECT_TRUE(CzyWolny(w, d)) << kto << ": " << DataPolska(d);
                // One holiday among the days is enough to flag the term, so a weekend with a
                // holiday on either day is flagged. Extra dates are checked for this too, before
                // they are set aside below.
                swieto = swieto || Swieto(d).has_value();
            }
            EXPECT_EQ(t.swieto, swieto) << kto << ": " << TekstTerminu(t);
            // Extra dates follow no form, so the weekday checks are skipped; they are collected in
            // calendar order for the comparison after the loop.
            if (t.dodatkowy) {
                EXPECT_EQ(t.poczatek, t.koniec) << kto;
                uzyte_dodatkowe.push_back(t.poczatek);
                continue;
            }
            const weekday od{t.poczatek};
            switch (w.opis.forma) {
                case FormaTerminu::weekend:
                    // A two-day term has to be Saturday with the Sunday right after it, not two
                    // days from different weekends.
                    if (t.poczatek != t.koniec) {
                        EXPECT_EQ(od, Saturday) << kto;
                        EXPECT_EQ(t.koniec, t.poczatek + days{1}) << kto;
                    } else {
                        EXPECT_TRUE(od == Saturday || od == Sunday) << kto;
                        // One day of a weekend only when the other is not free.
                        const sys_days drugi = od == Saturday ? t.poczatek + days{1} : t.poczatek - days{1};
                        // The other day may be missing because of a break, a skipped holiday, or
                        // because it lies before the first date or after the last; all of these
                        // count as not free.
                        EXPECT_FALSE(CzyWolny(w, drugi)) << kto << ": " << TekstTerminu(t);
                    }
                    break;
                case FormaTerminu::sobota:
                    EXPECT_EQ(t.poczatek, t.koniec) << kto;
                    EXPECT_EQ(od, Saturday) << kto;
                    break;
                case FormaTerminu::niedziela:
                    EXPECT_EQ(t.poczatek, t.koniec) << kto;
                    EXPECT_EQ(od, Sunday) << kto;
                    break;
            }
        }
        // Every extra date up to the last term is used, in order; none is left out between terms.
        std::vector<sys_days> oczekiwane;
        for (const sys_days d : w.dodatkowe) {
            // An extra date after the last term is rightly unused, since the season was complete
            // before it. With no terms at all, none is expected.
            if (!terminy.empty() && d <= terminy.back().koniec) {
                oczekiwane.push_back(d);
            }
        }
        // The generator keeps the dates as drawn, while the calendar lists them by day.
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(uzyte_dodatkowe, oczekiwane) << kto;
        // No free form day between the first date and the last term is left unused.
        if (!terminy.empty()) {
            // Collects the days of all terms, so that the walk below can look for a playable day
            // that was passed over. Together with the exact number of terms this shows that the
            // calendar takes the earliest terms there are.
            std::set<sys_days> dni_terminow;
            for (const Termin& t : terminy) {
                for (sys_days d = t.poczatek; d <= t.koniec; d += days{1}) {
                    dni_terminow.insert(d);
                }
            }
            for (sys_days d = w.pierwszy; d <= terminy.back().koniec; d += days{1}) {
                if (CzyDzienFormy(w.opis.forma, weekday{d}) && CzyWolny(w, d)) {
                    EXPECT_TRUE(dni_terminow.contains(d)) << kto << ": " << DataPolska(d);
                }
            }
        }
    }
    // The generator reaches both outcomes often.
    EXPECT_GT(ulozone, 100);
    // Guards against a generator that drifts to one side, which would leave half of the checks
    // above without cases. Seasons skipped for their first date count towards neither number.
    EXPECT_GT(odmowy, 50);
}

}  // namespace
}  // namespace ligomat
