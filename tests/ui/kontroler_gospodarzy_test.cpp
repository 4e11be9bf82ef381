// The host file through the loop: read and listed in its pane, refused with the settings kept, read
// again for a new list and at the press, its template written and read back, and taken by the held
// season, drawn or opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "gospodarze/plik_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "sezon/plik_sezonu.hpp"
#include "teksty/teksty.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

const std::string losuj = std::string(klucz::losuj_terminarz);

constexpr std::string_view lista = "Orły\nWilki\nSokoły\nŻubry\n";

// Three teams of four with a row, the last with its fields empty; Żubry have none.
constexpr std::string_view gospodarze_csv =
    "Drużyna;Dzień;Godzina;Boisko\r\n"
    "Orły;sobota;15:00;Orlik, ul. Polna 1\r\n"
    "Wilki;niedziela;;Stadion Miejski\r\n"
    "Sokoły;;11:30;\r\n";

// The listing of gospodarze_csv for the league "Liga".
const std::vector<std::string> listing_csv = {
    "",
    "Liga",
    "",
    "Nr  Drużyna  Dzień      Godzina  Boisko",
    " 1  Orły     sobota     15:00    Orlik, ul. Polna 1",
    " 2  Wilki    niedziela  —        Stadion Miejski",
    " 3  Sokoły   —          11:30    —",
    " 4  Żubry    —          —        —",
    "",
    "Bez wiersza w pliku (grają w terminie i o godzinie z kalendarza): Żubry.",
};

// Every team with a ground, so that a season's every match is placed anew.
constexpr std::string_view boiska_csv =
    "Drużyna;Boisko\r\n"
    "Orły;Orlik\r\n"
    "Wilki;Stadion\r\n"
    "Sokoły;Hala\r\n"
    "Żubry;Łąka\r\n";

Krok WczytajLige(const Stanowisko& s) {
    return Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Liga.txt", lista));
}

Krok WczytajGospodarzy(const Stanowisko& s, std::string_view nazwa, std::string_view tresc) {
    return Wpisz(klucz::plik_gospodarzy, s.folder.Zapisz(nazwa, tresc));
}

std::vector<std::string> Sklej(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The lines a pane gained since it held `przed` of them.
std::vector<std::string> Nowe(const ZbiorLinii& okienko, std::size_t przed) {
    return {okienko.linie.begin() + static_cast<std::ptrdiff_t>(przed), okienko.linie.end()};
}

TEST(Gospodarze, WczytanyPlikWOkienkuGospodarzy) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), WczytajGospodarzy(s, "Liga_gospodarze.csv", gospodarze_csv)});
    EXPECT_EQ(s.okienko_gospodarzy.linie, listing_csv);
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
    ASSERT_TRUE(s.kontroler.Stan().gospodarze);
    EXPECT_EQ(s.kontroler.Stan().gospodarze->bez_wiersza, (std::vector<int>{3}));
    EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());
}

// A text host file is read in the encoding chosen on "Ustawienia", as a team file is.
TEST(Gospodarze, PlikTekstowyWKodowaniuZUstawien) {
    Stanowisko s;
    const std::string csv_1250 =
        "Dru\xBFyna;Boisko\r\n"
        "\xAFubry;\xA3\xB9ka\r\n";
    s.Wykonaj({WczytajLige(s), WybierzKodowanie("windows-1250"), WczytajGospodarzy(s, "G.csv", csv_1250)});
    ASSERT_TRUE(s.kontroler.Stan().gospodarze);
    EXPECT_EQ(s.kontroler.Stan().gospodarze->druzyny[3].boisko, "Łąka");
}

struct PrzypadekOdmowy {
    std::string nazwa;
    std::string plik;  // its name in the scratch folder
    std::string tresc;
    std::vector<std::string> linie;  // the reader's lines under the refusal's head
    friend void PrintTo(const PrzypadekOdmowy& p, std::ostream* os) { *os << p.nazwa; }
};

