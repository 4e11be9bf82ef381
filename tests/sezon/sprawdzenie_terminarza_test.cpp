// A schedule read from a file is held to the draw's promises: the first one broken is its one sentence,
// the placeholder of an odd list numbered 0 as in the file.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sezon/sprawdzenie_terminarza.hpp"

namespace ligomat {
namespace {

// Four teams, two rounds: team 1 starts at home and alternates, 1 and 3 are derby partners.
SezonZapisany CzteryDruzyny(
    Terminarz terminarz = {
        {{0, 1}, {3, 2}}, {{2, 0}, {1, 3}}, {{0, 3}, {1, 2}}, {{1, 0}, {2, 3}}, {{0, 2}, {3, 1}}, {{3, 0}, {2, 1}}}) {
    // The default schedule keeps every requirement set below: entry 0 goes home, away, home, away,
    // home, away, and entry 2 is away whenever entry 0 is home and the other way round. A case
    // passes its own schedule to break one promise while the names and requirements stay the same.
    SezonZapisany s;
    s.nazwy = {"Orzeł", "Sokół", "Wisła", "Start"};
    // Teams are entries counted from 0 here, but the expected sentences number them from 1, so
    // entry 0 is "drużyna 1".
    s.wymagania.naprzemienni = {0};
    s.wymagania.start_dom = {0};
    // The derby pair is recorded from both sides, 0 to 2 and 2 to 0.
    s.wymagania.wymagana_para_derbowa[0] = 2;
    s.wymagania.wymagana_para_derbowa[2] = 0;
    // Four entries play three kolejki a round, so two rounds need exactly six.
    s.liczba_rund = 2;
    s.terminarz = std::move(terminarz);
    return s;
}

// Three teams and the placeholder (entry 4), one round: team 1 alternates, resting first.
SezonZapisany TrzyDruzyny(Terminarz terminarz = {{{1, 2}, {3, 0}}, {{0, 1}, {2, 3}}, {{2, 0}, {1, 3}}}) {
    SezonZapisany s;
    s.nazwy = {"Orzeł", "Sokół", "Wisła"};
    // Entry 0 rests in kolejka 1, then plays at home and then away. The rest comes before its
    // first match, so the alternation holds. No home start is required of it, as it could not keep
    // one while resting.
    s.wymagania.naprzemienni = {0};
    // The placeholder makes three names four entries, hence three kolejki in the round.
    s.liczba_rund = 1;
    s.terminarz = std::move(terminarz);
    return s;
}

SezonZapisany TrzySymetryczneRundy() {
    // Kolejki 4-6 mirror 1-3 correctly, but 7-9 repeat 4-6 instead of 1-3. Kolejka 7 has {1, 0}
    // where kolejka 1 has {0, 1}.
    SezonZapisany s = CzteryDruzyny({{{0, 1}, {3, 2}},
                                     {{2, 0}, {1, 3}},
                                     {{0, 3}, {1, 2}},
                                     {{1, 0}, {2, 3}},
                                     {{0, 2}, {3, 1}},
                                     {{3, 0}, {2, 1}},
                                     {{1, 0}, {2, 3}},
                                     {{0, 2}, {3, 1}},
                                     {{3, 0}, {2, 1}}});
    s.liczba_rund = 3;
    // This flag is what makes the third round answerable to the first; the expected refusal names
    // it.
    s.wszystkie_rundy_symetrycznie = true;
    return s;
}

// CzteryDruzyny with teams `a` and `b` (indices) on one ground at 15:00, on the days given; with
// `terminy`, the calendar on.
SezonZapisany NaJednymBoisku(int a, int b, DzienGospodarza dzien_a, DzienGospodarza dzien_b,
                             std::vector<Termin> terminy = {}) {
    // In the default schedule entries 0 and 1 are both at home only in kolejka 3 ({0, 3} and {1,
    // 2}), while 1 and 3 never are. The choice of `a` and `b` therefore decides whether a shared
    // ground can clash at all.
    SezonZapisany s = CzteryDruzyny();
    UstawieniaGospodarzy gospodarze;
    // One row per team, indexed like the names; the two teams not chosen keep empty settings.
    gospodarze.druzyny.resize(4);
    gospodarze.druzyny[static_cast<std::size_t>(a)] = {dzien_a, Godzina{15, 0}, "Orlik"};
    // The spelling differs in case on purpose: the two must still count as one ground, and the
    // refusal quotes the "Orlik" of team `a`.
    gospodarze.druzyny[static_cast<std::size_t>(b)] = {dzien_b, Godzina{15, 0}, "orlik"};
    s.gospodarze = gospodarze;
    // Read before `terminy` is moved from on the next line; afterwards it would be empty and the
    // calendar would always be off.
    s.z_kalendarzem = !terminy.empty();
    s.terminy = std::move(terminy);
    return s;
}

// Six weekends from 4.10.2025, the third of them a Wednesday's one day when `sroda` is set.
std::vector<Termin> Terminy(bool sroda) {
    using namespace std::chrono;
    std::vector<Termin> terminy;
    for (int t = 0; t < 6; ++t) {
        const sys_days sobota = sys_days{2025y / 10 / 4} + weeks(t);
        // Index 2 is kolejka 3, the one where entries 0 and 1 both host. Its Saturday, 18.10, less
        // three days gives Wednesday 15.10 as both first and last day, so a Saturday host and a
        // Sunday host have only that day to play on and meet at 15:00.
        terminy.push_back(sroda && t == 2 ? Termin{sobota - days(3), sobota - days(3), false, false}
                                          : Termin{sobota, sobota + days(1), false, false});
    }
    return terminy;
}

// Some schedules break more than one promise, which pins the order of the checks. With {0, 1} in
// kolejki 1 and 3, kolejka 6 is no longer the return of 3 either, yet the repeated pair is
// reported. In the home start case entry 0 is also away twice running, and the start is what is
// named.
TEST(SprawdzenieTerminarza, PierwszaZlamanaObietnica) {
    struct Przypadek {
        const char* nazwa;
        SezonZapisany sezon;
        // Empty when the schedule is accepted; otherwise the whole sentence, compared word for
        // word.
        std::optional<std::string> odmowa;
    };
    const std::vector<Przypadek> przypadki = {
        {"a drawn schedule", CzteryDruzyny(), std::nullopt},
        {"an odd list's, resting first", TrzyDruzyny(), std::nullopt},
        {"a pair twice in a round",
         CzteryDruzyny({{{0, 1}, {3, 2}},
                        {{2, 0}, {1, 3}},
                        {{0, 1}, {3, 2}},
                        {{1, 0}, {2, 3}},
                        {{0, 2}, {3, 1}},
                        {{3, 0}, {2, 1}}}),
         "runda 1: drużyny 1 i 2 grają ze sobą dwa razy (kolejki 1 i 3)."},
        {"the placeholder's pair twice", TrzyDruzyny({{{3, 0}, {1, 2}}, {{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}}),
         "runda 1: drużyny 1 i 0 grają ze sobą dwa razy (kolejki 1 i 3)."},
        {"a return round not mirrored",
         CzteryDruzyny({{{0, 1}, {3, 2}},
                        {{2, 0}, {1, 3}},
                        {{0, 3}, {1, 2}},
                        {{0, 1}, {3, 2}},
                        {{0, 2}, {3, 1}},
                        {{3, 0}, {2, 1}}}),
         "kolejka 4 nie jest rewanżem kolejki 1 (te same pary, gospodarze i goście zamienieni)."},
        {"symmetric rounds that differ", TrzySymetryczneRundy(),
         "kolejka 7 nie powtarza kolejki 1, choć rundy są symetryczne."},
        {"a home start away",
         CzteryDruzyny({{{1, 0}, {3, 2}},
                        {{2, 0}, {1, 3}},
                        {{0, 3}, {1, 2}},
                        {{0, 1}, {2, 3}},
                        {{0, 2}, {3, 1}},
                        {{3, 0}, {2, 1}}}),
         "drużyna 1 miała zacząć u siebie, a w 1. kolejce nie gra u siebie."},
        {"derby partners both at home",
         CzteryDruzyny({{{0, 1}, {2, 3}},
                        {{2, 0}, {1, 3}},
                        {{0, 3}, {1, 2}},
                        {{1, 0}, {3, 2}},
                        {{0, 2}, {3, 1}},
                        {{3, 0}, {2, 1}}}),
         "kolejka 1: para derbowa 1 i 3 gra obie u siebie."},
        {"one ground, never both at home", NaJednymBoisku(1, 3, DzienGospodarza::sobota, DzienGospodarza::sobota),
         std::nullopt},
        {"one ground at once, both at home", NaJednymBoisku(0, 1, DzienGospodarza::sobota, DzienGospodarza::sobota),
         "kolejka 3: drużyny 1 i 2 mają wspólne boisko „Orlik” o tej samej porze i grają obie u siebie."},
        {"one ground on the two days of weekends",
         NaJednymBoisku(0, 1, DzienGospodarza::sobota, DzienGospodarza::niedziela, Terminy(false)), std::nullopt},
        {"one ground on two days, and a one-day term",
         NaJednymBoisku(0, 1, DzienGospodarza::sobota, DzienGospodarza::niedziela, Terminy(true)),
         "kolejka 3: drużyny 1 i 2 mają wspólne boisko „Orlik” o tej samej porze i grają obie u siebie."},
        {"an alternating team twice at home",
         CzteryDruzyny({{{0, 1}, {3, 2}},
                        {{0, 2}, {1, 3}},
                        {{0, 3}, {1, 2}},
                        {{1, 0}, {2, 3}},
                        {{2, 0}, {3, 1}},
                        {{3, 0}, {2, 1}}}),
         "drużyna 1 ma grać naprzemiennie, a w kolejce 2 gra tam, gdzie w poprzedniej, albo pauzuje w środku "
         "rundy."},
        {"an alternating team resting mid-round", TrzyDruzyny({{{0, 1}, {2, 3}}, {{1, 2}, {3, 0}}, {{2, 0}, {1, 3}}}),
         "drużyna 1 ma grać naprzemiennie, a w kolejce 2 gra tam, gdzie w poprzedniej, albo pauzuje w środku "
         "rundy."},
    };
    for (const Przypadek& p : przypadki) {
        // The case's name is printed on failure, and the loop goes on to the remaining cases.
        EXPECT_EQ(SprawdzTerminarz(p.sezon), p.odmowa) << p.nazwa;
    }
}

// The reader gives only schedules of the season's shape; another is a fault of the caller's, not a
// sentence for the user.
TEST(SprawdzenieTerminarza, TerminarzInnegoKsztaltuToBladWywolujacego) {
    struct Przypadek {
        const char* nazwa;
        SezonZapisany sezon;
    };
    SezonZapisany jedna_runda_wiecej = CzteryDruzyny();
    // Six kolejki are left in place, where three rounds of four teams would need nine.
    jedna_runda_wiecej.liczba_rund = 3;
    // The first schedule has three kolejki against the six its two rounds need. With three names
    // the valid entries are 0 to 3, 3 being the placeholder, so 4 and -1 fall just outside either
    // end.
    const std::vector<Przypadek> przypadki = {
        {"a matchday short", CzteryDruzyny({{{0, 1}, {3, 2}}, {{2, 0}, {1, 3}}, {{0, 3}, {1, 2}}})},
        {"more rounds than matchdays", jedna_runda_wiecej},
        {"an entry past the list", TrzyDruzyny({{{1, 2}, {4, 0}}, {{0, 1}, {2, 3}}, {{2, 0}, {1, 3}}})},
        {"a negative entry", TrzyDruzyny({{{1, 2}, {3, -1}}, {{0, 1}, {2, 3}}, {{2, 0}, {1, 3}}})},
    };
    for (const Przypadek& p : przypadki) {
        // A wrong shape must throw, not come back as a refusal sentence like those in the test
        // above.
        EXPECT_THROW(SprawdzTerminarz(p.sezon), std::invalid_argument) << p.nazwa;
    }
}

}  // namespace
}  // namespace ligomat
