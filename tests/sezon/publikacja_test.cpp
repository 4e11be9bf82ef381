// What calendars written now publish: each event's SEQUENCE from the record of the last write, raised
// for every event whose days or hour are no longer those it was published with, and never lowered.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "sezon/publikacja.hpp"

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
}

}  // namespace
}  // namespace ligomat
