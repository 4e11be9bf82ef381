// What calendars written now publish: each event's SEQUENCE from the record of the last write, raised
// for every event whose days, hour or ground are no longer those it was published with, and never
// lowered.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sezon/miejsca_meczow.hpp"
#include "sezon/publikacja.hpp"
#include "tests/gospodarze_sezonu_testow.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

Termin Dzien(year_month_day dzien) {
    return {sys_days{dzien}, sys_days{dzien}, false, false};
}

// Three teams, one round: each kolejka a match and a rest (the placeholder, entry 3), on Saturdays
// from 6.09.2025.
struct Sezon {
    ListaDruzyn druzyny = ListaZNazw({"Orły", "Wilki", "Żubry"});
    Terminarz terminarz{{{0, 1}, {2, 3}}, {{1, 2}, {3, 0}}, {{2, 0}, {1, 3}}};
    Kalendarz kalendarz{{Dzien(2025y / September / 6), Dzien(2025y / September / 13), Dzien(2025y / September / 20)},
                        Godzina{15, 0}};

    TerminyMeczow Terminy(const std::vector<Przelozenie>& zmiany = {}) const {
        return TerminyPoZmianach(terminarz, kalendarz, zmiany);
    }
};

// A match of kolejka 2 (place 2 in pary()) moved to a Wednesday.
const Przelozenie przelozony{2, Para{1, 2}, Dzien(2025y / September / 17), false};

