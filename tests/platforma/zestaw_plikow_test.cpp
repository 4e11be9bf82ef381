#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "eksport/raporty.hpp"
#include "platforma/deskryptor.hpp"
#include "platforma/odzysk_zestawu.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "platforma/zestaw_plikow.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char* const nazwy_plikow[] = {"a.txt", "a.csv", "b.txt", "b.csv", "c.txt", "c.csv"};

// Six files that all carry `znacznik`, so a mixed set shows at once.
std::vector<PlikZestawu> Zestaw(const fs::path& folder, const std::string& znacznik) {
    std::vector<PlikZestawu> pliki;
    for (const char* nazwa : nazwy_plikow) {
        pliki.push_back({folder / nazwa, znacznik + " " + nazwa + "\n" + std::string(4000, 'x')});
    }
    return pliki;
}

// The marks the folder's files carry: one mark for a whole set.
std::set<std::string> ZnacznikiWFolderze(const fs::path& folder) {
    std::set<std::string> znaczniki;
    for (const char* nazwa : nazwy_plikow) {
        const auto tresc = testy::CzytajPlik(folder / nazwa);
        znaczniki.insert(tresc ? tresc->substr(0, tresc->find(' ')) : "<brak>");
    }
    return znaczniki;
}

// Fails the `ktory`-th write or sync (counted from 0 over the whole set) the way a filling disk does.
class PsujeNtyPlik : public OperacjeZapisu {
public:
    PsujeNtyPlik(int ktory, bool przy_utrwaleniu) : ktory_(ktory), przy_utrwaleniu_(przy_utrwaleniu) {}
    long Zapisz(Deskryptor::Uchwyt deskryptor, const char* dane, std::size_t ile) override {
        if (!przy_utrwaleniu_ && zapisy_++ == ktory_) {
            // Half the bytes land, then the disk is full.
            OperacjeZapisu::Zapisz(deskryptor, dane, ile / 2);
            errno = ENOSPC;
            return -1;
        }
        return OperacjeZapisu::Zapisz(deskryptor, dane, ile);
    }
    int Utrwal(Deskryptor::Uchwyt deskryptor) override {
        if (przy_utrwaleniu_ && utrwalenia_++ == ktory_) {
            errno = EIO;
            return -1;
        }
        return OperacjeZapisu::Utrwal(deskryptor);
    }

private:
    int ktory_;
    bool przy_utrwaleniu_;
    int zapisy_ = 0;
    int utrwalenia_ = 0;
};

class ZestawPlikow : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }

    testy::FolderTymczasowy tmp;
    fs::path folder = tmp.Sciezka() / "Terminarze";
};

// Whichever file of the set fails, on write or on sync, the old set stays byte for byte and no
// temporary file is left. The seventh file written is the record of the renames: its failure is
// named by the set's first file.
TEST_F(ZestawPlikow, BladKazdegoPlikuZostawiaStaryZestaw) {
    OperacjeZapisu systemowe;
    ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "stary"), systemowe).blad, 0);
    const auto przed = testy::Migawka(folder);
    for (const bool przy_utrwaleniu : {false, true}) {
        for (int ktory = 0; ktory < 7; ++ktory) {
            PsujeNtyPlik psuje(ktory, przy_utrwaleniu);
            const WynikZestawu wynik = ZapiszZestaw(folder, Zestaw(folder, "nowy"), psuje);
            EXPECT_EQ(wynik.blad, przy_utrwaleniu ? EIO : ENOSPC) << ktory;
            EXPECT_EQ(wynik.plik, folder / nazwy_plikow[ktory % 6]) << ktory;
            EXPECT_EQ(testy::Migawka(folder), przed) << ktory << przy_utrwaleniu;
        }
    }
    EXPECT_EQ(ZapiszZestaw(folder, Zestaw(folder, "nowy"), systemowe).blad, 0);
    EXPECT_EQ(ZnacznikiWFolderze(folder), std::set<std::string>{"nowy"});
    EXPECT_EQ(testy::ZawartoscFolderu(folder).size(), 6u);
}

