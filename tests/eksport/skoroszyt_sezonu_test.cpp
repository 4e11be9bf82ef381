// The season's workbook: its sheets as typed cells for a dated odd league and an undated even one,
// and the kept season's bytes, the same in every build.
#include "eksport/skoroszyt_sezonu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"
#include "tests/eksport/sezon_skoroszytu.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

#include "skoroszyt_sezonu_wzor.inc"

using namespace std::chrono;
using Wiersz = std::vector<KomorkaSkoroszytu>;
using testy::Druzyny;
using testy::ZOpisu;

KomorkaSkoroszytu L(double liczba) {
    return liczba;
}
KomorkaSkoroszytu T(const char* tekst) {
    return std::string(tekst);
}
KomorkaSkoroszytu D(year_month_day dzien) {
    return sys_days(dzien);
}
KomorkaSkoroszytu G(int godziny, int minuty) {
    return Godzina{godziny, minuty};
}

// Three teams, two rounds, six terms: a weekend, an extra Wednesday, a weekend, a Sunday alone, a
// weekend across two months, a Saturday; the seasons of the reports' dated examples.
struct NieparzystaZTerminami {
    ListaDruzyn druzyny = Druzyny({"Orły", "Sokoły", "Wilki"});
    // clang-format off
    Terminarz terminarz = testy::ZRewanzem(ZOpisu(druzyny, {
        "(pauza) v Sokoły, Orły v Wilki",
        "Sokoły v Orły, (pauza) v Wilki",
        "Wilki v Sokoły, Orły v (pauza)",
    }));
    // clang-format on
    Kalendarz kalendarz{{
                            {sys_days(2025y / 8 / 9), sys_days(2025y / 8 / 10)},
                            {sys_days(2025y / 10 / 1), sys_days(2025y / 10 / 1), false, true},
                            {sys_days(2025y / 11 / 1), sys_days(2025y / 11 / 2), true},
                            {sys_days(2025y / 11 / 30), sys_days(2025y / 11 / 30)},
                            {sys_days(2026y / 1 / 31), sys_days(2026y / 2 / 1)},
                            {sys_days(2026y / 3 / 7), sys_days(2026y / 3 / 7)},
                        },
                        std::nullopt};
    DaneRaportu Dane(std::string_view liga = "Klasa A") const { return {druzyny, liga, 2, terminarz, &kalendarz}; }
};

// Four teams, one round, no calendar: no rest, and pairs that meet once leave "-" in the table.
struct ParzystaBezTerminow {
    ListaDruzyn druzyny = Druzyny({"Błękitni", "Czarni", "Lechia Gdańsk", "Zorza"});
    // clang-format off
    Terminarz terminarz = ZOpisu(druzyny, {
        "Błękitni v Czarni, Lechia Gdańsk v Zorza",
        "Zorza v Błękitni, Czarni v Lechia Gdańsk",
        "Błękitni v Lechia Gdańsk, Zorza v Czarni",
    });
    // clang-format on
    DaneRaportu Dane(std::string_view liga = "Klasa A") const { return {druzyny, liga, 1, terminarz}; }
};

struct Ksztalt {
    const char* opis;
    bool nieparzysta;
    std::string_view liga;
    std::vector<std::string> naglowki_stron;
    std::vector<std::vector<std::string>> kolumny;
    std::vector<std::size_t> wierszy;
    friend void PrintTo(const Ksztalt& k, std::ostream* os) { *os << k.opis; }
};

class KsztaltSkoroszytuSezonu : public testing::TestWithParam<Ksztalt> {};

