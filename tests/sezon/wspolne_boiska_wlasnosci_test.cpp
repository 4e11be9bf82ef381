// Over every team count 2 to 32, rounds 1 to 3 and random host files with shared grounds: once the
// ground pairs are applied, the real draw never puts two matches on one ground on one day with
// clashing kick-offs, and every host with a day and an hour plays its home matches then.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gospodarze/boisko.hpp"
#include "gospodarze/wspolne_boiska.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "tests/dlugi_przebieg.hpp"

namespace ligomat {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The calendars a season is drawn with: none, weekends with an hour, weekends with one-day terms
// (a Sunday and a Saturday without matches, a Wednesday) and no hour, and Saturdays alone.
// 6.09.2025 is a Saturday.
std::optional<OpisKalendarza> OpisKalendarzaSezonu(int rodzaj) {
    if (rodzaj == 0) {
        return std::nullopt;
    }
    OpisKalendarza opis;
    opis.pierwsza_kolejka = "6.09.2025";
    if (rodzaj == 1) {
        opis.godzina = "15:00";
    } else if (rodzaj == 2) {
        opis.bez_meczow = "14.09.2025, 27.09.2025";
        opis.dodatkowe_terminy = "1.10.2025";
    } else {
        opis.forma = FormaTerminu::sobota;
        opis.godzina = "12:00";
    }
    return opis;
}

int Los(std::mt19937& g, int od, int do_) {
    return std::uniform_int_distribution<int>(od, do_)(g);
}

// One team's row for ground number `boisko`: its day and hour often the ground's own (so that its
// teams clash), often others, often blank; the ground written as its first team writes it or otherwise.
UstawieniaGospodarza Gospodarz(std::mt19937& g, DzienGospodarza dzien_boiska, Godzina godzina_boiska, int boisko,
                               bool pierwszy) {
    UstawieniaGospodarza u;
    const int dzien = Los(g, 0, 5);
    if (dzien < 3) {
        u.dzien = dzien_boiska;
    } else if (dzien < 5) {
        u.dzien = dzien == 3 ? DzienGospodarza::sobota : DzienGospodarza::niedziela;
    }
    const int godzina = Los(g, 0, 5);
    if (godzina < 2) {
        u.godzina = godzina_boiska;
    } else if (godzina < 5) {
        u.godzina = Godzina{Los(g, 9, 18), Los(g, 0, 1) * 30};
    }
    u.boisko = pierwszy ? "Boisko " + std::to_string(boisko) + ", ul. Polna"
                        : "BOISKO " + std::to_string(boisko) + " ul. polna";
    return u;
}

// A host file a league's clubs could send: most grounds shared by two teams, some by three, some a
// team's own; some teams without a row or without a ground.
UstawieniaGospodarzy LosowiGospodarze(std::mt19937& g, int druzyn) {
    std::vector<int> kolejnosc(static_cast<std::size_t>(druzyn));
    for (int i = 0; i < druzyn; ++i) {
        kolejnosc[static_cast<std::size_t>(i)] = i;
    }
    std::shuffle(kolejnosc.begin(), kolejnosc.end(), g);
    UstawieniaGospodarzy gospodarze;
    gospodarze.druzyny.resize(static_cast<std::size_t>(druzyn));
    int boisko = 0;
    for (std::size_t i = 0; i < kolejnosc.size();) {
        const int rodzaj = Los(g, 0, 19);
        const std::size_t ile = rodzaj < 12 ? 2 : rodzaj == 12 ? 3 : 1;
        const DzienGospodarza dzien = Los(g, 0, 1) == 0 ? DzienGospodarza::sobota : DzienGospodarza::niedziela;
        const Godzina godzina{Los(g, 10, 16), 0};
        ++boisko;
        for (std::size_t j = 0; j < ile && i < kolejnosc.size(); ++j, ++i) {
            const auto druzyna = static_cast<std::size_t>(kolejnosc[i]);
            if (rodzaj == 19) {
                gospodarze.bez_wiersza.push_back(kolejnosc[i]);  // no row: no setting at all
            } else {
                gospodarze.druzyny[druzyna] = Gospodarz(g, dzien, godzina, boisko, j == 0);
                if (rodzaj == 18) {
                    gospodarze.druzyny[druzyna].boisko.clear();
                }
            }
        }
    }
    std::sort(gospodarze.bez_wiersza.begin(), gospodarze.bez_wiersza.end());
    return gospodarze;
}

ListaDruzyn Druzyny(int nazw) {
    std::vector<std::string> nazwy;
    for (int i = 1; i <= nazw; ++i) {
        nazwy.push_back("Drużyna " + std::to_string(i));
    }
    return ListaZNazw(std::move(nazwy));
}

// Where a match holds its ground: on its one day, or on each day of its term; without a calendar,
// on the host's day of the kolejka's weekend or on both. A day is a number: the date's, or the
// kolejka's two.
struct Zajecie {
    std::optional<Godzina> godzina;
    std::size_t mecz;
};

std::vector<long long> DniMeczu(const MiejsceMeczu& miejsce, const TerminyMeczow* terminy, std::size_t p,
                                std::size_t kolejka, const UstawieniaGospodarza& gospodarz) {
    if (terminy == nullptr) {
        const long long sobota = static_cast<long long>(kolejka) * 2;
        if (gospodarz.dzien) {
            return {sobota + (*gospodarz.dzien == DzienGospodarza::sobota ? 0 : 1)};
        }
        return {sobota, sobota + 1};
    }
    if (miejsce.dzien) {
        return {miejsce.dzien->time_since_epoch().count()};
    }
    std::vector<long long> dni;
    const Termin& termin = terminy->termin.at(p);
    for (sys_days dzien = termin.poczatek; dzien <= termin.koniec; dzien += days(1)) {
        dni.push_back(dzien.time_since_epoch().count());
    }
    return dni;
}

TEST(WspolneBoiskaWlasnosci, ZadneBoiskoNieMaDwochMeczowNaraz) {
    const int sezonow = testy::LiczbaSezonow(31 * 3 * 4 * 2);
    std::mt19937 g(20270104);
    int przyjetych = 0;
    int odmowionych = 0;
    std::size_t par_boisk = 0;
    for (int i = 0; i < sezonow; ++i) {
        const int nazw = 2 + i % 31;
        const int rundy = 1 + (i / 31) % 3;
        const int rodzaj_kalendarza = (i / 93) % 4;
        const bool symetrycznie = Los(g, 0, 1) == 1;
        const ListaDruzyn druzyny = Druzyny(nazw);
        const UstawieniaGospodarzy gospodarze = LosowiGospodarze(g, nazw);
        Wymagania wpisane;
        if (Los(g, 0, 3) == 0) {
            // Now and then a typed derby pair, which may take a team of a ground's pair.
            const int a = Los(g, 0, nazw - 1);
            const int b = (a + Los(g, 1, nazw - 1)) % nazw;
            wpisane.wymagana_para_derbowa[static_cast<std::size_t>(a)] = b;
            wpisane.wymagana_para_derbowa[static_cast<std::size_t>(b)] = a;
        }
        const std::optional<OpisKalendarza> opis = OpisKalendarzaSezonu(rodzaj_kalendarza);
        std::optional<Kalendarz> kalendarz;
        if (opis) {
            kalendarz = UlozKalendarz(*opis, rundy * (druzyny.n() - 1)).kalendarz;
            ASSERT_TRUE(kalendarz) << "season " << i;
        }
        const ParyBoisk pary = ParyWspolnychBoisk(druzyny, gospodarze, kalendarz ? &*kalendarz : nullptr, wpisane);
        if (!pary.odmowa.empty()) {
            ASSERT_TRUE(pary.pary.empty()) << "season " << i;
            ++odmowionych;
            continue;
        }
        par_boisk += pary.pary.size();
        GeneratorStaly generator(static_cast<unsigned>(i));
        const WynikLosowania wynik = LosujSezon(druzyny, "Liga", rundy, symetrycznie, ZParamiBoisk(wpisane, pary.pary),
                                                generator, opis ? &*opis : nullptr);
        ASSERT_EQ(wynik.kod, kod::mozliwe) << "season " << i << ": " << wynik.odmowa.back();
        ASSERT_EQ(wynik.kalendarz, kalendarz) << "season " << i;
        ++przyjetych;

        const Terminarz& terminarz = wynik.sezon.rzeczywista_kolejka;
        std::optional<TerminyMeczow> terminy;
        if (kalendarz) {
            terminy = TerminyPoZmianach(terminarz, *kalendarz, {});
        }
        const TerminyMeczow* terminy_meczow = terminy ? &*terminy : nullptr;
        const MiejscaMeczow miejsca =
            UlozMiejscaMeczow(terminarz, druzyny, gospodarze, terminy_meczow, opis.value_or(OpisKalendarza{}),
                              kalendarz ? kalendarz->godzina : std::nullopt);

        // Every match's hold on its ground, by ground and day.
        std::map<std::pair<std::string, long long>, std::vector<Zajecie>> zajete;
        std::size_t p = 0;
        for (std::size_t k = 0; k < terminarz.size(); ++k) {
            for (const Para& para : terminarz[k]) {
                const MiejsceMeczu& miejsce = miejsca.mecze.at(p);
                if (!druzyny.CzyPauza(para.gospodarz) && !druzyny.CzyPauza(para.gosc)) {
                    const UstawieniaGospodarza& gospodarz =
                        gospodarze.druzyny.at(static_cast<std::size_t>(para.gospodarz));
                    ASSERT_EQ(miejsce.boisko, gospodarz.boisko) << "season " << i;
                    const std::string klucz = KluczBoiska(miejsce.boisko);
                    for (const long long dzien : DniMeczu(miejsce, terminy_meczow, p, k, gospodarz)) {
                        if (!klucz.empty()) {
                            zajete[{klucz, dzien}].push_back({terminy ? miejsce.godzina : gospodarz.godzina, p});
                        }
                    }
                    // A host with a day and an hour plays at that hour, on its day when its term has it.
                    if (terminy && gospodarz.dzien && gospodarz.godzina) {
                        const Termin& termin = terminy->termin.at(p);
                        ASSERT_TRUE(miejsce.dzien) << "season " << i << ", match " << p;
                        EXPECT_EQ(miejsce.godzina, gospodarz.godzina) << "season " << i << ", match " << p;
                        EXPECT_TRUE(*miejsce.dzien >= termin.poczatek && *miejsce.dzien <= termin.koniec)
                            << "season " << i << ", match " << p;
                        const std::chrono::weekday chciany =
                            *gospodarz.dzien == DzienGospodarza::sobota ? std::chrono::Saturday : std::chrono::Sunday;
                        for (sys_days dzien = termin.poczatek; dzien <= termin.koniec; dzien += days(1)) {
                            if (std::chrono::weekday{dzien} == chciany) {
                                EXPECT_EQ(*miejsce.dzien, dzien) << "season " << i << ", match " << p;
                            }
                        }
                    }
                }
                ++p;
            }
        }
        for (const auto& [miejsce, mecze] : zajete) {
            for (std::size_t a = 0; a < mecze.size(); ++a) {
                for (std::size_t b = a + 1; b < mecze.size(); ++b) {
                    const bool naraz =
                        !mecze[a].godzina || !mecze[b].godzina || GodzinyKoliduja(*mecze[a].godzina, *mecze[b].godzina);
                    ASSERT_FALSE(naraz) << "season " << i << ": ground \"" << miejsce.first << "\", day "
                                        << miejsce.second << ", matches " << mecze[a].mecz << " and " << mecze[b].mecz;
                }
            }
        }
    }
    // The files must give both: draws that apply pairs, and grounds the draw refuses.
    EXPECT_GT(przyjetych, sezonow / 2);
    EXPECT_GT(odmowionych, 0);
    EXPECT_GT(par_boisk, static_cast<std::size_t>(przyjetych));
}

}  // namespace
}  // namespace ligomat