class OdmowaGospodarzy : public ::testing::TestWithParam<PrzypadekOdmowy> {};

// A refused file changes nothing: the settings read before stay, and the pane says why, row and column.
TEST_P(OdmowaGospodarzy, ZostawiaPoprzednieUstawienia) {
    const PrzypadekOdmowy& p = GetParam();
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), WczytajGospodarzy(s, "Liga_gospodarze.csv", gospodarze_csv)});
    const UstawieniaGospodarzy przed = *s.kontroler.Stan().gospodarze;
    const std::string sciezka = s.folder.Zapisz(p.plik, p.tresc);
    s.Wykonaj({Wpisz(klucz::plik_gospodarzy, sciezka)});
    EXPECT_EQ(
        Nowe(s.okienko_gospodarzy, listing_csv.size()),
        Sklej({"", "Nie wczytano pliku gospodarzy " + sciezka + "; ustawienia gospodarzy są bez zmian:"}, p.linie));
    ASSERT_TRUE(s.kontroler.Stan().gospodarze);
    EXPECT_EQ(*s.kontroler.Stan().gospodarze, przed);
    EXPECT_EQ(s.kontroler.Stan().plik_gospodarzy, sciezka);
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, OdmowaGospodarzy,
    ::testing::Values(
        PrzypadekOdmowy{"DruzynaSpozaListy",
                        "Zle.csv",
                        "Drużyna;Dzień\r\nOrły;sobota\r\nLechia;niedziela\r\n",
                        {"Wiersz 3, kolumna A („Drużyna”): na liście drużyn nie ma „Lechia”; wpisz nazwę tak, jak jest "
                         "na liście, albo numer drużyny od 1 do 4."}},
        PrzypadekOdmowy{"DwaBledy",
                        "Zle.csv",
                        "Drużyna;Dzień;Godzina\r\nOrły;piątek;15:00\r\nWilki;sobota;25:00\r\n",
                        {"Wiersz 2, kolumna B („Dzień”): piątek nie należy do terminu kolejki: termin to weekend "
                         "związku (sobota i niedziela). Mecz w piątek to przełożenie tego meczu („Przełożenia” na "
                         "karcie „Kalendarz”); tu wpisz sobota albo niedziela albo zostaw puste.",
                         "Wiersz 3, kolumna C („Godzina”): „25:00” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo "
                         "zostaw puste (godzina z kalendarza)."}},
        PrzypadekOdmowy{"ArkuszOpenDocument",
                        "Gospodarze.ods",
                        "PK\x03\x04",
                        {"To arkusz OpenDocument (.ods); zapisz go jako skoroszyt .xlsx albo jako „CSV UTF-8”."}},
        PrzypadekOdmowy{"NieSkoroszyt",
                        "Gospodarze.xlsx",
                        "Drużyna;Dzień\r\n",
                        {"Plik nie jest skoroszytem .xlsx, tylko tekstem; jeśli to tabela .csv, nadaj mu rozszerzenie "
                         ".csv."}}),
    [](const auto& info) { return info.param.nazwa; });

// Before any list the file has no teams to name: the pane says so, and the list's load reads it.
TEST(Gospodarze, PrzedListaCzekaNaNia) {
    Stanowisko s;
    const std::string sciezka = s.folder.Zapisz("Liga_gospodarze.csv", gospodarze_csv);
    s.Wykonaj({Wpisz(klucz::plik_gospodarzy, sciezka)});
    EXPECT_EQ(s.okienko_gospodarzy.linie,
              (std::vector<std::string>{"", "Plik gospodarzy " + sciezka +
                                                " przypisuje ustawienia drużynom z listy, a lista nie jest jeszcze "
                                                "wczytana: wskaż plik z nazwami drużyn na karcie „Zespoły”, a plik "
                                                "gospodarzy zostanie wtedy wczytany."}));
    EXPECT_FALSE(s.kontroler.Stan().gospodarze);
    s.Wykonaj({WczytajLige(s)});
    EXPECT_EQ(Nowe(s.okienko_gospodarzy, 2), listing_csv);
    EXPECT_TRUE(s.kontroler.Stan().gospodarze);
}