// A real disk that fills halfway through the set: a 64 KiB tmpfs, where root may mount one. The old
// set (3 × 10 KiB) and the first new file fit, the whole new set (3 × 11 KiB) does not.
TEST_F(ZestawPlikow, PrawdziwiePelnyDyskWPolowieZestawu) {
    if (::geteuid() != 0 || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no small file system can be mounted here; the seam test above covers ENOSPC";
    }
    struct Odmontuj {
        const fs::path& folder;
        ~Odmontuj() { ::umount(folder.c_str()); }
    } odmontuj{folder};
    const auto zestaw = [&](const std::string& znacznik, std::size_t bajtow) {
        std::vector<PlikZestawu> pliki;
        for (const char* nazwa : {"a.txt", "b.txt", "c.txt"}) {
            pliki.push_back({folder / nazwa, znacznik + " " + std::string(bajtow, 'x')});
        }
        return pliki;
    };
    OperacjeZapisu systemowe;
    ASSERT_EQ(ZapiszZestaw(folder, zestaw("stary", 10 * 1024), systemowe).blad, 0);
    const auto przed = testy::Migawka(folder);
    const WynikZestawu wynik = ZapiszZestaw(folder, zestaw("nowy", 11 * 1024), systemowe);
    EXPECT_EQ(wynik.blad, ENOSPC);
    EXPECT_NE(wynik.plik, folder / "a.txt");  // at least one new file was whole before the disk filled
    EXPECT_EQ(testy::Migawka(folder), przed);
}

// Two writers into one folder take turns: a reader that takes the same lock never sees a mixed set.
TEST_F(ZestawPlikow, DwochPiszacychNieMieszaZestawow) {
    std::atomic<int> skonczyli{0};
    std::atomic<int> bledy{0};
    const auto pisz = [&](const std::string& kto) {
        OperacjeZapisu systemowe;
        for (int i = 0; i < 40; ++i) {
            if (ZapiszZestaw(folder, Zestaw(folder, kto + std::to_string(i)), systemowe, 10s).blad != 0) {
                ++bledy;
            }
        }
        ++skonczyli;
    };
    std::thread pierwszy(pisz, "P");
    std::thread drugi(pisz, "D");
    int odczyty = 0;
    while (skonczyli < 2) {
        {
            const Deskryptor katalog(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            ASSERT_GE(katalog.uchwyt(), 0);
            ASSERT_EQ(::flock(katalog.uchwyt(), LOCK_EX), 0);
            const auto znaczniki = ZnacznikiWFolderze(folder);
            EXPECT_EQ(znaczniki.size(), 1u) << *znaczniki.begin();
            ++odczyty;
        }
        std::this_thread::sleep_for(5ms);  // the writers poll for the lock: leave them room
    }
    pierwszy.join();
    drugi.join();
    EXPECT_EQ(bledy, 0);
    EXPECT_GT(odczyty, 0);
    EXPECT_EQ(ZnacznikiWFolderze(folder).size(), 1u);
    EXPECT_EQ(testy::ZawartoscFolderu(folder).size(), 6u);  // no temporary file and no lock file
}

// A folder held longer than the patience: nothing saved, one line that says so.
TEST_F(ZestawPlikow, ZajetyFolderNicNieZapisuje) {
    OperacjeZapisu systemowe;
    ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "stary"), systemowe).blad, 0);
    const auto przed = testy::Migawka(folder);
    const Deskryptor inne_okno(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(::flock(inne_okno.uchwyt(), LOCK_EX), 0);

    const WynikZestawu wynik = ZapiszZestaw(folder, Zestaw(folder, "nowy"), systemowe, 100ms);
    EXPECT_TRUE(wynik.folder_zajety);
    EXPECT_EQ(testy::Migawka(folder), przed);

    const ListaDruzyn druzyny = testy::Druzyny({"A", "B", "C", "D"});
    const Terminarz terminarz = testy::Kolowy(4, 2);
    auto wyjscie = testy::Wyjscie(folder / "");
    wyjscie.cierpliwosc_blokady = 1s;
    testy::ZbiorLinii panel;
    ZapisWynikowSystemowy zapis;
    WypiszRaporty({druzyny, "L", 2, terminarz}, wyjscie, WlaczoneRaporty{}, panel, zapis);
    EXPECT_EQ(panel.linie.back(), teksty::Wypelnij(teksty::nk_071, {(folder / "").string(), "1"}));
    EXPECT_EQ(testy::Migawka(folder), przed);
}

