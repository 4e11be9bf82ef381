// A front end without a disk: team files handed over as bytes under their names, result files kept
// in memory. The loop must behave exactly as it does on the desktop's files.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platforma/konwencje_platformy.hpp"
#include "platforma/konwerter_platformy.hpp"
#include "raporty/wyjscie.hpp"
#include "tests/druzyny_testow.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

// The same controller as Stanowisko's, same generator seed and output folder, on in-memory files.
struct StanowiskoBezDysku {
    explicit StanowiskoBezDysku(std::filesystem::path folder) : folder_wynikow(std::move(folder)) {}

    std::filesystem::path folder_wynikow;
    ZbiorLinii okienko_druzyn;
    ZbiorLinii okienko_wynikow;
    ZbiorLinii okienko_gospodarzy;
    NotesPrzegladarki przegladarka;
    ZrodloStale zrodlo_ziarna{2023};
    ZegarStaly zegar{chwila_testowa};
    PlikiDruzynWPamieci pliki_druzyn;
    ZapisWynikowWPamieci zapis_wynikow;
    KonwerterPlatformy konwerter;
    Kontroler kontroler{{okienko_druzyn, okienko_wynikow, okienko_gospodarzy, przegladarka, zrodlo_ziarna, zegar,
                         pliki_druzyn, zapis_wynikow, konwerter, KonwencjePlatformy()},
                        folder_wynikow};
    OknoNaNiby okno;

    // The result files by name, as Migawka gives those of a folder.
    std::map<std::string, std::string> Pliki() const {
        std::map<std::string, std::string> pliki;
        for (const auto& [sciezka, bajty] : zapis_wynikow.Pliki()) {
            EXPECT_EQ(sciezka.parent_path(), folder_wynikow);
            pliki[sciezka.filename().string()] = bajty;
        }
        return pliki;
    }
};

// The work folder is the front end's to give, as a page gives its memory's; a desktop left to the
// default has the system's temporary folder.
TEST(KontrolerBezDysku, FolderRoboczyOdFrontu) {
    StanowiskoBezDysku domyslny(FolderDlaZapisuWyniku());
    EXPECT_EQ(domyslny.kontroler.Stan().ustawienia.wyjscie.folder_roboczy, FolderRoboczySystemu());
    StanowiskoBezDysku s(FolderDlaZapisuWyniku());
    const Kontroler podany({s.okienko_druzyn, s.okienko_wynikow, s.okienko_gospodarzy, s.przegladarka, s.zrodlo_ziarna,
                            s.zegar, s.pliki_druzyn, s.zapis_wynikow, s.konwerter, KonwencjePlatformy()},
                           s.folder_wynikow, "/pamiec/robocze");
    EXPECT_EQ(podany.Stan().ustawienia.wyjscie.folder_roboczy, std::filesystem::path("/pamiec/robocze"));
    EXPECT_EQ(podany.Stan().ustawienia.wyjscie.folder_dla_zapisu_wyniku, s.folder_wynikow);
}

// Loads, refusals, a draw and its files: pane by pane and byte by byte what the desktop gives.
TEST(KontrolerBezDysku, BajtyPodanePodNazwaDajaToSamoCoPlikNaDysku) {
    Stanowisko na_dysku;
    StanowiskoBezDysku w_pamieci(na_dysku.folder_wynikow);
    const std::string nazwy(cztery_druzyny);
    const std::string sciezka = na_dysku.folder.Zapisz("Liga.txt", nazwy);
    w_pamieci.pliki_druzyn.Dodaj(sciezka, nazwy);

    const auto oba = [&](const Zdarzenie& zdarzenie) {
        EXPECT_TRUE(na_dysku.kontroler.Obsluz(zdarzenie));
        EXPECT_TRUE(w_pamieci.kontroler.Obsluz(zdarzenie));
    };
    oba(na_dysku.okno.Wpisz(klucz::wybor_pliku_z_nazwami, sciezka + ".nie"));  // names nothing: silence
    oba(na_dysku.okno.Wpisz(klucz::wybor_pliku_z_nazwami, sciezka));
    oba(na_dysku.okno.Wpisz(klucz::pary_derbowe, "1-9"));  // refused at the press: no team 9
    oba(na_dysku.okno.Nacisnij(klucz::losuj_terminarz));
    oba(na_dysku.okno.Wpisz(klucz::pary_derbowe, "1-2"));
    oba(na_dysku.okno.Nacisnij(klucz::losuj_terminarz));

    EXPECT_EQ(w_pamieci.okienko_druzyn.linie, na_dysku.okienko_druzyn.linie);
    EXPECT_EQ(w_pamieci.okienko_wynikow.linie, na_dysku.okienko_wynikow.linie);
    ASSERT_EQ(na_dysku.okienko_druzyn.linie, ListingDruzyn("Liga", *na_dysku.kontroler.Stan().druzyny));
    const std::map<std::string, std::string> pliki = Migawka(na_dysku.folder_wynikow);
    EXPECT_EQ(pliki.size(), 6U);
    EXPECT_EQ(w_pamieci.Pliki(), pliki);
}

// A file handed over again under the same name replaces the first one, as a file saved anew does.
TEST(KontrolerBezDysku, PonownePodanieZastepujePlik) {
    StanowiskoBezDysku s("Terminarze");
    s.pliki_druzyn.Dodaj("Liga.txt", "Lech\nLegia\n");
    EXPECT_TRUE(s.kontroler.Obsluz(s.okno.Wpisz(klucz::wybor_pliku_z_nazwami, "Liga.txt")));
    s.pliki_druzyn.Dodaj("Liga.txt", "Wisła\nCracovia\nHutnik\n");
    EXPECT_TRUE(s.kontroler.Obsluz(s.okno.Nacisnij(klucz::wybor_pliku_z_nazwami)));
    ASSERT_TRUE(s.kontroler.Stan().druzyny.has_value());
    EXPECT_EQ(s.kontroler.Stan().druzyny->liczba_prawdziwych(), 3);
    EXPECT_EQ(s.kontroler.Stan().liga, "Liga");
}

}  // namespace
}  // namespace ligomat::testy
