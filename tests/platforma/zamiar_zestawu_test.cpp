/*
 * Checks the text record that lists a set's renames, from temporary name to final name, and the
 * file names that carry a process number. A record is a version line, a count, then two lines per
 * rename, each with a name's length in bytes before the name. Encoding and decoding must agree
 * exactly, and decoding also takes the process number the record should belong to. Anything
 * doubtful gives an empty result, and a name that doesn't fit the pattern gives process number 0.
 */
#include "platforma/zamiar_zestawu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ligomat {
namespace {

// Every name a league may give its files reads back exactly, whatever bytes it holds.
TEST(ZamiarZestawu, NazwyWracajaBajtWBajt) {
    // The hard names are one with a line break, one of 255 bytes and one equal to the version
    // line; the length before each name lets them be read without searching for an end.
    const std::vector<ZamianaPliku> zamiany = {
        {NazwaTymczasowego(42, 0), "Klasa A_terminarz_wg_kolejek.txt"},
        {NazwaTymczasowego(42, 1), "Liga\nB 12 .csv"},
        {NazwaTymczasowego(42, 2), "Okręgówka „Zażółć” \r\t 3 .txt"},
        {NazwaTymczasowego(42, 3), std::string(255, 'x')},
        {NazwaTymczasowego(42, 4), "ligomat-zestaw 1"},
    };
    EXPECT_EQ(OdczytajZamiar(ZakodujZamiar(zamiany), 42), zamiany);
    // Pins the exact bytes of the format: `.ligomat-42-0.tmp` has 17 bytes and the final name 32.
    // A change here means records already on a disk no longer read back.
    EXPECT_EQ(ZakodujZamiar({zamiany[0]}),
              "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n32 Klasa A_terminarz_wg_kolejek.txt\n");
}

TEST(ZamiarZestawu, NazwyPlikowProcesu) {
    EXPECT_EQ(NazwaZamiaru(42), ".ligomat-42.zestaw");
    EXPECT_EQ(PidZamiaru(".ligomat-42.zestaw"), 42);
    EXPECT_EQ(PidTymczasowego(NazwaTymczasowego(42, 7)), 42);
    // Zero means "not such a name", so a name carrying process 0 can't be told from a foreign one
    // and is refused as well. The last entry is a temporary file's name, which must not pass for a
    // record.
    for (const char* obca : {".ligomat-.zestaw", ".ligomat-4x.zestaw", ".ligomat-42-1.zestaw", "ligomat-42.zestaw",
                             ".ligomat-0.zestaw", ".ligomat--3.zestaw", ".ligomat-42.zestaw~", ".ligomat-42-0.tmp"}) {
        EXPECT_EQ(PidZamiaru(obca), 0) << obca;
    }
    for (const char* obca : {".ligomat-x-1.tmp", ".ligomat-1-1.txt", ".ligomat-1-.tmp", ".ligomat--1.tmp",
                             ".ligomat-1-1a.tmp", "notatki.tmp", ".ligomat-42.zestaw"}) {
        EXPECT_EQ(PidTymczasowego(obca), 0) << obca;
    }
}

// A record that is not whole, not of this version or not a set of this process is never acted on.
TEST(ZamiarZestawu, NiepelnyLubObcyRekordNieJestCzytany) {
    const std::string dobry = ZakodujZamiar({{".ligomat-42-0.tmp", "a.txt"}, {".ligomat-42-1.tmp", "a.csv"}});
    // The cut and extended rows below are made from this record, so it must be readable itself, or
    // their refusal would prove nothing.
    ASSERT_TRUE(OdczytajZamiar(dobry, 42).has_value());
    // Where a row is about a name, its length is right, so the name alone is the reason to refuse
    // it. Cutting at a pair's edge leaves one whole pair under a count of 2. The row with NUL
    // gives its size, 46 bytes, because a string built from the bare literal would end at the NUL.
    const std::pair<const char*, std::string> wiersze[] = {
        {"pusty", ""},
        {"nowsza wersja", "ligomat-zestaw 2\n1\n17 .ligomat-42-0.tmp\n5 a.txt\n"},
        {"bez wersji", "ligomat-zestaw\n1\n17 .ligomat-42-0.tmp\n5 a.txt\n"},
        {"uciety w nazwie", dobry.substr(0, dobry.size() - 3)},
        {"bez ostatniego konca linii", dobry.substr(0, dobry.size() - 1)},
        {"uciety na granicy pary", dobry.substr(0, dobry.find("17 .ligomat-42-1"))},
        {"cos po koncu", dobry + "x"},
        {"zero zamian", "ligomat-zestaw 1\n0\n"},
        {"za wiele zamian", "ligomat-zestaw 1\n65\n"},
        {"liczba ze znakiem", "ligomat-zestaw 1\n+1\n17 .ligomat-42-0.tmp\n5 a.txt\n"},
        {"dlugosc nie ta", "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n6 a.txt\n"},
        {"dlugosc zero", "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n0 \n"},
        {"nazwa ponad 255 bajtow", "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n256 " + std::string(256, 'x') + "\n"},
        {"sciezka zamiast nazwy", "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n8 ../a.txt\n"},
        {"kropka kropka", "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n2 ..\n"},
        {"NUL w nazwie", std::string("ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n3 a\0b\n", 46)},
        {"tymczasowy innego procesu", "ligomat-zestaw 1\n1\n17 .ligomat-43-0.tmp\n5 a.txt\n"},
        {"zwykly plik jako tymczasowy", "ligomat-zestaw 1\n1\n5 b.txt\n5 a.txt\n"},
        {"tymczasowy jako cel", "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n17 .ligomat-42-1.tmp\n"},
        {"rekord jako cel", "ligomat-zestaw 1\n1\n17 .ligomat-42-0.tmp\n18 .ligomat-42.zestaw\n"},
        {"cel dwa razy", "ligomat-zestaw 1\n2\n17 .ligomat-42-0.tmp\n5 a.txt\n17 .ligomat-42-1.tmp\n5 a.txt\n"},
        {"zrodlo dwa razy", "ligomat-zestaw 1\n2\n17 .ligomat-42-0.tmp\n5 a.txt\n17 .ligomat-42-0.tmp\n5 b.txt\n"},
    };
    for (const auto& [opis, bajty] : wiersze) {
        // One bad entry refuses the whole record; no part of the list comes back.
        EXPECT_EQ(OdczytajZamiar(bajty, 42), std::nullopt) << opis;
    }
}

}  // namespace
}  // namespace ligomat