// The settings are by team: a new list has the file read again for it, and keeps none it refuses; a
// path that names no file leaves the settings of the old list behind with a line; a blank one too.
TEST(Gospodarze, NowaListaCzytaPlikOdNowa) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), WczytajGospodarzy(s, "Liga_gospodarze.csv", gospodarze_csv)});
    const std::string sciezka = s.kontroler.Stan().plik_gospodarzy;
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Inna.txt", "Orły\nWilki\nLwy\n"))});
    EXPECT_EQ(Nowe(s.okienko_gospodarzy, listing_csv.size()),
              (std::vector<std::string>{
                  "",
                  "Nie wczytano pliku gospodarzy " + sciezka +
                      " dla nowej listy drużyn, więc drużyny nie mają ustawień gospodarzy:",
                  "Wiersz 4, kolumna A („Drużyna”): na liście drużyn nie ma „Sokoły”; wpisz nazwę tak, jak jest na "
                  "liście, albo numer drużyny od 1 do 3."}));
    EXPECT_FALSE(s.kontroler.Stan().gospodarze);

    // Back to the first list: read again, and listed.
    const std::size_t przed = s.okienko_gospodarzy.linie.size();
    s.Wykonaj({WczytajLige(s)});
    EXPECT_EQ(Nowe(s.okienko_gospodarzy, przed), listing_csv);

    const std::string porzucone =
        "Ustawienia gospodarzy należały do poprzedniej listy drużyn i zostały porzucone; wskaż plik gospodarzy tej "
        "ligi na karcie „Gospodarze”.";
    s.Wykonaj({Wpisz(klucz::plik_gospodarzy, "{folder}/Brak.csv"), WczytajLige(s)});
    EXPECT_EQ(Nowe(s.okienko_gospodarzy, przed + listing_csv.size()), (std::vector<std::string>{"", porzucone}));
    EXPECT_FALSE(s.kontroler.Stan().gospodarze);

    s.Wykonaj({Wpisz(klucz::plik_gospodarzy, sciezka), Wpisz(klucz::plik_gospodarzy, " ")});
    EXPECT_EQ(Nowe(s.okienko_gospodarzy, przed + listing_csv.size() + 2),
              Sklej(listing_csv, {"", "Bez pliku gospodarzy: losowanie nie użyje ustawień gospodarzy."}));
    EXPECT_FALSE(s.kontroler.Stan().gospodarze);
    // With none held, a blank path and a new list say nothing.
    const std::size_t cisza = s.okienko_gospodarzy.linie.size();
    s.Wykonaj({Wpisz(klucz::plik_gospodarzy, ""), WczytajLige(s)});
    EXPECT_EQ(s.okienko_gospodarzy.linie.size(), cisza);
}

