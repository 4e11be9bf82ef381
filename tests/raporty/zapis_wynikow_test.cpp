#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "eksport/raporty.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "raporty/lista_wg_kolejek.hpp"
#include "raporty/tabela_kolejek.hpp"
#include "raporty/zapis_raportu.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

using testy::Migawka;

const char* const nazwy_raportow[] = {"terminarz_wg_kolejek", "terminarz_wg_drużyn", "tabela_kolejek"};

std::vector<std::string> PlikiLigi(std::string_view liga, bool txt = true, bool csv = true) {
    std::vector<std::string> pliki;
    for (const char* raport : nazwy_raportow) {
        if (txt) {
            pliki.push_back(std::string(liga) + "_" + raport + ".txt");
        }
        if (csv) {
            pliki.push_back(std::string(liga) + "_" + raport + ".csv");
        }
    }
    return pliki;
}

// A negative round count is taken as none, also for a list without entries, where rounds times
// (entries - 1) would turn positive and the reports would look for matchdays the season has not got:
// all three show what they show for no rounds.
TEST(ZapisWynikowBezDruzyn, UjemnaLiczbaRundJakZadna) {
    const ListaDruzyn bez_druzyn;
    UstawieniaWyjscia bez_plikow;
    bez_plikow.formaty[format_txt] = false;
    bez_plikow.formaty[format_csv] = false;
    testy::ZbiorLinii ujemna, zadna;
    ZapisWynikowWPamieci zapis;
    WypiszRaporty({bez_druzyn, "L", -3, Terminarz{}}, bez_plikow, WlaczoneRaporty{}, ujemna, zapis);
    WypiszRaporty({bez_druzyn, "L", 0, Terminarz{}}, bez_plikow, WlaczoneRaporty{}, zadna, zapis);
    EXPECT_FALSE(zadna.linie.empty());
    EXPECT_EQ(ujemna.linie, zadna.linie);
}

// The files' line end is the front end's: each .txt and .csv ends its lines with the one given, on
// every system; the pane and a season's own file stay as they are.
TEST(ZapisWynikowKonceLinii, PlikiTekstoweKonczaLinieJakPodano) {
    struct Przypadek {
        std::string_view koniec_linii_pliku;
        std::string_view txt;
        std::string_view csv;
    };
    const Przypadek przypadki[] = {
        {"\n", "\nKolejka 1\nA - B\n\nKolejka 2\nB - A\n", "Kolejka;Gospodarz;Gość\n1 ; A ; B\n2 ; B ; A\n"},
        {"\r\n", "\r\nKolejka 1\r\nA - B\r\n\r\nKolejka 2\r\nB - A\r\n",
         "Kolejka;Gospodarz;Gość\r\n1 ; A ; B\r\n2 ; B ; A\r\n"},
    };
    const ListaDruzyn druzyny = testy::Druzyny({"A", "B"});
    const Terminarz terminarz = {{{0, 1}}, {{1, 0}}};
    std::optional<std::vector<std::string>> pierwszy_panel;
    for (const Przypadek& p : przypadki) {
        UstawieniaWyjscia wyjscie;
        wyjscie.koniec_linii_pliku = p.koniec_linii_pliku;
        const TekstRaportu lista = UlozListeWgKolejek({druzyny, "L", 2, terminarz}, wyjscie);
        testy::ZbiorLinii panel;
        ZapisWynikowWPamieci zapis;
        ASSERT_TRUE(
            OddajRaporty({{lista, teksty::np_001}}, {{format_sezonu, {"1", "{\n}\n"}}}, "L", wyjscie, panel, zapis));
        std::map<std::string, std::string> pliki;
        for (const auto& [sciezka, bajty] : zapis.Pliki()) {
            pliki[TekstSciezki(sciezka.filename())] = bajty;
        }
        EXPECT_EQ(pliki, (std::map<std::string, std::string>{{"L_terminarz_wg_kolejek.txt", std::string(p.txt)},
                                                             {"L_terminarz_wg_kolejek.csv", std::string(p.csv)},
                                                             {"L_1.ligomat", "{\n}\n"}}));
        if (!pierwszy_panel) {
            pierwszy_panel = panel.linie;
        }
        EXPECT_EQ(panel.linie, *pierwszy_panel);
    }
}

