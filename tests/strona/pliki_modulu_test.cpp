// The module's files in its own memory, through the C library as the workbook's library uses them:
// a file written and read back, created only once, opened for appending, sought past its end, a
// temporary file, removed, the folders; and the workbook itself, the desktop's bytes, leaving no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "eksport/zapis_skoroszytu.hpp"
#include "tests/eksport/skoroszyt_testowy.hpp"
#include "ui/strona/pliki_modulu.hpp"
#include "ui/strona/strona.hpp"

namespace ligomat {
namespace {

std::string Czytaj(const char* sciezka) {
    std::FILE* plik = std::fopen(sciezka, "rb");
    if (plik == nullptr) {
        return "(brak)";
    }
    std::string tresc;
    char bufor[7];  // smaller than what is read, so a read takes several calls
    for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, plik)) > 0;) {
        tresc.append(bufor, n);
    }
    std::fclose(plik);
    return tresc;
}

void Zapisz(const char* sciezka, const char* tryb, const std::string& tresc) {
    std::FILE* plik = std::fopen(sciezka, tryb);
    ASSERT_NE(plik, nullptr) << sciezka;
    std::fwrite(tresc.data(), 1, tresc.size(), plik);
    std::fclose(plik);
}

TEST(PlikiModulu, ZapisanyCzytaSieTakiSam) {
    const std::string tresc = "Orzeł Biały\nSokół Wola\n" + std::string(1000, 'x');
    Zapisz("/tmp/a.txt", "wb", tresc);
    EXPECT_EQ(Czytaj("/tmp/a.txt"), tresc);
    struct stat opis {};
    ASSERT_EQ(stat("/tmp/a.txt", &opis), 0);
    EXPECT_TRUE(S_ISREG(opis.st_mode));
    EXPECT_EQ(opis.st_size, static_cast<off_t>(tresc.size()));
    // Written again: the old bytes go.
    Zapisz("/tmp/a.txt", "wb", "krótszy");
    EXPECT_EQ(Czytaj("/tmp/a.txt"), "krótszy");
    // A relative path is the working folder's, "/".
    Zapisz("b.txt", "wb", "b");
    EXPECT_EQ(Czytaj("/b.txt"), "b");
    EXPECT_EQ(std::remove("/tmp/a.txt"), 0);
    EXPECT_EQ(std::remove("b.txt"), 0);
}

TEST(PlikiModulu, BrakujacyAlboJuzIstniejacy) {
    errno = 0;
    EXPECT_EQ(std::fopen("/tmp/nie-ma.txt", "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    std::FILE* pierwszy = std::fopen("/tmp/raz.txt", "wx");
    ASSERT_NE(pierwszy, nullptr);
    errno = 0;
    EXPECT_EQ(std::fopen("/tmp/raz.txt", "wx"), nullptr);
    EXPECT_EQ(errno, EEXIST);
    std::fclose(pierwszy);
    EXPECT_EQ(std::remove("/tmp/raz.txt"), 0);
    EXPECT_EQ(std::remove("/tmp/raz.txt"), -1);
    EXPECT_EQ(Czytaj("/tmp/raz.txt"), "(brak)");
}

TEST(PlikiModulu, DopisywaniePrzesuwanieIPlikTymczasowy) {
    Zapisz("/tmp/c.txt", "wb", "abc");
    std::FILE* plik = std::fopen("/tmp/c.txt", "ab");
    ASSERT_NE(plik, nullptr);
    std::fseek(plik, 0, SEEK_SET);  // appending writes at the end wherever the position is
    std::fputs("def", plik);
    std::fclose(plik);
    EXPECT_EQ(Czytaj("/tmp/c.txt"), "abcdef");

    plik = std::fopen("/tmp/c.txt", "r+b");
    ASSERT_NE(plik, nullptr);
    ASSERT_EQ(std::fseek(plik, 8, SEEK_SET), 0);
    std::fputs("g", plik);
    EXPECT_EQ(std::ftell(plik), 9);
    std::fseek(plik, -9, SEEK_END);
    std::fputs("A", plik);
    std::fclose(plik);
    EXPECT_EQ(Czytaj("/tmp/c.txt"), std::string("Abcdef\0\0g", 9));
    EXPECT_EQ(std::remove("/tmp/c.txt"), 0);

    // The library's temporary files: unlinked at once, read back while open.
    const std::size_t przed = LiczbaPlikowModulu();
    std::FILE* tymczasowy = std::tmpfile();
    ASSERT_NE(tymczasowy, nullptr);
    EXPECT_EQ(LiczbaPlikowModulu(), przed);
    std::fputs("część arkusza", tymczasowy);
    std::rewind(tymczasowy);
    char bufor[32] = {};
    EXPECT_EQ(std::fread(bufor, 1, sizeof bufor, tymczasowy), std::string("część arkusza").size());
    EXPECT_EQ(std::string(bufor), "część arkusza");
    std::fclose(tymczasowy);
}

TEST(PlikiModulu, FolderyPrzestrzeniRoboczej) {
    for (const char* folder : {"/", "/tmp"}) {
        struct stat opis {};
        ASSERT_EQ(stat(folder, &opis), 0) << folder;
        EXPECT_TRUE(S_ISDIR(opis.st_mode)) << folder;
        EXPECT_EQ(std::fopen(folder, "rb"), nullptr) << folder;
    }
    EXPECT_EQ(std::filesystem::current_path(), "/");
    EXPECT_TRUE(std::filesystem::is_directory(kFolderRoboczyStrony));
}

// The desktop's very bytes, twice, and no file of the module's left behind.
TEST(PlikiModulu, SkoroszytJakNaPulpicieBezPozostalosci) {
    const std::size_t przed = LiczbaPlikowModulu();
    for (int raz = 0; raz < 2; ++raz) {
        const auto bajty = ZapiszSkoroszyt(testy::SkoroszytTestowy(), testy::kCzasSkoroszytu, kFolderRoboczyStrony);
        ASSERT_TRUE(bajty.has_value());
        EXPECT_EQ(bajty->size(), testy::kRozmiarSkoroszytu);
        EXPECT_EQ(testy::Odcisk(*bajty), testy::kOdciskSkoroszytu);
        EXPECT_EQ(LiczbaPlikowModulu(), przed);
    }
}

}  // namespace
}  // namespace ligomat
