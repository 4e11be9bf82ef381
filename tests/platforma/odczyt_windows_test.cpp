// Team files on Windows, by wide paths, and how Windows' failures reach the user's lines.
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/sciezka.hpp"
#include "platforma/konwencje_platformy.hpp"
#include "platforma/odczyt_pliku.hpp"
#include "platforma/windows/bledy_windows.hpp"
#include "teksty/teksty.hpp"
#include "tests/pliki_testow.hpp"

namespace ligomat {
namespace {

namespace fs = std::filesystem;

// The path is handled as UTF-8 text and turned into a wide path only for the disk. The file's name
// is joined on by hand with a backslash, so both the reader and NazwaLigi get a path in Windows'
// own form.
TEST(OdczytWindows, PlikPodPolskaNazwa) {
    const testy::FolderTymczasowy tmp;
    const std::string sciezka = TekstSciezki(tmp.Sciezka() / SciezkaZTekstu("Łódź i okolice")) + "\\Drużyny.txt";
    fs::create_directory(SciezkaZTekstu(TekstSciezki(tmp.Sciezka() / SciezkaZTekstu("Łódź i okolice"))));
    testy::ZapiszPlik(SciezkaZTekstu(sciezka), "Widzew Łódź\nŁKS\n");
    PlikiDruzynSystemowe pliki;
    EXPECT_TRUE(pliki.CzyIstnieje(sciezka));
    // The limit is far above the 20 bytes the text takes in UTF-8, so only the name or the bytes
    // themselves could make this read fail.
    const OdczytPliku odczyt = pliki.Czytaj(sciezka, 1024);
    EXPECT_EQ(odczyt.blad, 0);
    EXPECT_EQ(odczyt.bajty, "Widzew Łódź\nŁKS\n");
    // What follows the last backslash, less ".txt", is the league: "...\Drużyny.txt" gives
    // "Drużyny".
    EXPECT_EQ(NazwaLigi(sciezka, KonwencjePlatformy().separatory_sciezki), "Drużyny");
}

TEST(OdczytWindows, OdmowyMajaSwojePowody) {
    const testy::FolderTymczasowy tmp;
    const fs::path plik = tmp.Sciezka() / "druzyny.txt";
    // Exactly 100 bytes, to test both sides of the bound: a limit of 100 still admits the file, 99
    // refuses it.
    testy::ZapiszPlik(plik, std::string(100, 'a'));
    // Held open by another program that shares nothing.
    const HANDLE zamkniety_dla_innych = ::CreateFileW((tmp.Sciezka() / "zablokowany.txt").c_str(), GENERIC_WRITE, 0,
                                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without this handle the EBUSY row would meet a missing or free file. It has to stay open
    // until the last read below, and be closed before tmp removes the folder, as Windows will not
    // delete a file held with no sharing.
    ASSERT_NE(zamkniety_dla_innych, INVALID_HANDLE_VALUE);
    // A file over the limit is no system error: za_duzy is set and blad stays 0.
    struct Przypadek {
        fs::path sciezka;
        std::size_t limit;
        int blad;
        bool za_duzy;
    };
    // A missing file and a missing folder on the way to it give the same ENOENT. NUL can be
    // opened, but is a device and not a file on the disk, hence EINVAL.
    const Przypadek przypadki[] = {
        {plik, 100, 0, false},
        {plik, 99, 0, true},
        {tmp.Sciezka() / "nie ma.txt", 100, ENOENT, false},
        {tmp.Sciezka() / "nie ma" / "a.txt", 100, ENOENT, false},
        {tmp.Sciezka(), 100, EISDIR, false},
        {"NUL", 100, EINVAL, false},
        {tmp.Sciezka() / "zablokowany.txt", 100, EBUSY, false},
    };
    for (const Przypadek& p : przypadki) {
        const OdczytPliku odczyt = CzytajPlik(p.sciezka, p.limit);
        EXPECT_EQ(odczyt.blad, p.blad) << TekstSciezki(p.sciezka);
        EXPECT_EQ(odczyt.za_duzy, p.za_duzy) << TekstSciezki(p.sciezka);
    }
    // The user reads what to do about it.
    PlikiDruzynSystemowe pliki;
    // The same refusal one layer up: EBUSY from the read becomes the reason nk_042, set into the
    // line nk_060, and no teams are returned.
    const WynikWczytania wczytanie =
        WczytajNazwy(pliki, TekstSciezki(tmp.Sciezka() / "zablokowany.txt"), "utf-8", brak_konwertera);
    EXPECT_FALSE(wczytanie.druzyny);
    EXPECT_EQ(wczytanie.powod, teksty::Wypelnij(teksty::nk_060, {std::string(teksty::nk_042)}));
    ::CloseHandle(zamkniety_dla_innych);
}

// Several Windows codes fold into one errno: a sharing and a lock violation are both EBUSY, a bad
// checksum and a drive not ready both EIO.
TEST(OdczytWindows, KodyWindowsJakoErrno) {
    const std::pair<unsigned long, int> kody[] = {
        {ERROR_SUCCESS, 0},
        {ERROR_FILE_NOT_FOUND, ENOENT},
        {ERROR_PATH_NOT_FOUND, ENOENT},
        {ERROR_BAD_NETPATH, ENOENT},
        {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_SHARING_VIOLATION, EBUSY},
        {ERROR_LOCK_VIOLATION, EBUSY},
        {ERROR_DISK_FULL, ENOSPC},
        {ERROR_HANDLE_DISK_FULL, ENOSPC},
        {ERROR_FILE_EXISTS, EEXIST},
        {ERROR_ALREADY_EXISTS, EEXIST},
        {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
        {ERROR_DIRECTORY, ENOTDIR},
        {ERROR_INVALID_NAME, EINVAL},
        {ERROR_CRC, EIO},
        {ERROR_NOT_READY, EIO},
    };
    for (const auto& [kod, errno_] : kody) {
        EXPECT_EQ(ErrnoZKoduWindows(kod), errno_) << kod;
    }
    ::SetLastError(ERROR_DISK_FULL);
    // The call has to come straight after SetLastError, since another Windows call between them
    // could replace the thread's last error. It both returns the errno value and stores it in
    // errno, which the next check reads.
    EXPECT_EQ(OstatniBladWindows(), ENOSPC);
    EXPECT_EQ(errno, ENOSPC);
}

}  // namespace
}  // namespace ligomat