// The template, written into the output folder as one set, reads back as a row for every team and no
// setting; the pane says where it went.
TEST(Gospodarze, WzorZapisanyIWczytanyBezZmian) {
    Stanowisko s;
    s.Wykonaj({Nacisnij(klucz::wzor_gospodarzy)});
    EXPECT_EQ(s.okienko_gospodarzy.linie,
              (std::vector<std::string>{"Wzór pliku gospodarzy ma wiersz dla każdej drużyny z listy: najpierw wskaż "
                                        "plik z nazwami drużyn na karcie „Zespoły”."}));
    EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());

    s.Wykonaj({WczytajLige(s), Nacisnij(klucz::wzor_gospodarzy)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(pliki.size(), 2u);
    EXPECT_EQ(pliki.at("Liga_gospodarze.csv"),
              "\xEF\xBB\xBF"
              "Drużyna;Dzień;Godzina;Boisko\r\nOrły;;;\r\nWilki;;;\r\nSokoły;;;\r\nŻubry;;;\r\n");
    EXPECT_TRUE(pliki.at("Liga_gospodarze.xlsx").starts_with("PK\x03\x04"));
    const std::filesystem::path folder = (s.folder_wynikow / "").lexically_normal().parent_path();
    EXPECT_EQ(s.okienko_gospodarzy.linie.back(), "Zapisano wzór pliku gospodarzy w folderze " + TekstSciezki(folder) +
                                                     ": Liga_gospodarze.xlsx i Liga_gospodarze.csv.");
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());

    const std::vector<std::string> pusty = {"",
                                            "Liga",
                                            "",
                                            "Nr  Drużyna  Dzień  Godzina  Boisko",
                                            " 1  Orły     —      —        —",
                                            " 2  Wilki    —      —        —",
                                            " 3  Sokoły   —      —        —",
                                            " 4  Żubry    —      —        —"};
    for (const std::string nazwa : {"Liga_gospodarze.xlsx", "Liga_gospodarze.csv"}) {
        SCOPED_TRACE(nazwa);
        const std::size_t przed = s.okienko_gospodarzy.linie.size();
        s.Wykonaj({Wpisz(klucz::plik_gospodarzy, TekstSciezki(s.folder_wynikow / nazwa))});
        EXPECT_EQ(Nowe(s.okienko_gospodarzy, przed), pusty);
        ASSERT_TRUE(s.kontroler.Stan().gospodarze);
        EXPECT_EQ(*s.kontroler.Stan().gospodarze, (UstawieniaGospodarzy{std::vector<UstawieniaGospodarza>(4), {}, {}}));
    }
}

// The press reads the file again: the clubs' edits since are listed and drawn with, and a file that no
// longer reads refuses the draw, which then touches no file.
TEST(Gospodarze, LosowanieCzytaPlikJeszczeRaz) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), WczytajGospodarzy(s, "Liga_gospodarze.csv", gospodarze_csv)});
    const std::string sciezka = s.kontroler.Stan().plik_gospodarzy;
    s.folder.Zapisz("Liga_gospodarze.csv", "Drużyna;Godzina\r\nŻubry;18:00\r\n");
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_EQ(Nowe(s.okienko_gospodarzy, listing_csv.size()),
              (std::vector<std::string>{"", "Liga", "", "Nr  Drużyna  Dzień  Godzina  Boisko",
                                        " 1  Orły     —      —        —", " 2  Wilki    —      —        —",
                                        " 3  Sokoły   —      —        —", " 4  Żubry    —      18:00    —", "",
                                        "Bez wiersza w pliku (grają w terminie i o godzinie z kalendarza): Orły, "
                                        "Wilki, Sokoły."}));
    ASSERT_TRUE(s.kontroler.Stan().gospodarze);
    EXPECT_EQ(s.kontroler.Stan().gospodarze->druzyny[3].godzina, CzytajGodzine("18:00"));
    const auto wylosowane = PlikiWFolderze(s.folder_wynikow);
    EXPECT_FALSE(wylosowane.empty());

    s.folder.Zapisz("Liga_gospodarze.csv", "Drużyna;Dzień\r\nŻubry;wtorek\r\n");
    const std::size_t wynikow = s.okienko_wynikow.linie.size();
    const std::size_t gospodarzy = s.okienko_gospodarzy.linie.size();
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_EQ(Nowe(s.okienko_wynikow, wynikow),
              (std::vector<std::string>{
                  "", "Liga.txt", "Ułożenie terminarza nie jest możliwe.",
                  "Plik gospodarzy " + sciezka +
                      ", wczytany jeszcze raz do losowania, ma błędy; popraw go albo usuń jego ścieżkę na karcie "
                      "„Gospodarze”:",
                  "Wiersz 2, kolumna B („Dzień”): „wtorek” nie jest dniem; wpisz sobota albo niedziela albo zostaw "
                  "puste (dzień z terminu kolejki)."}));
    EXPECT_EQ(s.okienko_gospodarzy.linie.size(), gospodarzy);
    EXPECT_EQ(s.kontroler.Stan().gospodarze->druzyny[3].godzina, CzytajGodzine("18:00"));
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), wylosowane);

    // A path that names nothing at the press is a file that does not read.
    std::filesystem::remove(s.folder.Sciezka() / "Liga_gospodarze.csv");
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(), "Błąd przy odczycie pliku: plik nie istnieje.");
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), wylosowane);
}