// Three teams, two rounds: every report writes something into both of its files.
class ZapisNaDysku : public ::testing::Test {
protected:
    // The reports handed to OddajRaporty without the draw's check before it (SprawdzZapisWynikow):
    // what writing the set says and does on its own.
    std::vector<std::string> OddajBezSprawdzenia(const UstawieniaWyjscia& wyjscie, bool z_tabela = false) {
        const DaneRaportu dane{druzyny, "L", 2, terminarz};
        const TekstRaportu lista = UlozListeWgKolejek(dane, wyjscie);
        const TekstRaportu tabela = UlozTabeleKolejek(dane, wyjscie);
        std::vector<RaportDoOddania> raporty = {{lista, teksty::np_001}};
        if (z_tabela) {
            raporty.push_back({tabela, teksty::np_003});
        }
        testy::ZbiorLinii panel;
        OddajRaporty(raporty, {}, "L", wyjscie, panel, zapis_);
        return panel.linie;
    }

    std::vector<std::string> Rysuj(const UstawieniaWyjscia& wyjscie, const Terminarz& ktory,
                                   std::string_view liga = "L") {
        testy::ZbiorLinii panel;
        WypiszRaporty({druzyny, liga, 2, ktory}, wyjscie, WlaczoneRaporty{}, panel, zapis_);
        return panel.linie;
    }
    std::vector<std::string> PanelBezPlikow(const Terminarz& ktory, std::string_view liga = "L") {
        UstawieniaWyjscia bez_plikow;
        bez_plikow.formaty[format_txt] = false;
        bez_plikow.formaty[format_csv] = false;
        return Rysuj(bez_plikow, ktory, liga);
    }
    void PrzygotujStarePliki(std::string_view liga = "L") {
        std::filesystem::create_directories(folder);
        for (const auto& plik : PlikiLigi(liga)) {
            testy::ZapiszPlik(folder / SciezkaZTekstu(plik), "stary " + plik + "\n");
        }
    }

    testy::FolderTymczasowy tmp;
    std::filesystem::path folder = tmp.Wyniki();
    ZapisWynikowSystemowy zapis_;
    ListaDruzyn druzyny = testy::Druzyny({"A", "B", "C"});
    Terminarz terminarz = testy::Kolowy(4, 2);
    Terminarz inny = testy::ZOpisu(druzyny, {"A v B, (pauza) v C", "C v A, B v (pauza)", "B v C, (pauza) v A",
                                             "B v A, C v (pauza)", "A v C, (pauza) v B", "C v B, A v (pauza)"});
};

TEST_F(ZapisNaDysku, PrzelacznikiPlikowDecydujaKtorePlikiSaZastepowane) {
    for (const int txt : {0, 1}) {
        for (const int csv : {0, 1}) {
            PrzygotujStarePliki();
            auto wyjscie = testy::Wyjscie(folder);
            wyjscie.formaty[format_txt] = txt;
            wyjscie.formaty[format_csv] = csv;
            // The pane ends by saying how many files were saved and where; nothing when none was due.
            auto oczekiwany = PanelBezPlikow(terminarz);
            if (txt + csv > 0) {
                oczekiwany.push_back(testy::LiniaZapisu(txt + csv == 2 ? "6 plików" : "3 pliki", folder));
            }
            EXPECT_EQ(Rysuj(wyjscie, terminarz), oczekiwany) << txt << csv;
            for (const auto& plik : PlikiLigi("L")) {
                const bool wlaczony = plik.ends_with(".txt") ? txt == 1 : csv == 1;
                const auto tresc = testy::CzytajPlik(folder / SciezkaZTekstu(plik));
                EXPECT_EQ(tresc == "stary " + plik + "\n", !wlaczony) << txt << csv << " " << plik;
            }
            EXPECT_EQ(testy::ZawartoscFolderu(folder).size(), 6u);
        }
    }
}

