// Each match's day, hour and ground once the hosts' settings apply: every shape of term, the host's day
// excluded, an hour typed with a move, a season without dates, and a rest.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sezon/miejsca_meczow.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// The hours differ so that an expected value shows its source: in the cases g15 is the hour Orły
// ask for, g17 is the calendar's text "17:30", and g18 is typed with a moved match. Sokoły and
// Wilki also ask for 18:00, so taking the guest's hour instead of the host's fails a case that
// expects 15:00.
constexpr Godzina g15{15, 0};
constexpr Godzina g17{17, 30};
constexpr Godzina g18{18, 0};

// An empty optional means the host has no wish. The calendar's hour stands in for a host's empty
// hour once the match has a single day; on a weekend with no host day the cases expect no hour at
// all, even with "17:30" in the calendar.
UstawieniaGospodarza Gospodarz(std::optional<DzienGospodarza> dzien, std::optional<Godzina> godzina,
                               std::string boisko = "Stadion, ul. Polna 1") {
    return {dzien, godzina, std::move(boisko)};
}

// Orły host Sokoły, Wilki rest: one kolejka, so a case is one term and Orły's settings.
struct Przypadek {
    const char* opis;
    OpisKalendarza kalendarz;  // pierwsza_kolejka blank: the season has no dates
    UstawieniaGospodarza orly;
    std::optional<Przelozenie> zmiana;  // the match or its kolejka moved
    // Empty when no single day comes out: a weekend whose host names no day, a move to Wednesday
    // and Thursday, or a season without dates.
    std::optional<sys_days> dzien;
    std::optional<Godzina> godzina;
    // Set when the host's day belongs to the weekend but is excluded: with 5.10.2025 excluded, a
    // Sunday host plays on 4.10 and is marked. A term that is a Saturday by its form gives no
    // mark, because Sunday was not part of it.
    bool na_inny_dzien = false;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name;
    // without it a failing parameter would be shown as raw bytes.
    friend void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }
};

// The excluded days come before the hour, so a case that gives the calendar an hour passes "" for
// them first. Fields not set here keep their defaults.
OpisKalendarza Opis(std::string pierwsza, FormaTerminu forma = FormaTerminu::weekend, std::string bez_meczow = "",
                    std::string godzina = "", std::string dodatkowe = "") {
    OpisKalendarza o;
    o.pierwsza_kolejka = std::move(pierwsza);
    o.forma = forma;
    o.bez_meczow = std::move(bez_meczow);
    o.godzina = std::move(godzina);
    o.dodatkowe_terminy = std::move(dodatkowe);
    return o;
}

Przelozenie Mecz(year_month_day dzien, std::optional<Godzina> godzina) {
    Przelozenie z;
    z.kolejka = 1;
    z.mecz = Para{0, 1};
    // Start and end are the same day, since a single match moves to one day. The kolejka counts
    // from 1, the teams of the pair from 0.
    z.termin = {sys_days{dzien}, sys_days{dzien}, false, false};
    z.godzina = godzina;
    return z;
}

Przelozenie Kolejka(year_month_day od, year_month_day do_) {
    // mecz and godzina stay empty, which is what makes this a move of the whole kolejka and not of
    // one match.
    Przelozenie z;
    z.kolejka = 1;
    z.termin = {sys_days{od}, sys_days{do_}, false, false};
    return z;
}

class MiejscaMeczowTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(MiejscaMeczowTest, DzienGodzinaIBoisko) {
    const Przypadek& p = GetParam();
    const ListaDruzyn druzyny = ListaZNazw({"Orły", "Sokoły", "Wilki"});
    // Team 3 is the rest placeholder that a list of three names gets, so {2, 3} is Wilki's free
    // kolejka. The settings below are indexed by team number and have rows for the three real
    // teams alone.
    const Terminarz terminarz{{{0, 1}, {2, 3}}};
    UstawieniaGospodarzy gospodarze;
    gospodarze.druzyny = {p.orly, Gospodarz(DzienGospodarza::sobota, g18, "Hala"), Gospodarz({}, g18, "Wilczy Dół")};

