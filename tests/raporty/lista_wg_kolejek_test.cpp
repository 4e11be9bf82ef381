/*
 * Checks the report that lists the matches matchday by matchday, as blocks in the pane and as one
 * row per pair in the CSV. Most tests call Uruchom, which runs this report alone into a temporary
 * folder, and compare the output with hand-written lines. The test for a season without matchdays
 * calls WypiszRaporty itself, because it has to compare the folder's contents after the run with
 * what was put there before. The last test compares the files byte for byte in several encodings.
 */
#include <gtest/gtest.h>

#include "eksport/raporty.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

using testy::Druzyny;
using testy::Plik;
using testy::ZOpisu;
using testy::ZRewanzem;

// Pairs the report's switch with np_001, the name that also goes into the paths of its files, so
// the two must be changed together.
testy::Wynik Uruchom(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    return testy::Uruchom(&WlaczoneRaporty::wynik_jako_lista_wg_kolejek, teksty::np_001, dane, wyjscie);
}

// A whole small league: three teams, the placeholder on both sides of its pair, two rounds.
TEST(ListaWgKolejek, PrzykladKlasaA) {
    const testy::FolderTymczasowy tmp;
    // Three teams leave one resting on every matchday. ZOpisu takes this list along with the text,
    // where "(pauza)" stands for the placeholder and not for a team.
    const ListaDruzyn druzyny = Druzyny({"Orły", "Sokoły", "Wilki"});
    // clang-format off
    const Terminarz terminarz = ZRewanzem(ZOpisu(druzyny, {
        "(pauza) v Sokoły, Orły v Wilki",
        "Sokoły v Orły, (pauza) v Wilki",
        "Wilki v Sokoły, Orły v (pauza)",
    }));
    // The rest opens its block wherever its pair stands in the schedule: matchday 3 is given as
    // "Wilki v Sokoły, Orły v (pauza)", yet "pauza: Orły" is printed first. Matchdays 4 to 6
    // repeat 1 to 3 with the sides swapped.
    const std::vector<std::string> panel_bez_naglowka = {
        "", "Kolejka 1", "pauza: Sokoły", "Orły - Wilki",
        "", "Kolejka 2", "pauza: Wilki", "Sokoły - Orły",
        "", "Kolejka 3", "pauza: Orły", "Wilki - Sokoły",
        "", "Kolejka 4", "pauza: Sokoły", "Wilki - Orły",
        "", "Kolejka 5", "pauza: Wilki", "Orły - Sokoły",
        "", "Kolejka 6", "pauza: Orły", "Sokoły - Wilki",
    };
    // A rest puts the placeholder in the host's column even when the schedule has it as the guest,
    // as on matchday 3. The head has no blanks around its semicolons, the rows do, and no blank
    // follows the last field.
    const std::vector<std::string> csv = {
        "Kolejka;Gospodarz;Gość",
        "1 ; (pauza) ; Sokoły", "1 ; Orły ; Wilki",
        "2 ; (pauza) ; Wilki", "2 ; Sokoły ; Orły",
        "3 ; (pauza) ; Orły", "3 ; Wilki ; Sokoły",
        "4 ; (pauza) ; Sokoły", "4 ; Wilki ; Orły",
        "5 ; (pauza) ; Wilki", "5 ; Orły ; Sokoły",
        "6 ; (pauza) ; Orły", "6 ; Sokoły ; Wilki",
    };
    // clang-format on
    const auto wynik = Uruchom({druzyny, "Klasa A", 2, terminarz}, testy::Wyjscie(tmp.Wyniki()));
    testy::SprawdzWynik(wynik, "Klasa A", panel_bez_naglowka, csv, "Klasa A");
    // The whole listing is compared, so a changed file name or an extra file left behind fails
    // here.
    EXPECT_EQ(testy::ZawartoscFolderu(tmp.Wyniki()),
              (std::vector<std::string>{"Klasa A_terminarz_wg_kolejek.csv", "Klasa A_terminarz_wg_kolejek.txt"}));
}

// The CSV rows are kept without the head, which is the same for every case and is added in the
// loop.
struct Przypadek {
    const char* opis;
    std::vector<std::string> nazwy;
    int liczba_rund;
    Terminarz terminarz;  // team indices; the placeholder, when there is one, is the last entry
    std::vector<std::string> panel_bez_naglowka;
    std::vector<std::string> wiersze_csv;
};

