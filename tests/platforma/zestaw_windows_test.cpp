// The result set on Windows, on real files: replaced whole, refused before any file is replaced when
// one cannot be, the lock between windows on a hidden file, and a writer killed at every step.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "losowanie/sciezka.hpp"
#include "platforma/odzysk_zestawu.hpp"
#include "platforma/zamiar_zestawu.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "platforma/zestaw_plikow.hpp"
#include "tests/platforma/zestawy_testow.hpp"
#include "tests/pliki_testow.hpp"

namespace ligomat {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Names as a league from a file with Polish letters gives them.
const char* const nazwy_plikow[] = {"Liga Łódzka_terminarz_wg_kolejek.txt", "Liga Łódzka_terminarz_wg_kolejek.csv",
                                    "Liga Łódzka_terminarz_wg_druzyn.txt",  "Liga Łódzka_terminarz_wg_druzyn.csv",
                                    "Liga Łódzka_tabela_kolejek.txt",       "Liga Łódzka_tabela_kolejek.csv"};
constexpr int liczba_plikow = 6;
// Each temporary file synced, the record, each rename, the record removed.
constexpr int liczba_krokow = liczba_plikow + 1 + liczba_plikow + 1;

std::vector<PlikZestawu> Zestaw(const fs::path& folder, const std::string& znacznik) {
    return testy::ZestawZnaczony(folder, nazwy_plikow, znacznik, 10);
}

// Every name in the folder, hidden ones too, as the system lists them.
std::vector<std::string> WszystkieNazwy(const fs::path& folder) {
    std::vector<std::string> nazwy;
    for (const auto& wpis : fs::directory_iterator(folder)) {
        nazwy.push_back(TekstSciezki(wpis.path().filename()));
    }
    return nazwy;
}

TEST(ZestawWindows, NowyZestawZastepujeStaryPodPolskimiNazwami) {
    const testy::FolderTymczasowy tmp;
    const fs::path folder = tmp.Sciezka() / SciezkaZTekstu("Terminarze Łódź");
    OperacjeZapisu systemowe;
    ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "stary"), systemowe).blad, 0);
    ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "nowy"), systemowe).blad, 0);
    EXPECT_EQ(testy::Migawka(folder), testy::MigawkaZestawu(Zestaw(folder, "nowy")));
    // The names are the wide names Windows shows, not the bytes of a code page.
    for (const char* nazwa : nazwy_plikow) {
        const std::wstring szeroka = (folder / SciezkaZTekstu(nazwa)).wstring();
        EXPECT_NE(::GetFileAttributesW(szeroka.c_str()), INVALID_FILE_ATTRIBUTES) << nazwa;
    }
    // Besides the set only the lock stays, hidden from the user.
    std::vector<std::string> nazwy = WszystkieNazwy(folder);
    EXPECT_EQ(nazwy.size(), static_cast<std::size_t>(liczba_plikow + 1));
    const fs::path blokada = folder / ".ligomat-blokada";
    ASSERT_TRUE(fs::exists(blokada));
    EXPECT_FALSE(testy::CzyWidoczny(blokada));
    // A name with a leading dot alone hides nothing on Windows (Wine hides such names unless told
    // otherwise): the lock is hidden by its mark.
    testy::ZapiszPlik(folder / ".kropka", "");
    EXPECT_TRUE(testy::CzyWidoczny(folder / ".kropka"));
}

// A write that fails at any file of the set (a full disk) leaves the old set and nothing else.
TEST(ZestawWindows, BladZapisuZostawiaStaryZestaw) {
    class PelnyPrzyNtym : public OperacjeZapisu {
    public:
        explicit PelnyPrzyNtym(int n) : n_(n) {}
        long Zapisz(Deskryptor::Uchwyt plik, const char* dane, std::size_t ile) override {
            if (wywolania_++ == n_) {
                errno = ENOSPC;
                return -1;
            }
            return OperacjeZapisu::Zapisz(plik, dane, ile);
        }

    private:
        int n_;
        int wywolania_ = 0;
    };
    for (int n = 0; n <= liczba_plikow; ++n) {
        SCOPED_TRACE("zapis nr " + std::to_string(n));
        const testy::FolderTymczasowy tmp;
        const fs::path folder = tmp.Sciezka();
        OperacjeZapisu systemowe;
        ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "stary"), systemowe).blad, 0);
        PelnyPrzyNtym pelny(n);
        const WynikZestawu wynik = ZapiszZestaw(folder, Zestaw(folder, "nowy"), pelny);
        EXPECT_EQ(wynik.blad, ENOSPC);
        EXPECT_EQ(testy::Migawka(folder), testy::MigawkaZestawu(Zestaw(folder, "stary")));
        EXPECT_EQ(WszystkieNazwy(folder).size(), static_cast<std::size_t>(liczba_plikow + 1));
    }
}

