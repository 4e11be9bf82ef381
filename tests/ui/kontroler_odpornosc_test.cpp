// The controller under what no user should be able to do to it: unreadable files, inputs past the
// bounds, and a failure nobody foresaw in the middle of an event.
#include <gtest/gtest.h>

#include <cstdint>

#include <stdexcept>

#include "platforma/konwencje_platformy.hpp"
#include "platforma/konwerter_platformy.hpp"
#include "teksty/teksty.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "tests/ui/symulacja.hpp"
#include "znaki/granice.hpp"

namespace ligomat::testy {
namespace {

const std::string losuj = std::string(klucz::losuj_terminarz);

// A seed source that fails the way an unforeseen bug would, until told to stop.
class PsujaceZrodlo final : public ZrodloZiarna {
public:
    bool psuj = true;
    std::uint64_t NoweZiarno() override {
        if (psuj) {
            throw std::logic_error("zrodlo zepsute");
        }
        return 0;
    }
};

std::string Nazwy(int ile, std::string_view przedrostek = "Drużyna ") {
    std::string tekst;
    for (int i = 1; i <= ile; ++i) {
        tekst += std::string(przedrostek) + std::to_string(i) + "\n";
    }
    return tekst;
}

// The event is undone as a whole: settings it changed go back, the pane says so, the files stay,
// and the next event is handled as usual.
TEST(KontrolerOdpornosc, NieprzewidzianyBladCofaZdarzenie) {
    FolderTymczasowy folder;
    const auto folder_wynikow = folder.Sciezka() / "Terminarze";
    std::filesystem::create_directories(folder_wynikow);
    ZbiorLinii druzyny;
    ZbiorLinii wyniki;
    ZbiorLinii gospodarze;
    NotesPrzegladarki przegladarka;
    PsujaceZrodlo zrodlo;
    ZegarStaly zegar{chwila_testowa};
    PlikiDruzynSystemowe pliki_druzyn;
    ZapisWynikowSystemowy zapis_wynikow;
    KonwerterPlatformy konwerter;
    Kontroler kontroler({druzyny, wyniki, gospodarze, przegladarka, zrodlo, zegar, pliki_druzyn, zapis_wynikow,
                         konwerter, KonwencjePlatformy()},
                        folder_wynikow);
    OknoNaNiby okno;
    ASSERT_TRUE(kontroler.Obsluz(okno.Wpisz(klucz::wybor_pliku_z_nazwami, folder.Zapisz("Liga.txt", Nazwy(4)))));
    const StanPetli przed = kontroler.Stan();
    const auto druzyny_przed = druzyny.linie;
    const auto wyniki_przed = wyniki.linie;

    // The press carries a changed check box, read into the settings before the draw fails.
    *okno.Pole(klucz::zapis_do_pliku_csv) = false;
    EXPECT_TRUE(kontroler.Obsluz(okno.Nacisnij(losuj)));
    EXPECT_EQ(kontroler.Stan().ustawienia, przed.ustawienia);
    EXPECT_EQ(kontroler.Stan().druzyny->nazwa, przed.druzyny->nazwa);
    EXPECT_EQ(kontroler.Stan().plik_z_nazwami, przed.plik_z_nazwami);
    EXPECT_EQ(druzyny.linie, druzyny_przed);
    auto oczekiwane = wyniki_przed;
    oczekiwane.emplace_back(teksty::nk_073);
    EXPECT_EQ(wyniki.linie, oczekiwane);
    EXPECT_TRUE(PlikiWFolderze(folder_wynikow).empty());

    zrodlo.psuj = false;
    EXPECT_TRUE(kontroler.Obsluz(okno.Nacisnij(losuj)));
    EXPECT_FALSE(kontroler.Stan().ustawienia.wyjscie.formaty[format_csv]);
    EXPECT_EQ(PlikiWFolderze(folder_wynikow).size(), 3u);
}

// A file that cannot be read, or is past a bound, gives the read-error report with its reason; the
// list loaded before stays, and the window goes on.
TEST(KontrolerOdpornosc, NieudanyOdczytZostawiaListe) {
    std::string za_dluga_nazwa(static_cast<std::size_t>(granice::maks_znakow_nazwy) + 1, 'x');
    struct Wiersz {
        const char* opis;
        std::string sciezka;  // "{folder}" is the scratch folder
        std::string bajty;    // written to the path when not empty
        std::string powod;
    };
    const Wiersz wiersze[] = {
        {"blad urzadzenia", "/proc/self/mem", "", teksty::Wypelnij(teksty::nk_060, {std::string(teksty::nk_064)})},
        {"za duzy plik", "{folder}/Duza.txt", std::string(granice::maks_bajtow_pliku_druzyn + 1, 'a'),
         teksty::Wypelnij(teksty::nk_066, {std::to_string(granice::maks_bajtow_pliku_druzyn / 1024)})},
        {"za dluga nazwa", "{folder}/Dluga.txt", "A\nB\n" + za_dluga_nazwa + "\n",
         "Nazwa drużyny nr 3 jest za długa: nazwa może mieć najwyżej 60 znaków."},
    };
    for (const Wiersz& w : wiersze) {
        Stanowisko s;
        ASSERT_TRUE(s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Dobra.txt", Nazwy(3)))}));
        const std::vector<std::string> nazwy = s.kontroler.Stan().druzyny->nazwa;
        const std::string sciezka = s.ZFolderem(w.sciezka);
        if (!w.bajty.empty()) {
            s.folder.Zapisz(std::filesystem::path(sciezka).filename().string(), w.bajty);
        }
        s.okienko_druzyn.linie.clear();
        EXPECT_TRUE(s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, sciezka)})) << w.opis;
        EXPECT_EQ(s.okienko_druzyn.linie,
                  RaportBleduOdczytu(NazwaLigi(sciezka, KonwencjePlatformy().separatory_sciezki), w.powod))
            << w.opis;
        EXPECT_EQ(s.kontroler.Stan().druzyny->nazwa, nazwy) << w.opis;
    }
}

// One draw's output at its bound: a full league draws its largest season, one round more is refused
// before any work, and the files of the last draw stay.
TEST(KontrolerOdpornosc, GranicaWielkosciLosowania) {
    Stanowisko s;
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Pelna.txt", Nazwy(32))),
               Wpisz(klucz::liczba_rund, "10"), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(pliki.size(), 6u);
    s.okienko_wynikow.linie.clear();
    s.Wykonaj({Wpisz(klucz::liczba_rund, "11"), Nacisnij(losuj)});
    EXPECT_EQ(SprawdzRaportOdmowy(s.okienko_wynikow.linie, "Pelna"), std::vector<std::string>{});
    EXPECT_EQ(s.okienko_wynikow.linie.back(),
              teksty::Wypelnij(teksty::nk_068, {std::to_string(granice::maks_nazw_razy_kolejek), "10"}));
    EXPECT_EQ(s.okienko_wynikow.linie.size(), 4u);
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
}

}  // namespace
}  // namespace ligomat::testy
