// Changes of a season's dates through the loop: a kolejka or a match moved, refused with a reason,
// listed, taken back, carried into the files by "Zapisz pliki sezonu" and kept in the season file.
#include <gtest/gtest.h>

#include <algorithm>

#include "teksty/teksty.hpp"
#include "tests/ui/symulacja.hpp"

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
    // The season file's name, by the draw number the pane shows.
    std::string PlikSezonu() const {
        const auto numer = std::find_if(okienko_wynikow.linie.rbegin(), okienko_wynikow.linie.rend(),
                                        [](const std::string& l) { return l.starts_with("Numer losowania: "); });
        return "Liga_" + numer->substr(17) + ".ligomat";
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
    // Nothing to take back past the list's end, nor by a number that is none, quoted on one line; then
    // the last one taken back.
    s.Wykonaj({Wpisz(klucz::cofnij_numer, "5"), Nacisnij(cofnij)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(), "Cofnij zmianę nr: nie ma zmiany nr „5”; zmiany mają numery od 1 do 1.");
    s.Wykonaj({Wpisz(klucz::cofnij_numer, "1\nZapisano 23 pliki"), Nacisnij(cofnij)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(),
              "Cofnij zmianę nr: nie ma zmiany nr „1\\nZapisano 23 pliki”; zmiany mają numery od 1 do 1.");
    s.Wykonaj({Wpisz(klucz::cofnij_numer, ""), Nacisnij(cofnij)});
    EXPECT_TRUE(Ma(s.okienko_wynikow.linie, std::string(teksty::nk_159)));
    EXPECT_TRUE(Ma(s.okienko_wynikow.linie, "Kolejka 2, 16/17.08.2025"));
}

// A warning reads once, as the change's judgement words it, and the change passes.
TEST(Przelozenia, OstrzezenieRazJakZOceny) {
    Sezon s;
    const std::string pierwszy = s.Mecz(1);
    const std::string rewanz = s.Mecz(4);
    s.Wykonaj({Wpisz(klucz::przeloz_kolejka, "4"), Wpisz(klucz::przeloz_mecz, rewanz),
               Wpisz(klucz::przeloz_termin, "6.08.2025"), Nacisnij(przeloz)});
    const auto& linie = s.okienko_wynikow.linie;
    const auto uwaga =
        std::find_if(linie.begin(), linie.end(), [](const std::string& l) { return l.starts_with("Uwaga"); });
    ASSERT_NE(uwaga, linie.end());
    EXPECT_EQ(*uwaga, "Uwaga: rewanż " + rewanz + " (śr. 6.08.2025) wypadnie przed pierwszym meczem " + pierwszy +
                          " (9/10.08.2025).");
    EXPECT_EQ(*(uwaga + 1), "Zmiany terminów sezonu (1); pliki zapisuje „Zapisz pliki sezonu”:");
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
    const std::string sezon = PlikSezonu(po);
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

// The SEQUENCE and the first date of the event of `mecz` in kolejka `kolejka` of a league's calendar;
// -1 when there is no such event.
std::pair<int, std::string> Wydarzenie(const std::string& ics, const std::string& mecz, int kolejka) {
    const std::string opis = "DESCRIPTION:Liga\\, Kolejka " + std::to_string(kolejka) + "\r\n";
    for (std::size_t od = ics.find("BEGIN:VEVENT"); od != std::string::npos; od = ics.find("BEGIN:VEVENT", od + 1)) {
        const std::string wydarzenie = ics.substr(od, ics.find("END:VEVENT", od) - od);
        if (wydarzenie.find("SUMMARY:" + mecz + "\r\n") == std::string::npos ||
            wydarzenie.find(opis) == std::string::npos) {
            continue;
        }
        const auto pole = [&](std::string_view nazwa) {
            const std::size_t p = wydarzenie.find(nazwa);
            return wydarzenie.substr(p + nazwa.size(), wydarzenie.find("\r\n", p) - p - nazwa.size());
        };
        return {std::stoi(pole("SEQUENCE:")), pole("DTSTART;")};
    }
    return {-1, {}};
}

// Every write that changes an event's date raises its SEQUENCE above any it was published with: a change
// taken back is one more revision, not the old number, so calendar apps take the old date back. An
// event written again unchanged keeps its number; the season file keeps them for the next window.
TEST(Przelozenia, KazdaZmianaPodnosiSekwencje) {
    Sezon s;
    const std::string mecz = s.Mecz(3);
    const std::string inny = s.Mecz(5);
    const std::string sezon = s.PlikSezonu();
    const auto przeloz_mecz = [&](std::initializer_list<Krok> potem) {
        std::vector<Krok> kroki = {Wpisz(klucz::przeloz_kolejka, "3"), Wpisz(klucz::przeloz_mecz, mecz),
                                   Wpisz(klucz::przeloz_termin, "17.09.2025"), Nacisnij(przeloz)};
        kroki.insert(kroki.end(), potem);
        return kroki;
    };
    struct Etap {
        const char* nazwa;
        std::vector<Krok> kroki;
        int sekwencja;  // of the moved match
        const char* poczatek;
        int inny;  // of a match never moved
    };
    const std::vector<Etap> przebieg = {
        {"drawn", {}, 0, "VALUE=DATE:20250823", 0},
        {"moved and saved", przeloz_mecz({Nacisnij(zapisz)}), 1, "VALUE=DATE:20250917", 0},
        {"taken back and saved",
         {Wpisz(klucz::cofnij_numer, ""), Nacisnij(cofnij), Nacisnij(zapisz)},
         2,
         "VALUE=DATE:20250823",
         0},
        {"saved again unchanged", {Nacisnij(zapisz)}, 2, "VALUE=DATE:20250823", 0},
        {"moved, not saved with calendars", przeloz_mecz({Zaznacz(klucz::zapis_ics, false), Nacisnij(zapisz)}), 2,
         "VALUE=DATE:20250823", 0},
        {"then saved with them", {Zaznacz(klucz::zapis_ics, true), Nacisnij(zapisz)}, 3, "VALUE=DATE:20250917", 0},
        {"a new hour for every match",
         {Wpisz(klucz::godzina, "17:30"), Nacisnij(zapisz)},
         4,
         "TZID=Europe/Warsaw:20250917T173000",
         1},
    };
    for (const Etap& k : przebieg) {
        s.Wykonaj(k.kroki);
        const std::string ics = PlikiWFolderze(s.folder_wynikow).at("Liga_kalendarz.ics");
        const auto [sekwencja, poczatek] = Wydarzenie(ics, mecz, 3);
        EXPECT_EQ(sekwencja, k.sekwencja) << k.nazwa;
        EXPECT_EQ(poczatek, k.poczatek) << k.nazwa;
        EXPECT_EQ(Wydarzenie(ics, inny, 5).first, k.inny) << k.nazwa;
    }
    // Opened in another window, the season goes on from the numbers its file keeps.
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    Stanowisko o;
    o.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, o.folder.Zapisz(sezon, pliki.at(sezon))), Nacisnij(zapisz)});
    EXPECT_EQ(PlikiWFolderze(o.folder_wynikow).at("Liga_kalendarz.ics"), pliki.at("Liga_kalendarz.ics"));
    o.Wykonaj({Wpisz(klucz::cofnij_numer, ""), Nacisnij(cofnij), Nacisnij(zapisz)});
    EXPECT_EQ(Wydarzenie(PlikiWFolderze(o.folder_wynikow).at("Liga_kalendarz.ics"), mecz, 3).first, 5);
}