TEST(Publikacja, SekwencjeKolejnychZapisow) {
    const Sezon s;
    const Publikacja pierwsza = Opublikuj(s.terminarz, s.druzyny, s.Terminy(), Godzina{15, 0}, std::nullopt);
    // Rests have no event: 0 and no days.
    EXPECT_EQ(pierwsza.sekwencja, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pierwsza.termin[0], Dzien(2025y / September / 6));
    EXPECT_EQ(pierwsza.termin[1], Termin{});
    EXPECT_EQ(pierwsza.godzina, (Godzina{15, 0}));

    struct Przypadek {
        const char* nazwa;
        std::vector<Przelozenie> zmiany;
        std::optional<Godzina> godzina;
        std::vector<int> sekwencja;
    };
    const Publikacja po_zmianie = Opublikuj(s.terminarz, s.druzyny, s.Terminy({przelozony}), Godzina{15, 0}, pierwsza);
    const Przypadek przypadki[] = {
        {"unchanged", {}, Godzina{15, 0}, {0, 0, 0, 0, 0, 0}},
        {"a match moved", {przelozony}, Godzina{15, 0}, {0, 0, 1, 0, 0, 0}},
        {"a new hour", {}, Godzina{17, 30}, {1, 0, 1, 0, 1, 0}},
        {"no hour any more", {}, std::nullopt, {1, 0, 1, 0, 1, 0}},
    };
    for (const Przypadek& p : przypadki) {
        const Publikacja druga = Opublikuj(s.terminarz, s.druzyny, s.Terminy(p.zmiany), p.godzina, pierwsza);
        EXPECT_EQ(druga.sekwencja, p.sekwencja) << p.nazwa;
        EXPECT_EQ(druga.godzina, p.godzina) << p.nazwa;
    }
    EXPECT_EQ(po_zmianie.termin[2], Dzien(2025y / September / 17));
    // Taken back, the match is one revision further, not back at its first number; written again
    // unchanged, it keeps that number.
    const Publikacja cofnieta = Opublikuj(s.terminarz, s.druzyny, s.Terminy(), Godzina{15, 0}, po_zmianie);
    EXPECT_EQ(cofnieta.sekwencja, (std::vector<int>{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(cofnieta.termin[2], Dzien(2025y / September / 13));
    EXPECT_EQ(Opublikuj(s.terminarz, s.druzyny, s.Terminy(), Godzina{15, 0}, cofnieta), cofnieta);
}

// With no record (a new draw, a season file kept before it), each event counts as published at its
// number of changes, which is what its calendars carried then.
TEST(Publikacja, BezZapisuLiczbaZmian) {
    const Sezon s;
    const Przelozenie jeszcze_raz{2, Para{1, 2}, Dzien(2025y / September / 18), false};
    const Publikacja p =
        Opublikuj(s.terminarz, s.druzyny, s.Terminy({przelozony, jeszcze_raz}), std::nullopt, std::nullopt);
    EXPECT_EQ(p.sekwencja, (std::vector<int>{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(p.termin[2], Dzien(2025y / September / 18));
}

TEST(Publikacja, ZapisInnegoTerminarzaToBladWywolujacego) {
    const Sezon s;
    Publikacja krotsza = Opublikuj(s.terminarz, s.druzyny, s.Terminy(), std::nullopt, std::nullopt);
    krotsza.sekwencja.pop_back();
    EXPECT_THROW(Opublikuj(s.terminarz, s.druzyny, s.Terminy(), std::nullopt, krotsza), std::invalid_argument);
    const Publikacja pelna = Opublikuj(s.terminarz, s.druzyny, s.Terminy(), std::nullopt, std::nullopt);
    Publikacja bez_boisk = pelna;
    bez_boisk.godziny.assign(6, std::nullopt);
    EXPECT_THROW(Opublikuj(s.terminarz, s.druzyny, s.Terminy(), std::nullopt, bez_boisk), std::invalid_argument);
    const MiejscaMeczow krotsze{std::vector<MiejsceMeczu>(5)};
    EXPECT_THROW(Opublikuj(s.terminarz, s.druzyny, s.Terminy(), std::nullopt, pelna, &krotsze), std::invalid_argument);
}

// TrzejGospodarze with the match of kolejka 3 moved to Wednesday 22.10.
struct SezonGospodarzy : testy::TrzejGospodarze {
    TerminyMeczow terminy = Terminy({{3, Para{2, 0}, Dzien(2025y / October / 22), false}});

    Publikacja Opublikowane(const UstawieniaGospodarzy& g, const std::optional<Publikacja>& poprzednia) const {
        const MiejscaMeczow miejsca = Miejsca(g, &terminy);
        return Opublikuj(terminarz, druzyny, terminy, kalendarz.godzina, poprzednia, &miejsca);
    }
};

// With the hosts' settings each event is published on its host's day, at its hour and ground, and the
// record keeps them; a rest keeps nothing.
TEST(Publikacja, ZUstawieniamiGospodarzyDzienGodzinaIBoisko) {
    const SezonGospodarzy s;
    const Publikacja p = s.Opublikowane(s.gospodarze, std::nullopt);
    EXPECT_EQ(p.sekwencja, (std::vector<int>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(p.termin,
              (std::vector<Termin>{
                  Dzien(2025y / October / 4), {}, Dzien(2025y / October / 12), {}, Dzien(2025y / October / 22), {}}));
    EXPECT_EQ(p.godziny, (std::vector<std::optional<Godzina>>{Godzina{15, 0}, std::nullopt, Godzina{17, 30},
                                                              std::nullopt, Godzina{15, 0}, std::nullopt}));
    EXPECT_EQ(p.boiska, (std::vector<std::string>{"Stadion", "", "Hala", "", "", ""}));
    EXPECT_EQ(p.godzina, (Godzina{15, 0}));
}

// A new host file read into a published season moves its events as a postponement does: each event
// whose hour, ground or day changed is one revision further, the rest keep their numbers, and a
// setting changed back is one more revision.
TEST(Publikacja, NowyPlikGospodarzyPodnosiSekwencjeZmienionych) {
    const SezonGospodarzy s;
    const Publikacja pierwsza = s.Opublikowane(s.gospodarze, std::nullopt);
    struct Przypadek {
        const char* nazwa;
        std::function<void(UstawieniaGospodarzy&)> zmiana;
        std::vector<int> sekwencja;   // after the changed settings
        std::vector<int> z_powrotem;  // after the first settings again
    };
    const Przypadek przypadki[] = {
        {"nothing changed", [](UstawieniaGospodarzy&) {}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}},
        {"a host's hour",
         [](UstawieniaGospodarzy& g) {
             g.druzyny[0].godzina = Godzina{16, 0};
         },
         {1, 0, 0, 0, 1, 0},
         {2, 0, 0, 0, 1, 0}},
        {"a host's ground",
         [](UstawieniaGospodarzy& g) { g.druzyny[1].boisko = "Hala nr 2"; },
         {0, 0, 1, 0, 1, 0},
         {0, 0, 2, 0, 1, 0}},
        {"a host's day",
         [](UstawieniaGospodarzy& g) { g.druzyny[1].dzien = DzienGospodarza::sobota; },
         {0, 0, 1, 0, 1, 0},
         {0, 0, 2, 0, 1, 0}},
        {"the hour of a match moved to its own day",
         [](UstawieniaGospodarzy& g) {
             g.druzyny[2].godzina = Godzina{19, 0};
         },
         {0, 0, 0, 0, 2, 0},
         {0, 0, 0, 0, 3, 0}},
        {"a host's day of a match moved to its own day: nothing it shows",
         [](UstawieniaGospodarzy& g) { g.druzyny[2].dzien = DzienGospodarza::sobota; },
         {0, 0, 0, 0, 1, 0},
         {0, 0, 0, 0, 1, 0}},
    };
    for (const Przypadek& p : przypadki) {
        UstawieniaGospodarzy inne = s.gospodarze;
        p.zmiana(inne);
        const Publikacja druga = s.Opublikowane(inne, pierwsza);
        EXPECT_EQ(druga.sekwencja, p.sekwencja) << p.nazwa;
        EXPECT_EQ(s.Opublikowane(s.gospodarze, druga).sekwencja, p.z_powrotem) << p.nazwa;
    }
}

// Between a record kept without the hosts' settings and one with them, an event is compared by what it
// showed: before them a one-day event carried the calendar's hour and a weekend's none, and no event a
// location. Settings that change nothing an event shows keep its number either way.
TEST(Publikacja, ZapisBezGospodarzyIZNimi) {
    const SezonGospodarzy s;
    const Publikacja bez = Opublikuj(s.terminarz, s.druzyny, s.terminy, s.kalendarz.godzina, std::nullopt);
    EXPECT_TRUE(bez.godziny.empty());
    EXPECT_TRUE(bez.boiska.empty());
    EXPECT_EQ(s.Opublikowane(UstawieniaGospodarzy{}, bez).sekwencja, (std::vector<int>{0, 0, 0, 0, 1, 0}));
    // Orły's and Wilki's events take their host's day, hour and ground; Żubry's stays as it was.
    const Publikacja z_gospodarzami = s.Opublikowane(s.gospodarze, bez);
    EXPECT_EQ(z_gospodarzami.sekwencja, (std::vector<int>{1, 0, 1, 0, 1, 0}));
    // Read without them again, the events go back to their weekends.
    const Publikacja znowu_bez = Opublikuj(s.terminarz, s.druzyny, s.terminy, s.kalendarz.godzina, z_gospodarzami);
    EXPECT_EQ(znowu_bez.sekwencja, (std::vector<int>{2, 0, 2, 0, 1, 0}));
    EXPECT_TRUE(znowu_bez.godziny.empty());
}

}  // namespace
}  // namespace ligomat
