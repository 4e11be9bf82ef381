// Team files on the disk: only regular files are read, and every way the bytes can fail to arrive
// has its reason.
#include "platforma/odczyt_pliku.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/lista_druzyn.hpp"
#include "teksty/teksty.hpp"
#include "tests/pliki_testow.hpp"

namespace ligomat {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards, and the desktop's team files.
class PlikiDruzynNaDysku : public ::testing::Test {
protected:
    fs::path Zapisz(const std::string& nazwa, std::string_view bajty) const { return tmp_.Zapisz(nazwa, bajty); }
    bool CzyIstniejacyPlik(const fs::path& sciezka) { return pliki_.CzyIstnieje(sciezka.string()); }
    WynikWczytania WczytajNazwy(const fs::path& sciezka, std::string_view kodowanie) {
        return ligomat::WczytajNazwy(pliki_, sciezka.string(), kodowanie, brak_konwertera);
    }

    const testy::FolderTymczasowy tmp_;
    const fs::path folder_ = tmp_.Sciezka();
    PlikiDruzynSystemowe pliki_;
};

// Only regular files are read: a FIFO or a device would block or never end.
TEST_F(PlikiDruzynNaDysku, CzytaTylkoZwyklePliki) {
    const fs::path zwykly = Zapisz("zwykly.txt", "Lech\nLegia\n");
    const fs::path fifo = folder_ / "kolejka.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.txt");
    fs::create_symlink(zwykly, folder_ / "do_zwyklego.txt");
    fs::create_symlink(fifo, folder_ / "do_kolejki.txt");

    for (const fs::path& sciezka : {folder_ / "nie_ma.txt", folder_ / "folder.txt", fifo, fs::path("/dev/zero"),
                                    folder_ / "do_kolejki.txt", fs::path()}) {
        EXPECT_FALSE(CzyIstniejacyPlik(sciezka)) << sciezka;
        EXPECT_EQ(WczytajNazwy(sciezka, "utf-8-sig").druzyny, std::nullopt) << sciezka;
    }
    EXPECT_TRUE(CzyIstniejacyPlik(zwykly));
    const auto przez_lacze = WczytajNazwy(folder_ / "do_zwyklego.txt", "utf-8-sig").druzyny;
    ASSERT_TRUE(przez_lacze.has_value());
    EXPECT_EQ(przez_lacze->nazwa, (std::vector<std::string>{"Lech", "Legia"}));
}

// Bytes that never arrived get a reason of their own, never the encoding hint, and no exception.
TEST_F(PlikiDruzynNaDysku, BledyOdczytuMajaSwojePowody) {
    const fs::path fifo = folder_ / "kolejka.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.txt");
    fs::create_symlink(folder_ / "nie_ma.txt", folder_ / "zerwane.txt");
    const std::pair<fs::path, std::string_view> wiersze[] = {
        {"/proc/self/mem", teksty::nk_064},  // fstat says a regular file; read() fails with EIO
        {folder_ / "folder.txt", teksty::nk_033},  {fifo, teksty::nk_063},
        {fs::path("/dev/null"), teksty::nk_063},   {folder_ / "nie_ma.txt", teksty::nk_062},
        {folder_ / "zerwane.txt", teksty::nk_062},
    };
    for (const auto& [sciezka, powod] : wiersze) {
        const WynikWczytania wynik = WczytajNazwy(sciezka, "utf-8-sig");
        EXPECT_FALSE(wynik.druzyny.has_value()) << sciezka;
        EXPECT_EQ(wynik.powod, teksty::Wypelnij(teksty::nk_060, {std::string(powod)})) << sciezka;
    }
}

// Root reads any file, so the refusal is shown by a child that gave its rights away.
TEST_F(PlikiDruzynNaDysku, PlikBezPrawaOdczytu) {
    const fs::path plik = Zapisz("tajny.txt", "Lech\nLegia\n");
    ASSERT_EQ(::chmod(plik.c_str(), 0), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        const WynikWczytania wynik = WczytajNazwy(plik, "utf-8-sig");
        const bool dobrze =
            !wynik.druzyny && wynik.powod == teksty::Wypelnij(teksty::nk_060, {std::string(teksty::nk_061)});
        ::_exit(dobrze ? 0 : 1);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan));
    EXPECT_EQ(WEXITSTATUS(stan), 0);
}

// Files under /proc tell no size: the bound holds while reading too.
TEST(CzytajPlik, GranicaSprawdzanaTakzeWTrakcieCzytania) {
    const OdczytPliku odczyt = CzytajPlik("/proc/self/status", 16);
    EXPECT_TRUE(odczyt.za_duzy);
    EXPECT_TRUE(odczyt.bajty.empty());
    const OdczytPliku caly = CzytajPlik("/proc/self/status", 1 << 20);
    EXPECT_FALSE(caly.za_duzy);
    EXPECT_TRUE(caly.bajty.starts_with("Name:"));
}

}  // namespace
}  // namespace ligomat