// The sheets' names, page headers and heads; a row per match and rest, per real team and matchday,
// per real team.
TEST_P(KsztaltSkoroszytuSezonu, ArkuszeNaglowkiIWiersze) {
    const Ksztalt& k = GetParam();
    const NieparzystaZTerminami nieparzysta;
    const ParzystaBezTerminow parzysta;
    const auto arkusze = ArkuszeSezonu(k.nieparzysta ? nieparzysta.Dane(k.liga) : parzysta.Dane(k.liga));
    ASSERT_EQ(arkusze.size(), 3u);
    for (std::size_t a = 0; a < arkusze.size(); ++a) {
        EXPECT_EQ(arkusze[a].nazwa, (std::vector<std::string>{"Kolejki", "Drużyny", "Tabela"}[a]));
        EXPECT_EQ(arkusze[a].naglowek_strony, k.naglowki_stron[a]);
        EXPECT_EQ(arkusze[a].kolumny, k.kolumny[a]) << arkusze[a].nazwa;
        EXPECT_EQ(arkusze[a].wiersze.size(), k.wierszy[a]) << arkusze[a].nazwa;
        for (const auto& wiersz : arkusze[a].wiersze) {
            EXPECT_EQ(wiersz.size(), arkusze[a].kolumny.size()) << arkusze[a].nazwa;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, KsztaltSkoroszytuSezonu,
                         testing::Values(
                             // 6 matchdays of one match and one rest; 3 teams times 6; 3 hosts.
                             Ksztalt{"NieparzystaZTerminami",
                                     true,
                                     "Klasa A",
                                     {"Klasa A — Kolejki", "Klasa A — Drużyny", "Klasa A — Tabela"},
                                     {{"Kolejka", "Data od", "Data do", "Gospodarz", "Gość"},
                                      {"Drużyna", "Kolejka", "Data od", "Data do", "Przeciwnik", "Miejsce"},
                                      {"", "Orły", "Sokoły", "Wilki", "—"}},
                                     {12, 18, 3}},
                             // 3 matchdays of two matches; 4 teams times 3; 4 hosts.
                             Ksztalt{"ParzystaBezTerminow",
                                     false,
                                     "Klasa A",
                                     {"Klasa A — Kolejki", "Klasa A — Drużyny", "Klasa A — Tabela"},
                                     {{"Kolejka", "Gospodarz", "Gość"},
                                      {"Drużyna", "Kolejka", "Przeciwnik", "Miejsce"},
                                      {"", "Błękitni", "Czarni", "Lechia Gdańsk", "Zorza"}},
                                     {6, 12, 4}},
                             // A league without a name: the page header is the sheet's.
                             Ksztalt{"BezNazwyLigi",
                                     false,
                                     "",
                                     {"Kolejki", "Drużyny", "Tabela"},
                                     {{"Kolejka", "Gospodarz", "Gość"},
                                      {"Drużyna", "Kolejka", "Przeciwnik", "Miejsce"},
                                      {"", "Błękitni", "Czarni", "Lechia Gdańsk", "Zorza"}},
                                     {6, 12, 4}}),
                         [](const testing::TestParamInfo<Ksztalt>& info) { return std::string(info.param.opis); });

// Every cell of the dated odd season: numbers as doubles, days as sys_days, the rest after the
// matchday's number as the matchday list has it, the table as the text table shows it.
TEST(SkoroszytSezonu, NieparzystaZTerminamiKomorkaPoKomorce) {
    const NieparzystaZTerminami sezon;
    const auto arkusze = ArkuszeSezonu(sezon.Dane());
    ASSERT_EQ(arkusze.size(), 3u);
    const auto k1 = D(2025y / 8 / 9), k1_do = D(2025y / 8 / 10), k2 = D(2025y / 10 / 1), k3 = D(2025y / 11 / 1),
               k3_do = D(2025y / 11 / 2), k4 = D(2025y / 11 / 30), k5 = D(2026y / 1 / 31), k5_do = D(2026y / 2 / 1),
               k6 = D(2026y / 3 / 7);
    const std::vector<Wiersz> kolejki = {
        {L(1), k1, k1_do, T("Sokoły"), T("pauza")}, {L(1), k1, k1_do, T("Orły"), T("Wilki")},
        {L(2), k2, k2, T("Wilki"), T("pauza")},     {L(2), k2, k2, T("Sokoły"), T("Orły")},
        {L(3), k3, k3_do, T("Orły"), T("pauza")},   {L(3), k3, k3_do, T("Wilki"), T("Sokoły")},
        {L(4), k4, k4, T("Sokoły"), T("pauza")},    {L(4), k4, k4, T("Wilki"), T("Orły")},
        {L(5), k5, k5_do, T("Wilki"), T("pauza")},  {L(5), k5, k5_do, T("Orły"), T("Sokoły")},
        {L(6), k6, k6, T("Orły"), T("pauza")},      {L(6), k6, k6, T("Sokoły"), T("Wilki")},
    };
    EXPECT_EQ(arkusze[0].wiersze, kolejki);

    const std::vector<Wiersz> orly = {
        {T("Orły"), L(1), k1, k1_do, T("Wilki"), T("u siebie")},
        {T("Orły"), L(2), k2, k2, T("Sokoły"), T("na wyjeździe")},
        {T("Orły"), L(3), k3, k3_do, T(""), T("pauza")},
        {T("Orły"), L(4), k4, k4, T("Wilki"), T("na wyjeździe")},
        {T("Orły"), L(5), k5, k5_do, T("Sokoły"), T("u siebie")},
        {T("Orły"), L(6), k6, k6, T(""), T("pauza")},
    };
    const auto& druzyny = arkusze[1].wiersze;
    ASSERT_EQ(druzyny.size(), 18u);
    EXPECT_EQ(std::vector<Wiersz>(druzyny.begin(), druzyny.begin() + 6), orly);
    // The teams in list order, each with its matchdays in order.
    for (std::size_t w = 0; w < druzyny.size(); ++w) {
        EXPECT_EQ(druzyny[w][0], T(std::vector<const char*>{"Orły", "Sokoły", "Wilki"}[w / 6])) << w;
        EXPECT_EQ(druzyny[w][1], L(static_cast<double>(w % 6 + 1))) << w;
    }
    EXPECT_EQ(druzyny[6], (Wiersz{T("Sokoły"), L(1), k1, k1_do, T(""), T("pauza")}));
    EXPECT_EQ(druzyny[17], (Wiersz{T("Wilki"), L(6), k6, k6, T("Sokoły"), T("na wyjeździe")}));

    const std::vector<Wiersz> tabela = {
        {T("Orły"), T(""), L(5), L(1), T("3, 6")},
        {T("Sokoły"), L(2), T(""), L(6), T("1, 4")},
        {T("Wilki"), L(4), L(3), T(""), T("2, 5")},
    };
    EXPECT_EQ(arkusze[2].wiersze, tabela);
}

// After the changes (kolejka 3 moved to 8/9.11.2025, Orły - Wilki to 15.10.2025, Wilki - Orły twice,
// last to 10.12.2025): each row's dates its own, and the column "Uwagi" saying what moved.
TEST(SkoroszytSezonu, PoZmianachKomorkaPoKomorce) {
    const NieparzystaZTerminami sezon;
    TerminyMeczow terminy{sezon.kalendarz.terminy, std::vector<bool>(6, false), {}, {}};
    terminy.kolejki[2] = {sys_days(2025y / 11 / 8), sys_days(2025y / 11 / 9)};
    terminy.przelozona[2] = true;
    for (std::size_t k = 0; k < sezon.terminarz.size(); ++k) {
        for (std::size_t i = 0; i < sezon.terminarz[k].size(); ++i) {
            terminy.termin.push_back(terminy.kolejki[k]);
            terminy.zmian.push_back(k == 2 ? 1 : 0);
        }
    }
    const auto pary = sezon.terminarz.pary();
    const auto miejsce = [&](int gospodarz, int gosc) {
        return static_cast<std::size_t>(std::find(pary.begin(), pary.end(), Para{gospodarz, gosc}) - pary.begin());
    };
    terminy.termin.at(miejsce(0, 2)) = {sys_days(2025y / 10 / 15), sys_days(2025y / 10 / 15)};
    terminy.zmian.at(miejsce(0, 2)) = 1;
    terminy.termin.at(miejsce(2, 0)) = {sys_days(2025y / 12 / 10), sys_days(2025y / 12 / 10)};
    terminy.zmian.at(miejsce(2, 0)) = 2;
    DaneRaportu dane = sezon.Dane();
    dane.terminy_meczow = &terminy;
    const auto arkusze = ArkuszeSezonu(dane);
    ASSERT_EQ(arkusze.size(), 3u);
    EXPECT_EQ(arkusze[0].kolumny,
              (std::vector<std::string>{"Kolejka", "Data od", "Data do", "Gospodarz", "Gość", "Uwagi"}));
    EXPECT_EQ(arkusze[1].kolumny.back(), "Uwagi");
    const auto k1 = D(2025y / 8 / 9), k1_do = D(2025y / 8 / 10), k2 = D(2025y / 10 / 1), k3 = D(2025y / 11 / 8),
               k3_do = D(2025y / 11 / 9), k4 = D(2025y / 11 / 30), k5 = D(2026y / 1 / 31), k5_do = D(2026y / 2 / 1),
               k6 = D(2026y / 3 / 7), m1 = D(2025y / 10 / 15), m4 = D(2025y / 12 / 10);
    const std::vector<Wiersz> kolejki = {
        {L(1), k1, k1_do, T("Sokoły"), T("pauza"), T("")},
        {L(1), m1, m1, T("Orły"), T("Wilki"), T("przełożony")},
        {L(2), k2, k2, T("Wilki"), T("pauza"), T("")},
        {L(2), k2, k2, T("Sokoły"), T("Orły"), T("")},
        {L(3), k3, k3_do, T("Orły"), T("pauza"), T("przełożona")},
        {L(3), k3, k3_do, T("Wilki"), T("Sokoły"), T("przełożona")},
        {L(4), k4, k4, T("Sokoły"), T("pauza"), T("")},
        {L(4), m4, m4, T("Wilki"), T("Orły"), T("przełożony")},
        {L(5), k5, k5_do, T("Wilki"), T("pauza"), T("")},
        {L(5), k5, k5_do, T("Orły"), T("Sokoły"), T("")},
        {L(6), k6, k6, T("Orły"), T("pauza"), T("")},
        {L(6), k6, k6, T("Sokoły"), T("Wilki"), T("")},
    };
    EXPECT_EQ(arkusze[0].wiersze, kolejki);
    const std::vector<Wiersz> wilki = {
        {T("Wilki"), L(1), m1, m1, T("Orły"), T("na wyjeździe"), T("przełożony")},
        {T("Wilki"), L(2), k2, k2, T(""), T("pauza"), T("")},
        {T("Wilki"), L(3), k3, k3_do, T("Sokoły"), T("u siebie"), T("przełożona")},
        {T("Wilki"), L(4), m4, m4, T("Orły"), T("u siebie"), T("przełożony")},
        {T("Wilki"), L(5), k5, k5_do, T(""), T("pauza"), T("")},
        {T("Wilki"), L(6), k6, k6, T("Sokoły"), T("na wyjeździe"), T("")},
    };
    ASSERT_EQ(arkusze[1].wiersze.size(), 18u);
    EXPECT_EQ(std::vector<Wiersz>(arkusze[1].wiersze.begin() + 12, arkusze[1].wiersze.end()), wilki);
    // The table holds no dates: the same as without changes.
    EXPECT_EQ(arkusze[2].wiersze, ArkuszeSezonu(sezon.Dane())[2].wiersze);
    // No changes given: no column of remarks.
    EXPECT_EQ(ArkuszeSezonu(sezon.Dane())[0].kolumny.size(), 5u);
}

// The undated even season: no date cells, no rest, a pair that meets once leaves "-" where the
// other side would host.
TEST(SkoroszytSezonu, ParzystaBezTerminowKomorkaPoKomorce) {
    const ParzystaBezTerminow sezon;
    const auto arkusze = ArkuszeSezonu(sezon.Dane());
    ASSERT_EQ(arkusze.size(), 3u);
    const std::vector<Wiersz> kolejki = {
        {L(1), T("Błękitni"), T("Czarni")},        {L(1), T("Lechia Gdańsk"), T("Zorza")},
        {L(2), T("Zorza"), T("Błękitni")},         {L(2), T("Czarni"), T("Lechia Gdańsk")},
        {L(3), T("Błękitni"), T("Lechia Gdańsk")}, {L(3), T("Zorza"), T("Czarni")},
    };
    EXPECT_EQ(arkusze[0].wiersze, kolejki);
    EXPECT_EQ(arkusze[1].wiersze.at(3), (Wiersz{T("Czarni"), L(1), T("Błękitni"), T("na wyjeździe")}));
    EXPECT_EQ(arkusze[1].wiersze.at(11), (Wiersz{T("Zorza"), L(3), T("Czarni"), T("u siebie")}));
    const std::vector<Wiersz> tabela = {
        {T("Błękitni"), T(""), L(1), L(3), T("-")},
        {T("Czarni"), T("-"), T(""), L(2), T("-")},
        {T("Lechia Gdańsk"), T("-"), T("-"), T(""), L(1)},
        {T("Zorza"), L(2), L(3), T("-"), T("")},
    };
    EXPECT_EQ(arkusze[2].wiersze, tabela);
}

// The place in Terminarz::pary() of the match (host, guest).
std::size_t Indeks(const Terminarz& terminarz, Para para) {
    const auto pary = terminarz.pary();
    return static_cast<std::size_t>(std::find(pary.begin(), pary.end(), para) - pary.begin());
}

// Each match's day, hour and ground by its pair (host, guest); the other pairs, rests included, none.
MiejscaMeczow Miejsca(const Terminarz& terminarz, const std::vector<std::pair<Para, MiejsceMeczu>>& mecze) {
    MiejscaMeczow miejsca;
    miejsca.mecze.resize(terminarz.pary().size());
    for (const auto& [para, miejsce] : mecze) {
        miejsca.mecze.at(Indeks(terminarz, para)) = miejsce;
    }
    return miejsca;
}

// The hosts' settings of the dated odd season as UlozMiejscaMeczow gives them: Orły on Sundays at 15:00
// on a ground with commas, Sokoły in their hall on the term's day without an hour of their own, Wilki
// at 11:00 with no day (a weekend match of theirs keeps its term) and no ground.
constexpr const char* stadion = "Stadion Miejski, ul. Sportowa 1, Kraków";
constexpr const char* hala = "Hala „Sokół”; Nowa Wieś";
MiejscaMeczow MiejscaNieparzystej(const Terminarz& terminarz) {
    return Miejsca(terminarz, {
                                  {{0, 2}, {sys_days(2025y / 8 / 10), Godzina{15, 0}, stadion}},
                                  {{1, 0}, {sys_days(2025y / 10 / 1), std::nullopt, hala}},
                                  {{2, 1}, {std::nullopt, Godzina{11, 0}, ""}},
                                  {{2, 0}, {sys_days(2025y / 11 / 30), Godzina{11, 0}, ""}},
                                  {{0, 1}, {sys_days(2026y / 2 / 1), Godzina{15, 0}, stadion}},
                                  {{1, 2}, {sys_days(2026y / 3 / 7), std::nullopt, hala}},
                              });
}

void SprawdzDlugosciWierszy(const std::vector<ArkuszSkoroszytu>& arkusze) {
    for (const auto& arkusz : arkusze) {
        for (const auto& wiersz : arkusz.wiersze) {
            EXPECT_EQ(wiersz.size(), arkusz.kolumny.size()) << arkusz.nazwa;
        }
    }
}

// With the hosts' settings: after the match's own columns its day as a date, its kick-off as a time
// of day and its ground, each blank where there is none, and in a rest's row; a team's away match has
// its host's ground. The table stays as it was.
TEST(SkoroszytSezonu, ZGospodarzamiKomorkaPoKomorce) {
    const NieparzystaZTerminami sezon;
    const MiejscaMeczow miejsca = MiejscaNieparzystej(sezon.terminarz);
    DaneRaportu dane = sezon.Dane();
    dane.miejsca = &miejsca;
    const auto arkusze = ArkuszeSezonu(dane);
    ASSERT_EQ(arkusze.size(), 3u);
    EXPECT_EQ(arkusze[0].kolumny, (std::vector<std::string>{"Kolejka", "Data od", "Data do", "Gospodarz", "Gość",
                                                            "Data", "Godzina", "Boisko"}));
    EXPECT_EQ(arkusze[1].kolumny, (std::vector<std::string>{"Drużyna", "Kolejka", "Data od", "Data do", "Przeciwnik",
                                                            "Miejsce", "Data", "Godzina", "Boisko"}));
    SprawdzDlugosciWierszy(arkusze);
    const auto k1 = D(2025y / 8 / 9), k1_do = D(2025y / 8 / 10), k2 = D(2025y / 10 / 1), k3 = D(2025y / 11 / 1),
               k3_do = D(2025y / 11 / 2), k4 = D(2025y / 11 / 30), k5 = D(2026y / 1 / 31), k5_do = D(2026y / 2 / 1),
               k6 = D(2026y / 3 / 7);
    const auto brak = T("");
    const std::vector<Wiersz> kolejki = {
        {L(1), k1, k1_do, T("Sokoły"), T("pauza"), brak, brak, brak},
        {L(1), k1, k1_do, T("Orły"), T("Wilki"), k1_do, G(15, 0), T(stadion)},
        {L(2), k2, k2, T("Wilki"), T("pauza"), brak, brak, brak},
        {L(2), k2, k2, T("Sokoły"), T("Orły"), k2, brak, T(hala)},
        {L(3), k3, k3_do, T("Orły"), T("pauza"), brak, brak, brak},
        {L(3), k3, k3_do, T("Wilki"), T("Sokoły"), brak, G(11, 0), brak},
        {L(4), k4, k4, T("Sokoły"), T("pauza"), brak, brak, brak},
        {L(4), k4, k4, T("Wilki"), T("Orły"), k4, G(11, 0), brak},
        {L(5), k5, k5_do, T("Wilki"), T("pauza"), brak, brak, brak},
        {L(5), k5, k5_do, T("Orły"), T("Sokoły"), k5_do, G(15, 0), T(stadion)},
        {L(6), k6, k6, T("Orły"), T("pauza"), brak, brak, brak},
        {L(6), k6, k6, T("Sokoły"), T("Wilki"), k6, brak, T(hala)},
    };
    EXPECT_EQ(arkusze[0].wiersze, kolejki);
    const std::vector<Wiersz> orly = {
        {T("Orły"), L(1), k1, k1_do, T("Wilki"), T("u siebie"), k1_do, G(15, 0), T(stadion)},
        {T("Orły"), L(2), k2, k2, T("Sokoły"), T("na wyjeździe"), k2, brak, T(hala)},
        {T("Orły"), L(3), k3, k3_do, brak, T("pauza"), brak, brak, brak},
        {T("Orły"), L(4), k4, k4, T("Wilki"), T("na wyjeździe"), k4, G(11, 0), brak},
        {T("Orły"), L(5), k5, k5_do, T("Sokoły"), T("u siebie"), k5_do, G(15, 0), T(stadion)},
        {T("Orły"), L(6), k6, k6, brak, T("pauza"), brak, brak, brak},
    };
    ASSERT_EQ(arkusze[1].wiersze.size(), 18u);
    EXPECT_EQ(std::vector<Wiersz>(arkusze[1].wiersze.begin(), arkusze[1].wiersze.begin() + 6), orly);
    EXPECT_EQ(arkusze[1].wiersze[13], (Wiersz{T("Wilki"), L(2), k2, k2, brak, T("pauza"), brak, brak, brak}));
    EXPECT_EQ(arkusze[1].wiersze[14],
              (Wiersz{T("Wilki"), L(3), k3, k3_do, T("Sokoły"), T("u siebie"), brak, G(11, 0), brak}));
    EXPECT_EQ(arkusze[2].wiersze, ArkuszeSezonu(sezon.Dane())[2].wiersze);
}

// With the hosts' settings and the season's changes: the remarks stay the last column, after the ground.
TEST(SkoroszytSezonu, ZGospodarzamiIZmianamiUwagiNaKoncu) {
    const NieparzystaZTerminami sezon;
    TerminyMeczow terminy{sezon.kalendarz.terminy, std::vector<bool>(6, false), {}, {}};
    for (std::size_t k = 0; k < sezon.terminarz.size(); ++k) {
        for (std::size_t i = 0; i < sezon.terminarz[k].size(); ++i) {
            terminy.termin.push_back(terminy.kolejki[k]);
            terminy.zmian.push_back(0);
        }
    }
    // Orły - Wilki moved to Wednesday 15.10.2025, at the hour typed with the move.
    const auto m1 = sys_days(2025y / 10 / 15);
    terminy.termin.at(Indeks(sezon.terminarz, {0, 2})) = {m1, m1};
    terminy.zmian.at(Indeks(sezon.terminarz, {0, 2})) = 1;
    const MiejscaMeczow miejsca = Miejsca(sezon.terminarz, {{{0, 2}, {m1, Godzina{18, 30}, stadion}}});
    DaneRaportu dane = sezon.Dane();
    dane.terminy_meczow = &terminy;
    dane.miejsca = &miejsca;
    const auto arkusze = ArkuszeSezonu(dane);
    ASSERT_EQ(arkusze.size(), 3u);
    EXPECT_EQ(arkusze[0].kolumny, (std::vector<std::string>{"Kolejka", "Data od", "Data do", "Gospodarz", "Gość",
                                                            "Data", "Godzina", "Boisko", "Uwagi"}));
    EXPECT_EQ(arkusze[1].kolumny.back(), "Uwagi");
    SprawdzDlugosciWierszy(arkusze);
    const auto k1 = D(2025y / 8 / 9), k1_do = D(2025y / 8 / 10), m = D(2025y / 10 / 15);
    EXPECT_EQ(arkusze[0].wiersze.at(0), (Wiersz{L(1), k1, k1_do, T("Sokoły"), T("pauza"), T(""), T(""), T(""), T("")}));
    EXPECT_EQ(arkusze[0].wiersze.at(1),
              (Wiersz{L(1), m, m, T("Orły"), T("Wilki"), m, G(18, 30), T(stadion), T("przełożony")}));
    EXPECT_EQ(arkusze[1].wiersze.at(12), (Wiersz{T("Wilki"), L(1), m, m, T("Orły"), T("na wyjeździe"), m, G(18, 30),
                                                 T(stadion), T("przełożony")}));
}

// With the hosts' settings and no calendar: the ground alone, after the match's own columns.
TEST(SkoroszytSezonu, ZGospodarzamiBezTerminowTylkoBoisko) {
    const ParzystaBezTerminow sezon;
    const MiejsceMeczu orlik{std::nullopt, std::nullopt, "Orlik, ul. Błękitna 5"};
    const MiejsceMeczu lechia{std::nullopt, std::nullopt, "Stadion Lechii"};
    const MiejscaMeczow miejsca = Miejsca(sezon.terminarz, {{{0, 1}, orlik}, {{2, 3}, lechia}, {{0, 2}, orlik}});
    DaneRaportu dane = sezon.Dane();
    dane.miejsca = &miejsca;
    const auto arkusze = ArkuszeSezonu(dane);
    ASSERT_EQ(arkusze.size(), 3u);
    EXPECT_EQ(arkusze[0].kolumny, (std::vector<std::string>{"Kolejka", "Gospodarz", "Gość", "Boisko"}));
    EXPECT_EQ(arkusze[1].kolumny, (std::vector<std::string>{"Drużyna", "Kolejka", "Przeciwnik", "Miejsce", "Boisko"}));
    SprawdzDlugosciWierszy(arkusze);
    const std::vector<Wiersz> kolejki = {
        {L(1), T("Błękitni"), T("Czarni"), T("Orlik, ul. Błękitna 5")},
        {L(1), T("Lechia Gdańsk"), T("Zorza"), T("Stadion Lechii")},
        {L(2), T("Zorza"), T("Błękitni"), T("")},
        {L(2), T("Czarni"), T("Lechia Gdańsk"), T("")},
        {L(3), T("Błękitni"), T("Lechia Gdańsk"), T("Orlik, ul. Błękitna 5")},
        {L(3), T("Zorza"), T("Czarni"), T("")},
    };
    EXPECT_EQ(arkusze[0].wiersze, kolejki);
    EXPECT_EQ(arkusze[1].wiersze.at(3),
              (Wiersz{T("Czarni"), L(1), T("Błękitni"), T("na wyjeździe"), T("Orlik, ul. Błękitna 5")}));
    EXPECT_EQ(arkusze[1].wiersze.at(11), (Wiersz{T("Zorza"), L(3), T("Czarni"), T("u siebie"), T("")}));
}

// The kept season's workbook, byte for byte: a build whose library, zip, numbers or dates write
// otherwise (Node's, Wine's, another locale's) fails here. After a deliberate change of the
// workbook, skoroszyt_sezonu_pliki writes the new bytes to keep.
TEST(SkoroszytSezonu, TeSameBajtyCoZachowany) {
    const testy::FolderTymczasowy folder;
    const testy::SezonSkoroszytu sezon;
    const auto bajty = SkoroszytSezonu(sezon.Dane(), testy::kCzasSkoroszytuSezonu, folder.Sciezka());
    ASSERT_TRUE(bajty.has_value());
    const std::string wzor(reinterpret_cast<const char*>(kWzorSkoroszytuSezonu), sizeof kWzorSkoroszytuSezonu);
    EXPECT_EQ(bajty->size(), wzor.size());
    EXPECT_TRUE(*bajty == wzor) << "the workbook differs from skoroszyt_sezonu_wzor.xlsx";
}

}  // namespace
}  // namespace ligomat