// The step tells which formats the saved set holds, so that a season knows what its files now say;
// nothing when no set was saved, for want of a file or for a failure.
TEST_F(ZapisNaDysku, DajeFormatyZapisanegoZestawu) {
    struct Przypadek {
        const char* nazwa;
        bool txt;
        bool csv;
        const char* kodowanie;
        WlaczoneFormaty oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"both", true, true, "utf-8", {true, true, false, false, false}},
        {".csv alone", false, true, "utf-8", {false, true, false, false, false}},
        {"no file", false, false, "utf-8", {}},
        {"an encoding that does not exist", true, true, "nie-ma-takiego", {}},
    };
    for (const Przypadek& p : przypadki) {
        auto wyjscie = testy::Wyjscie(folder, p.kodowanie);
        wyjscie.formaty[format_txt] = p.txt;
        wyjscie.formaty[format_csv] = p.csv;
        testy::ZbiorLinii panel;
        EXPECT_EQ(WypiszRaporty({druzyny, "L", 2, terminarz}, wyjscie, WlaczoneRaporty{}, panel, zapis_), p.oczekiwane)
            << p.nazwa;
    }
}

TEST_F(ZapisNaDysku, DrugieLosowanieZastepujePlikiAInnaLigaZostaje) {
    PrzygotujStarePliki("Inna liga");
    const auto inna_liga = Migawka(folder);
    const auto wyjscie = testy::Wyjscie(folder);
    const auto pierwszy_panel = Rysuj(wyjscie, terminarz);
    const auto po_pierwszym = Migawka(folder);
    const auto drugi_panel = Rysuj(wyjscie, inny);
    const auto po_drugim = Migawka(folder);

    auto oczekiwany_pierwszy = PanelBezPlikow(terminarz);
    oczekiwany_pierwszy.push_back(testy::LiniaZapisu("6 plików", folder));
    auto oczekiwany_drugi = PanelBezPlikow(inny);
    oczekiwany_drugi.push_back(testy::LiniaZapisu("6 plików", folder));
    EXPECT_EQ(pierwszy_panel, oczekiwany_pierwszy);
    EXPECT_EQ(drugi_panel, oczekiwany_drugi);
    EXPECT_NE(pierwszy_panel, drugi_panel);
    for (const auto& [plik, tresc] : inna_liga) {
        EXPECT_EQ(po_drugim.at(plik), tresc) << plik;
    }
    // The second draw's files hold the second draw: the same as a draw of it into a fresh folder.
    const testy::FolderTymczasowy swiezy;
    Rysuj(testy::Wyjscie(swiezy.Wyniki()), inny);
    const auto tylko_drugi = Migawka(swiezy.Wyniki());
    EXPECT_EQ(tylko_drugi.size(), 6u);
    for (const auto& [plik, tresc] : tylko_drugi) {
        EXPECT_EQ(po_drugim.at(plik), tresc) << plik;
        EXPECT_NE(po_pierwszym.at(plik), tresc) << plik;
    }
    EXPECT_EQ(po_drugim.size(), 12u);
}

// An unknown output encoding: one line for the whole draw, at its end; no file of the draw written.
TEST_F(ZapisNaDysku, NieznaneKodowanieDajeJednaLinieNaLosowanie) {
    // The name as typed (or as a season file gave it) is quoted on one line.
    const std::pair<std::string, std::string> nazwy[] = {
        {"nie-ma-takiego", "nie-ma-takiego"},
        {"", ""},
        {"cp1250//IGNORE", "cp1250//IGNORE"},
        {"utf-8\nZapisano 23 pliki", "utf-8\\nZapisano 23 pliki"},
    };
    for (const auto& [kodowanie, przytoczone] : nazwy) {
        PrzygotujStarePliki();
        const auto przed = Migawka(tmp.Sciezka());
        const auto panel = Rysuj(testy::Wyjscie(folder, kodowanie), terminarz);
        auto oczekiwany = PanelBezPlikow(terminarz);
        oczekiwany.push_back("Nie zapisano plików wynikowych: nieznane kodowanie znaków „" + przytoczone + "”.");
        EXPECT_EQ(panel, oczekiwany) << kodowanie;
        EXPECT_EQ(Migawka(tmp.Sciezka()), przed) << kodowanie;
    }
    // Met by writing the set alone, past the draw's check, it is still one line for all the set's files.
    const auto panel = OddajBezSprawdzenia(testy::Wyjscie(folder, "nie-ma-takiego"), true);
    EXPECT_EQ(
        std::count_if(panel.begin(), panel.end(), [](const std::string& l) { return l.starts_with("Nie zapisano"); }),
        1);
}