// The blanks around a separator belong to the field, so quoting takes them in: a quoted host has a
// blank on both sides, a quoted guest, being last, just the leading one. A comma needs no quotes.
// Pairs keep the schedule's order, so {3, 1} before {0, 2} prints "D - B" before "A - C". With
// three teams, index 3 marks the rest, so {3, 0} prints "pauza: (pauza)" for the real team of that
// name.
TEST(ListaWgKolejek, PrzypadkiBrzegowe) {
    // clang-format off
    const Przypadek przypadki[] = {
        {"dwie druzyny: rewanz odwrotnie",
         {"A", "B"},
         2,
         {{{0, 1}}, {{1, 0}}},
         {"", "Kolejka 1", "A - B", "", "Kolejka 2", "B - A"},
         {"1 ; A ; B", "2 ; B ; A"}},
        {"jedna druzyna: same pauzy, po obu stronach pary",
         {"Solo"},
         2,
         {{{1, 0}}, {{0, 1}}},
         {"", "Kolejka 1", "pauza: Solo", "", "Kolejka 2", "pauza: Solo"},
         {"1 ; (pauza) ; Solo", "2 ; (pauza) ; Solo"}},
        {"trzy rundy: numeracja bez przerwy",
         {"A", "B"},
         3,
         {{{0, 1}}, {{1, 0}}, {{0, 1}}},
         {"", "Kolejka 1", "A - B", "", "Kolejka 2", "B - A", "", "Kolejka 3", "A - B"},
         {"1 ; A ; B", "2 ; B ; A", "3 ; A ; B"}},
        {"parzysta liczba: pary w kolejnosci terminarza",
         {"A", "B", "C", "D"},
         1,
         {{{0, 1}, {2, 3}}, {{3, 1}, {0, 2}}, {{1, 2}, {3, 0}}},
         {"", "Kolejka 1", "A - B", "C - D", "", "Kolejka 2", "D - B", "A - C", "", "Kolejka 3", "B - C", "D - A"},
         {"1 ; A ; B", "1 ; C ; D", "2 ; D ; B", "2 ; A ; C", "3 ; B ; C", "3 ; D ; A"}},
        {"nazwy z odstepami i przecinkiem bez zmian, ze srednikiem w cudzyslowie razem z odstepami pola",
         {"Klub; Sportowy", " Mała Wieś ", "A,B"},
         1,
         {{{0, 1}, {3, 2}}, {{2, 0}, {1, 3}}, {{3, 0}, {1, 2}}},
         {"", "Kolejka 1", "pauza: A,B", "Klub; Sportowy -  Mała Wieś ", "", "Kolejka 2", "pauza:  Mała Wieś ",
          "A,B - Klub; Sportowy", "", "Kolejka 3", "pauza: Klub; Sportowy", " Mała Wieś  - A,B"},
         {"1 ; (pauza) ; A,B", "1 ;\" Klub; Sportowy \";  Mała Wieś ", "2 ; (pauza) ;  Mała Wieś ",
          "2 ; A,B ;\" Klub; Sportowy\"", "3 ; (pauza) ;\" Klub; Sportowy\"", "3 ;  Mała Wieś  ; A,B"}},
        {"cudzyslow w nazwie podwojony, pole w cudzyslowie",
         {"Klub \"Orzeł\"", "Wilki"},
         2,
         {{{0, 1}}, {{1, 0}}},
         {"", "Kolejka 1", "Klub \"Orzeł\" - Wilki", "", "Kolejka 2", "Wilki - Klub \"Orzeł\""},
         {"1 ;\" Klub \"\"Orzeł\"\" \"; Wilki", "2 ; Wilki ;\" Klub \"\"Orzeł\"\"\""}},
        {"prawdziwa druzyna (pauza) przy parzystej liczbie gra mecze",
         {"(pauza)", "Orły"},
         2,
         {{{1, 0}}, {{0, 1}}},
         {"", "Kolejka 1", "Orły - (pauza)", "", "Kolejka 2", "(pauza) - Orły"},
         {"1 ; Orły ; (pauza)", "2 ; (pauza) ; Orły"}},
        {"prawdziwa druzyna (pauza) przy nieparzystej liczbie: pauze wyznacza miejsce",
         {"(pauza)", "Orły", "Wilki"},
         1,
         {{{0, 1}, {3, 2}}, {{2, 0}, {1, 3}}, {{1, 2}, {3, 0}}},
         {"", "Kolejka 1", "pauza: Wilki", "(pauza) - Orły", "", "Kolejka 2", "pauza: Orły", "Wilki - (pauza)", "",
          "Kolejka 3", "pauza: (pauza)", "Orły - Wilki"},
         {"1 ; (pauza) ; Wilki", "1 ; (pauza) ; Orły", "2 ; (pauza) ; Orły", "2 ; Wilki ; (pauza)",
          "3 ; (pauza) ; (pauza)", "3 ; Orły ; Wilki"}},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        const testy::FolderTymczasowy tmp;
        const ListaDruzyn druzyny = Druzyny(p.nazwy);
        const auto wynik = Uruchom({druzyny, "L", p.liczba_rund, p.terminarz}, testy::Wyjscie(tmp.Wyniki()));
        std::vector<std::string> csv = {"Kolejka;Gospodarz;Gość"};
        csv.insert(csv.end(), p.wiersze_csv.begin(), p.wiersze_csv.end());
        testy::SprawdzWynik(wynik, "L", p.panel_bez_naglowka, csv, p.opis);
    }
}

