// Teams whose home matches can hold one ground at once: when two clash on every shape of term, the
// pairs a draw applies as derby pairs and the pane's lines for them, and the lines that refuse a
// ground three teams share or a pair whose team has another partner.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gospodarze/wspolne_boiska.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

constexpr auto sobota = DzienGospodarza::sobota;
constexpr auto niedziela = DzienGospodarza::niedziela;
// Empty optionals, named so that a case row shows which setting the team leaves out.
constexpr std::optional<DzienGospodarza> bez_dnia;
constexpr std::optional<Godzina> bez_godziny;

// The term runs from the given day to the next one. Nothing here checks that the day is a
// Saturday, so callers must pass one.
Termin Weekend(year_month_day sobota_terminu) {
    return {sys_days{sobota_terminu}, sys_days{sobota_terminu} + days(1), false, false};
}

// First and last day are equal, so all hosts play on the same date and a chosen Saturday or Sunday
// cannot keep two matches apart.
Termin Dzien(year_month_day dzien) {
    return {sys_days{dzien}, sys_days{dzien}, false, false};
}

// 4.10.2025 and 11.10.2025 are Saturdays, 8.10.2025 a Wednesday.
const Kalendarz weekendy{{Weekend(2025y / 10 / 4), Weekend(2025y / 10 / 11)}, Godzina{15, 0}};
// Without a calendar hour, a team that gives no hour of its own has nothing to fall back on, and
// its hour counts as unknown.
const Kalendarz weekendy_bez_godziny{{Weekend(2025y / 10 / 4), Weekend(2025y / 10 / 11)}, std::nullopt};
// One Wednesday among the weekends is enough to make teams with different days clash, since a
// clash in a single term counts.
const Kalendarz z_sroda{{Weekend(2025y / 10 / 4), Dzien(2025y / 10 / 8), Weekend(2025y / 10 / 11)}, Godzina{15, 0}};
// With one-day terms only, a team that gives neither day nor hour still takes the calendar's
// 15:00; in a weekend term the same team's hour would be unknown.
const Kalendarz soboty{{Dzien(2025y / 10 / 4), Dzien(2025y / 10 / 11)}, Godzina{15, 0}};