// No file due (only the matchday list, and no matchday): nothing to say about files.
TEST_F(ZapisNaDysku, BezPlikowDoZapisuNieMaCoZglaszac) {
    testy::ZbiorLinii panel;
    WlaczoneRaporty tylko_kolejki;
    tylko_kolejki.wynik_jako_lista_wg_klubow = false;
    tylko_kolejki.wynik_jako_tabela_kolejek = false;
    WypiszRaporty({druzyny, "L", 0, Terminarz{}}, testy::Wyjscie(folder, "nie-ma-takiego"), tylko_kolejki, panel,
                  zapis_);
    EXPECT_TRUE(panel.linie.empty());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ZapisNaDysku, FolderUsunietyPoStarciePowstajeZnowu) {
    ASSERT_EQ(ZapewnijFolderWynikow(zapis_, folder), std::nullopt);
    std::filesystem::remove_all(folder);
    auto oczekiwany = PanelBezPlikow(terminarz);
    oczekiwany.push_back(testy::LiniaZapisu("6 plików", folder));
    EXPECT_EQ(Rysuj(testy::Wyjscie(folder), terminarz), oczekiwany);
    EXPECT_EQ(testy::ZawartoscFolderu(folder).size(), 6u);
    // Writing the set makes it again by itself, for a folder removed after the draw's check.
    std::filesystem::remove_all(folder);
    OddajBezSprawdzenia(testy::Wyjscie(folder));
    EXPECT_EQ(testy::ZawartoscFolderu(folder),
              (std::vector<std::string>{"L_terminarz_wg_kolejek.csv", "L_terminarz_wg_kolejek.txt"}));
}

TEST_F(ZapisNaDysku, PlikWMiejscuFolderu) {
    testy::ZapiszPlik(tmp.Sciezka() / "Terminarze", "nie folder");
    const auto przed = Migawka(tmp.Sciezka());
    auto oczekiwany = PanelBezPlikow(terminarz);
    oczekiwany.push_back("Nie można utworzyć folderu " + TekstSciezki(folder) + ": w miejscu folderu jest plik.");
    EXPECT_EQ(Rysuj(testy::Wyjscie(folder), terminarz), oczekiwany);
    EXPECT_EQ(Migawka(tmp.Sciezka()), przed);
    // Met by writing the set alone (the file came after the draw's check), it names the first file
    // after the report's text, and saves none.
    const auto panel = OddajBezSprawdzenia(testy::Wyjscie(folder));
    const std::vector<std::string> koniec(panel.end() - 2, panel.end());
    EXPECT_EQ(koniec, (std::vector<std::string>{
                          "Nie zapisano pliku " + TekstSciezki(folder / "L_terminarz_wg_kolejek.txt") +
                              ": w miejscu folderu jest plik.",
                          std::string(teksty::nk_070),
                      }));
    EXPECT_EQ(Migawka(tmp.Sciezka()), przed);
}

// One file that cannot be replaced keeps the whole draw from the folder: the old set stays whole.
TEST_F(ZapisNaDysku, FolderWMiejscuPlikuBlokujeCalyZestaw) {
    PrzygotujStarePliki();
    std::filesystem::remove(folder / "L_tabela_kolejek.txt");
    std::filesystem::create_directories(folder / "L_tabela_kolejek.txt");
    const auto przed = Migawka(folder);
    const auto panel = Rysuj(testy::Wyjscie(folder), terminarz);
    auto oczekiwany = PanelBezPlikow(terminarz);
    oczekiwany.push_back("Nie zapisano pliku " + TekstSciezki(folder / "L_tabela_kolejek.txt") +
                         ": w tym miejscu jest folder.");
    oczekiwany.emplace_back(teksty::nk_070);
    EXPECT_EQ(panel, oczekiwany);
    EXPECT_EQ(Migawka(folder), przed);
}

