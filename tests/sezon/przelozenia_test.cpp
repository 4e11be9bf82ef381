// Changes of term through the season: the terms once changes apply, the changes typed by the
// organiser and refused or passed with a warning, and how the list of changes shows them.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sezon/przelozenia.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// A one-day term is a range whose first and last day are the same. Both flags stay false, so the
// accepted 11.11.2025 case further down, which expects the third member to be true, has to spell
// its Termin out instead of using this helper.
Termin Dzien(year_month_day dzien) {
    return {sys_days{dzien}, sys_days{dzien}, false, false};
}
// Both ends belong to the term, so a weekend is its Saturday and its Sunday. The days are passed
// on as given, with no check of their order or distance.
Termin Dni(year_month_day od, year_month_day do_) {
    return {sys_days{od}, sys_days{do_}, false, false};
}

// Four teams, two rounds, the second mirroring the first; "Lwy-Sokoły" holds a dash of its own.
// Weekends from 4.10.2025; 1.11 (a holiday) is skipped and 8.11 has no matches, so the last two
// kolejki are Sundays.
struct Sezon {
    // The order here fixes the indices used in every Para: 0 Orły, 1 Wilki, 2 Lwy-Sokoły, 3 Żubry.
    // Typed numbers count from 1, so the text "3-4" means Para{2, 3}.
    ListaDruzyn druzyny = ListaZNazw({"Orły", "Wilki", "Lwy-Sokoły", "Żubry"});
    // The host comes first in a pair. The tests number pairs straight through, two to a kolejka,
    // so pair 2 is {3, 0}, the first match of kolejka 2. Kolejka n + 3 repeats kolejka n with
    // hosts swapped: {0, 1} in kolejka 1 returns as {1, 0} in kolejka 4, which the return-match
    // warnings rely on.
    Terminarz terminarz{{{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}, {{0, 2}, {1, 3}},
                        {{1, 0}, {3, 2}}, {{0, 3}, {2, 1}}, {{2, 0}, {3, 1}}};
    // These settings serve twice: the calendar is laid from them, and OcenZmiane gets them again
    // to refuse 8.11 and the holiday 11.11. The last date is not set here;
    // TerminPoOstatnimTerminie fills it in for its own cases.
    OpisKalendarza opis = [] {
        OpisKalendarza o;
        o.pierwsza_kolejka = "4.10.2025";
        o.bez_meczow = "8.11.2025";
        o.pomijaj_swieta = true;
        return o;
    }();
    // Members are initialised in the order they are declared, so this one must stay below opis,
    // which it reads. The 6 has to agree with the number of kolejki in terminarz.
    Kalendarz kalendarz = *UlozKalendarz(opis, 6).kalendarz;
};

// The fixture's own terms, which the cases below build on.
TEST(Przelozenia, TerminySezonu) {
    const Sezon s;
    // The later tests quote these dates in their expected messages, so a change in how the
    // calendar is laid shows up here first, apart from the handling of moves.
    const std::vector<Termin> oczekiwane = {Dni(2025y / 10 / 4, 2025y / 10 / 5),
                                            Dni(2025y / 10 / 11, 2025y / 10 / 12),
                                            Dni(2025y / 10 / 18, 2025y / 10 / 19),
                                            Dni(2025y / 10 / 25, 2025y / 10 / 26),
                                            Dzien(2025y / 11 / 2),
                                            Dzien(2025y / 11 / 9)};
    EXPECT_EQ(s.kalendarz.terminy, oczekiwane);
}

// Each case applies its whole list of changes, in order, to the untouched calendar. The cases with
// two changes show that order matters: a match moved after its kolejka keeps its own day, while a
// kolejka moved after its match takes the match along.
TEST(Przelozenia, TerminyPoZmianach) {
    const Sezon s;
    // Two different days, so that when a match and its kolejka both move, the expected term shows
    // which of the two changes came last.
    const Termin sroda = Dzien(2025y / 10 / 15);
    const Termin wtorek = Dzien(2025y / 10 / 14);
    const Termin weekend = Dni(2025y / 11 / 15, 2025y / 11 / 16);
    struct Zmieniona {
        // Index of the pair counted from 0 through the whole terminarz, unlike the kolejka number
        // in a Przelozenie, which counts from 1.
        std::size_t para;
        Termin termin;
        // Counts every change that touched the match, whether it named the match or its whole
        // kolejka. A match moved alone and then with its kolejka stands at 2, its neighbour at 1.
        int zmian;
        std::optional<Godzina> godzina = std::nullopt;  // typed with the match's own last move
    };
    struct Przypadek {
        const char* nazwa;
        std::vector<Przelozenie> zmiany;
        std::vector<std::pair<std::size_t, Termin>> kolejki;  // the moved kolejki (from 0) and their terms
        std::vector<Zmieniona> pary;                          // the pairs that moved
    };
    // In "mecz", Para{1, 2} of kolejka 2 is pair 3, and only that pair moves: the kolejka keeps
    // its term and is not marked as moved. In "kolejka dwa razy", kolejka 6 holds pairs 10 and 11;
    // the second term replaces the first, yet both moves are counted.
    const Przypadek przypadki[] = {
        {"bez zmian", {}, {}, {}},
        {"kolejka", {{2, std::nullopt, sroda, false}}, {{1, sroda}}, {{2, sroda, 1}, {3, sroda, 1}}},
        {"mecz", {{2, Para{1, 2}, wtorek, false}}, {}, {{3, wtorek, 1}}},
        {"mecz z godzina", {{2, Para{1, 2}, wtorek, false, Godzina{18, 0}}}, {}, {{3, wtorek, 1, Godzina{18, 0}}}},
        {"kolejka po meczu z godzina: godzina odchodzi",
         {{2, Para{1, 2}, wtorek, false, Godzina{18, 0}}, {2, std::nullopt, sroda, false}},
         {{1, sroda}},
         {{2, sroda, 1}, {3, sroda, 2}}},
        {"kolejka po meczu: przenosi i mecz",
         {{2, Para{3, 0}, wtorek, false}, {2, std::nullopt, sroda, false}},
         {{1, sroda}},
         {{2, sroda, 2}, {3, sroda, 1}}},
        {"mecz po kolejce: mecz zostaje, gdzie go przeniesiono",
         {{2, std::nullopt, sroda, false}, {2, Para{3, 0}, wtorek, false}},
         {{1, sroda}},
         {{2, wtorek, 2}, {3, sroda, 1}}},
        {"kolejka dwa razy",
         {{6, std::nullopt, weekend, false}, {6, std::nullopt, sroda, false}},
         {{5, sroda}},
         {{10, sroda, 2}, {11, sroda, 2}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The expected result starts as the season with no changes, and the case then overwrites
        // only what it lists. Anything that moves without being listed therefore fails the
        // comparison.
        TerminyMeczow oczekiwane;
        oczekiwane.kolejki = s.kalendarz.terminy;
        oczekiwane.przelozona.assign(6, false);
        // Twelve pairs, two to a kolejka, so para / 2 is the kolejka from 0: pairs 2 and 3 both
        // give 1, the term of kolejka 2.
        for (std::size_t para = 0; para < 12; ++para) {
            oczekiwane.termin.push_back(s.kalendarz.terminy[para / 2]);
        }
        oczekiwane.zmian.assign(12, 0);
        oczekiwane.godzina.assign(12, std::nullopt);
        // Only a change of a whole kolejka gets an entry here. The terms of its matches are not
        // derived from it and must be listed in pary as well.
        for (const auto& [k, termin] : p.kolejki) {
            oczekiwane.kolejki[k] = termin;
            oczekiwane.przelozona[k] = true;
        }
        // The hour is written even when the case gives none, which is how the case where a kolejka
        // moves after a timed match expects 18:00 to be gone.
        for (const Zmieniona& z : p.pary) {
            oczekiwane.termin[z.para] = z.termin;
            oczekiwane.zmian[z.para] = z.zmian;
            oczekiwane.godzina[z.para] = z.godzina;
        }
        EXPECT_EQ(TerminyPoZmianach(s.terminarz, s.kalendarz, p.zmiany), oczekiwane);
    }
}

// With an odd list the rest pair follows its kolejka: it moves with it and counts the change.
TEST(Przelozenia, PauzaIdzieZKolejka) {
    // Three names but four slots in the terminarz: index 3 has no team, so {2, 3} is the rest of
    // Żubry and not a match.
    const ListaDruzyn druzyny = ListaZNazw({"Orły", "Wilki", "Żubry"});
    const Terminarz terminarz{{{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}};
    const Kalendarz kalendarz{{Dni(2025y / 10 / 4, 2025y / 10 / 5), Dni(2025y / 10 / 11, 2025y / 10 / 12)}, {}};
    const Termin sroda = Dzien(2025y / 10 / 8);
    const TerminyMeczow terminy = TerminyPoZmianach(terminarz, kalendarz, {{1, std::nullopt, sroda, false}});
    // The premise of the test: were index 3 not the rest, the checks below would only repeat what
    // is already tested for ordinary matches.
    ASSERT_TRUE(druzyny.CzyPauza(3));
    EXPECT_EQ(terminy.termin[1], sroda);
    // Pairs 0 and 1 belong to the moved kolejka 1, so the rest in pair 1 counts one change just
    // like the real match; kolejka 2 stays at zero.
    EXPECT_EQ(terminy.zmian, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(terminy.przelozona, (std::vector<bool>{true, false}));
}

// Texts that read as a change, with the change they give and no warning. A match's new date may carry
// its kick-off after a blank, as an hour reads anywhere ("9.30", "18:00").
TEST(Przelozenia, OcenZmianePrzyjmuje) {
    const Sezon s;
    struct Przypadek {
        // The texts as typed: kolejka, match, new term, and an optional last flag that permits a
        // day without matches. A blank match text means the whole kolejka.
        TekstyZmiany teksty;
        Przelozenie zmiana;
        // Changes already on the list before this one; most cases need none, hence the default.
        std::vector<Przelozenie> wczesniej = {};
    };
    // "Lwy-Sokoły-Żubry" shows that the text cannot simply be cut at its first dash, since the
    // host's name has one. Kolejka 6 may go to 8.11 or 11.11 only because the flag is set; the
    // refusal test has the same days without it. In the last case the match already stands on
    // 15.10 with no hour, so the same date with 18:00 still changes something.
    const Przypadek przypadki[] = {
        {{"2", "", "15.10.2025"}, {2, std::nullopt, Dzien(2025y / 10 / 15), false}},
        {{" 2 ", "  ", "2025-10-15-2025-10-16"}, {2, std::nullopt, Dni(2025y / 10 / 15, 2025y / 10 / 16), false}},
        {{"1", "Lwy-Sokoły - Żubry", "8.10.2025"}, {1, Para{2, 3}, Dzien(2025y / 10 / 8), false}},
        {{"1", " Lwy-Sokoły \xE2\x80\x93 Żubry ", "8.10.2025"}, {1, Para{2, 3}, Dzien(2025y / 10 / 8), false}},
        {{"1", "Lwy-Sokoły-Żubry", "2025-10-08"}, {1, Para{2, 3}, Dzien(2025y / 10 / 8), false}},
        {{"1", "3-4", "8.10.2025"}, {1, Para{2, 3}, Dzien(2025y / 10 / 8), false}},
        {{"1", " 3 - 4 ", "8.10.2025"}, {1, Para{2, 3}, Dzien(2025y / 10 / 8), false}},
        {{"6", "", "8.11.2025", true}, {6, std::nullopt, Dzien(2025y / 11 / 8), true}},
        {{"6", "", "11.11.2025", true},
         {6, std::nullopt, {sys_days{2025y / 11 / 11}, sys_days{2025y / 11 / 11}, true, false}, true}},
        {{"1", "Orły - Wilki", "15.10.2025 18:00"}, {1, Para{0, 1}, Dzien(2025y / 10 / 15), false, Godzina{18, 0}}},
        {{"1", "Orły - Wilki", " 15.10.2025   9.30 "}, {1, Para{0, 1}, Dzien(2025y / 10 / 15), false, Godzina{9, 30}}},
        {{"1", "1-2", "2025-10-15\t18:00"}, {1, Para{0, 1}, Dzien(2025y / 10 / 15), false, Godzina{18, 0}}},
        // One day of its own weekend is a move; so is an hour given to a match already moved to that day.
        {{"1", "Orły - Wilki", "4.10.2025 18:00"}, {1, Para{0, 1}, Dzien(2025y / 10 / 4), false, Godzina{18, 0}}},
        {{"2", "Żubry - Orły", "15.10.2025 18:00"},
         {2, Para{3, 0}, Dzien(2025y / 10 / 15), false, Godzina{18, 0}},
         {{2, Para{3, 0}, Dzien(2025y / 10 / 15), false}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.teksty.kolejka + " | " + p.teksty.mecz + " | " + p.teksty.termin);
        const OcenaZmiany ocena = OcenZmiane(p.teksty, s.druzyny, s.terminarz, s.kalendarz, s.opis, p.wczesniej);
        EXPECT_EQ(ocena.odmowa, "");
        // An optional compared with a plain value is unequal when empty, so a refused text fails
        // here without being dereferenced.
        EXPECT_EQ(ocena.zmiana, p.zmiana);
        EXPECT_TRUE(ocena.ostrzezenia.empty());
    }
}

// Texts refused with their one line; an hour with a whole kolejka, or one that does not read, with what
// to type, and a date that does not read as it always was, the hour and all.
TEST(Przelozenia, OcenZmianeOdmawia) {
    const Sezon s;
    // Żubry - Orły moved to a Wednesday: typing that same date again is then no change, and Orły
    // cannot take another match that day.
    const std::vector<Przelozenie> mecz_w_srode = {{2, Para{3, 0}, Dzien(2025y / 10 / 15), false}};
    // The same move with its hour, so that only a text repeating both date and hour is expected to
    // be refused as the term it already has.
    const std::vector<Przelozenie> mecz_w_srode_o_18 = {{2, Para{3, 0}, Dzien(2025y / 10 / 15), false, Godzina{18, 0}}};
    struct Przypadek {
        TekstyZmiany teksty;
        std::vector<Przelozenie> wczesniej;
        const char* odmowa;
    };
    // The long numbers do not fit the usual integer types and must still be refused as out of
    // range, quoted as typed. "Wilki - Orły" fails in kolejka 1 because the order of host and
    // guest counts; that pair belongs to kolejka 4. One shared day is enough for a clash:
    // 12.10-13.10 meets the 11/12.10 match on 12.10. An unreadable hour is quoted alone, but an
    // unreadable date is quoted with its hour.
    const Przypadek przypadki[] = {
        {{"x", "", "15.10.2025"}, {}, "Kolejka: „x” nie jest numerem kolejki; wpisz liczbę od 1 do 6."},
        {{"", "", "15.10.2025"}, {}, "Kolejka: „” nie jest numerem kolejki; wpisz liczbę od 1 do 6."},
        {{"7", "", "15.10.2025"}, {}, "Kolejka: sezon ma kolejki od 1 do 6, a nie 7."},
        {{"0", "", "15.10.2025"}, {}, "Kolejka: sezon ma kolejki od 1 do 6, a nie 0."},
        {{"99999999999", "", "15.10.2025"}, {}, "Kolejka: sezon ma kolejki od 1 do 6, a nie 99999999999."},
        {{"1", "Wilki - Orły", "15.10.2025"},
         {},
         "Mecz: w kolejce 1 nie ma meczu „Wilki - Orły”; wpisz go tak, jak podaje lista kolejki (gospodarz - gość), "
         "albo numery drużyn, np. 3-7."},
        {{"1", "Orły - Żubry", "15.10.2025"},
         {},
         "Mecz: w kolejce 1 nie ma meczu „Orły - Żubry”; wpisz go tak, jak podaje lista kolejki (gospodarz - gość), "
         "albo numery drużyn, np. 3-7."},
        {{"1", "2-1", "15.10.2025"},
         {},
         "Mecz: w kolejce 1 nie ma meczu „2-1”; wpisz go tak, jak podaje lista kolejki (gospodarz - gość), albo "
         "numery drużyn, np. 3-7."},
        {{"1", "", "jutro"},
         {},
         "Nowy termin: „jutro” nie jest terminem; wpisz datę, np. 15.10.2025, albo dwa kolejne dni, np. "
         "4.10.2025-5.10.2025."},
        {{"1", "", ""},
         {},
         "Nowy termin: „” nie jest terminem; wpisz datę, np. 15.10.2025, albo dwa kolejne dni, np. "
         "4.10.2025-5.10.2025."},
        // What was typed is quoted on one line and cut after 60 characters.
        {{std::string(70, '9'), "", "15.10.2025"},
         {},
         "Kolejka: sezon ma kolejki od 1 do 6, a nie 999999999999999999999999999999999999999999999999999999999999…."},
        {{"1", "Orły\nZapisano 23 pliki - Wilki", "15.10.2025"},
         {},
         "Mecz: w kolejce 1 nie ma meczu „Orły\\nZapisano 23 pliki - Wilki”; wpisz go tak, jak podaje lista kolejki "
         "(gospodarz - gość), albo numery drużyn, np. 3-7."},
        {{"1", "", "jutro\tpojutrze"},
         {},
         "Nowy termin: „jutro\\tpojutrze” nie jest terminem; wpisz datę, np. 15.10.2025, albo dwa kolejne dni, np. "
         "4.10.2025-5.10.2025."},
        {{"1", "", "4.10.2025-6.10.2025"},
         {},
         "Nowy termin: „4.10.2025-6.10.2025” to nie jeden dzień ani dwa kolejne dni."},
        {{"1", "", "5.10.2025-4.10.2025"},
         {},
         "Nowy termin: „5.10.2025-4.10.2025” to nie jeden dzień ani dwa kolejne dni."},
        {{"1", "Orły - Wilki", "15.10.2025-16.10.2025"},
         {},
         "Nowy termin: mecz gra się jednego dnia, a „15.10.2025-16.10.2025” to dwa dni; wpisz jedną datę."},
        {{"6", "", "8.11.2025"},
         {},
         "Nowy termin: 8.11.2025 jest w „bez meczów”, więc tego dnia nie ma meczów; wpisz inną datę albo zaznacz "
         "„także w dzień bez meczów”."},
        {{"6", "", "7.11.2025-8.11.2025"},
         {},
         "Nowy termin: 8.11.2025 jest w „bez meczów”, więc tego dnia nie ma meczów; wpisz inną datę albo zaznacz "
         "„także w dzień bez meczów”."},
        {{"6", "Lwy-Sokoły - Orły", "11.11.2025"},
         {},
         "Nowy termin: 11.11.2025 to święto (Narodowe Święto Niepodległości), a święta są pomijane; wpisz inną datę "
         "albo zaznacz „także w dzień bez meczów”."},
        {{"1", "", "4.10.2025-5.10.2025"}, {}, "Nowy termin: kolejka 1 ma już termin 4/5.10.2025."},
        {{"2", "Żubry - Orły", "15.10.2025"},
         mecz_w_srode,
         "Nowy termin: mecz Żubry - Orły ma już termin śr. 15.10.2025."},
        {{"1", "Orły - Wilki", "12.10.2025"},
         {},
         "Nowy termin: drużyna Orły grałaby 12.10.2025 dwa razy, bo gra też mecz Żubry - Orły (11/12.10.2025)."},
        {{"1", "Orły - Wilki", "15.10.2025"},
         mecz_w_srode,
         "Nowy termin: drużyna Orły grałaby 15.10.2025 dwa razy, bo gra też mecz Żubry - Orły (śr. 15.10.2025)."},
        {{"1", "", "11.10.2025-12.10.2025"},
         {},
         "Nowy termin: drużyna Orły grałaby 11.10.2025 dwa razy, bo gra też mecz Żubry - Orły (11/12.10.2025)."},
        {{"1", "", "12.10.2025-13.10.2025"},
         {},
         "Nowy termin: drużyna Orły grałaby 12.10.2025 dwa razy, bo gra też mecz Żubry - Orły (11/12.10.2025)."},
        {{"1", "", "15.10.2025 18:00"},
         {},
         "Nowy termin: godzinę wpisuje się tylko przy jednym meczu (pole „mecz”), a cała kolejka gra o godzinach "
         "gospodarzy albo z kalendarza; wpisz sam termin, np. 15.10.2025."},
        {{"1", "", "4.10.2025-5.10.2025 18:00"},
         {},
         "Nowy termin: godzinę wpisuje się tylko przy jednym meczu (pole „mecz”), a cała kolejka gra o godzinach "
         "gospodarzy albo z kalendarza; wpisz sam termin, np. 15.10.2025."},
        {{"1", "Orły - Wilki", "15.10.2025 25:00"},
         {},
         "Nowy termin: „25:00” nie jest godziną; po dacie meczu wpisz godzinę, np. 15.10.2025 18:00, albo wpisz samą "
         "datę."},
        {{"1", "Orły - Wilki", "15.10.2025 wieczorem"},
         {},
         "Nowy termin: „wieczorem” nie jest godziną; po dacie meczu wpisz godzinę, np. 15.10.2025 18:00, albo wpisz "
         "samą datę."},
        {{"1", "Orły - Wilki", "jutro 18:00"},
         {},
         "Nowy termin: „jutro 18:00” nie jest terminem; wpisz datę, np. 15.10.2025, albo dwa kolejne dni, np. "
         "4.10.2025-5.10.2025."},
        {{"1", "Orły - Wilki", "15.10.2025-16.10.2025 18:00"},
         {},
         "Nowy termin: mecz gra się jednego dnia, a „15.10.2025-16.10.2025 18:00” to dwa dni; wpisz jedną datę."},
        {{"2", "Żubry - Orły", "15.10.2025 18:00"},
         mecz_w_srode_o_18,
         "Nowy termin: mecz Żubry - Orły ma już termin śr. 15.10.2025 18:00."},
        {{"1", "Orły - Wilki", "12.10.2025 18:00"},
         {},
         "Nowy termin: drużyna Orły grałaby 12.10.2025 dwa razy, bo gra też mecz Żubry - Orły (11/12.10.2025)."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.teksty.kolejka + " | " + p.teksty.mecz + " | " + p.teksty.termin);
        const OcenaZmiany ocena = OcenZmiane(p.teksty, s.druzyny, s.terminarz, s.kalendarz, s.opis, p.wczesniej);
        EXPECT_EQ(ocena.odmowa, p.odmowa);
        // A refusal must leave no change behind, so a caller has nothing to add to the list.
        EXPECT_FALSE(ocena.zmiana.has_value());
    }
}

// A kolejka moved back to its own term after one of its matches moved is a change: the match returns.
TEST(Przelozenia, KolejkaWracaZMeczem) {
    const Sezon s;
    // Żubry - Orły leaves the weekend of kolejka 2, while the kolejka itself keeps 11/12.10.
    // Without this move the text below would be refused as the term the kolejka already has.
    const std::vector<Przelozenie> wczesniej = {{2, Para{3, 0}, Dzien(2025y / 10 / 15), false}};
    const OcenaZmiany ocena =
        OcenZmiane({"2", "", "11.10.2025-12.10.2025"}, s.druzyny, s.terminarz, s.kalendarz, s.opis, wczesniej);
    // Stops the test before the dereference below if the change was refused, and prints the
    // refusal as the reason.
    ASSERT_TRUE(ocena.zmiana.has_value()) << ocena.odmowa;
    std::vector<Przelozenie> zmiany = wczesniej;
    // The accepted change goes after the earlier one, because the kolejka has to move last to
    // bring the match back.
    zmiany.push_back(*ocena.zmiana);
    const TerminyMeczow terminy = TerminyPoZmianach(s.terminarz, s.kalendarz, zmiany);
    EXPECT_EQ(terminy.termin[2], s.kalendarz.terminy[1]);
    // Returning to the original date does not undo the count: out to Wednesday is one change, back
    // to the weekend a second.
    EXPECT_EQ(terminy.zmian[2], 2);
}

// A return match that would fall before its first leg passes, with a line naming both.
TEST(Przelozenia, RewanzPrzedPierwszymMeczem) {
    const Sezon s;
    struct Przypadek {
        TekstyZmiany teksty;
        std::vector<std::string> ostrzezenia;
    };
    // The order can break from either side: the first leg goes to 29.10, past the return on
    // 25/26.10, or the return goes to 1.10, before 4/5.10. Moving all of kolejka 4 gives one line
    // for each of its two matches. On 22.10 the return comes earlier than planned but still after
    // the first leg, so nothing is said.
    const Przypadek przypadki[] = {
        {{"1", "Orły - Wilki", "29.10.2025"},
         {"Uwaga: rewanż Wilki - Orły (25/26.10.2025) wypadnie przed pierwszym meczem Orły - Wilki (śr. 29.10.2025)."}},
        {{"4", "Wilki - Orły", "1.10.2025"},
         {"Uwaga: rewanż Wilki - Orły (śr. 1.10.2025) wypadnie przed pierwszym meczem Orły - Wilki (4/5.10.2025)."}},
        {{"4", "", "27.09.2025-28.09.2025"},
         {"Uwaga: rewanż Wilki - Orły (27/28.09.2025) wypadnie przed pierwszym meczem Orły - Wilki (4/5.10.2025).",
          "Uwaga: rewanż Żubry - Lwy-Sokoły (27/28.09.2025) wypadnie przed pierwszym meczem Lwy-Sokoły - Żubry "
          "(4/5.10.2025)."}},
        {{"4", "Wilki - Orły", "22.10.2025"}, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.teksty.kolejka + " | " + p.teksty.mecz + " | " + p.teksty.termin);
        const OcenaZmiany ocena = OcenZmiane(p.teksty, s.druzyny, s.terminarz, s.kalendarz, s.opis, {});
        EXPECT_EQ(ocena.odmowa, "");
        EXPECT_TRUE(ocena.zmiana.has_value());
        EXPECT_EQ(ocena.ostrzezenia, p.ostrzezenia);
    }
}

// A term past "ostatni termin" passes, with a line that says so; with no last date typed there is no
// bound.
TEST(Przelozenia, TerminPoOstatnimTerminie) {
    // Not const, because each case sets its own last date in opis. The calendar was laid when s
    // was built and is not laid again, so the terms stay the same for all cases.
    Sezon s;
    struct Przypadek {
        std::string ostatni;
        TekstyZmiany teksty;
        std::vector<std::string> ostrzezenia;
    };
    // For a two-day term the later day decides: 9.11-10.11 starts on the last date itself and
    // still gets the warning. Blanks around the typed date do not count, and the message shows it
    // without them.
    const Przypadek przypadki[] = {
        {" 9.11.2025 ",
         {"6", "", "15.11.2025-16.11.2025"},
         {"Uwaga: nowy termin 15/16.11.2025 jest po ostatnim terminie (9.11.2025)."}},
        {"9.11.2025",
         {"6", "", "9.11.2025-10.11.2025"},
         {"Uwaga: nowy termin 9/10.11.2025 jest po ostatnim terminie (9.11.2025)."}},
        {"9.11.2025",
         {"6", "Lwy-Sokoły - Orły", "10.11.2025"},
         {"Uwaga: nowy termin pon. 10.11.2025 jest po ostatnim terminie (9.11.2025)."}},
        {"9.11.2025", {"6", "Lwy-Sokoły - Orły", "5.11.2025"}, {}},
        {"", {"6", "", "15.11.2025-16.11.2025"}, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.ostatni + " | " + p.teksty.kolejka + " | " + p.teksty.mecz + " | " + p.teksty.termin);
        // Overwritten for every case, the empty text included, so no bound carries over from the
        // case before.
        s.opis.ostatni_termin = p.ostatni;
        const OcenaZmiany ocena = OcenZmiane(p.teksty, s.druzyny, s.terminarz, s.kalendarz, s.opis, {});
        EXPECT_EQ(ocena.odmowa, "");
        EXPECT_TRUE(ocena.zmiana.has_value());
        EXPECT_EQ(ocena.ostrzezenia, p.ostrzezenia);
    }
}

TEST(Przelozenia, OpisZmiany) {
    const Sezon s;
    // Kolejka 7 does not exist in this six-kolejka season and is described all the same: the
    // function gets only the change and the teams, so the number is printed without a check. A
    // two-day term is shortened to 4/5.10.2025, and a single day gets its weekday in front.
    EXPECT_EQ(OpisZmiany({7, std::nullopt, Dni(2025y / 10 / 4, 2025y / 10 / 5), false}, s.druzyny),
              "Kolejka 7 → 4/5.10.2025");
    EXPECT_EQ(OpisZmiany({7, Para{0, 1}, Dzien(2025y / 10 / 15), false}, s.druzyny),
              "Kolejka 7: Orły - Wilki → śr. 15.10.2025");
    EXPECT_EQ(OpisZmiany({7, Para{0, 1}, Dzien(2025y / 10 / 15), false, Godzina{18, 0}}, s.druzyny),
              "Kolejka 7: Orły - Wilki → śr. 15.10.2025 18:00");
}

// With the hosts' settings a move passes with a line for each moved match that would share its day and
// ground with another match less than a match apart, or with no hour to tell. Orły (Saturdays, 15:00),
// Wilki (Sundays, no hour) and Lwy-Sokoły (Saturdays, 16:30) play on one ground however each typed it;
// Żubry gave nothing.
TEST(Przelozenia, BoiskoZajeteDwaRazy) {
    const Sezon s;
    // One entry per team in the order of the list, with day, hour and ground. The three spellings
    // differ in capitals, comma, dots and dash and must still count as one ground.
    const UstawieniaGospodarzy gospodarze{{{DzienGospodarza::sobota, Godzina{15, 0}, "Stadion Miejski, ul. Polna 1"},
                                           {DzienGospodarza::niedziela, std::nullopt, "stadion miejski ul polna 1"},
                                           {DzienGospodarza::sobota, Godzina{16, 30}, "STADION MIEJSKI – ul. Polna 1"},
                                           {}},
                                          {},
                                          {}};
    // Puts Lwy-Sokoły - Żubry on the shared ground on a Wednesday at 18:00, an hour that comes
    // from the move and not from the host's 16:30.
    const std::vector<Przelozenie> lwy_zubry_w_srode_o_18 = {
        {1, Para{2, 3}, Dzien(2025y / 10 / 15), false, Godzina{18, 0}}};
    struct Przypadek {
        const char* opis;
        TekstyZmiany teksty;
        std::vector<Przelozenie> wczesniej;
        // A pointer, so that one case can pass none: the same 17:00 move that is warned about with
        // settings then passes without a line.
        const UstawieniaGospodarzy* gospodarze;
        std::vector<std::string> ostrzezenia;
    };
    // On 4.10 Lwy-Sokoły play at home at 16:30. A match at 19:00 is far enough away, while 17:00
    // and the host's own 15:00 are too close. The moved match is named first and the ground is
    // quoted as its host typed it, hence the lower-case name for Wilki. Only the host's ground
    // counts: Żubry at home get no warning although their guests, Lwy-Sokoły, have the shared one.
    const Przypadek przypadki[] = {
        {"two hours and a half after the other match", {"1", "Orły - Wilki", "4.10.2025 19:00"}, {}, &gospodarze, {}},
        {"half an hour after it",
         {"1", "Orły - Wilki", "4.10.2025 17:00"},
         {},
         &gospodarze,
         {"Uwaga: sob. 4.10.2025 na boisku „Stadion Miejski, ul. Polna 1” wypadną dwa mecze naraz: Orły - Wilki "
          "(17:00) i Lwy-Sokoły - Żubry (16:30)."}},
        {"the host's hour, an hour and a half before it",
         {"1", "Orły - Wilki", "4.10.2025"},
         {},
         &gospodarze,
         {"Uwaga: sob. 4.10.2025 na boisku „Stadion Miejski, ul. Polna 1” wypadną dwa mecze naraz: Orły - Wilki "
          "(15:00) i Lwy-Sokoły - Żubry (16:30)."}},
        {"without the hosts' settings", {"1", "Orły - Wilki", "4.10.2025 17:00"}, {}, nullptr, {}},
        {"a kolejka whose two matches meet on its one day: named once",
         {"1", "", "8.10.2025"},
         {},
         &gospodarze,
         {"Uwaga: śr. 8.10.2025 na boisku „Stadion Miejski, ul. Polna 1” wypadną dwa mecze naraz: Orły - Wilki "
          "(15:00) i Lwy-Sokoły - Żubry (16:30)."}},
        // No host's day falls in them, so either match may be on either day.
        {"a kolejka on two weekdays: their hosts on one ground",
         {"1", "", "15.10.2025-16.10.2025"},
         {},
         &gospodarze,
         {"Uwaga: śr. 15.10.2025 na boisku „Stadion Miejski, ul. Polna 1” wypadną dwa mecze naraz: Orły - Wilki "
          "(15:00) i Lwy-Sokoły - Żubry (16:30)."}},
        {"a match with no hour beside a match moved before",
         {"4", "Wilki - Orły", "15.10.2025"},
         lwy_zubry_w_srode_o_18,
         &gospodarze,
         {"Uwaga: śr. 15.10.2025 na boisku „stadion miejski ul polna 1” wypadną dwa mecze naraz: Wilki - Orły (bez "
          "godziny) i Lwy-Sokoły - Żubry (18:00)."}},
        {"a host without a ground",
         {"4", "Żubry - Lwy-Sokoły", "15.10.2025"},
         {{1, Para{0, 1}, Dzien(2025y / 10 / 15), false}},
         &gospodarze,
         {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const OcenaZmiany ocena =
            OcenZmiane(p.teksty, s.druzyny, s.terminarz, s.kalendarz, s.opis, p.wczesniej, p.gospodarze);
        // A busy ground only warns, so every case must still give a change that can be added to
        // the list.
        EXPECT_EQ(ocena.odmowa, "");
        EXPECT_TRUE(ocena.zmiana.has_value());
        EXPECT_EQ(ocena.ostrzezenia, p.ostrzezenia);
    }
}

}  // namespace
}  // namespace ligomat