// No matchday: no pane line, and neither file is created nor emptied.
TEST(ListaWgKolejek, ZeroRundNicNiePiszeINieRuszaPlikow) {
    const testy::FolderTymczasowy tmp;
    const auto wyjscie = testy::Wyjscie(tmp.Wyniki());
    std::filesystem::create_directory(tmp.Wyniki());
    // Planting the .txt alone covers both promises: an emptied file would show in its contents,
    // and a created one as a .csv that was not there.
    testy::ZapiszPlik(tmp.Wyniki() / "L_terminarz_wg_kolejek.txt", "stary txt\n");
    const ListaDruzyn druzyny = Druzyny({"A", "B", "C"});
    const Terminarz pusty;
    // This writer works on the real folder; with the in-memory one the snapshot below could not
    // show a touched file.
    ZapisWynikowSystemowy zapis;
    // A negative number of rounds is treated like zero. The folder is not reset between the two
    // passes, so the second also starts from the planted file.
    for (const int liczba_rund : {0, -1}) {
        testy::ZbiorLinii panel;
        WypiszRaporty({druzyny, "L", liczba_rund, pusty}, wyjscie,
                      testy::Tylko(&WlaczoneRaporty::wynik_jako_lista_wg_kolejek), panel, zapis);
        // Not even the pane's heading may appear, whereas the list by team still prints the names
        // for zero rounds.
        EXPECT_TRUE(panel.linie.empty()) << liczba_rund;
        EXPECT_EQ(testy::Migawka(tmp.Wyniki()),
                  (std::map<std::string, std::string>{{"L_terminarz_wg_kolejek.txt", "stary txt\n"}}));
    }
}

// The CSV head is ours: a letter of "Gość" the encoding lacks is swapped, never a reason to refuse.
TEST(ListaWgKolejek, NaglowekCsvWKazdymKodowaniu) {
    // The first three encodings can hold "ś" and "ć", with different bytes in each; the other four
    // cannot, and there the head falls back to "Gosc".
    const std::pair<std::string_view, std::string_view> przypadki[] = {
        {"utf-8", "Kolejka;Gospodarz;Go\xC5\x9B\xC4\x87"},
        {"windows-1250", "Kolejka;Gospodarz;Go\x9C\xE6"},
        {"iso-8859-2", "Kolejka;Gospodarz;Go\xB6\xE6"},
        {"iso-8859-1", "Kolejka;Gospodarz;Gosc"},
        {"windows-1251", "Kolejka;Gospodarz;Gosc"},
        {"windows-1252", "Kolejka;Gospodarz;Gosc"},
        {"ascii", "Kolejka;Gospodarz;Gosc"},
    };
    // Plain ASCII names leave the head as the one place where the encodings can differ.
    const ListaDruzyn druzyny = Druzyny({"A", "B"});
    const Terminarz terminarz = {{{0, 1}}, {{1, 0}}};
    for (const auto& [kodowanie, naglowek] : przypadki) {
        const testy::FolderTymczasowy tmp;
        const auto wynik = Uruchom({druzyny, "L", 2, terminarz}, testy::Wyjscie(tmp.Wyniki(), std::string(kodowanie)));
        // The file's contents are optional, so this comparison also fails if the file was refused
        // and never written.
        EXPECT_EQ(wynik.csv, Plik({std::string(naglowek), "1 ; A ; B", "2 ; B ; A"})) << kodowanie;
        // The .txt holds nothing outside ASCII here, so its bytes are the same in every encoding
        // listed. It starts at the first block, without the pane's heading.
        EXPECT_EQ(wynik.txt, Plik({"", "Kolejka 1", "A - B", "", "Kolejka 2", "B - A"})) << kodowanie;
    }
}

}  // namespace
}  // namespace ligomat