// Two teams clash when their grounds match apart from case, spacing and punctuation, some term can
// put them on the same day, and their hours are less than two hours apart or one is unknown. 15:00
// and 16:59 are 119 minutes apart and clash; 15:00 and 17:00 are 120 apart and do not. A ground
// left blank, or holding only a comma and spaces, matches nothing.
TEST(WspolneBoiska, KiedyDwieDruzynyKoliduja) {
    struct Przypadek {
        const char* opis;
        // Null stands for a draw without a calendar: different days still separate the teams, as
        // in a weekend, but an hour not given is unknown, so it clashes even with 18:00.
        const Kalendarz* kalendarz;
        UstawieniaGospodarza a;
        UstawieniaGospodarza b;
        bool koliduja;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"ten sam dzien, 1:59 roznicy", &weekendy, {sobota, Godzina{15, 0}, "Orlik"}, {sobota, Godzina{16, 59}, "Orlik"}, true},
        {"ten sam dzien, 2 godziny roznicy", &weekendy, {sobota, Godzina{15, 0}, "Orlik"}, {sobota, Godzina{17, 0}, "Orlik"}, false},
        {"rozne dni weekendu", &weekendy, {sobota, Godzina{15, 0}, "Orlik"}, {niedziela, Godzina{15, 0}, "Orlik"}, false},
        {"rozne dni, ale termin jednodniowy", &z_sroda, {sobota, Godzina{15, 0}, "Orlik"}, {niedziela, Godzina{15, 0}, "Orlik"}, true},
        {"rozne dni, bez kalendarza", nullptr, {sobota, Godzina{15, 0}, "Orlik"}, {niedziela, Godzina{15, 0}, "Orlik"}, false},
        {"rozne boiska", &weekendy, {sobota, Godzina{15, 0}, "Orlik"}, {sobota, Godzina{15, 0}, "Stadion"}, false},
        {"jedno boisko wpisane inaczej", &weekendy, {sobota, Godzina{15, 0}, "Orlik, ul. Polna 1"}, {sobota, Godzina{15, 0}, "ORLIK ul polna 1"}, true},
        {"bez boisk", &weekendy, {sobota, Godzina{15, 0}, ""}, {sobota, Godzina{15, 0}, " , "}, false},
        {"bez dnia, godziny daleko", &weekendy, {bez_dnia, Godzina{15, 0}, "Orlik"}, {sobota, Godzina{18, 0}, "Orlik"}, false},
        {"bez dnia, godziny blisko", &weekendy, {bez_dnia, Godzina{15, 0}, "Orlik"}, {niedziela, Godzina{16, 0}, "Orlik"}, true},
        {"weekend bez dnia i godziny: godzina nieznana", &weekendy, {bez_dnia, bez_godziny, "Orlik"}, {sobota, Godzina{18, 0}, "Orlik"}, true},
        {"z dniem bez godziny: godzina kalendarza daleko", &weekendy, {sobota, bez_godziny, "Orlik"}, {sobota, Godzina{18, 0}, "Orlik"}, false},
        {"z dniem bez godziny: godzina kalendarza blisko", &weekendy, {sobota, bez_godziny, "Orlik"}, {sobota, Godzina{16, 0}, "Orlik"}, true},
        {"kalendarz bez godziny", &weekendy_bez_godziny, {sobota, bez_godziny, "Orlik"}, {sobota, Godzina{18, 0}, "Orlik"}, true},
        {"bez kalendarza bez godziny", nullptr, {sobota, bez_godziny, "Orlik"}, {sobota, Godzina{18, 0}, "Orlik"}, true},
        {"same terminy jednodniowe: godzina kalendarza", &soboty, {bez_dnia, bez_godziny, "Orlik"}, {bez_dnia, Godzina{18, 0}, "Orlik"}, false},
        {"weekend obok terminu jednodniowego: godzina nieznana", &z_sroda, {bez_dnia, bez_godziny, "Orlik"}, {niedziela, Godzina{18, 0}, "Orlik"}, true},
        {"oba bez dnia, godziny daleko", &weekendy, {bez_dnia, Godzina{10, 0}, "Orlik"}, {bez_dnia, Godzina{12, 0}, "Orlik"}, false},
    };
    // clang-format on
    const ListaDruzyn druzyny = ListaZNazw({"Orły", "Orły II"});
    for (const Przypadek& p : przypadki) {
        UstawieniaGospodarzy gospodarze;
        gospodarze.druzyny = {p.a, p.b};
        // A clash lists the lower index first and spells the ground as that team wrote it: "Orlik,
        // ul. Polna 1" is expected, not the other team's "ORLIK ul polna 1".
        const std::vector<WspolneBoisko> oczekiwane =
            p.koliduja ? std::vector<WspolneBoisko>{{0, 1, p.a.boisko}} : std::vector<WspolneBoisko>{};
        EXPECT_EQ(KolizjeBoisk(druzyny, gospodarze, p.kalendarz), oczekiwane) << p.opis;
        // Which team is first changes nothing but the ground's spelling.
        gospodarze.druzyny = {p.b, p.a};
        EXPECT_EQ(KolizjeBoisk(druzyny, gospodarze, p.kalendarz).size(), oczekiwane.size()) << p.opis;
    }
}

// With both defaults the team has no day and no hour of its own, so two such teams clash under
// every calendar the cases below use, and under none.
UstawieniaGospodarza Orlik(std::optional<DzienGospodarza> dzien = {}, std::optional<Godzina> godzina = {}) {
    return {dzien, godzina, "Orlik, ul. Polna 1"};
}

// A second ground, for cases where two separate clashes must stay apart or be reported in order.
UstawieniaGospodarza Stadion(std::optional<DzienGospodarza> dzien = {}, std::optional<Godzina> godzina = {}) {
    return {dzien, godzina, "Stadion Miejski"};
}