// What would make a rename fail on Windows is found before the first file is replaced: the set
// stays old, and the line names the file and the reason.
TEST(ZestawWindows, PlikKtoregoNieMoznaZastapicNicNieZmienia) {
    struct Przeszkoda {
        const char* opis;
        int blad;
        // Puts the obstacle at `plik`; what it gives back is released at the end of the case.
        std::function<std::shared_ptr<void>(const fs::path&)> postaw;
    };
    const Przeszkoda przeszkody[] = {
        {"tylko do odczytu", EACCES,
         [](const fs::path& plik) {
             ::SetFileAttributesW(plik.c_str(), FILE_ATTRIBUTE_READONLY);
             return std::shared_ptr<void>(nullptr,
                                          [plik](void*) { ::SetFileAttributesW(plik.c_str(), FILE_ATTRIBUTE_NORMAL); });
         }},
        // As a spreadsheet holds a .csv it has open.
        {"otwarty w innym programie", EBUSY,
         [](const fs::path& plik) {
             const HANDLE otwarty = ::CreateFileW(plik.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr);
             EXPECT_NE(otwarty, INVALID_HANDLE_VALUE);
             return std::shared_ptr<void>(otwarty, [](void* h) { ::CloseHandle(h); });
         }},
        {"folder", EISDIR,
         [](const fs::path& plik) {
             fs::remove(plik);
             fs::create_directory(plik);
             return std::shared_ptr<void>();
         }},
    };
    for (const Przeszkoda& p : przeszkody) {
        SCOPED_TRACE(p.opis);
        const testy::FolderTymczasowy tmp;
        const fs::path folder = tmp.Sciezka();
        OperacjeZapisu systemowe;
        const auto stary = Zestaw(folder, "stary");
        ASSERT_EQ(ZapiszZestaw(folder, stary, systemowe).blad, 0);
        const fs::path trzeci = stary[2].sciezka;
        {
            const auto trzymana = p.postaw(trzeci);
            const auto przed = testy::Migawka(folder);
            const WynikZestawu wynik = ZapiszZestaw(folder, Zestaw(folder, "nowy"), systemowe);
            EXPECT_EQ(wynik.blad, p.blad);
            EXPECT_EQ(wynik.plik, trzeci);
            EXPECT_EQ(testy::Migawka(folder), przed);
        }
        // Once the obstacle goes, the next draw replaces the set whole.
        if (p.blad != EISDIR) {
            ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "nowy"), systemowe).blad, 0);
            EXPECT_EQ(testy::Migawka(folder), testy::MigawkaZestawu(Zestaw(folder, "nowy")));
        }
    }
}

// Another window holding the folder's lock: nothing is written for the whole patience, and the
// write goes through once the lock is free.
TEST(ZestawWindows, ZajetyFolderCzekaNaInneOkno) {
    const testy::FolderTymczasowy tmp;
    const fs::path folder = tmp.Sciezka();
    OperacjeZapisu systemowe;
    ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "stary"), systemowe).blad, 0);
    const HANDLE inne_okno =
        ::CreateFileW((folder / ".ligomat-blokada").c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(inne_okno, INVALID_HANDLE_VALUE);
    OVERLAPPED miejsce{};
    ASSERT_TRUE(::LockFileEx(inne_okno, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &miejsce));

    const WynikZestawu zajety = ZapiszZestaw(folder, Zestaw(folder, "nowy"), systemowe, 100ms);
    EXPECT_TRUE(zajety.folder_zajety);
    EXPECT_EQ(testy::Migawka(folder), testy::MigawkaZestawu(Zestaw(folder, "stary")));

    std::thread zwolnij([&] {
        std::this_thread::sleep_for(200ms);
        OVERLAPPED to_samo{};
        ::UnlockFileEx(inne_okno, 0, 1, 0, &to_samo);
    });
    const WynikZestawu po_zwolnieniu = ZapiszZestaw(folder, Zestaw(folder, "nowy"), systemowe, 10s);
    zwolnij.join();
    ::CloseHandle(inne_okno);
    EXPECT_EQ(po_zwolnieniu.blad, 0);
    EXPECT_FALSE(po_zwolnieniu.folder_zajety);
    EXPECT_EQ(testy::Migawka(folder), testy::MigawkaZestawu(Zestaw(folder, "nowy")));
}

// Two windows drawing into one folder at once: each set goes in whole, one after the other.
TEST(ZestawWindows, DwaOknaNaPrzemian) {
    const testy::FolderTymczasowy tmp;
    const fs::path folder = tmp.Sciezka();
    std::atomic<int> bledy = 0;
    const auto pisz = [&](const std::string& kto) {
        OperacjeZapisu systemowe;
        for (int i = 0; i < 15; ++i) {
            if (ZapiszZestaw(folder, Zestaw(folder, kto + std::to_string(i)), systemowe, 10s).blad != 0) {
                ++bledy;
            }
        }
    };
    std::thread pierwszy(pisz, "P");
    std::thread drugi(pisz, "D");
    pierwszy.join();
    drugi.join();
    EXPECT_EQ(bledy, 0);
    // The last set is one writer's whole.
    const auto wynik = testy::Migawka(folder);
    const std::string pierwszy_plik = wynik.begin()->second;
    const std::string znacznik = pierwszy_plik.substr(0, pierwszy_plik.find(' '));
    EXPECT_EQ(wynik, testy::MigawkaZestawu(Zestaw(folder, znacznik)));
}

