// Paths a file names, from the file's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "losowanie/sciezka.hpp"

namespace ligomat {
namespace {

TEST(Sciezka, ZFolderuPliku) {
    struct Przypadek {
        std::string_view sciezka;
        std::optional<std::string> wynik;  // as TekstSciezki writes it
    };
#if defined(_WIN32)
    const std::filesystem::path folder = SciezkaZTekstu("C:\\Związek");
    const Przypadek przypadki[] = {
        {"Klasa A.txt", "C:\\Związek\\Klasa A.txt"},
        {"Ligi\\Łódź.txt", "C:\\Związek\\Ligi\\Łódź.txt"},
        {"..\\Wspólne\\B.txt", "C:\\Związek\\..\\Wspólne\\B.txt"},
        {"D:\\Ligi\\B.txt", "D:\\Ligi\\B.txt"},
        {"D:/Ligi/B.txt", "D:/Ligi/B.txt"},
        {"\\\\serwer\\ligi\\A.txt", "\\\\serwer\\ligi\\A.txt"},
        {"//serwer/ligi/A.txt", "//serwer/ligi/A.txt"},
        // The current folder of drive D, and the root of the current drive.
        {"D:Liga.txt", std::nullopt},
        {"\\Liga.txt", std::nullopt},
        {"/Liga.txt", std::nullopt},
    };
#else
    const std::filesystem::path folder = SciezkaZTekstu("/home/ola/Związek");
    const Przypadek przypadki[] = {
        {"Klasa A.txt", "/home/ola/Związek/Klasa A.txt"},
        {"Ligi/Łódź.txt", "/home/ola/Związek/Ligi/Łódź.txt"},
        {"../Wspólne/B.txt", "/home/ola/Związek/../Wspólne/B.txt"},
        {"/srv/ligi/B.txt", "/srv/ligi/B.txt"},
        {"//srv/ligi/B.txt", "//srv/ligi/B.txt"},
        // Names of Windows' kinds are names of files here.
        {"D:Liga.txt", "/home/ola/Związek/D:Liga.txt"},
        {"\\Liga.txt", "/home/ola/Związek/\\Liga.txt"},
    };
#endif
    for (const Przypadek& p : przypadki) {
        const std::optional<std::filesystem::path> wynik = SciezkaZFolderu(folder, p.sciezka);
        EXPECT_EQ(wynik ? std::optional<std::string>(TekstSciezki(*wynik)) : std::nullopt, p.wynik) << p.sciezka;
    }
    // A file given by its name alone, as the page hands its files over, names the others by theirs.
    EXPECT_EQ(SciezkaZFolderu({}, "Klasa A.txt"), SciezkaZTekstu("Klasa A.txt"));
}

}  // namespace
}  // namespace ligomat
