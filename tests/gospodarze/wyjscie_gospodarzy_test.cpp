/*
 * Checks how the hosts' settings are written out: as a listing of text lines and as a blank
 * template in CSV and XLSX form. The listing tests first parse a CSV given in the test into
 * settings, so they depend on the reader as well as on the listing. The template tests go the
 * other way and feed the written bytes back to the same reader, which must find one untouched row
 * for each team. The last test covers the path under which the template is saved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "gospodarze/plik_gospodarzy.hpp"
#include "gospodarze/wyjscie/listing_gospodarzy.hpp"
#include "gospodarze/wyjscie/wzor_gospodarzy.hpp"
#include "losowanie/sciezka.hpp"
#include "tests/gospodarze/liga_gospodarzy.hpp"
#include "tests/pliki_testow.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {
namespace {

UstawieniaGospodarzy Ustawienia(const ListaDruzyn& druzyny, std::string_view csv) {
    WynikOdczytuGospodarzy wynik = CzytajGospodarzy("gospodarze.csv", csv, druzyny, "utf-8-sig", brak_konwertera);
    EXPECT_EQ(wynik.bledy, std::vector<std::string>{});
    // A failed reading has been reported by the check above; empty settings let the caller go on
    // to its own comparison instead of reading an empty optional.
    return wynik.ustawienia.value_or(UstawieniaGospodarzy{});
}

TEST(ListingGospodarzy, KolumnyWyrownaneIUwagiPodSpodem) {
    const ListaDruzyn druzyny = testy::LigaGospodarzy();
    // The last row names its team by number, 4 for Unia Zalesie. The header ends in a semicolon,
    // so the x in the second row falls in a sixth column, F, that has no heading.
    const UstawieniaGospodarzy ustawienia = Ustawienia(druzyny,
                                                       "Drużyna;Dzień;Godzina;Uwagi;Boisko;\n"
                                                       "Orzeł Biały;sobota;15:00;;Stadion Miejski, ul. Sportowa 1;\n"
                                                       "Sokół Wola;niedziela;;;;x\n"
                                                       "4;;11:30;pilne;Orlik \"Żak\";\n");
    EXPECT_EQ(ListingGospodarzy("Klasa A", druzyny, ustawienia),
              (std::vector<std::string>{
                  "",
                  "Klasa A",
                  "",
                  "Nr  Drużyna       Dzień      Godzina  Boisko",
                  " 1  Orzeł Biały   sobota     15:00    Stadion Miejski, ul. Sportowa 1",
                  " 2  Sokół Wola    niedziela  —        —",
                  " 3  Start Gminy   —          —        —",
                  " 4  Unia Zalesie  —          11:30    Orlik \"Żak\"",
                  " 5  Warta Brzeg   —          —        —",
                  "",
                  "Bez wiersza w pliku (grają w terminie i o godzinie z kalendarza): Start Gminy, Warta Brzeg.",
                  "Pominięte kolumny: „Uwagi” (kolumna D), kolumna F bez nagłówka.",
              }));
}

TEST(ListingGospodarzy, BezUwagGdyKazdaDruzynaMaWierszIZnaneKolumny) {
    // The 24-character name in second place sets the width of the team column, and the tenth team
    // fills both digits of the number column.
    const ListaDruzyn druzyny = ListaZNazw({"A", "Bardzo długa nazwa klubu", "C", "D", "E", "F", "G", "H", "I", "J"});
    std::string csv = "Drużyna;Godzina\n";
    for (int i = 1; i <= 10; ++i) {
        csv += std::to_string(i) + ";" + (i == 10 ? "9:00" : "") + "\n";
    }
    const std::vector<std::string> linie = ListingGospodarzy("", druzyny, Ustawienia(druzyny, csv));
    // Four lines come before the teams (blank, title, blank, header), so ten teams and no notes
    // make 14 and team 10 sits at index 13. An empty title still takes its line.
    ASSERT_EQ(linie.size(), 14U);
    EXPECT_EQ(linie[3], "Nr  Drużyna                   Dzień  Godzina  Boisko");
    EXPECT_EQ(linie[4], " 1  A                         —      —        —");
    EXPECT_EQ(linie[13], "10  J                         —      09:00    —");
}

TEST(WzorGospodarzy, CsvZNaglowkiemIKazdaDruzynaWPolachJakTrzeba) {
    const ListaDruzyn druzyny = ListaZNazw({"Orzeł", "Sokół; Wola", "\"Start\""});
    // A name holding the separator is put in quotes, and quotes inside a name are doubled.
    EXPECT_EQ(WzorGospodarzyCsv(druzyny),
              "\xEF\xBB\xBF"
              "Drużyna;Dzień;Godzina;Boisko\r\nOrzeł;;;\r\n\"Sokół; Wola\";;;\r\n\"\"\"Start\"\"\";;;\r\n");
}

// The template read back as the organiser gets it from a club that changed nothing: every team a
// row, no setting, no column left out, whatever encoding is chosen.
void SprawdzWzor(const ListaDruzyn& druzyny, std::string_view nazwa, std::string_view bajty) {
    // The chosen encoding is deliberately not the one the template is written in: the UTF-8 mark
    // at the start of the CSV has to win over windows-1250.
    const WynikOdczytuGospodarzy wynik = CzytajGospodarzy(nazwa, bajty, druzyny, "windows-1250", brak_konwertera);
    ASSERT_EQ(wynik.bledy, std::vector<std::string>{}) << nazwa;
    ASSERT_TRUE(wynik.ustawienia.has_value());
    EXPECT_EQ(*wynik.ustawienia,
              (UstawieniaGospodarzy{
                  std::vector<UstawieniaGospodarza>(static_cast<std::size_t>(druzyny.liczba_prawdziwych())), {}, {}}))
        << nazwa;
}

TEST(WzorGospodarzy, CzytaSieZPowrotemBezZmian) {
    testy::FolderTymczasowy folder;
    // A fixed time, since the workbook's bytes are compared between two calls below.
    const std::chrono::sys_seconds czas =
        std::chrono::sys_days{std::chrono::year{2025} / 7 / 1} + std::chrono::hours{9};
    // Names that could break the round trip: separators, quotes, outer blanks, a tab, a long name.
    // The team called 1 stands fourth, so its row must not be taken for team number 1, Orzeł.
    const std::vector<ListaDruzyn> ligi = {
        testy::LigaGospodarzy(),
        ListaZNazw({"Orzeł", "Sokół; Wola", "\"Start\"", "1", "  Pogoń Dolna ", "Łąka, Wola", "Ąę\tx"}),
        ListaZNazw({std::string(60, 'W')}),
    };
    for (const ListaDruzyn& druzyny : ligi) {
        SprawdzWzor(druzyny, "Klasa A_gospodarze.csv", WzorGospodarzyCsv(druzyny));
        const std::optional<std::string> skoroszyt = WzorGospodarzyXlsx("Klasa A", druzyny, czas, folder.Sciezka());
        ASSERT_TRUE(skoroszyt.has_value());
        SprawdzWzor(druzyny, "Klasa A_gospodarze.xlsx", *skoroszyt);
        EXPECT_EQ(WzorGospodarzyXlsx("Klasa A", druzyny, czas, folder.Sciezka()), skoroszyt)
            << "the same list and time give the same bytes";
    }
}

TEST(WzorGospodarzy, NazwaPlikuWFolderze) {
    const std::filesystem::path folder = SciezkaZTekstu("Terminarze");
    EXPECT_EQ(TekstSciezki(SciezkaWzoru(folder, "Klasa A", ".xlsx")),
              TekstSciezki(folder / SciezkaZTekstu("Klasa A_gospodarze.xlsx")));
    // A slash in the league's name would otherwise point into a subfolder B.
    EXPECT_EQ(TekstSciezki(SciezkaWzoru(folder, "B/C", ".csv")),
              TekstSciezki(folder / SciezkaZTekstu("B_C_gospodarze.csv")));
}

}  // namespace
}  // namespace ligomat
