#include "platforma/konwencje_platformy.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/sciezka.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "raporty/plik_wynikowy.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

// The desktop's league is the file's name after this system's separators: a backslash and a drive's
// colon end a folder on Windows and are letters of a name on POSIX.
TEST(KonwencjePlatformy, LigaPoSeparatorachSystemu) {
    struct Wiersz {
        const char* sciezka;
        const char* posix;
        const char* windows;
    };
    const Wiersz wiersze[] = {
        {"C:/Ligi/Klasa A.txt", "Klasa A", "Klasa A"},
        {"C:\\Ligi\\B.txt", "C:\\Ligi\\B", "B"},
        {"Z:\\tmp\\ligi/Łódź\\Liga Łódzka.txt", "Łódź\\Liga Łódzka", "Liga Łódzka"},
        {"\\\\serwer\\ligi\\A.txt", "\\\\serwer\\ligi\\A", "A"},
        {"C:Liga.txt", "C:Liga", "Liga"},
    };
    for (const Wiersz& w : wiersze) {
#if defined(_WIN32)
        EXPECT_EQ(NazwaLigi(w.sciezka, KonwencjePlatformy().separatory_sciezki), w.windows) << w.sciezka;
#else
        EXPECT_EQ(NazwaLigi(w.sciezka, KonwencjePlatformy().separatory_sciezki), w.posix) << w.sciezka;
#endif
    }
}

// What Notepad and a spreadsheet on Windows expect, and what every other system's tools do.
TEST(KonwencjePlatformy, KoniecLiniiPlikuSystemu) {
#if defined(_WIN32)
    EXPECT_EQ(KonwencjePlatformy().koniec_linii_pliku, "\r\n");
#else
    EXPECT_EQ(KonwencjePlatformy().koniec_linii_pliku, "\n");
#endif
}

// The folder a program hands the controller, and a line about a file in it (here the one another
// program holds open), in the form of the system: whole, in its separators, the folder's closing
// one included. Forward slashes, as Qt's dialogs and a typed path give them, become Windows' own.
TEST(KonwencjePlatformy, PelnyFolderWynikowWeWlasnejFormieSystemu) {
    struct Przypadek {
        std::string_view folder;
        std::string_view pelny;
    };
    const Przypadek przypadki[] = {
#if defined(_WIN32)
        {"C:/Users/ola/./Terminarze/", "C:\\Users\\ola\\Terminarze\\"},
        {"C:\\Users\\ola\\Dokumenty\\..\\Terminarze", "C:\\Users\\ola\\Terminarze\\"},
        {"C:/Users/ola/Łódź/Terminarze/", "C:\\Users\\ola\\Łódź\\Terminarze\\"},
        // A network folder, as a Documents folder kept on a server is: its two separators stay.
        {"\\\\serwer\\liga/./Terminarze/", "\\\\serwer\\liga\\Terminarze\\"},
        {"//serwer/liga/Terminarze", "\\\\serwer\\liga\\Terminarze\\"},
#else
        {"/home/ola/./Terminarze/", "/home/ola/Terminarze/"},
        {"/home/ola/Dokumenty/../Terminarze", "/home/ola/Terminarze/"},
        {"/home/ola/Łódź/Terminarze/", "/home/ola/Łódź/Terminarze/"},
#endif
    };
    for (const auto& p : przypadki) {
        const std::filesystem::path folder = PelnyFolderWynikow(SciezkaZTekstu(p.folder));
        EXPECT_EQ(TekstSciezki(folder), p.pelny) << p.folder;
        EXPECT_EQ(KomunikatBleduZapisu(SciezkaWyniku(folder, "Liga", teksty::np_001, ".txt"), EBUSY),
                  "Nie zapisano pliku " + std::string(p.pelny) +
                      "Liga_terminarz_wg_kolejek.txt: plik jest otwarty w innym programie; zamknij go i spróbuj "
                      "ponownie.")
            << p.folder;
    }

    // The program's own folder, "./Terminarze/", from the working directory.
    const std::string pelny = TekstSciezki(PelnyFolderWynikow(FolderDlaZapisuWyniku()));
    const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
    EXPECT_EQ(pelny, TekstSciezki(std::filesystem::current_path() / "") + "Terminarze" + separator);
    EXPECT_TRUE(SciezkaZTekstu(pelny).is_absolute()) << pelny;
#if defined(_WIN32)
    EXPECT_EQ(pelny.find('/'), std::string::npos) << pelny;
#endif
}

// The line of where the files went, and the folder the results pane's menu opens, name it whole
// however the folder was given.
TEST(KonwencjePlatformy, ZapisNaDyskuNazywaFolderPelnaSciezka) {
    const ZapisWynikowSystemowy zapis;
    EXPECT_EQ(zapis.NazwijFolder(FolderDlaZapisuWyniku()), std::filesystem::current_path() / "Terminarze");
    const std::filesystem::path pelny = PelnyFolderWynikow(FolderDlaZapisuWyniku());
    EXPECT_EQ(zapis.NazwijFolder(pelny), pelny.parent_path());
}

}  // namespace
}  // namespace ligomat