// Five teams (the list ends with the rest placeholder), their settings by index; the requirements as typed.
struct PrzypadekPar {
    const char* opis;
    // A team given as {} has no ground, so it takes part in no clash and only fills its index.
    std::vector<UstawieniaGospodarza> gospodarze;
    const Kalendarz* kalendarz;
    // Indexes from zero, unlike the typed derby numbers below: {4, 0} means Żubry and Orły.
    std::vector<int> naprzemienni;
    std::vector<std::pair<int, int>> pary_derbowe;  // typed numbers
    std::vector<std::string> pane;                  // OpisParBoisk of the pairs applied
    // No case expects both pane lines and refusals: one refused ground leaves nothing to apply.
    // Three teams on one ground at different times expect neither, since no two of them clash.
    std::vector<std::string> odmowa;
};

// Clashes are judged as a linked group, not pair by pair. At 11:00, 12:30 and 14:00 the outer two
// are three hours apart, yet both clash with the middle one, which would need two partners, so all
// three teams are named in one refusal. The advice depends on the calendar: where it holds a
// one-day term, different days would not help, so only hours two hours apart are suggested.
TEST(WspolneBoiska, ParyDoLosowaniaAlboOdmowa) {
    // A clashing pair may already be partners, through a typed derby pair in either order or as
    // the two alternating teams, and then it is applied as usual. A partner outside the pair is a
    // refusal, with one line for each clashing team that has one: typed 1-3 and 2-4 against a
    // clash of teams 1 and 2 give two lines. A single alternating team makes no pair and blocks
    // nothing. Refusals follow the first team of each ground, so Stadion (index 0) comes before
    // Orlik (index 1).
    const std::vector<PrzypadekPar> przypadki = {
        {"dwie druzyny klubu na jednym boisku",
         {Orlik(), Orlik(), {}, {}, {}},
         &weekendy,
         {},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie grają u siebie w tej samej kolejce (jak para "
          "derbowa)."},
         {}},
        {"dwa boiska, ziemia pisana przez pierwsza druzyne",
         {Stadion(),
          Orlik(),
          {sobota, Godzina{11, 0}, "stadion  miejski"},
          {},
          {bez_dnia, bez_godziny, "ORLIK, ul. Polna 1!"}},
         nullptr,
         {},
         {},
         {"Wspólne boisko „Stadion Miejski”: Orły i Sokoły nie grają u siebie w tej samej kolejce (jak para derbowa).",
          "Wspólne boisko „Orlik, ul. Polna 1”: Orły II i Żubry nie grają u siebie w tej samej kolejce (jak para "
          "derbowa)."},
         {}},
        {"trzy druzyny na boisku w rozne dni i godziny",
         {Orlik(sobota, Godzina{11, 0}), Orlik(sobota, Godzina{13, 0}), Orlik(niedziela, Godzina{11, 0}), {}, {}},
         &weekendy,
         {},
         {},
         {},
         {}},
        {"trzy druzyny naraz",
         {Orlik(), Orlik(), {}, Orlik(niedziela, Godzina{12, 0}), {}},
         &weekendy,
         {},
         {},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: mecze u siebie drużyn Orły, Orły II i Wilki mogą się na nim zbiec, a o "
          "jednej porze boisko może dzielić tylko para drużyn (jak para derbowa); wpisz im w pliku gospodarzy różne "
          "dni albo godziny odległe co najmniej o 2 godziny."}},
        {"lancuch godzin: 11:00, 12:30, 14:00",
         {Orlik(sobota, Godzina{11, 0}), Orlik(sobota, Godzina{12, 30}), Orlik(sobota, Godzina{14, 0}), {}, {}},
         &weekendy,
         {},
         {},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: mecze u siebie drużyn Orły, Orły II i Sokoły mogą się na nim zbiec, a "
          "o jednej porze boisko może dzielić tylko para drużyn (jak para derbowa); wpisz im w pliku gospodarzy różne "
          "dni albo godziny odległe co najmniej o 2 godziny."}},
        {"rozne dni nie pomagaja przy terminie jednodniowym",
         {Orlik(sobota, Godzina{12, 0}), Orlik(niedziela, Godzina{11, 0}), Orlik(niedziela, Godzina{13, 0}), {}, {}},
         &z_sroda,
         {},
         {},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: mecze u siebie drużyn Orły, Orły II i Sokoły mogą się na nim zbiec, a "
          "o jednej porze boisko może dzielić tylko para drużyn (jak para derbowa); wpisz im w pliku gospodarzy "
          "godziny odległe co najmniej o 2 godziny (w terminie jednodniowym wszyscy gospodarze grają tego samego "
          "dnia)."}},
        {"wpisana para derbowa to ta sama para",
         {Orlik(), Orlik(), {}, {}, {}},
         &weekendy,
         {},
         {{2, 1}},
         {"Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie grają u siebie w tej samej kolejce (jak para "
          "derbowa)."},
         {}},
        {"wpisana para derbowa z inna druzyna",
         {Orlik(), Orlik(), {}, {}, {}},
         &weekendy,
         {},
         {{4, 2}},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie mogą grać u siebie w tej samej kolejce, ale drużyna "
          "Orły II ma już parę derbową 2-4 (z drużyną Wilki), a drużyna może być tylko w jednej parze; usuń tę parę "
          "z pola „pary derbowe” albo wpisz im w pliku gospodarzy różne dni albo godziny odległe co najmniej o 2 "
          "godziny."}},
        {"obie druzyny maja inne pary",
         {Orlik(), Orlik(), {}, {}, {}},
         nullptr,
         {},
         {{1, 3}, {2, 4}},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie mogą grać u siebie w tej samej kolejce, ale drużyna "
          "Orły ma już parę derbową 1-3 (z drużyną Sokoły), a drużyna może być tylko w jednej parze; usuń tę parę "
          "z pola „pary derbowe” albo wpisz im w pliku gospodarzy różne dni albo godziny odległe co najmniej o 2 "
          "godziny.",
          "Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie mogą grać u siebie w tej samej kolejce, ale drużyna "
          "Orły II ma już parę derbową 2-4 (z drużyną Wilki), a drużyna może być tylko w jednej parze; usuń tę parę "
          "z pola „pary derbowe” albo wpisz im w pliku gospodarzy różne dni albo godziny odległe co najmniej o 2 "
          "godziny."}},
        {"druzyny naprzemienne to ta sama para",
         {Orlik(), Orlik(), {}, {}, {}},
         &weekendy,
         {0, 1},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie grają u siebie w tej samej kolejce (jak para "
          "derbowa)."},
         {}},
        {"druzyna naprzemienna z inna druzyna",
         {Orlik(), Orlik(), {}, {}, {}},
         &soboty,
         {4, 0},
         {},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie mogą grać u siebie w tej samej kolejce, ale drużyna "
          "Orły ma terminarz naprzemienny, tak jak drużyna Żubry, co już tworzy z nich parę derbową, a drużyna może "
          "być tylko w jednej parze; usuń jedną z nich z pola „naprzemienny terminarz” albo wpisz im w pliku "
          "gospodarzy godziny odległe co najmniej o 2 godziny (w terminie jednodniowym wszyscy gospodarze grają tego "
          "samego dnia)."}},
        {"jedna naprzemienna druzyna nie tworzy pary",
         {Orlik(), Orlik(), {}, {}, {}},
         &weekendy,
         {0},
         {},
         {"Wspólne boisko „Orlik, ul. Polna 1”: Orły i Orły II nie grają u siebie w tej samej kolejce (jak para "
          "derbowa)."},
         {}},
        {"kazdy blad w kolejnosci pierwszych druzyn",
         {Stadion(), Orlik(), Stadion(), Orlik(), Orlik()},
         &weekendy,
         {},
         {{1, 5}},
         {},
         {"Wspólne boisko „Stadion Miejski”: Orły i Sokoły nie mogą grać u siebie w tej samej kolejce, ale drużyna "
          "Orły "
          "ma już parę derbową 1-5 (z drużyną Żubry), a drużyna może być tylko w jednej parze; usuń tę parę z pola "
          "„pary derbowe” albo wpisz im w pliku gospodarzy różne dni albo godziny odległe co najmniej o 2 godziny.",
          "Wspólne boisko „Orlik, ul. Polna 1”: mecze u siebie drużyn Orły II, Wilki i Żubry mogą się na nim zbiec, a "
          "o jednej porze boisko może dzielić tylko para drużyn (jak para derbowa); wpisz im w pliku gospodarzy różne "
          "dni albo godziny odległe co najmniej o 2 godziny."}},
    };
    // The order fixes both numberings in the table: Wilki is index 3 in the settings and 4 among
    // the typed pairs.
    const ListaDruzyn druzyny = ListaZNazw({"Orły", "Orły II", "Sokoły", "Wilki", "Żubry"});
    for (const PrzypadekPar& p : przypadki) {
        // Settings and requirements are built anew for each case, so a partner set in one cannot
        // leak into the next.
        UstawieniaGospodarzy gospodarze;
        gospodarze.druzyny = p.gospodarze;
        Wymagania wymagania;
        wymagania.naprzemienni = p.naprzemienni;
        for (const auto& [a, b] : p.pary_derbowe) {
            // The partner table counts from zero and must hold a pair from both sides: typed {4,
            // 2} writes 1 at index 3 and 3 at index 1. With one side only, a lookup from the other
            // team would find no partner.
            wymagania.wymagana_para_derbowa[static_cast<std::size_t>(a - 1)] = b - 1;
            wymagania.wymagana_para_derbowa[static_cast<std::size_t>(b - 1)] = a - 1;
        }
        const ParyBoisk wynik = ParyWspolnychBoisk(druzyny, gospodarze, p.kalendarz, wymagania);
        // Pairs and refusals are both compared in every case, so a refused ground that still
        // handed out pairs would fail here.
        EXPECT_EQ(OpisParBoisk(druzyny, wynik.pary), p.pane) << p.opis;
        // The lines are compared in order and word for word, so a change to the wording or to the
        // sequence of refusals has to be made in the table too.
        EXPECT_EQ(wynik.odmowa, p.odmowa) << p.opis;
    }
}