// Changes the season file does not hold yet: a close that would lose them is refused once, with how to
// keep them, and closes the next time; a season with nothing unsaved closes at once.
TEST(NiezapisaneZmiany, PierwszeZamkniecieOdmawia) {
    const Krok przeloz_kolejke = Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025");
    struct Przypadek {
        const char* nazwa;
        std::vector<Krok> kroki;
        int niezapisanych;
    };
    const std::vector<Przypadek> przypadki = {
        {"drawn", {}, 0},
        {"a change saved", {przeloz_kolejke, Nacisnij(przeloz), Nacisnij(zapisz)}, 0},
        {"a change taken back", {przeloz_kolejke, Nacisnij(przeloz), Nacisnij(cofnij)}, 2},
        {"a change saved without the season file",
         {Zaznacz(klucz::zapis_sezonu, false), przeloz_kolejke, Nacisnij(przeloz), Nacisnij(zapisz)},
         1},
        {"new dates saved without the season file",
         {Zaznacz(klucz::zapis_sezonu, false), Wpisz(klucz::pierwsza_kolejka, "16.08.2025"), Nacisnij(zapisz)},
         1},
        {"new dates saved with it", {Wpisz(klucz::pierwsza_kolejka, "16.08.2025"), Nacisnij(zapisz)}, 0},
        {"the same dates saved without it", {Zaznacz(klucz::zapis_sezonu, false), Nacisnij(zapisz)}, 0},
    };
    for (const Przypadek& p : przypadki) {
        Sezon s;
        s.Wykonaj({Wpisz(klucz::przeloz_kolejka, "2")});
        s.Wykonaj(p.kroki);
        EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), p.niezapisanych) << p.nazwa;
        const std::size_t linii = s.okienko_wynikow.linie.size();
        if (p.niezapisanych == 0) {
            EXPECT_FALSE(s.Wykonaj({Zamknij()})) << p.nazwa;
            EXPECT_EQ(s.okienko_wynikow.linie.size(), linii) << p.nazwa;
            continue;
        }
        EXPECT_TRUE(s.Wykonaj({Zamknij()})) << p.nazwa;
        ASSERT_EQ(s.okienko_wynikow.linie.size(), linii + 1) << p.nazwa;
        EXPECT_EQ(s.okienko_wynikow.linie.back(),
                  "Nie zamknięto okna: zmiany terminów sezonu (" + std::to_string(p.niezapisanych) +
                      ") nie są jeszcze zapisane w pliku " + s.PlikSezonu() +
                      ". Zapisz je przyciskiem „Zapisz pliki sezonu” (z zaznaczonym „jako plik sezonu *.ligomat”); "
                      "zamknięcie okna jeszcze raz porzuci te zmiany.")
            << p.nazwa;
        EXPECT_FALSE(s.Wykonaj({Zamknij()})) << p.nazwa;
    }
}