// A dated season of four teams over two rounds: twelve matches.
std::vector<Krok> SezonZDatami(const Stanowisko& s) {
    return {WczytajLige(s), Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"),
            Zaznacz(klucz::zapis_sezonu, true)};
}

// A host file read while a season is held is taken by it: its reports again without a draw or a file,
// one unsaved change, the line that says how many matches it moved; the same settings again are none.
TEST(Gospodarze, NowyPlikWTrzymanymSezonie) {
    Stanowisko s;
    s.Wykonaj(SezonZDatami(s));
    s.Wykonaj({Nacisnij(losuj)});
    const auto wylosowane = PlikiWFolderze(s.folder_wynikow);
    const std::size_t przed = s.okienko_wynikow.linie.size();

    const std::string sciezka = s.folder.Zapisz("Boiska.csv", boiska_csv);
    s.Wykonaj({Wpisz(klucz::plik_gospodarzy, sciezka)});
    const std::vector<std::string> nowe = Nowe(s.okienko_wynikow, przed);
    ASSERT_FALSE(nowe.empty());
    ASSERT_GE(nowe.size(), 14U);
    EXPECT_EQ(nowe[0], "Plik gospodarzy " + sciezka + " zmienia sezon; pliki zapisuje „Zapisz pliki sezonu”.");
    EXPECT_EQ(nowe[1], "Plik gospodarzy: 12 meczów w nowym terminie lub miejscu");
    // The season's reports follow, and no line of files written.
    EXPECT_NE(std::find(nowe.begin(), nowe.end(), "Kolejka 1, 9/10.08.2025"), nowe.end());
    EXPECT_EQ(std::count_if(nowe.begin(), nowe.end(), [](const std::string& l) { return l.starts_with("Zapisano "); }),
              0);
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 1);
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), wylosowane);

    // The season holds them now: the same file again changes nothing.
    const std::size_t po = s.okienko_wynikow.linie.size();
    s.Wykonaj({Nacisnij(klucz::plik_gospodarzy)});
    EXPECT_EQ(s.okienko_wynikow.linie.size(), po);
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 1);

    // One team's ground gone: its three home matches; a file refused leaves the season as it was.
    s.folder.Zapisz("Boiska.csv", "Drużyna;Boisko\r\nOrły;Orlik\r\nWilki;Stadion\r\nSokoły;Hala\r\n");
    s.Wykonaj({Nacisnij(klucz::plik_gospodarzy)});
    const std::vector<std::string> zmiany = Nowe(s.okienko_wynikow, po);
    ASSERT_GE(zmiany.size(), 5U);
    EXPECT_EQ(std::vector<std::string>(zmiany.begin(), zmiany.begin() + 5),
              (std::vector<std::string>{
                  "Plik gospodarzy " + sciezka + " zmienia sezon; pliki zapisuje „Zapisz pliki sezonu”.",
                  "Plik gospodarzy: 3 mecze w nowym terminie lub miejscu",
                  "Kolejka 2: Żubry - Wilki: 16/17.08.2025, Łąka → 16/17.08.2025",
                  "Kolejka 4: Żubry - Sokoły: 30/31.08.2025, Łąka → 30/31.08.2025",
                  "Kolejka 6: Żubry - Orły: 13/14.09.2025, Łąka → 13/14.09.2025",
              }));
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 2);
    const std::size_t odmowa = s.okienko_wynikow.linie.size();
    s.folder.Zapisz("Boiska.csv", "Drużyna;Boisko\r\nLwy;Orlik\r\n");
    s.Wykonaj({Nacisnij(klucz::plik_gospodarzy)});
    EXPECT_EQ(s.okienko_wynikow.linie.size(), odmowa);
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 2);

    // Saved in its own file, the season has nothing left to lose.
    s.Wykonaj({Nacisnij(klucz::zapisz_sezon)});
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 0);
}

