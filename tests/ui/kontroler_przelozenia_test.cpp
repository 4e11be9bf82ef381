// Changes of a season's dates through the loop: a kolejka or a match moved, refused with a reason,
// listed, taken back, carried into the files by "Zapisz pliki sezonu" and kept in the season file.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/symulacja.hpp"
#include "texts/teksty.hpp"

namespace ligomat::testy {
namespace {

const std::string losuj = std::string(klucz::losuj_terminarz);
const std::string zapisz = std::string(klucz::zapisz_sezon);
const std::string przeloz = std::string(klucz::przeloz);
const std::string cofnij = std::string(klucz::cofnij_zmiane);

bool Ma(const std::vector<std::string>& linie, std::string_view linia) {
    return std::find(linie.begin(), linie.end(), linia) != linie.end();
}

// A dated season of four teams (six weekends from 9/10 August) drawn with its season file.
struct Sezon : Stanowisko {
    Sezon() {
        Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, folder.Zapisz("Liga.txt", "Orły\nSokoły\nWilki\nŻubry\n")),
                 Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"),
                 Wpisz(klucz::bez_meczow, "30.08.2025-31.08.2025"), Zaznacz(klucz::zapis_sezonu, true),
                 Zaznacz(klucz::zapis_ics, true), Nacisnij(losuj)});
    }
    // The first match of kolejka `k` as the matchday list shows it.
    std::string Mecz(int k) const {
        const auto naglowek =
            std::find_if(okienko_wynikow.linie.begin(), okienko_wynikow.linie.end(),
                         [k](const std::string& l) { return l.starts_with("Kolejka " + std::to_string(k) + ","); });
        return *(naglowek + 1);
    }
};

TEST(Przelozenia, KolejkaIMeczNaNoweDatyBezZapisuPlikow) {
    Sezon s;
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    s.Wykonaj(
        {Wpisz(klucz::przeloz_kolejka, "2"), Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"), Nacisnij(przeloz)});
    const auto& linie = s.okienko_wynikow.linie;
    EXPECT_TRUE(Ma(linie, teksty::Wypelnij(teksty::nk_158, {"1", std::string(teksty::no_125)})));
    EXPECT_TRUE(Ma(linie, "1. Kolejka 2 → 27/28.09.2025"));
    EXPECT_TRUE(Ma(linie, "Kolejka 2, 27/28.09.2025 (przełożona)"));
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki) << "a change writes no file";

    const std::string mecz = s.Mecz(3);
    s.Wykonaj({Wpisz(klucz::przeloz_kolejka, "3"), Wpisz(klucz::przeloz_mecz, mecz),
               Wpisz(klucz::przeloz_termin, "17.09.2025"), Nacisnij(przeloz)});
    EXPECT_TRUE(Ma(linie, "2. Kolejka 3: " + mecz + " → śr. 17.09.2025"));
    EXPECT_TRUE(Ma(linie, mecz + " (przełożony: śr. 17.09.2025)"));
}

TEST(Przelozenia, OdmowyIOstrzezeniaZPowodem) {
    Sezon s;
    const std::size_t przed = s.okienko_wynikow.linie.size();
    s.Wykonaj({Wpisz(klucz::przeloz_kolejka, "2"), Wpisz(klucz::przeloz_termin, "31.02.2025"), Nacisnij(przeloz)});
    ASSERT_EQ(s.okienko_wynikow.linie.size(), przed + 1);
    EXPECT_TRUE(s.okienko_wynikow.linie.back().starts_with("Nie przełożono: ")) << s.okienko_wynikow.linie.back();
    // A date without matches, allowed only on purpose.
    s.Wykonaj({Wpisz(klucz::przeloz_termin, "30.08.2025"), Nacisnij(przeloz)});
    EXPECT_TRUE(s.okienko_wynikow.linie.back().starts_with("Nie przełożono: ")) << s.okienko_wynikow.linie.back();
    s.Wykonaj({Zaznacz(klucz::przeloz_wolny, true), Nacisnij(przeloz)});
    EXPECT_TRUE(Ma(s.okienko_wynikow.linie, "1. Kolejka 2 → sob. 30.08.2025"));
    // Nothing to take back past the list's end; then the last one taken back.
    s.Wykonaj({Wpisz(klucz::cofnij_numer, "5"), Nacisnij(cofnij)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(),
              teksty::Wypelnij(teksty::nk_198, {teksty::ZWielkiejLitery(teksty::no_139), "5", "1"}));
    s.Wykonaj({Wpisz(klucz::cofnij_numer, ""), Nacisnij(cofnij)});
    EXPECT_TRUE(Ma(s.okienko_wynikow.linie, std::string(teksty::nk_159)));
    EXPECT_TRUE(Ma(s.okienko_wynikow.linie, "Kolejka 2, 16/17.08.2025"));
}

TEST(Przelozenia, BezSezonuZDatami) {
    Stanowisko s;
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Liga.txt", "A\nB\n")), Nacisnij(losuj),
               Wpisz(klucz::przeloz_kolejka, "1"), Wpisz(klucz::przeloz_termin, "1.10.2025"), Nacisnij(przeloz)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(), teksty::Wypelnij(teksty::nk_155, {std::string(teksty::no_102)}));
}

// "Zapisz pliki sezonu" carries the changes into every file; the season file keeps them, and opening it
// shows them again; the moved match's calendar entry keeps its UID with a higher SEQUENCE.
TEST(Przelozenia, PlikiISezonZeZmianami) {
    Sezon s;
    const auto przed = PlikiWFolderze(s.folder_wynikow);
    const std::string mecz = s.Mecz(4);
    s.Wykonaj({Wpisz(klucz::przeloz_kolejka, "4"), Wpisz(klucz::przeloz_mecz, mecz),
               Wpisz(klucz::przeloz_termin, "10.09.2025"), Nacisnij(przeloz), Nacisnij(zapisz)});
    const auto po = PlikiWFolderze(s.folder_wynikow);
    EXPECT_NE(po.at("Liga_terminarz_wg_kolejek.txt"), przed.at("Liga_terminarz_wg_kolejek.txt"));
    EXPECT_NE(po.at("Liga_kalendarz.ics").find("SEQUENCE:1\r\n"), std::string::npos);
    EXPECT_EQ(przed.at("Liga_kalendarz.ics").find("SEQUENCE:1\r\n"), std::string::npos);
    std::string sezon;
    for (const auto& [nazwa, bajty] : po) {
        if (nazwa.ends_with(".ligomat")) {
            sezon = nazwa;
        }
    }
    ASSERT_FALSE(sezon.empty());
    EXPECT_NE(po.at(sezon), przed.at(sezon));

    Stanowisko o;
    o.Wykonaj({Zaznacz(klucz::zapis_sezonu, true), Zaznacz(klucz::zapis_ics, true),
               Wpisz(klucz::wybor_pliku_z_nazwami, o.folder.Zapisz(sezon, po.at(sezon)))});
    EXPECT_TRUE(Ma(o.okienko_wynikow.linie, "1. Kolejka 4: " + mecz + " → śr. 10.09.2025"));
    EXPECT_TRUE(Ma(o.okienko_wynikow.linie, mecz + " (przełożony: śr. 10.09.2025)"));
    o.Wykonaj({Nacisnij(zapisz)});
    EXPECT_EQ(PlikiWFolderze(o.folder_wynikow), po);
}

}  // namespace
}  // namespace ligomat::testy
