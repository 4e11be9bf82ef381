#include "platforma/konwencje_platformy.hpp"

#include <gtest/gtest.h>

#include "losowanie/lista_druzyn.hpp"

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

}  // namespace
}  // namespace ligomat