    // Both stay empty for a season without dates, and the null pointer passed further down then
    // tells UlozMiejscaMeczow that there are no terms.
    std::optional<TerminyMeczow> terminy;
    std::optional<Godzina> godzina;
    if (!p.kalendarz.pierwsza_kolejka.empty()) {
        const WynikKalendarza kalendarz = UlozKalendarz(p.kalendarz, 1);
        ASSERT_TRUE(kalendarz.kalendarz) << p.opis;
        std::vector<Przelozenie> zmiany;
        if (p.zmiana) {
            zmiany.push_back(*p.zmiana);
        }
        terminy = TerminyPoZmianach(terminarz, *kalendarz.kalendarz, zmiany);
        godzina = kalendarz.kalendarz->godzina;
    }
    const MiejscaMeczow miejsca =
        UlozMiejscaMeczow(terminarz, druzyny, gospodarze, terminy ? &*terminy : nullptr, p.kalendarz, godzina);

    // One entry per pair of the terminarz, rests included; the fatal check keeps the two index
    // accesses below in range.
    ASSERT_EQ(miejsca.mecze.size(), 2u);
    // The ground is expected in every case, with or without a day, exactly as the host gave it,
    // including the empty one.
    EXPECT_EQ(miejsca.mecze[0], (MiejsceMeczu{p.dzien, p.godzina, p.orly.boisko, p.na_inny_dzien})) << p.opis;
    // Wilki's rest is no match, whatever Wilki ask for.
    EXPECT_EQ(miejsca.mecze[1], MiejsceMeczu{}) << p.opis;
}