// A writer killed halfway leaves its temporary file; the next start, and the next write, remove it.
// Files of live processes and files outside our pattern stay.
TEST_F(ZestawPlikow, TymczasowyPlikZabitegoZnika) {
    class Zabij : public OperacjeZapisu {
        long Zapisz(Deskryptor::Uchwyt deskryptor, const char* dane, std::size_t ile) override {
            OperacjeZapisu::Zapisz(deskryptor, dane, ile / 2);
            ::raise(SIGKILL);
            return -1;
        }
    };
    const std::string zywy = ".ligomat-" + std::to_string(::getpid()) + "-99.tmp";
    const std::vector<std::string> obce = {zywy, ".ligomat-x-1.tmp", ".ligomat-1-1.txt", "notatki.tmp"};
    for (const auto& nazwa : obce) {
        testy::ZapiszPlik(folder / nazwa, "cudzy");
    }
    using Sprzatanie = void (*)(const fs::path&);
    const Sprzatanie sprzatania[] = {
        [](const fs::path& f) { ASSERT_EQ(ZapisWynikowSystemowy().ZapewnijFolder(f), 0); },
        [](const fs::path& f) {
            OperacjeZapisu systemowe;
            ASSERT_EQ(ZapiszZestaw(f, {{f / "inny.txt", "nowy\n"}}, systemowe).blad, 0);
        },
    };
    for (const Sprzatanie sprzataj : sprzatania) {
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            Zabij zabij;
            ZapiszZestaw(folder, Zestaw(folder, "zabity"), zabij);
            ::_exit(0);
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        ASSERT_TRUE(WIFSIGNALED(stan));
        const fs::path pozostalosc = folder / (".ligomat-" + std::to_string(dziecko) + "-0.tmp");
        ASSERT_TRUE(fs::exists(pozostalosc));
        sprzataj(folder);
        EXPECT_FALSE(fs::exists(pozostalosc));
        for (const auto& nazwa : obce) {
            EXPECT_EQ(testy::CzytajPlik(folder / nazwa), "cudzy") << nazwa;
        }
    }
}

// A file the user made private stays private; a new file gets the rights any new file gets.
TEST_F(ZestawPlikow, ZastepowanyPlikZachowujeUprawnienia) {
    OperacjeZapisu systemowe;
    testy::ZapiszPlik(folder / "a.txt", "stary\n");
    ASSERT_EQ(::chmod((folder / "a.txt").c_str(), 0600), 0);
    testy::ZapiszPlik(folder / "b.txt", "stary\n");
    ASSERT_EQ(::chmod((folder / "b.txt").c_str(), 0664), 0);
    const mode_t maska = ::umask(022);
    ASSERT_EQ(
        ZapiszZestaw(folder, {{folder / "a.txt", "nowy\n"}, {folder / "b.txt", "nowy\n"}, {folder / "c.txt", "nowy\n"}},
                     systemowe)
            .blad,
        0);
    ::umask(maska);
    const auto prawa = [&](const char* nazwa) {
        struct stat dane {};
        EXPECT_EQ(::stat((folder / nazwa).c_str(), &dane), 0);
        return dane.st_mode & 07777;
    };
    EXPECT_EQ(prawa("a.txt"), 0600u);
    EXPECT_EQ(prawa("b.txt"), 0664u);
    EXPECT_EQ(prawa("c.txt"), 0644u);
    EXPECT_EQ(testy::CzytajPlik(folder / "a.txt"), "nowy\n");
}

// A "Terminarze" link whose folder is gone is named as such, and left as the user made it.
TEST(ZestawPlikowFolder, ZerwaneDowiazanieMaSwojPowod) {
    const testy::FolderTymczasowy tmp;
    const fs::path lacze = tmp.Sciezka() / "Terminarze";
    fs::create_symlink(tmp.Sciezka() / "usuniety", lacze);
    OperacjeZapisu systemowe;
    const WynikZestawu wynik = ZapiszZestaw(lacze, {{lacze / "a.txt", "nowy\n"}}, systemowe);
    EXPECT_EQ(wynik.blad, ENOLINK);
    ZapisWynikowSystemowy zapis;
    EXPECT_EQ(ZapewnijFolderWynikow(zapis, lacze / ""), "Nie można utworzyć folderu " + (lacze / "").string() +
                                                            ": dowiązanie prowadzi do nieistniejącego folderu.");
    EXPECT_TRUE(fs::is_symlink(lacze));
    EXPECT_FALSE(fs::exists(tmp.Sciezka() / "usuniety"));
}

}  // namespace
}  // namespace ligomat