// A draw keeps the settings it was drawn with: the file read again into the season it made is no change.
TEST(Gospodarze, LosowanieZachowujeUstawienia) {
    Stanowisko s;
    s.Wykonaj(SezonZDatami(s));
    s.Wykonaj({WczytajGospodarzy(s, "Boiska.csv", boiska_csv), Nacisnij(losuj)});
    const std::size_t przed = s.okienko_wynikow.linie.size();
    s.Wykonaj({Nacisnij(klucz::plik_gospodarzy)});
    EXPECT_EQ(s.okienko_wynikow.linie.size(), przed);
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 0);
}

// An opened season's own settings are the loop's: shown in the host pane; a season without any lets
// go of those held before, with a line.
TEST(Gospodarze, OtwartySezonPokazujeSwoich) {
    Stanowisko losowanie;
    losowanie.Wykonaj(SezonZDatami(losowanie));
    losowanie.Wykonaj({WczytajGospodarzy(losowanie, "Liga_gospodarze.csv", gospodarze_csv), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(losowanie.folder_wynikow);
    const std::string nazwa = PlikSezonu(pliki);
    ASSERT_FALSE(nazwa.empty());
    const auto sezon = pliki.find(nazwa);
    const WynikOdczytuSezonu odczyt = CzytajSezon(sezon->second);
    ASSERT_TRUE(odczyt.sezon);
    ASSERT_TRUE(odczyt.sezon->gospodarze);
    Stanowisko otwarcie;
    otwarcie.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, otwarcie.folder.Zapisz(sezon->first, sezon->second))});
    EXPECT_EQ(otwarcie.okienko_gospodarzy.linie, listing_csv);
    EXPECT_EQ(otwarcie.kontroler.Stan().gospodarze, losowanie.kontroler.Stan().gospodarze);
}

TEST(Gospodarze, SezonBezUstawienPorzucaTrzymane) {
    Stanowisko losowanie;
    losowanie.Wykonaj(SezonZDatami(losowanie));
    losowanie.Wykonaj({Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(losowanie.folder_wynikow);
    const std::string nazwa = PlikSezonu(pliki);
    ASSERT_FALSE(nazwa.empty());
    const auto sezon = pliki.find(nazwa);

    Stanowisko s;
    s.Wykonaj({WczytajLige(s), WczytajGospodarzy(s, "Liga_gospodarze.csv", gospodarze_csv)});
    const std::string plik = s.folder.Zapisz(sezon->first, sezon->second);
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, plik)});
    EXPECT_EQ(Nowe(s.okienko_gospodarzy, listing_csv.size()),
              (std::vector<std::string>{"", "Sezon z pliku " + plik + " nie ma ustawień gospodarzy."}));
    EXPECT_FALSE(s.kontroler.Stan().gospodarze);
    // The path stays as typed: the next press reads that file again for the season's list.
    EXPECT_EQ(s.okno.wartosci.plik_gospodarzy, s.kontroler.Stan().plik_gospodarzy);
}

// Orły and Wilki share a ground at kick-offs an hour apart on Saturdays; Sokoły play there on Sundays.
constexpr std::string_view wspolne_boisko_csv =
    "Drużyna;Dzień;Godzina;Boisko\r\n"
    "Orły;sobota;15:00;\"Orlik, ul. Polna 1\"\r\n"
    "Wilki;sobota;16:00;orlik ul. polna 1\r\n"
    "Sokoły;niedziela;15:00;Orlik, ul. Polna 1\r\n";

// The season file the last press wrote, read back.
SezonZapisany SezonZFolderu(const Stanowisko& s) {
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    const std::string nazwa = PlikSezonu(pliki);
    if (nazwa.empty()) {
        ADD_FAILURE() << "no season file";
        return {};
    }
    WynikOdczytuSezonu odczyt = CzytajSezon(pliki.at(nazwa));
    EXPECT_TRUE(odczyt.sezon) << odczyt.powod;
    return odczyt.sezon ? std::move(*odczyt.sezon) : SezonZapisany{};
}