// A change made after a refused close asks again; one saved lets the window close.
TEST(NiezapisaneZmiany, NowaZmianaPytaZnowu) {
    Sezon s;
    s.Wykonaj(
        {Wpisz(klucz::przeloz_kolejka, "2"), Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"), Nacisnij(przeloz)});
    EXPECT_TRUE(s.Wykonaj({Zamknij()}));
    s.Wykonaj(
        {Wpisz(klucz::przeloz_kolejka, "3"), Wpisz(klucz::przeloz_termin, "4.10.2025-5.10.2025"), Nacisnij(przeloz)});
    EXPECT_TRUE(s.Wykonaj({Zamknij()}));
    EXPECT_NE(s.okienko_wynikow.linie.back().find("sezonu (2)"), std::string::npos) << s.okienko_wynikow.linie.back();
    s.Wykonaj({Nacisnij(zapisz)});
    EXPECT_FALSE(s.Wykonaj({Zamknij()}));
}

// A draw that would replace unsaved changes is refused the first time, writing nothing; pressed again it
// draws and says that they were dropped.
TEST(NiezapisaneZmiany, LosowanieOdmawiaRaz) {
    Sezon s;
    s.Wykonaj(
        {Wpisz(klucz::przeloz_kolejka, "2"), Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"), Nacisnij(przeloz)});
    const std::string plik = s.PlikSezonu();
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(),
              "Nie wylosowano: zmiany terminów sezonu (1) nie są jeszcze zapisane w pliku " + plik +
                  ". Zapisz je przyciskiem „Zapisz pliki sezonu” (z zaznaczonym „jako plik sezonu *.ligomat”); "
                  "„Losuj terminarz” naciśnięte jeszcze raz wylosuje nowy sezon i porzuci te zmiany.");
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 1);

    const std::size_t linii = s.okienko_wynikow.linie.size();
    s.Wykonaj({Nacisnij(losuj)});
    ASSERT_GT(s.okienko_wynikow.linie.size(), linii + 2);
    EXPECT_EQ(s.okienko_wynikow.linie[linii],
              "Porzucono zmiany terminów sezonu (1), których nie zapisano w pliku " + plik + ".");
    EXPECT_TRUE(s.okienko_wynikow.linie[linii + 1].starts_with("Numer losowania: "));
    EXPECT_NE(s.PlikSezonu(), plik);
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 0);
    EXPECT_FALSE(s.Wykonaj({Zamknij()}));
}

// Another season opened, or a team file chosen, takes the held season's place: its unsaved changes are
// dropped with a line in both panes, since the file was chosen where the team pane is.
TEST(NiezapisaneZmiany, InnyPlikPorzucaZmiany) {
    for (const bool sezon : {true, false}) {
        Sezon s;
        const std::string plik = s.PlikSezonu();
        const std::string sciezka =
            sezon ? TekstSciezki(s.folder_wynikow / plik) : s.folder.Zapisz("Inna.txt", "A\nB\n");
        s.Wykonaj({Wpisz(klucz::przeloz_kolejka, "2"), Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"),
                   Nacisnij(przeloz)});
        const std::size_t druzyn = s.okienko_druzyn.linie.size();
        const std::size_t wynikow = s.okienko_wynikow.linie.size();
        s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, sciezka)});
        const std::string linia = "Porzucono zmiany terminów sezonu (1), których nie zapisano w pliku " + plik + ".";
        ASSERT_GT(s.okienko_druzyn.linie.size(), druzyn) << sezon;
        EXPECT_EQ(s.okienko_druzyn.linie[druzyn], linia) << sezon;
        ASSERT_GT(s.okienko_wynikow.linie.size(), wynikow) << sezon;
        EXPECT_EQ(s.okienko_wynikow.linie[wynikow], linia) << sezon;
        EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 0) << sezon;
        // A team file holds no season: there is none to write until the next draw.
        s.Wykonaj({Nacisnij(zapisz)});
        EXPECT_EQ(
            s.okienko_wynikow.linie.back() ==
                "Nie ma sezonu do zapisania: wylosuj terminarz albo otwórz plik sezonu („Otwórz sezon…” na karcie "
                "„Zespoły”).",
            !sezon);
        EXPECT_FALSE(s.Wykonaj({Zamknij()})) << sezon;
    }
}

}  // namespace
}  // namespace ligomat::testy