// 4.10.2025 is a Saturday; 8.10.2025 a Wednesday.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Terminy, MiejscaMeczowTest, ::testing::Values(
    Przypadek{"weekend, dzien i godzina gospodarza", Opis("4.10.2025"),
              Gospodarz(DzienGospodarza::niedziela, g15), {}, sys_days{2025y / 10 / 5}, g15},
    Przypadek{"weekend, dzien gospodarza, godzina kalendarza", Opis("4.10.2025", FormaTerminu::weekend, "", "17:30"),
              Gospodarz(DzienGospodarza::sobota, {}), {}, sys_days{2025y / 10 / 4}, g17},
    Przypadek{"weekend bez dnia: godzina gospodarza bez dnia", Opis("4.10.2025", FormaTerminu::weekend, "", "17:30"),
              Gospodarz({}, g15), {}, {}, g15},
    Przypadek{"weekend bez dnia i godziny gospodarza: tylko boisko", Opis("4.10.2025", FormaTerminu::weekend, "", "17:30"),
              Gospodarz({}, {}), {}, {}, {}},
    Przypadek{"bez ustawien gospodarza", Opis("4.10.2025", FormaTerminu::weekend, "", "17:30"),
              Gospodarz({}, {}, ""), {}, {}, {}},
    Przypadek{"niedziela bez meczow: mecz w sobote, z uwaga", Opis("4.10.2025", FormaTerminu::weekend, "5.10.2025"),
              Gospodarz(DzienGospodarza::niedziela, g15), {}, sys_days{2025y / 10 / 4}, g15, true},
    Przypadek{"sobota bez meczow, gospodarz w niedziele: bez uwagi", Opis("28.09.2025", FormaTerminu::weekend, "27.09.2025"),
              Gospodarz(DzienGospodarza::niedziela, g15), {}, sys_days{2025y / 9 / 28}, g15},
    Przypadek{"sobota bez meczow, gospodarz w sobote: w niedziele, z uwaga", Opis("28.09.2025", FormaTerminu::weekend, "27.09.2025"),
              Gospodarz(DzienGospodarza::sobota, g15), {}, sys_days{2025y / 9 / 28}, g15, true},
    Przypadek{"termin sobotni: dzien terminu, godzina gospodarza, bez uwagi", Opis("4.10.2025", FormaTerminu::sobota, "5.10.2025"),
              Gospodarz(DzienGospodarza::niedziela, g15), {}, sys_days{2025y / 10 / 4}, g15},
    Przypadek{"kolejka przelozona na srode: jej dzien, godzina gospodarza", Opis("4.10.2025"),
              Gospodarz(DzienGospodarza::sobota, g15), Kolejka(2025y / 10 / 8, 2025y / 10 / 8), sys_days{2025y / 10 / 8}, g15},
    Przypadek{"kolejka przelozona na weekend: dzien gospodarza w nowym terminie", Opis("4.10.2025"),
              Gospodarz(DzienGospodarza::niedziela, g15), Kolejka(2025y / 10 / 11, 2025y / 10 / 12), sys_days{2025y / 10 / 12}, g15},
    Przypadek{"przelozony na dwa dni robocze: bez dnia gospodarza", Opis("4.10.2025"),
              Gospodarz(DzienGospodarza::niedziela, g15), Kolejka(2025y / 10 / 8, 2025y / 10 / 9), {}, g15},
    Przypadek{"przelozony z godzina: wpisana godzina", Opis("4.10.2025", FormaTerminu::weekend, "", "17:30"),
              Gospodarz(DzienGospodarza::sobota, g15), Mecz(2025y / 10 / 15, g18), sys_days{2025y / 10 / 15}, g18},
    Przypadek{"przelozony bez godziny: godzina gospodarza", Opis("4.10.2025", FormaTerminu::weekend, "", "17:30"),
              Gospodarz(DzienGospodarza::sobota, g15), Mecz(2025y / 10 / 15, {}), sys_days{2025y / 10 / 15}, g15},
    Przypadek{"przelozony, gospodarz bez godziny: godzina kalendarza", Opis("4.10.2025", FormaTerminu::weekend, "", "17:30"),
              Gospodarz(DzienGospodarza::sobota, {}), Mecz(2025y / 10 / 15, {}), sys_days{2025y / 10 / 15}, g17},
    Przypadek{"bez kalendarza: tylko boisko", Opis(""),
              Gospodarz(DzienGospodarza::sobota, g15), {}, {}, {}}
));
// clang-format on

// A kolejka moved after its match's own move takes the match along, and the hour typed for the old
// day goes with it: the host's hour holds on the new weekend's host day.
TEST(MiejscaMeczow, PrzelozonaKolejkaPoMeczuZabieraWpisanaGodzine) {
    const ListaDruzyn druzyny = ListaZNazw({"Orły", "Sokoły"});
    const Terminarz terminarz{{{0, 1}}};
    UstawieniaGospodarzy gospodarze;
    gospodarze.druzyny = {Gospodarz(DzienGospodarza::niedziela, g15), Gospodarz({}, {})};
    const OpisKalendarza opis = Opis("4.10.2025");
    const Kalendarz kalendarz = *UlozKalendarz(opis, 1).kalendarz;
    Przelozenie kolejka;
    kolejka.kolejka = 1;
    kolejka.termin = {sys_days{2025y / 10 / 11}, sys_days{2025y / 10 / 12}, false, false};
    // The order of the list decides: the match goes to 15.10 at 18:00 first, then the kolejka's
    // move puts it on 11-12.10. A Sunday host then plays on 12.10 at 15:00.
    const TerminyMeczow terminy = TerminyPoZmianach(terminarz, kalendarz, {Mecz(2025y / 10 / 15, g18), kolejka});

    const MiejscaMeczow miejsca = UlozMiejscaMeczow(terminarz, druzyny, gospodarze, &terminy, opis, std::nullopt);

    EXPECT_EQ(miejsca.mecze.at(0), (MiejsceMeczu{sys_days{2025y / 10 / 12}, g15, "Stadion, ul. Polna 1", false}));
}

}  // namespace
}  // namespace ligomat