// Two teams whose home matches would share their ground at once are drawn as a derby pair, said in both
// panes; the season keeps the requirements as typed, and never has both at home in one kolejka.
TEST(Gospodarze, WspolneBoiskoLosowaneJakParaDerbowa) {
    const std::string linia =
        "Wspólne boisko „Orlik, ul. Polna 1”: Orły i Wilki nie grają u siebie w tej samej kolejce (jak para "
        "derbowa).";
    for (int losowanie = 0; losowanie < 8; ++losowanie) {
        Stanowisko s;
        s.Wykonaj(SezonZDatami(s));
        s.Wykonaj({WczytajGospodarzy(s, "Liga_gospodarze.csv", wspolne_boisko_csv), Nacisnij(losuj)});
        const auto numer = std::find_if(s.okienko_wynikow.linie.begin(), s.okienko_wynikow.linie.end(),
                                        [](const std::string& l) { return l.starts_with("Numer losowania: "); });
        ASSERT_NE(numer, s.okienko_wynikow.linie.end());
        ASSERT_NE(numer + 1, s.okienko_wynikow.linie.end());
        EXPECT_EQ(*(numer + 1), linia);
        EXPECT_EQ(s.okienko_gospodarzy.linie.back(), linia);

        const SezonZapisany sezon = SezonZFolderu(s);
        EXPECT_EQ(sezon.wymagania.wymagana_para_derbowa[0], -1);
        for (const WidokKolejki kolejka : sezon.terminarz) {
            int u_siebie = 0;
            for (const Para& para : kolejka) {
                u_siebie += para.gospodarz == 0 || para.gospodarz == 1 ? 1 : 0;
            }
            EXPECT_LE(u_siebie, 1) << "draw " << losowanie;
        }
    }
}

// Three teams on one ground at one hour cannot be kept apart by pairs: the draw is refused with the
// line that says what to type, and writes nothing.
TEST(Gospodarze, TrzyDruzynyNaJednymBoiskuOdmowa) {
    Stanowisko s;
    s.Wykonaj(SezonZDatami(s));
    s.Wykonaj({WczytajGospodarzy(s, "Liga_gospodarze.csv",
                                 "Drużyna;Godzina;Boisko\r\nOrły;15:00;Orlik\r\nWilki;15:00;Orlik\r\nSokoły;16:00;"
                                 "Orlik\r\n"),
               Nacisnij(losuj)});
    ASSERT_GE(s.okienko_wynikow.linie.size(), 4U);
    EXPECT_EQ(s.okienko_wynikow.linie[2], std::string(teksty::nk_002));
    EXPECT_NE(s.okienko_wynikow.linie[3].find("Orlik"), std::string::npos) << s.okienko_wynikow.linie[3];
    EXPECT_NE(s.okienko_wynikow.linie[3].find("Orły, Wilki i Sokoły"), std::string::npos) << s.okienko_wynikow.linie[3];
    EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());
}