TEST_F(ZapisNaDysku, NazwaLigiZaDluga) {
    const std::string liga(300, 'x');
    const auto panel = Rysuj(testy::Wyjscie(folder), terminarz, liga);
    const std::vector<std::string> koniec(panel.end() - 2, panel.end());
    EXPECT_EQ(koniec, (std::vector<std::string>{"Nie zapisano pliku " +
                                                    TekstSciezki(folder / (liga + "_terminarz_wg_kolejek.txt")) +
                                                    ": nazwa pliku jest za długa.",
                                                std::string(teksty::nk_070)}));
    EXPECT_TRUE(testy::ZawartoscFolderu(folder).empty());
}

TEST_F(ZapisNaDysku, NazwaLigiNieWyprowadzaPlikowPozaFolder) {
    for (const std::string liga : {"../ucieczka", "..", "/tmp/ucieczka", "a\\b"}) {
        const testy::FolderTymczasowy swiezy;
        Rysuj(testy::Wyjscie(swiezy.Wyniki()), terminarz, liga);
        EXPECT_EQ(testy::ZawartoscFolderu(swiezy.Sciezka()), std::vector<std::string>{"Terminarze"}) << liga;
        EXPECT_EQ(testy::ZawartoscFolderu(swiezy.Wyniki()).size(), 6u) << liga;
    }
}

// A character of the user's data that the encoding cannot hold refuses the draw's files, naming the
// first file that holds it, the character and the encoding; every old file stays. Our own texts never do.
TEST_F(ZapisNaDysku, ZnakUzytkownikaSpozaKodowania) {
    struct Przypadek {
        const char* opis;
        std::vector<std::string> nazwy;
        std::string liga;
        std::string kodowanie;
        std::string znak;
        std::vector<std::string> odrzucone;
    };
    const Przypadek przypadki[] = {
        {"litera w nazwie druzyny", {"Łódź", "B", "C"}, "L", "iso-8859-1", "Ł", PlikiLigi("L")},
        {"litera w nazwie ligi: tylko naglowek CSV tabeli",
         {"A", "B", "C"},
         "Liga Śląska",
         "iso-8859-1",
         "Ś",
         {"Liga Śląska_tabela_kolejek.csv"}},
        {"nasza kreska sie zmienia, kreska uzytkownika nie", {"A—B", "B", "C"}, "L", "iso-8859-2", "—", PlikiLigi("L")},
        {"ascii", {"A", "B", "Cé"}, "L", "ascii", "é", PlikiLigi("L")},
        // The character is quoted as any text: a line separator is written out.
        {"separator linii",
         {"A\xE2\x80\xA8"
          "B",
          "B", "C"},
         "L",
         "iso-8859-2",
         "\\u{2028}",
         PlikiLigi("L")},
    };
    for (const auto& p : przypadki) {
        const testy::FolderTymczasowy swiezy;
        const auto folder_przypadku = swiezy.Wyniki();
        std::filesystem::create_directories(folder_przypadku);
        for (const auto& plik : PlikiLigi(p.liga)) {
            testy::ZapiszPlik(folder_przypadku / plik, "stary\n");
        }
        const ListaDruzyn lista = testy::Druzyny(p.nazwy);
        testy::ZbiorLinii panel;
        ZapisWynikowSystemowy zapis;
        WypiszRaporty({lista, p.liga, 2, terminarz}, testy::Wyjscie(folder_przypadku, p.kodowanie), WlaczoneRaporty{},
                      panel, zapis);
        std::vector<std::string> linie;
        for (const auto& linia : panel.linie) {
            if (linia.starts_with("Nie zapisano")) {
                linie.push_back(linia);
            }
        }
        const std::vector<std::string> oczekiwane = {
            "Nie zapisano pliku " + (folder_przypadku / SciezkaZTekstu(p.odrzucone.front())).string() + ": znaku „" +
                p.znak + "” nie da się zapisać w kodowaniu " + p.kodowanie + ". Wybierz kodowanie UTF-8.",
        };
        EXPECT_EQ(linie, oczekiwane) << p.opis;
        EXPECT_EQ(panel.linie.back(), teksty::nk_070) << p.opis;
        for (const auto& plik : PlikiLigi(p.liga)) {
            EXPECT_EQ(testy::CzytajPlik(folder_przypadku / plik), "stary\n") << p.opis << " " << plik;
        }
    }
}

