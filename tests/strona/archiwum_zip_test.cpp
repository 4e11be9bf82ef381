// The .zip of a draw's files: its checksum against published values, its bytes a function of the
// files and the moment given, and the archive as Info-ZIP's unzip reads it, names with Polish
// letters included.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/pliki_testow.hpp"
#include "ui/strona/archiwum_zip.hpp"

namespace ligomat::testy {
namespace {

TEST(ArchiwumZip, Crc32ZnanychTekstow) {
    const struct {
        std::string tekst;
        std::uint32_t crc;
    } przypadki[] = {
        {"", 0x00000000U},
        {"a", 0xE8B7BE43U},
        {"123456789", 0xCBF43926U},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339U},
        {std::string(1, '\0'), 0xD202EF8DU},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Crc32(p.tekst), p.crc) << p.tekst;
    }
}

// The entries' time is the one given, never the clock's: the same files and moment give the same
// bytes, and another moment other bytes.
TEST(ArchiwumZip, TeSamePlikiIChwilaDajaTeSameBajty) {
    const std::vector<PlikArchiwum> pliki = {{"Włókniarz.txt", "Kolejka 1\r\n"}, {"b.csv", std::string(5000, 'a')}};
    const ChwilaArchiwum chwila{2027, 1, 2, 12, 0, 0};
    const std::string raz = ZlozArchiwum(pliki, chwila);
    EXPECT_EQ(raz, ZlozArchiwum(pliki, chwila));
    EXPECT_NE(raz, ZlozArchiwum(pliki, {2027, 1, 2, 12, 0, 2}));
    // Deflated: the repeated letter takes far less room than its 5000 bytes.
    EXPECT_LT(raz.size(), 1000u);
}

#ifndef __EMSCRIPTEN__
// What a command prints, or nothing when it fails.
std::string Wyjscie(const std::string& polecenie) {
    std::string wynik;
    // unzip gives names in the locale's character set.
    FILE* potok = popen(("LC_ALL=C.UTF-8 " + polecenie).c_str(), "r");
    if (potok == nullptr) {
        return wynik;
    }
    char bufor[4096];
    for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, potok)) > 0;) {
        wynik.append(bufor, n);
    }
    return pclose(potok) == 0 ? wynik : std::string("(blad)");
}

TEST(ArchiwumZip, UnzipCzytaKazdyPlikTakJakBył) {
    const std::vector<PlikArchiwum> pliki = {
        {"Klasa A_terminarz_wg_kolejek.txt", "Kolejka 1\r\nOrzeł - Sokół\r\n"},
        {"Klasa A_terminarz_wg_drużyn.csv", std::string("a;b\n\0\xff", 6)},
        {"pusty.txt", ""},
    };
    FolderTymczasowy folder;
    const std::string archiwum = folder.Zapisz("wyniki.zip", ZlozArchiwum(pliki, {2026, 12, 16, 22, 30, 41}));

    EXPECT_NE(Wyjscie("unzip -tq '" + archiwum + "'").find("No errors detected"), std::string::npos);
    EXPECT_EQ(Wyjscie("unzip -Z1 '" + archiwum + "'"),
              "Klasa A_terminarz_wg_kolejek.txt\nKlasa A_terminarz_wg_drużyn.csv\npusty.txt\n");
    for (std::size_t i = 0; i < pliki.size(); ++i) {
        EXPECT_EQ(Wyjscie("unzip -p '" + archiwum + "' '" + pliki[i].nazwa + "'"), pliki[i].bajty) << pliki[i].nazwa;
    }
    // The entries' time as the archive's two-second steps keep it.
    EXPECT_NE(Wyjscie("unzip -Z -T '" + archiwum + "'").find("20261216.223040"), std::string::npos);
}
#endif

}  // namespace
}  // namespace ligomat::testy
