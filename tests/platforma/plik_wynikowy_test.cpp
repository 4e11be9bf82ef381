/*
 * Checks what a write of one file leaves behind: the code returned, the bytes at the destination
 * and the names in the folder, after success and after failure. The path goes through
 * ZapiszJedenPlik into ZapiszZestaw as a set of one, and the OperacjeZapisu passed along is the
 * seam where UdawanyZapis shortens, interrupts or fails single writes and syncs. Other tests get
 * their errors from the real file system instead, some only where the rights or the user allow it.
 * The end of the chain, from an errno to the Polish line the user reads, is checked without
 * touching a disk.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>

#include "losowanie/powod_bledu_pliku.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "platforma/zestaw_plikow.hpp"
#include "raporty/plik_wynikowy.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"

namespace ligomat {
namespace {

using testy::CzytajPlik;
using testy::ZawartoscFolderu;

// One file written as a set of one, as a draw with a single file due writes it.
int ZapiszJedenPlik(const std::filesystem::path& sciezka, std::string_view bajty, OperacjeZapisu& operacje) {
    // Only the code is kept; the quota test also needs the path that failed, so it does not go
    // through here.
    return ZapiszZestaw(sciezka.parent_path(), {{sciezka, std::string(bajty)}}, operacje).blad;
}

int ZapiszJedenPlik(const std::filesystem::path& sciezka, std::string_view bajty) {
    OperacjeZapisu systemowe;
    return ZapiszJedenPlik(sciezka, bajty, systemowe);
}

class PlikWynikowy : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(folder); }

    // The order of these three matters: members are initialised as declared, and folder is built
    // from tmp, plik from folder.
    testy::FolderTymczasowy tmp;
    std::filesystem::path folder = tmp.Wyniki();
    std::filesystem::path plik = folder / "Liga A_tabela_kolejek.txt";
};

TEST_F(PlikWynikowy, NowyPlikPowstajeZTymiBajtami) {
    EXPECT_EQ(ZapiszJedenPlik(plik, "a\nb\n"), 0);
    EXPECT_EQ(CzytajPlik(plik), "a\nb\n");
    EXPECT_EQ(ZawartoscFolderu(folder), std::vector<std::string>{"Liga A_tabela_kolejek.txt"});
}

TEST_F(PlikWynikowy, StaryPlikJestZastepowanyCaly) {
    // The old text is longer than the new one, so writing over it without cutting the file would
    // leave a tail of x.
    testy::ZapiszPlik(plik, std::string(1000, 'x'));
    EXPECT_EQ(ZapiszJedenPlik(plik, "krótszy\n"), 0);
    EXPECT_EQ(CzytajPlik(plik), "krótszy\n");
    EXPECT_EQ(ZawartoscFolderu(folder), std::vector<std::string>{"Liga A_tabela_kolejek.txt"});
}

TEST_F(PlikWynikowy, UsunietyFolderPowstajeOdNowa) {
    // Undoes SetUp, so the write itself has to make the folder first.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ZapiszJedenPlik(plik, "po usunięciu\n"), 0);
    EXPECT_EQ(CzytajPlik(plik), "po usunięciu\n");
}

// Failures the file system really produces: every old file stays byte for byte and no temporary
// file stays behind.
TEST(PlikWynikowyBledy, PrawdziweBledyZostawiajaWszystkoJakBylo) {
    struct Przypadek {
        const char* opis;
        std::filesystem::path (*przygotuj)(const std::filesystem::path& folder);  // gives the path to write
        int blad;
    };
    const Przypadek przypadki[] = {
        {"w miejscu pliku jest folder",
         [](const std::filesystem::path& folder) {
             const auto plik = folder / "Liga_tabela_kolejek.txt";
             std::filesystem::create_directory(plik);
             testy::ZapiszPlik(plik / "w_srodku.txt", "stary");
             return plik;
         },
         EISDIR},
        {"nazwa za dluga",
         [](const std::filesystem::path& folder) {
             testy::ZapiszPlik(folder / "inny.txt", "stary");
             // 300 letters and a suffix of 19 make a name of 319 bytes, past the 255 that Linux
             // file systems commonly allow for one name.
             return folder / (std::string(300, 'L') + "_tabela_kolejek.txt");
         },
         ENAMETOOLONG},
        {"w miejscu folderu jest plik",
         [](const std::filesystem::path& folder) {
             std::filesystem::remove(folder);
             // For a path that ends in a separator parent_path() drops only that, so the file
             // takes the very place of the folder just removed.
             testy::ZapiszPlik(folder.parent_path(), "stary");
             return folder / "Liga_tabela_kolejek.txt";
         },
         ENOTDIR},
    };
    for (const auto& p : przypadki) {
        const testy::FolderTymczasowy tmp;
        const auto folder = tmp.Wyniki();
        std::filesystem::create_directory(folder);
        const auto sciezka = p.przygotuj(folder);
        // Taken once the obstacle is in place, and from the level above: in the last case the
        // output folder is itself a file and has nothing to list.
        const auto przed = testy::Migawka(tmp.Sciezka());
        EXPECT_EQ(ZapiszJedenPlik(sciezka, "nowy\n"), p.blad) << p.opis;
        EXPECT_EQ(testy::Migawka(tmp.Sciezka()), przed) << p.opis;
    }
}

TEST_F(PlikWynikowy, FolderBezPrawDoZapisu) {
    testy::ZapiszPlik(plik, "stary\n");
    const testy::FolderBezZapisu zamkniety(folder);
    if (!zamkniety.Dziala()) {
        GTEST_SKIP() << "nothing here stops root from writing into a folder";
    }
    const int blad = ZapiszJedenPlik(plik, "nowy\n");
    // Either code will do, since PowodBleduPliku gives both the same reason.
    EXPECT_TRUE(blad == EACCES || blad == EPERM) << blad;
    EXPECT_EQ(CzytajPlik(plik), "stary\n");
}

// Writes as the system does, in steps of at most `krok` bytes, and fails the way it is told.
class UdawanyZapis : public OperacjeZapisu {
public:
    // 1 MiB, more than any text written through this class here, so nothing is cut unless a test
    // lowers it.
    std::size_t krok = 1 << 20;
    int przerwania = 0;        // calls that give EINTR before any byte goes
    long ile_do_pelnego = -1;  // bytes that fit before ENOSPC; -1 without limit
    int blad_utrwalenia = 0;   // errno of the sync, 0 for none
    // Counted over the life of the object and not per file, so ile_do_pelnego acts as the room on
    // a disk.
    long zapisane = 0;

    long Zapisz(Deskryptor::Uchwyt deskryptor, const char* dane, std::size_t ile) override {
        // Comes before any byte is passed on, so the caller has to repeat the call with the same
        // data.
        if (przerwania > 0) {
            --przerwania;
            errno = EINTR;
            return -1;
        }
        std::size_t teraz = std::min(ile, krok);
        if (ile_do_pelnego >= 0) {
            const long miejsce = ile_do_pelnego - zapisane;
            if (miejsce <= 0) {
                errno = ENOSPC;
                return -1;
            }
            // With krok 3 and room for 7, a text of 100 bytes goes out as 3, 3 and 1; the fourth
            // call finds miejsce at 0 and gives ENOSPC.
            teraz = std::min<std::size_t>(teraz, static_cast<std::size_t>(miejsce));
        }
        const long wynik = OperacjeZapisu::Zapisz(deskryptor, dane, teraz);
        // A real write can fail with -1, which must not be taken off the count.
        zapisane += wynik > 0 ? wynik : 0;
        return wynik;
    }
    int Utrwal(Deskryptor::Uchwyt deskryptor) override {
        if (blad_utrwalenia != 0) {
            errno = blad_utrwalenia;
            return -1;
        }
        return OperacjeZapisu::Utrwal(deskryptor);
    }
};

TEST_F(PlikWynikowy, PelnyDyskZostawiaStaryPlik) {
    testy::ZapiszPlik(plik, "stary plik\n");
    UdawanyZapis pelny;
    pelny.krok = 3;
    pelny.ile_do_pelnego = 7;
    EXPECT_EQ(ZapiszJedenPlik(plik, std::string(100, 'n'), pelny), ENOSPC);
    // Part of the new text did reach the disk, so the old file below is intact because those bytes
    // went elsewhere.
    EXPECT_EQ(pelny.zapisane, 7);
    EXPECT_EQ(CzytajPlik(plik), "stary plik\n");
    EXPECT_EQ(ZawartoscFolderu(folder), std::vector<std::string>{"Liga A_tabela_kolejek.txt"});
}

// A real full disk: a 64 KiB tmpfs over the output folder, where root may mount one.
TEST_F(PlikWynikowy, PrawdziwiePelnyDyskZostawiaStaryPlik) {
    if (::geteuid() != 0 || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no small file system can be mounted here; the seam test above covers ENOSPC";
    }
    // Destroyed when the test body ends, also on an early return, and so before the fixture's tmp,
    // whose folder could not be removed while something is mounted on it.
    struct Odmontuj {
        const std::filesystem::path& folder;
        ~Odmontuj() { ::umount(folder.c_str()); }
    } odmontuj{folder};
    // The sizes are chosen together: 60 KiB would fit in 64 KiB alone, but not beside the old 20
    // KiB. The write can only fail if the old file is still there while the new one is written.
    const std::string stary(20 * 1024, 's');
    testy::ZapiszPlik(plik, stary);
    EXPECT_EQ(ZapiszJedenPlik(plik, std::string(60 * 1024, 'n')), ENOSPC);
    EXPECT_EQ(CzytajPlik(plik), stary);
    EXPECT_EQ(ZawartoscFolderu(folder), std::vector<std::string>{"Liga A_tabela_kolejek.txt"});
}

// A user's quota, which a network file system reports as late as the sync, is a full disk to the user.
TEST_F(PlikWynikowy, LimitUzytkownikaToPelnyDysk) {
    testy::ZapiszPlik(plik, "stary plik\n");
    UdawanyZapis zapis;
    zapis.blad_utrwalenia = EDQUOT;
    ZapisWynikowSystemowy wyniki(zapis);
    // EDQUOT goes in at the sync and has to come out as ENOSPC, because the message is built from
    // the code in this result.
    const WynikZestawu wynik = wyniki.ZapiszZestaw(folder, {{plik, "nowy\n"}}, domyslna_cierpliwosc);
    EXPECT_EQ(wynik.blad, ENOSPC);
    EXPECT_EQ(KomunikatBleduZapisu(wynik.plik, wynik.blad),
              "Nie zapisano pliku " + TekstSciezki(plik) + ": brak miejsca na dysku.");
    EXPECT_EQ(CzytajPlik(plik), "stary plik\n");
}

TEST_F(PlikWynikowy, BladPrzyUtrwalaniuZostawiaStaryPlik) {
    testy::ZapiszPlik(plik, "stary plik\n");
    UdawanyZapis zapis;
    // By the time of the sync all the bytes are written, so this is the last moment at which the
    // old file can still be kept. Unlike EDQUOT, the code comes back unchanged.
    zapis.blad_utrwalenia = EIO;
    EXPECT_EQ(ZapiszJedenPlik(plik, "nowy\n", zapis), EIO);
    EXPECT_EQ(CzytajPlik(plik), "stary plik\n");
    EXPECT_EQ(ZawartoscFolderu(folder), std::vector<std::string>{"Liga A_tabela_kolejek.txt"});
}

TEST_F(PlikWynikowy, ZapisPoKawalkuIPrzerwanyDochodziDoKonca) {
    std::string bajty;
    // The letters repeat every 26 bytes and the writes go in steps of 7, so a step lost or sent
    // twice shifts what follows and the comparison fails.
    for (int i = 0; i < 5000; ++i) {
        bajty += static_cast<char>('a' + i % 26);
    }
    UdawanyZapis zapis;
    // 5000 bytes need at least 715 writes, the last of them short, after three calls that write
    // nothing.
    zapis.krok = 7;
    zapis.przerwania = 3;
    EXPECT_EQ(ZapiszJedenPlik(plik, bajty, zapis), 0);
    EXPECT_EQ(CzytajPlik(plik), bajty);
}

TEST(PowodBleduPliku, KazdyRodzajBleduZapisuMaSwojPowod) {
    // Several codes may share a text: EACCES with EPERM, and ETXTBSY with the general one of EIO.
    const std::pair<int, std::string_view> przypadki[] = {
        {ENOSPC, "brak miejsca na dysku"},
        {EACCES, "brak uprawnień do zapisu"},
        {EPERM, "brak uprawnień do zapisu"},
        {EISDIR, "w tym miejscu jest folder"},
        {ENOENT, "folder nie istnieje"},
        {ENAMETOOLONG, "nazwa pliku jest za długa"},
        {EROFS, "dysk jest tylko do odczytu"},
        {ENOTDIR, "w miejscu folderu jest plik"},
        {ENOLINK, "dowiązanie prowadzi do nieistniejącego folderu"},
        {EIO, "błąd zapisu"},
        // Windows: a spreadsheet holding the file open.
        {EBUSY, "plik jest otwarty w innym programie; zamknij go i spróbuj ponownie"},
        {ETXTBSY, "błąd zapisu"},
    };
    for (const auto& [kod, powod] : przypadki) {
        EXPECT_EQ(PowodBleduPliku(kod, DzialanieNaPliku::zapis), powod) << kod;
    }
    // The full line wraps the bare reason with the path exactly as given, leading "./" included,
    // and a full stop.
    EXPECT_EQ(KomunikatBleduZapisu("./Terminarze/Liga A_tabela_kolejek.csv", ENOSPC),
              "Nie zapisano pliku ./Terminarze/Liga A_tabela_kolejek.csv: brak miejsca na dysku.");
}

}  // namespace
}  // namespace ligomat