TEST_F(ZapisNaDysku, PlikiUtf8NieMajaZnacznikaKolejnosciBajtow) {
    for (const auto& kodowanie :
         {KodowanieWynikowe(1, "utf-8-sig"), KodowanieWynikowe(1, "UTF-8-SIG"), KodowanieWynikowe(0, "windows-1250")}) {
        const testy::FolderTymczasowy swiezy;
        Rysuj(testy::Wyjscie(swiezy.Wyniki(), kodowanie), terminarz);
        for (const auto& [plik, tresc] : Migawka(swiezy.Wyniki())) {
            EXPECT_FALSE(tresc.starts_with("\xEF\xBB\xBF")) << kodowanie << " " << plik;
            EXPECT_TRUE(tresc.ends_with("\n")) << plik;
        }
    }
}

// A full disk on the first file: one line for it after the report's text, and the report's other
// file is not saved either, so the old pair stays a pair.
TEST_F(ZapisNaDysku, PelnyDyskPrzyJednymPliku) {
    class PelnyPrzyPierwszym : public OperacjeZapisu {
    public:
        int wywolania = 0;
        long Zapisz(Deskryptor::Uchwyt deskryptor, const char* dane, std::size_t ile) override {
            if (wywolania++ == 0) {
                errno = ENOSPC;
                return -1;
            }
            return OperacjeZapisu::Zapisz(deskryptor, dane, ile);
        }
    } pelny;
    ZapisWynikowSystemowy zapis(pelny);
    PrzygotujStarePliki();
    const DaneRaportu dane{druzyny, "L", 2, terminarz};
    const auto wyjscie = testy::Wyjscie(folder);
    testy::ZbiorLinii panel;
    WypiszRaporty(dane, wyjscie, testy::Tylko(&WlaczoneRaporty::wynik_jako_lista_wg_kolejek), panel, zapis);
    auto oczekiwany = UlozListeWgKolejek(dane, wyjscie).panel;
    oczekiwany.push_back("Nie zapisano pliku " + TekstSciezki(folder / "L_terminarz_wg_kolejek.txt") +
                         ": brak miejsca na dysku.");
    oczekiwany.push_back(teksty::nk_070);
    EXPECT_EQ(panel.linie, oczekiwany);
    EXPECT_EQ(testy::CzytajPlik(folder / "L_terminarz_wg_kolejek.txt"), "stary L_terminarz_wg_kolejek.txt\n");
    EXPECT_EQ(testy::CzytajPlik(folder / "L_terminarz_wg_kolejek.csv"), "stary L_terminarz_wg_kolejek.csv\n");
    EXPECT_EQ(testy::ZawartoscFolderu(folder).size(), 6u);
}

TEST_F(ZapisNaDysku, FolderBezPrawDoZapisu) {
    PrzygotujStarePliki();
    const testy::FolderBezZapisu zamkniety(folder);
    if (!zamkniety.Dziala()) {
        GTEST_SKIP() << "nothing here stops root from writing into a folder";
    }
    const auto przed = Migawka(folder);
    const auto panel = Rysuj(testy::Wyjscie(folder), terminarz);
    EXPECT_EQ(std::count_if(panel.begin(), panel.end(),
                            [](const std::string& l) { return l.ends_with(": brak uprawnień do zapisu."); }),
              1);
    EXPECT_EQ(panel.back(), teksty::nk_070);
    EXPECT_EQ(Migawka(folder), przed);
}

}  // namespace
}  // namespace ligomat