// The pairs join the typed ones in the partner table; nothing else of the set changes.
TEST(WspolneBoiska, ParyDolaczajaDoWpisanych) {
    // The typed set uses teams 4, 5 and 6 for its alternating team and derby pair, clear of the
    // pairs 0-3 and 1-2 added below, so no conflict arises. Teams 2 and 3 also start at home,
    // which shows that gaining a partner leaves that requirement alone.
    Wymagania wpisane;
    wpisane.naprzemienni = {4};
    wpisane.start_dom = {2, 3};
    // Set from both ends by hand, as the table expects; the merge must keep these two entries.
    wpisane.wymagana_para_derbowa[5] = 6;
    wpisane.wymagana_para_derbowa[6] = 5;

    // The result is a separate set, so the typed one remains at hand for the comparisons at the
    // end.
    const Wymagania z_parami = ZParamiBoisk(wpisane, {{0, 3, "Orlik"}, {1, 2, "Stadion"}});

    // A std::array declared like this holds indeterminate values, so it is filled first; -1 marks
    // a team without a partner. The whole table is compared, up to n_max, so a stray write to the
    // entry of a team outside the three pairs fails as well.
    std::array<int, n_max> oczekiwane;
    oczekiwane.fill(-1);
    oczekiwane[0] = 3;
    oczekiwane[3] = 0;
    oczekiwane[1] = 2;
    oczekiwane[2] = 1;
    oczekiwane[5] = 6;
    oczekiwane[6] = 5;
    EXPECT_EQ(z_parami.wymagana_para_derbowa, oczekiwane);
    EXPECT_EQ(z_parami.naprzemienni, wpisane.naprzemienni);
    EXPECT_EQ(z_parami.start_dom, wpisane.start_dom);
}

}  // namespace
}  // namespace ligomat