// The child's side of ZabityPoKazdymKroku: writes the new set and ends itself, as a kill from the
// task manager would, at the step LIGOMAT_KROK names. Run only by that test.
TEST(ZestawWindows, DISABLED_PiszacyZabityNaKroku) {
    class Zabij : public OperacjeZapisu {
    public:
        explicit Zabij(int krok) : krok_(krok) {}
        void PoKroku() override {
            if (++wykonane_ == krok_) {
                ::TerminateProcess(::GetCurrentProcess(), 9);
            }
        }

    private:
        int krok_;
        int wykonane_ = 0;
    };
    const char* krok = std::getenv("LIGOMAT_KROK");
    const char* folder = std::getenv("LIGOMAT_FOLDER");
    ASSERT_NE(krok, nullptr);
    ASSERT_NE(folder, nullptr);
    Zabij zabij(std::atoi(krok));
    ZapiszZestaw(SciezkaZTekstu(folder), Zestaw(SciezkaZTekstu(folder), "nowy"), zabij);
    std::exit(3);  // never killed: the step count is wrong
}

// For every step of the write phase in turn, another process writing the new set over the old one
// is ended there; then a start finds the folder. Up to the record it holds the old set byte for
// byte, from the record on the new one, and no temporary file or record either way.
TEST(ZestawWindows, ZabityPoKazdymKrokuZostawiaJedenCalyZestaw) {
    wchar_t program[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
    for (int krok = 1; krok <= liczba_krokow; ++krok) {
        SCOPED_TRACE("krok " + std::to_string(krok));
        const testy::FolderTymczasowy tmp;
        const fs::path folder = tmp.Sciezka();
        OperacjeZapisu systemowe;
        ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "stary"), systemowe).blad, 0);

        ::SetEnvironmentVariableW(L"LIGOMAT_KROK", std::to_wstring(krok).c_str());
        ::SetEnvironmentVariableW(L"LIGOMAT_FOLDER", folder.wstring().c_str());
        std::wstring polecenie = L"\"" + std::wstring(program) +
                                 L"\" --gtest_also_run_disabled_tests "
                                 L"--gtest_filter=ZestawWindows.DISABLED_PiszacyZabityNaKroku";
        STARTUPINFOW start{};
        start.cb = sizeof(start);
        PROCESS_INFORMATION proces{};
        ASSERT_TRUE(
            ::CreateProcessW(nullptr, polecenie.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &proces));
        ASSERT_EQ(::WaitForSingleObject(proces.hProcess, 60000), WAIT_OBJECT_0);
        DWORD kod = 0;
        ::GetExitCodeProcess(proces.hProcess, &kod);
        EXPECT_EQ(kod, 9u);
        const long pid = static_cast<long>(proces.dwProcessId);
        // The record is there exactly while the renames are under way, and the process is dead
        // even while a handle to it is open.
        EXPECT_EQ(fs::exists(folder / NazwaZamiaru(pid)), krok > liczba_plikow && krok < liczba_krokow);
        EXPECT_TRUE(CzyNieZyje(pid));

        ASSERT_EQ(ZapisWynikowSystemowy().ZapewnijFolder(folder), 0);
        ::CloseHandle(proces.hThread);
        ::CloseHandle(proces.hProcess);
        EXPECT_EQ(testy::Migawka(folder),
                  testy::MigawkaZestawu(Zestaw(folder, krok <= liczba_plikow ? "stary" : "nowy")));
        EXPECT_EQ(WszystkieNazwy(folder).size(), static_cast<std::size_t>(liczba_plikow + 1));
    }
}

// The files of a process that still runs are never touched: this one's, and those of a live child.
TEST(ZestawWindows, PlikiZywegoProcesuZostaja) {
    const testy::FolderTymczasowy tmp;
    const fs::path folder = tmp.Sciezka();
    const std::string moj = NazwaTymczasowego(NumerProcesu(), 0);
    testy::ZapiszPlik(folder / moj, "w toku\n");
    ASSERT_EQ(ZapisWynikowSystemowy().ZapewnijFolder(folder), 0);
    EXPECT_TRUE(fs::exists(folder / moj));
    EXPECT_FALSE(CzyNieZyje(NumerProcesu()));
    // A process id no process has: Windows gives ids in multiples of four.
    EXPECT_TRUE(CzyNieZyje(0x7ffffffd));
}

}  // namespace
}  // namespace ligomat