// A move onto a day its ground already hosts at a clashing hour passes with the warning that says so:
// Orły - Sokoły moved to a Wednesday, then Wilki - Żubry to the same Wednesday an hour later: the line
// names the ground as the moved match's host writes it.
TEST(Gospodarze, PrzelozenieNaZajeteBoiskoOstrzega) {
    Stanowisko s;
    s.Wykonaj(SezonZDatami(s));
    s.Wykonaj({WczytajGospodarzy(s, "Liga_gospodarze.csv", wspolne_boisko_csv), Nacisnij(losuj)});
    const SezonZapisany sezon = SezonZFolderu(s);
    const auto kolejka = [&](Para mecz) {
        for (std::size_t k = 0; k < sezon.terminarz.size(); ++k) {
            for (const Para& para : sezon.terminarz[k]) {
                if (para == mecz) {
                    return std::to_string(k + 1);
                }
            }
        }
        ADD_FAILURE() << "no match " << mecz.gospodarz << " - " << mecz.gosc;
        return std::string();
    };
    s.Wykonaj({Wpisz(klucz::przeloz_kolejka, kolejka({0, 2})), Wpisz(klucz::przeloz_mecz, "Orły - Sokoły"),
               Wpisz(klucz::przeloz_termin, "20.08.2025"), Nacisnij(klucz::przeloz)});
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 1);
    const std::size_t przed = s.okienko_wynikow.linie.size();
    s.Wykonaj({Wpisz(klucz::przeloz_kolejka, kolejka({1, 3})), Wpisz(klucz::przeloz_mecz, "Wilki - Żubry"),
               Wpisz(klucz::przeloz_termin, "20.08.2025"), Nacisnij(klucz::przeloz)});
    const std::vector<std::string> nowe = Nowe(s.okienko_wynikow, przed);
    ASSERT_FALSE(nowe.empty());
    EXPECT_EQ(nowe.front(),
              "Uwaga: śr. 20.08.2025 na boisku „orlik ul. polna 1” wypadną dwa mecze naraz: Wilki - "
              "Żubry (16:00) i Orły - Sokoły (15:00).");
    EXPECT_EQ(s.kontroler.NiezapisaneZmiany(), 2);
}

// The events of a season's calendar, each as its UID and SEQUENCE, with its LOCATION when it has one.
std::vector<std::string> Wydarzenia(const std::string& ics) {
    std::vector<std::string> wydarzenia;
    std::string uid;
    std::string sekwencja;
    std::string miejsce;
    std::size_t od = 0;
    while (od < ics.size()) {
        const std::size_t koniec = ics.find("\r\n", od);
        const std::string linia = ics.substr(od, koniec - od);
        od = koniec == std::string::npos ? ics.size() : koniec + 2;
        if (linia.starts_with("UID:")) {
            uid = linia;
        } else if (linia.starts_with("SEQUENCE:")) {
            sekwencja = linia;
        } else if (linia.starts_with("LOCATION:")) {
            miejsce = linia;
        } else if (linia == "END:VEVENT") {
            wydarzenia.push_back(uid + " " + sekwencja + (miejsce.empty() ? "" : " " + miejsce));
            miejsce.clear();
        }
    }
    return wydarzenia;
}

// A host file taken by a drawn season moves its calendar's events as a postponement does: the same
// UIDs, each a SEQUENCE above the one published, now with its ground.
TEST(Gospodarze, NowyPlikPodnosiSekwencjeWydarzen) {
    Stanowisko s;
    s.Wykonaj(SezonZDatami(s));
    s.Wykonaj({Zaznacz(klucz::zapis_ics, true), Nacisnij(losuj)});
    const std::vector<std::string> przed = Wydarzenia(PlikiWFolderze(s.folder_wynikow).at("Liga_kalendarz.ics"));
    ASSERT_EQ(przed.size(), 12U);
    s.Wykonaj({WczytajGospodarzy(s, "Boiska.csv", boiska_csv), Nacisnij(klucz::zapisz_sezon)});
    const std::vector<std::string> po = Wydarzenia(PlikiWFolderze(s.folder_wynikow).at("Liga_kalendarz.ics"));
    ASSERT_EQ(po.size(), przed.size());
    for (std::size_t i = 0; i < przed.size(); ++i) {
        const std::string uid = przed[i].substr(0, przed[i].find(' '));
        EXPECT_EQ(przed[i], uid + " SEQUENCE:0");
        ASSERT_TRUE(po[i].starts_with(uid + " SEQUENCE:1 LOCATION:")) << po[i];
    }
    // Żubry host three of the matches.
    EXPECT_EQ(std::count_if(po.begin(), po.end(), [](const std::string& w) { return w.ends_with(" LOCATION:Łąka"); }),
              3);
}

}  // namespace
}  // namespace ligomat::testy
