/*
 * Checks the small steps between a report's lines and its file: padding, joining lines, the file's
 * line end, the choice of encoding, and the folder and name it is saved under. Most tests run a
 * table of cases through one function and name the failing case by its input or description. The
 * functions are called directly and no result file is written, so the paths below need not exist.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "losowanie/sciezka.hpp"
#include "raporty/plik_wynikowy.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

// One text and width with the results of both paddings: `z_lewej` has the blanks before the text,
// `z_prawej` after it.
struct Dopelnienie {
    const char* opis;
    std::string_view tekst;
    int szerokosc;
    std::string_view z_lewej;
    std::string_view z_prawej;
};

// Width is counted in characters, not bytes. "Gość" takes 6 bytes in UTF-8 but 4 characters, so a
// width of 6 must still add two blanks. A width that is too small, zero or negative returns the
// text whole.
TEST(Wyjscie, DopelnianieLiczyZnakiINigdyNieTnie) {
    const Dopelnienie przypadki[] = {
        {"krotszy", "7", 3, "  7", "7  "},
        {"dwa znaki", "ab", 4, "  ab", "ab  "},
        {"dluzszy niz szerokosc", "123", 2, "123", "123"},
        {"rowny szerokosci", "123", 3, "123", "123"},
        {"szerokosc zero", "ab", 0, "ab", "ab"},
        {"szerokosc ujemna", "ab", -3, "ab", "ab"},
        {"pusty", "", 2, "  ", "  "},
        {"polskie litery to po jednym znaku", "Gość", 6, "  Gość", "Gość  "},
        {"pauza tabeli to jeden znak", "—", 5, "    —", "—    "},
        {"dluzszy w bajtach, krotszy w znakach", "Łódź", 5, " Łódź", "Łódź "},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(pad_left(p.tekst, p.szerokosc), p.z_lewej) << p.opis;
        EXPECT_EQ(pad_right(p.tekst, p.szerokosc), p.z_prawej) << p.opis;
    }
}

// On every system: a file's own line end comes in when its text is encoded (ZamienKonceLinii).
TEST(Wyjscie, KazdaLiniaPlikuKonczySieZnakiemNowejLinii) {
    EXPECT_EQ(TekstPliku({}), "");
    EXPECT_EQ(TekstPliku({""}), "\n");
    EXPECT_EQ(TekstPliku({"", "Liga", "", "a", "b"}), "\nLiga\n\na\nb\n");
    // The second argument skips that many lines from the start: the empty line and "Liga" go, and
    // the text begins with the empty line after them.
    EXPECT_EQ(TekstPliku({"", "Liga", "", "a", "b"}, 2), "\na\nb\n");
    // When the skipped lines are all there is, the text is empty, without a lone line end.
    EXPECT_EQ(TekstPliku({"", "Liga"}, 2), "");
}

// Every "\n" of a report's text, and nothing else, becomes the file's line end; a last line left
// open stays open.
TEST(Wyjscie, KonceLiniiPliku) {
    struct Przypadek {
        std::string_view tekst;
        std::string_view koniec_linii_pliku;
        std::string_view plik;
    };
    // The case with "A\rB" shows that a carriage return inside a field stays as it is; only "\n"
    // is replaced.
    const Przypadek przypadki[] = {
        {"", "\r\n", ""},
        {"\n", "\r\n", "\r\n"},
        {"\nKolejka 1\nA - B\n", "\r\n", "\r\nKolejka 1\r\nA - B\r\n"},
        {"a\n\nb", "\r\n", "a\r\n\r\nb"},
        {"Orły;\"A\rB\"\n", "\r\n", "Orły;\"A\rB\"\r\n"},
        {"\nKolejka 1\nA - B\n", "\n", "\nKolejka 1\nA - B\n"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(ZamienKonceLinii(p.tekst, p.koniec_linii_pliku), p.plik) << p.tekst;
    }
}

// With `takie_samo` at 0 the result is UTF-8 whatever was read. With 1 the encoding of the input
// is kept, except that "utf-8-sig" becomes "utf-8".
TEST(Wyjscie, KodowanieWynikowe) {
    struct Przypadek {
        int takie_samo;
        std::string_view odczyt;
        std::string_view wynik;
    };
    const Przypadek przypadki[] = {
        {0, "utf-8-sig", "utf-8"},
        {0, "windows-1250", "utf-8"},
        {0, "", "utf-8"},
        {1, "utf-8-sig", "utf-8"},
        {1, "windows-1250", "windows-1250"},
        {1, "iso-8859-2", "iso-8859-2"},
        {1, "ascii", "ascii"},
        // Only the exact name is rewritten; the others still write no byte-order mark (see the
        // result file tests).
        {1, "UTF-8-SIG", "UTF-8-SIG"},
        {1, "", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KodowanieWynikowe(p.takie_samo, p.odczyt), p.wynik) << p.takie_samo << " " << p.odczyt;
    }
}

TEST(Wyjscie, FolderWynikowJestPodfolderemKataloguRoboczego) {
    // Compared in the generic form, so that the expected slashes hold on Windows too.
    EXPECT_EQ(FolderDlaZapisuWyniku().generic_string(), "./Terminarze/");
    EXPECT_EQ(teksty::na_003, "Terminarze");
}

// A front end without a disk names its folder as given, less the closing separator; the desktop's
// whole (PelnaSciezkaFolderu: tests/platforma).
TEST(Wyjscie, FolderWPamieciNazwanyJakPodany) {
    struct Przypadek {
        std::string_view folder;
        std::string_view nazwany;
    };
    // A lone "/" is kept, since taking its separator away would leave no path at all.
    const Przypadek przypadki[] = {
        {"./Terminarze/", "./Terminarze"},
        {"/home/ola/Terminarze/", "/home/ola/Terminarze"},
        {"/home/ola/Terminarze", "/home/ola/Terminarze"},
        {"Terminarze", "Terminarze"},
        {"/", "/"},
    };
    const ZapisWynikowWPamieci zapis;
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(zapis.NazwijFolder(SciezkaZTekstu(p.folder)).generic_string(), p.nazwany) << p.folder;
    }
}

TEST(Wyjscie, NazwaPlikuNigdyNieWychodziPozaFolder) {
    const std::filesystem::path folder = "/tmp/x/Terminarze/";
    struct Przypadek {
        // A std::string built with an explicit length, because one case holds a zero byte, where a
        // plain literal would end.
        std::string liga;
        std::string_view plik;
    };
    const Przypadek przypadki[] = {
        {"Klasa A", "Klasa A_terminarz_wg_kolejek.txt"},
        {"Śląska Liga", "Śląska Liga_terminarz_wg_kolejek.txt"},
        {"", "_terminarz_wg_kolejek.txt"},
        {"..", ".._terminarz_wg_kolejek.txt"},
        {".", "._terminarz_wg_kolejek.txt"},
        {"../../etc/passwd", ".._.._etc_passwd_terminarz_wg_kolejek.txt"},
        {"/abs", "_abs_terminarz_wg_kolejek.txt"},
#if defined(_WIN32)
        {"a\\b", "a_b_terminarz_wg_kolejek.txt"},  // Windows' separator
#else
        {"a\\b", "a\\b_terminarz_wg_kolejek.txt"},
#endif
        {std::string("x\0/y", 4), "x__y_terminarz_wg_kolejek.txt"},
    };
    // Each separator and zero byte in the league's name becomes "_", so "x", zero, "/", "y" gives
    // "x__y". Dots may stay: ".." joined to the rest of the name is an ordinary file name.
    for (const auto& p : przypadki) {
        const auto sciezka = SciezkaWyniku(folder, p.liga, teksty::np_001, ".txt");
        EXPECT_EQ(TekstSciezki(sciezka.filename()), p.plik) << p.liga;
        EXPECT_EQ(sciezka.parent_path(), folder.parent_path()) << p.liga;
        // Normalizing resolves any ".." that is a whole path component, so a name that climbed out
        // of the folder would show a different parent here.
        EXPECT_EQ(sciezka.lexically_normal().parent_path(), folder.parent_path()) << p.liga;
    }
    EXPECT_EQ(SciezkaWyniku(folder, "Klasa A", teksty::np_002, ".csv").string(),
              "/tmp/x/Terminarze/Klasa A_terminarz_wg_drużyn.csv");
    // The report's piece (a season file's is its draw number) keeps to the folder too.
    struct Kawalek {
        std::string raport;
        std::string_view plik;
    };
    const Kawalek kawalki[] = {
        {"../../poza", "Klasa A_.._.._poza.ligomat"},
        {"/etc/passwd", "Klasa A__etc_passwd.ligomat"},
        {std::string("a\0b", 3), "Klasa A_a_b.ligomat"},
        {"..", "Klasa A_...ligomat"},
    };
    // The piece ".." gives "Klasa A_" + ".." + ".ligomat", hence the three dots in a row.
    for (const auto& k : kawalki) {
        const auto sciezka = SciezkaWyniku(folder, "Klasa A", k.raport, ".ligomat");
        EXPECT_EQ(TekstSciezki(sciezka.filename()), k.plik) << k.raport;
        EXPECT_EQ(sciezka.lexically_normal().parent_path(), folder.parent_path()) << k.raport;
    }
}

}  // namespace
}  // namespace ligomat
