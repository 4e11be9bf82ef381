/*
 * Checks the way from the bytes of a team file to the lines shown to the user. A test puts bytes
 * into an in-memory store, reads them back under a named encoding and gets either a list of teams
 * or no list and a reason in words. A list read from a file has an even number of entries, because
 * a placeholder is added after an odd number of names. The other tests need no store: they take
 * the league's name from a path, or build a list directly and compare the listing or the error
 * report line by line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/pliki_druzyn.hpp"
#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"

namespace ligomat {
namespace {

// The placeholder's name comes from the program's own texts, so the expected lists follow its
// wording. A team that a file calls "(pauza)" is still counted as an ordinary name.
const std::string pauza(teksty::nazwa_pauzy);

// The league under POSIX's separator and under Windows' ones (the desktop's own: tests/platforma).
TEST(NazwaLigi, OstatniKawalekSciezkiBezTxt) {
    // One path with the name expected under each of the two separator sets.
    struct Wiersz {
        const char* sciezka;
        const char* posix;
        const char* windows;
    };
    // Every lower-case ".txt" in the last piece goes, not just the one at the end:
    // "my.txtfile.txt" gives "myfile", while ".TXT" and ".csv" stay.
    const Wiersz wiersze[] = {
        {"C:/Ligi/Klasa A.txt", "Klasa A", "Klasa A"},
        {"C:/Ligi/juniorzy.txt.txt", "juniorzy", "juniorzy"},
        {"C:/Ligi/my.txtfile.txt", "myfile", "myfile"},
        {"C:/Ligi/Okręgówka.TXT", "Okręgówka.TXT", "Okręgówka.TXT"},
        {"C:/Ligi/druzyny.csv", "druzyny.csv", "druzyny.csv"},
        // A backslash is a letter of a POSIX name, and a separator on Windows.
        {"C:\\Ligi\\B.txt", "C:\\Ligi\\B", "B"},
        {"Z:\\tmp\\ligi/Łódź\\Liga Łódzka.txt", "Łódź\\Liga Łódzka", "Liga Łódzka"},
        {"\\\\serwer\\ligi\\A.txt", "\\\\serwer\\ligi\\A", "A"},
        {"C:Liga.txt", "C:Liga", "Liga"},
        {"Klasa A.txt", "Klasa A", "Klasa A"},
        {"C:/Ligi/", "", ""},
        {"C:\\Ligi\\", "C:\\Ligi\\", ""},
        {".txt", "", ""},
        {"/home/ola/.txt", "", ""},
        {"a/b.Txt.txt", "b.Txt", "b.Txt"},
        // One pass over the name: the ".txt" that the removal leaves behind stays.
        {"a.t.txtxt", "a.txt", "a.txt"},
        {"", "", ""},
    };
    for (const Wiersz& w : wiersze) {
        // The second argument is a set of characters, not one separator string: with "/\\:" the
        // name starts after the last of any of the three, so "C:Liga.txt" gives "Liga" there and
        // "C:Liga" here.
        EXPECT_EQ(NazwaLigi(w.sciezka, "/"), w.posix) << w.sciezka;
        EXPECT_EQ(NazwaLigi(w.sciezka, "/\\:"), w.windows) << w.sciezka;
    }
}

// Team files handed over as bytes, as a page receives them: what is read from the bytes is the
// same wherever they come from (the disk's own failures are tested with the desktop's files).
class WczytanieNazw : public ::testing::Test {
protected:
    // Puts the file in and gives the name it is read by.
    std::string Zapisz(const std::string& nazwa, std::string_view bajty) {
        // Some tests put file after file in under one name, so adding a name again has to replace
        // the earlier bytes. The copy goes by the view's length, so NUL bytes inside the file are
        // kept.
        pliki_.Dodaj(nazwa, std::string(bajty));
        return nazwa;
    }
    // This member hides the free function of the same name, so the call inside needs the ligomat::
    // prefix. It fills in the store and the last argument, which leaves a test to state just a
    // file name and an encoding.
    WynikWczytania WczytajNazwy(const std::string& nazwa, std::string_view kodowanie) {
        return ligomat::WczytajNazwy(pliki_, nazwa, kodowanie, brak_konwertera);
    }

    // GoogleTest builds a new fixture for each test, so files put in by one test are not there in
    // the next.
    PlikiDruzynWPamieci pliki_;
};

// One file and the list it must give. nieparzysta is true when the names in the file were odd in
// number, which is when nazwa ends with the placeholder.
struct Odczyt {
    const char* opis;
    const char* kodowanie;
    std::string bajty;
    std::vector<std::string> nazwa;  // the placeholder written out where it belongs
    bool nieparzysta;
};

// A byte order mark is dropped under "utf-8-sig" but stays in the first name under "utf-8". Lines
// of white space, Unicode's included, are skipped, yet spaces around a name are kept. A file
// without names gives an empty list, not a refusal, and gets no placeholder. Some literals are cut
// in two, as in "\xB3" "aw", because the escape would otherwise take the "a" as another hex digit.
TEST_F(WczytanieNazw, WczytujeKazdeKodowanieIKazdyUkladLinii) {
    // clang-format off
    const Odczyt wiersze[] = {
        {"utf-8-sig z BOM", "utf-8-sig", "\xEF\xBB\xBFWisła Kraków\nLech Poznań\n", {"Wisła Kraków", "Lech Poznań"}, 0},
        {"utf-8-sig bez BOM", "utf-8-sig", "Wisła Kraków\nLech Poznań\n", {"Wisła Kraków", "Lech Poznań"}, 0},
        {"windows-1250", "windows-1250", "\x8Cl\xB9sk Wroc\xB3" "aw\r\nPogo\xF1 Szczecin\r\n",
         {"Śląsk Wrocław", "Pogoń Szczecin"}, 0},
        {"iso-8859-2", "iso-8859-2", "\xA6l\xB1sk Wroc\xB3" "aw\nZag\xB3\xEA" "bie Sosnowiec\n",
         {"Śląsk Wrocław", "Zagłębie Sosnowiec"}, 0},
        {"mac_latin2", "mac_latin2", "\xE5l\x88sk Wroc\xB8" "aw\nZag\xB8\xAB" "bie Sosnowiec\n",
         {"Śląsk Wrocław", "Zagłębie Sosnowiec"}, 0},
        {"iso-8859-1", "iso-8859-1", "Atl\xE9tico Madrid\nBayern M\xFCnchen\n",
         {"Atlético Madrid", "Bayern München"}, 0},
        {"windows-1251", "windows-1251",
         "\xD1\xEF\xE0\xF0\xF2\xE0\xEA \xCC\xEE\xF1\xEA\xE2\xE0\n\xC4\xE8\xED\xE0\xEC\xEE \xCA\xE8\xBF\xE2\n",
         {"Спартак Москва", "Динамо Київ"}, 0},
        {"windows-1252", "windows-1252", "\x8C" "cum\xE9nique FC\nSaint-\xC9tienne \x80\n",
         {"Œcuménique FC", "Saint-Étienne €"}, 0},
        {"windows-1257", "windows-1257", "\xDE" "algiris Vilnius\nR\xEEgas FS\nLiep\xE2ja\n",
         {"Žalgiris Vilnius", "Rīgas FS", "Liepāja", pauza}, 1},
        {"ascii", "ascii", "Arsenal\nChelsea\n", {"Arsenal", "Chelsea"}, 0},
        {"BOM w utf-8 zostaje", "utf-8", "\xEF\xBB\xBFLech\nLegia\n", {"\xEF\xBB\xBFLech", "Legia"}, 0},
        {"BOM w windows-1250 to trzy litery", "windows-1250", "\xEF\xBB\xBFWis\xB3" "a\nLegia\n",
         {"ď»żWisła", "Legia"}, 0},
        {"utf-8 czytane jako iso-8859-2", "iso-8859-2", "Wie\xC5\xBC" "a\nLech\n",
         {"Wie\xC4\xB9\xC5\xBA" "a", "Lech"}, 0},
        {"linie z samych bialych znakow", "utf-8-sig",
         "\n  \n\tLech\t\n\f\n\xC2\xA0\n\xE3\x80\x80\n \t\v\n\xC2\x85\n\xE2\x80\xA8\nLegia\n\n\n",
         {"\tLech\t", "Legia"}, 0},
        {"twarda spacja w windows-1250", "windows-1250", "Lech\n\xA0\nLegia\n", {"Lech", "Legia"}, 0},
        {"spacja zerowej szerokosci to nie bialy znak", "utf-8-sig", "Lech\n\xE2\x80\x8B\n",
         {"Lech", "\xE2\x80\x8B"}, 0},
        {"spacje wokol nazwy zostaja", "utf-8-sig", "Lech\nLegia\n  Wisła II \nRaków\n",
         {"Lech", "Legia", "  Wisła II ", "Raków"}, 0},
        {"bez konca ostatniej linii", "utf-8-sig", "Lech\nLegia", {"Lech", "Legia"}, 0},
        {"linie koncza tylko LF i CR", "utf-8-sig", "A\xE2\x80\xA9" "B\nC\xE2\x80\xA8" "D\n",
         {"A\xE2\x80\xA9" "B", "C\xE2\x80\xA8" "D"}, 0},
        {"tabulator w nazwie zostaje", "utf-8-sig", "\t\t\nLe\tch\nLegia\n", {"Le\tch", "Legia"}, 0},
        {"znaki tuz poza sterujacymi", "utf-8-sig", " A~\nB\xC2\xA0" "C\n", {" A~", "B\xC2\xA0" "C"}, 0},
        {"(pauza) jak kazda nazwa", "utf-8-sig", "(pauza)\nLech\n", {"(pauza)", "Lech"}, 0},
        {"jedna nazwa", "utf-8-sig", "Lech\n", {"Lech", pauza}, 1},
        {"trzy nazwy", "utf-8-sig", "A\nB\nC", {"A", "B", "C", pauza}, 1},
        {"sama (pauza)", "utf-8-sig", "(pauza)\n", {"(pauza)", pauza}, 1},
        {"pusty plik", "utf-8-sig", "", {}, 0},
        {"same biale linie", "utf-8-sig", " \n\t\r\n\r", {}, 0},
        {"sam BOM", "utf-8-sig", "\xEF\xBB\xBF", {}, 0},
        // clang-format on
    };
    // Numbers the files plik0.txt, plik1.txt and so on, so each row reads a name of its own.
    int numer = 0;
    for (const Odczyt& w : wiersze) {
        SCOPED_TRACE(w.opis);
        // The list is taken by value out of a temporary result, so it stays valid after this
        // statement.
        const auto druzyny =
            WczytajNazwy(Zapisz("plik" + std::to_string(numer++) + ".txt", w.bajty), w.kodowanie).druzyny;
        // A missing list ends the whole test, since the lines below dereference it. The trace set
        // above names the row that failed.
        ASSERT_TRUE(druzyny.has_value());
        EXPECT_EQ(druzyny->nazwa, w.nazwa);
        EXPECT_EQ(druzyny->nieparzysta_liczba_druzyn, w.nieparzysta);
        // Holds for the empty list too, where n() is 0. A single name gives n() = 2 with the
        // placeholder counted.
        EXPECT_EQ(druzyny->n() % 2, 0);
    }
}

// LF, CR and CR LF each end one line. In "Lech\r\r\n" the first CR ends the name and the CR LF
// after it ends an empty line, which is skipped, so the five files all give three names and the
// placeholder.
TEST_F(WczytanieNazw, KazdyKoniecLiniiDajeTeSamaListe) {
    const std::pair<const char*, std::string> wiersze[] = {
        {"LF", "Lech\n  Wisła II \n\nLegia\n"},
        {"CR LF", "Lech\r\n  Wisła II \r\n\r\nLegia\r\n"},
        {"CR", "Lech\r  Wisła II \r\rLegia\r"},
        {"mieszane", "Lech\r\n  Wisła II \r\n\rLegia"},
        {"CR przed CR LF", "Lech\r\r\n  Wisła II \nLegia"},
    };
    for (const auto& [opis, bajty] : wiersze) {
        const auto druzyny = WczytajNazwy(Zapisz(std::string(opis) + ".txt", bajty), "utf-8-sig").druzyny;
        ASSERT_TRUE(druzyny.has_value()) << opis;
        // The parentheses around the vector are needed: without them the preprocessor would split
        // the macro's arguments at the commas inside the braces.
        EXPECT_EQ(druzyny->nazwa, (std::vector<std::string>{"Lech", "  Wisła II ", "Legia", pauza})) << opis;
        EXPECT_TRUE(druzyny->nieparzysta_liczba_druzyn) << opis;
    }
}

// One bad byte anywhere costs the whole file: no list of the names read before it comes back.
TEST_F(WczytanieNazw, ZleBajtyLubKodowanieOdrzucajaCalyPlik) {
    struct Bledny {
        std::string opis;
        std::string kodowanie;
        std::string bajty;
    };
    // Left non-const because the two loops below add rows. In the first row C0 AF is a two-byte
    // form of 2F, which fits in one byte, so UTF-8 forbids it. The "//IGNORE" row with good bytes
    // shows that the encoding's name alone is enough for a refusal.
    std::vector<Bledny> wiersze = {
        {"utf-8 nadmiarowa postac", "utf-8-sig", "Lech\nLe\xC0\xAFgia\n"},
        {"utf-8 samotny bajt kontynuacji", "utf-8-sig", "Lech\n\x80Legia\n"},
        {"utf-8 urwany znak na koncu pliku", "utf-8-sig", "Lech\nLegia\nZag\xC5"},
        {"utf-8 surogat", "utf-8", "Lech\nLe\xED\xA0\x80gia\n"},
        {"windows-1250 czytane jako utf-8-sig", "utf-8-sig",
         "Wis\xB3"
         "a\nLech\n"},
        {"BOM w ascii", "ascii", "\xEF\xBB\xBFLech\nLegia\n"},
        {"nieznane kodowanie", "nie-ma-takiego-kodowania", "Lech\nLegia\n"},
        {"puste kodowanie", "", "Lech\nLegia\n"},
        {"przyrostek //IGNORE", "cp1250//IGNORE", "Lech\nLegia\n"},
        {"przyrostek //IGNORE i zly bajt", "cp1250//IGNORE", "Lech\nLe\x81gia\n"},
        {"jeden zly bajt w ostatniej linii", "windows-1250",
         "Lech\nLegia\nWis\xB3"
         "a\nRak\x81w"},
    };
    // windows-1250 assigns no character to these five bytes. The cast to unsigned char makes the
    // label read 129 for 81 hex, where a signed char would give -127.
    for (const char bajt : {'\x81', '\x83', '\x88', '\x90', '\x98'}) {
        wiersze.push_back({"windows-1250 bajt " + std::to_string(static_cast<unsigned char>(bajt)), "windows-1250",
                           std::string("Lech\nLe") + bajt + "gia\n"});
    }
    // ASCII ends at 7F, so all 128 higher bytes are tried, one file for each, placed after text
    // that is valid.
    for (int bajt = 0x80; bajt <= 0xFF; ++bajt) {
        wiersze.push_back(
            {"ascii bajt " + std::to_string(bajt), "ascii", "Lech\nLegia" + std::string(1, static_cast<char>(bajt))});
    }
    for (const Bledny& w : wiersze) {
        const auto wynik = WczytajNazwy(Zapisz("bledny.txt", w.bajty), w.kodowanie);
        EXPECT_FALSE(wynik.druzyny.has_value()) << w.opis;
        EXPECT_EQ(wynik.powod, teksty::nk_001) << w.opis;  // the bytes arrived: the encoding is the suspect
    }
}

// A control character in a name refuses the whole file, naming the line of the file (blank lines
// counted) and the character; a line of blanks, tab among them, is still skipped.
TEST_F(WczytanieNazw, ZnakSterujacyWNazwieOdrzucaPlik) {
    // wiersz and kod are kept as text because they are filled into the message as they stand: the
    // line counted from 1, and the character as four upper-case hex digits.
    struct Wiersz {
        const char* opis;
        const char* kodowanie;
        std::string bajty;
        const char* wiersz;
        const char* kod;
    };
    // Rows with NUL bytes pass the length, since a string made from a bare literal would stop at
    // the first NUL: 5 + 6 + 3 + 1 = 15 in the first row. A line of NULs does not count as blank.
    // The last row shows how a wrong encoding can come to light: the second byte of a UTF-8
    // letter, 82, is a control character in iso-8859-2.
    const Wiersz wiersze[] = {
        {"trzy bajty NUL", "utf-8-sig", std::string("Lech\nLegia\n\0\0\0\n", 15), "3", "0000"},
        {"NUL po pustych liniach", "utf-8-sig", std::string("Lech\n\n \t\nLe\0gia\n", 16), "4", "0000"},
        {"wysuw strony w nazwie", "utf-8-sig", "Lech\nA\fB\n", "2", "000C"},
        {"ESC", "utf-8-sig", "\x1B[31mLech\n", "1", "001B"},
        {"znak 1F", "utf-8-sig", "Lech\r\nLegia\x1F\r\n", "2", "001F"},
        {"DEL", "utf-8-sig", "Lech\nLeg\x7Fia\n", "2", "007F"},
        {"C1 U+0080", "utf-8-sig", "Lech\nLe\xC2\x80gia\n", "2", "0080"},
        {"C1 NEL w nazwie", "utf-8-sig", "Lech\nLe\xC2\x85gia\n", "2", "0085"},
        {"C1 U+009F", "utf-8-sig",
         "Le\xC2\x9F"
         "ch\n",
         "1", "009F"},
        {"C1 w iso-8859-2", "iso-8859-2", "Lech\nLe\x9Agia\n", "2", "009A"},
        {"utf-8 czytane jako iso-8859-2 daje C1", "iso-8859-2",
         "Wis\xC5\x82"
         "a\n",
         "1", "0082"},
    };
    for (const Wiersz& w : wiersze) {
        const WynikWczytania wynik = WczytajNazwy(Zapisz("sterujacy.txt", w.bajty), w.kodowanie);
        EXPECT_FALSE(wynik.druzyny.has_value()) << w.opis;
        // Comparing the full message checks the line number and the code together, not just that
        // the file was refused.
        EXPECT_EQ(wynik.powod, teksty::Wypelnij(teksty::nk_090, {w.wiersz, w.kod})) << w.opis;
    }
}

// Each bound at its edge: one under is read, one over is refused with the bound in words.
TEST_F(WczytanieNazw, GraniceRozmiaruPlikuIDlugosciNazwy) {
    const std::size_t limit = granice::maks_bajtow_pliku_druzyn;
    std::string najdluzsza;
    for (int i = 0; i < granice::maks_znakow_nazwy; ++i) {
        najdluzsza += "ż";  // two bytes, one character: the bound counts characters
    }
    // The message gives the bound in units of 1024 bytes, by whole-number division.
    const std::string za_duzy = teksty::Wypelnij(teksty::nk_066, {std::to_string(limit / 1024)});
    // Written out in full, so a change to maks_znakow_nazwy has to be repeated here, while the
    // loop above follows it by itself.
    const std::string za_dluga = "Nazwa drużyny nr 2 jest za długa: nazwa może mieć najwyżej 60 znaków.";
    struct Wiersz {
        const char* opis;
        std::string bajty;
        std::string powod;  // empty: read
    };
    // "A\n" and "\nB" take four bytes, so limit - 4 spaces make a file of exactly the limit and
    // limit - 3 one byte more. The filler is a blank line and is skipped, so the bound on a name's
    // length does not touch it.
    const Wiersz wiersze[] = {
        {"rozmiar rowny granicy", "A\n" + std::string(limit - 4, ' ') + "\nB", ""},
        {"bajt ponad granice", "A\n" + std::string(limit - 3, ' ') + "\nB", za_duzy},
        {"najdluzsza nazwa", "Lech\n" + najdluzsza + "\n", ""},
        {"znak ponad granice", "Lech\n" + najdluzsza + "ż\n", za_dluga},
    };
    for (const Wiersz& w : wiersze) {
        const WynikWczytania wynik = WczytajNazwy(Zapisz("granica.txt", w.bajty), "utf-8-sig");
        // An empty powod in the row means that the file is read, and the next line then also
        // requires the result to carry no reason.
        EXPECT_EQ(wynik.druzyny.has_value(), w.powod.empty()) << w.opis;
        EXPECT_EQ(wynik.powod, w.powod) << w.opis;
    }
}

// Follows one file from its bytes to the listing. The blank line after the third name is skipped
// and takes no number.
TEST_F(WczytanieNazw, ListingDziewieciuDruzynKlasyB) {
    const std::string plik = Zapisz("Klasa B.txt",
                                    "Lech Poznań\nLegia Warszawa\nWisła Kraków\n\nRaków Częstochowa\nPogoń Szczecin\n"
                                    "Śląsk Wrocław\nGórnik Zabrze\nJagiellonia Białystok\nCracovia\n");
    const auto druzyny = WczytajNazwy(plik, "utf-8-sig").druzyny;
    ASSERT_TRUE(druzyny.has_value());
    // Nine names and the placeholder make ten entries, and k() is half of n().
    EXPECT_EQ(druzyny->n(), 10);
    EXPECT_EQ(druzyny->k(), 5);
    // CzyPauza counts from 0, so the placeholder added after nine names is at 9 and the last real
    // team at 8.
    EXPECT_TRUE(druzyny->CzyPauza(9));
    EXPECT_FALSE(druzyny->CzyPauza(8));
    // An empty line, the league and an empty line come first. Teams are numbered from 1, and the
    // placeholder gets no line, though it counts in n() = 10, which makes the numbers two
    // characters wide.
    const std::vector<std::string> oczekiwane = {
        "",
        "Klasa B",
        "",
        " 1 Lech Poznań",
        " 2 Legia Warszawa",
        " 3 Wisła Kraków",
        " 4 Raków Częstochowa",
        " 5 Pogoń Szczecin",
        " 6 Śląsk Wrocław",
        " 7 Górnik Zabrze",
        " 8 Jagiellonia Białystok",
        " 9 Cracovia",
    };
    EXPECT_EQ(ListingDruzyn(NazwaLigi(plik, "/"), *druzyny), oczekiwane);
}

// The width follows n() with the placeholder counted, not the last number shown: 9 names give n()
// = 10 and width 2, and 99 names give n() = 100 and width 3.
TEST(ListingDruzyn, SzerokoscNumeruToCyfryN) {
    struct Wiersz {
        int nazw;
        std::size_t szerokosc;
        const char* pierwsza;
        const char* ostatnia;
    };
    const Wiersz wiersze[] = {
        {1, 1, "1 D1", "1 D1"},       {9, 2, " 1 D1", " 9 D9"},       {10, 2, " 1 D1", "10 D10"},
        {99, 3, "  1 D1", " 99 D99"}, {100, 3, "  1 D1", "100 D100"},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.nazw);
        std::vector<std::string> nazwy;
        for (int i = 1; i <= w.nazw; ++i) {
            nazwy.push_back("D" + std::to_string(i));
        }
        // nazwy is moved from here and must not be read again, so the checks below build the
        // expected names anew from i.
        const ListaDruzyn druzyny = ListaZNazw(std::move(nazwy));
        const auto linie = ListingDruzyn("Liga", druzyny);
        // Three heading lines and one for each name. An odd count has a placeholder in the list,
        // but no line for it.
        ASSERT_EQ(linie.size(), 3U + w.nazw);
        EXPECT_EQ(linie[0], "");
        EXPECT_EQ(linie[1], "Liga");
        EXPECT_EQ(linie[2], "");
        EXPECT_EQ(linie[3], w.pierwsza);
        EXPECT_EQ(linie.back(), w.ostatnia);
        for (int i = 1; i <= w.nazw; ++i) {
            const std::string numer = std::to_string(i);
            // i starts at 1 and three heading lines come first, so team i is at index 2 + i.
            // szerokosc must not be below the number's own length, or the unsigned subtraction
            // would wrap round.
            EXPECT_EQ(linie[2 + i], std::string(w.szerokosc - numer.size(), ' ') + numer + " D" + numer);
        }
    }
}

TEST(ListingDruzyn, SpacjeWNazwieIPustaLista) {
    ListaDruzyn druzyny;
    druzyny.nazwa = {"Lech", "Legia", "  Wisła II ", "Raków"};
    // Index 5 is the third team. One space parts the number from the name, and the name's own two
    // follow it, which makes three spaces after the "3"; the space at the end stays as well.
    EXPECT_EQ(ListingDruzyn("Liga", druzyny)[5], "3   Wisła II ");
    // With no teams the heading's three lines are still given.
    EXPECT_EQ(ListingDruzyn("Okręgówka", ListaDruzyn{}), (std::vector<std::string>{"", "Okręgówka", ""}));
}

// The report is an empty line, the league's name with ".txt" added, and the reason. The ending is
// added to whatever name comes in, so "druzyny.csv" is shown as "druzyny.csv.txt". Called without
// a reason, it uses nk_001.
TEST(RaportBleduOdczytu, TrzyLinieZNazwaPlikuLigi) {
    EXPECT_EQ(RaportBleduOdczytu("Klasa A", "powód"), (std::vector<std::string>{"", "Klasa A.txt", "powód"}));
    EXPECT_EQ(RaportBleduOdczytu(NazwaLigi("C:/Ligi/druzyny.csv", "/")),
              (std::vector<std::string>{"", "druzyny.csv.txt", std::string(teksty::nk_001)}));
    EXPECT_EQ(RaportBleduOdczytu("Klasa A"),
              (std::vector<std::string>{"", "Klasa A.txt", std::string(teksty::nk_001)}));
}

}  // namespace
}  // namespace ligomat
