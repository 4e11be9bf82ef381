// A writer killed at every step of a set, by a real SIGKILL, and the records a dead writer may leave.
#include "platforma/odzysk_zestawu.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platforma/zamiar_zestawu.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "platforma/zestaw_plikow.hpp"
#include "tests/platforma/zestawy_testow.hpp"
#include "tests/pliki_testow.hpp"

namespace ligomat {
namespace {

namespace fs = std::filesystem;

// Names as a league may give them: a newline, blanks and letters beyond ASCII.
const char* const nazwy_plikow[] = {"Liga\nA_terminarz_wg_kolejek.txt",
                                    "Liga\nA_terminarz_wg_kolejek.csv",
                                    "Liga\nA_terminarz_wg_druzyn.txt",
                                    "Liga\nA_terminarz_wg_druzyn.csv",
                                    "Okręgówka „Ż” .txt",
                                    "Okręgówka „Ż” .csv"};
constexpr int liczba_plikow = 6;
// Each temporary file synced, the record, each rename, the record removed.
constexpr int liczba_krokow = liczba_plikow + 1 + liczba_plikow + 1;

// Files of tens of kilobytes, as a large league's reports are.
std::vector<PlikZestawu> Zestaw(const fs::path& folder, const std::string& znacznik) {
    return testy::ZestawZnaczony(folder, nazwy_plikow, znacznik, 20000);
}

// Stops the process after its `krok`-th step, for the parent to kill it there.
class StopPoKroku : public OperacjeZapisu {
public:
    explicit StopPoKroku(int krok) : krok_(krok) {}
    void PoKroku() override {
        if (++wykonane_ == krok_) {
            ::raise(SIGSTOP);
        }
    }

private:
    int krok_;
    int wykonane_ = 0;
};

// A process that has ended and been reaped: its pid names no one.
pid_t PidZmarlego() {
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        ::_exit(0);
    }
    int stan = 0;
    ::waitpid(dziecko, &stan, 0);
    return dziecko;
}

struct Sprzatanie {
    const char* opis;
    std::function<void(const fs::path&)> sprzataj;
    std::map<std::string, std::string> dodatkowe;  // what the cleaning itself leaves in the folder
};

// For every step of the write phase in turn, a child writing the new set over the old one on real
// files stops there and is killed with SIGKILL; then a start, or the next write, finds the folder.
// Up to the record the folder must hold the old set byte for byte, from the record on the new one,
// and no temporary file or record either way.
TEST(OdzyskZestawu, ZabityPoKazdymKrokuZostawiaJedenCalyZestaw) {
    const Sprzatanie sprzatania[] = {
        {"start", [](const fs::path& f) { ASSERT_EQ(ZapisWynikowSystemowy().ZapewnijFolder(f), 0); }, {}},
        {"nastepne losowanie",
         [](const fs::path& f) {
             OperacjeZapisu systemowe;
             ASSERT_EQ(ZapiszZestaw(f, {{f / "inna liga.txt", "inna\n"}}, systemowe).blad, 0);
         },
         {{"inna liga.txt", "inna\n"}}},
    };
    for (const Sprzatanie& s : sprzatania) {
        for (int krok = 1; krok <= liczba_krokow; ++krok) {
            SCOPED_TRACE(std::string(s.opis) + ", krok " + std::to_string(krok));
            const testy::FolderTymczasowy tmp;
            const fs::path folder = tmp.Sciezka();
            OperacjeZapisu systemowe;
            ASSERT_EQ(ZapiszZestaw(folder, Zestaw(folder, "stary"), systemowe).blad, 0);

            const pid_t dziecko = ::fork();
            ASSERT_GE(dziecko, 0);
            if (dziecko == 0) {
                StopPoKroku stop(krok);
                ZapiszZestaw(folder, Zestaw(folder, "nowy"), stop);
                ::_exit(3);  // never stopped: the step count is wrong
            }
            int stan = 0;
            ASSERT_EQ(::waitpid(dziecko, &stan, WUNTRACED), dziecko);
            ASSERT_TRUE(WIFSTOPPED(stan));
            ASSERT_EQ(::kill(dziecko, SIGKILL), 0);
            ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
            ASSERT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL);
            // The record is there exactly while the renames are under way.
            EXPECT_EQ(fs::exists(folder / NazwaZamiaru(dziecko)), krok > liczba_plikow && krok < liczba_krokow);

            s.sprzataj(folder);
            auto oczekiwane = testy::MigawkaZestawu(Zestaw(folder, krok <= liczba_plikow ? "stary" : "nowy"));
            oczekiwane.insert(s.dodatkowe.begin(), s.dodatkowe.end());
            EXPECT_EQ(testy::Migawka(folder), oczekiwane);
        }
    }
}

// Records a dead writer may leave that no longer fit its files, or that this version cannot read:
// nothing is renamed or removed on their word, the record and its temporary files included.
TEST(OdzyskZestawu, RekordKtoryNiePasujeZostajeNietkniety) {
    const pid_t zmarly = PidZmarlego();
    const std::string t0 = NazwaTymczasowego(zmarly, 0), t1 = NazwaTymczasowego(zmarly, 1);
    const std::string rekord = ZakodujZamiar({{t0, "a.txt"}, {t1, "b.txt"}});
    const std::string naglowek = "ligomat-zestaw 1\n";
    ASSERT_TRUE(rekord.starts_with(naglowek));
    struct Wiersz {
        const char* opis;
        std::map<std::string, std::string> pliki;  // "<folder>" makes a folder
        std::string zapis;
    };
    const Wiersz wiersze[] = {
        {"tymczasowy zniknal, celu brak", {{t1, "nowy b"}}, rekord},
        {"tymczasowy zniknal, celu brak, drugi juz przemianowany", {{"b.txt", "nowy b"}}, rekord},
        {"folder w miejscu celu", {{t0, "nowy a"}, {t1, "nowy b"}, {"a.txt", "<folder>"}}, rekord},
        {"nowsza wersja",
         {{t0, "nowy a"}, {t1, "nowy b"}, {"a.txt", "stary a"}, {"b.txt", "stary b"}},
         "ligomat-zestaw 2\n" + rekord.substr(naglowek.size())},
        {"uciety rekord", {{t0, "nowy a"}, {t1, "nowy b"}, {"a.txt", "stary a"}}, rekord.substr(0, rekord.size() - 1)},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.opis);
        const testy::FolderTymczasowy tmp;
        const fs::path folder = tmp.Sciezka();
        for (const auto& [nazwa, tresc] : w.pliki) {
            if (tresc == "<folder>") {
                fs::create_directory(folder / nazwa);
            } else {
                testy::ZapiszPlik(folder / nazwa, tresc);
            }
        }
        testy::ZapiszPlik(folder / NazwaZamiaru(zmarly), w.zapis);
        const auto przed = testy::Migawka(folder);
        DokonczPrzerwaneZestawy(folder);
        EXPECT_EQ(testy::Migawka(folder), przed);
        // A write phase, too, leaves them and writes its own set beside them.
        OperacjeZapisu systemowe;
        ASSERT_EQ(ZapiszZestaw(folder, {{folder / "c.txt", "c"}}, systemowe).blad, 0);
        auto po = przed;
        po["c.txt"] = "c";
        EXPECT_EQ(testy::Migawka(folder), po);
    }
}

// A record that fits is finished wherever the renames stopped; a record of a live process, or a
// temporary file of one, is not touched.
TEST(OdzyskZestawu, PasujacyRekordJestDokonczonyZywyNie) {
    const pid_t zmarly = PidZmarlego();
    const testy::FolderTymczasowy tmp;
    const fs::path folder = tmp.Sciezka();
    const auto t = [](pid_t pid, int i) { return NazwaTymczasowego(pid, i); };
    testy::ZapiszPlik(folder / "a.txt", "nowy a");  // renamed before the kill
    testy::ZapiszPlik(folder / t(zmarly, 1), "nowy b");
    testy::ZapiszPlik(folder / "b.txt", "stary b");
    testy::ZapiszPlik(folder / t(zmarly, 2), "nowy c");  // c.txt is new to this set
    testy::ZapiszPlik(folder / NazwaZamiaru(zmarly),
                      ZakodujZamiar({{t(zmarly, 0), "a.txt"}, {t(zmarly, 1), "b.txt"}, {t(zmarly, 2), "c.txt"}}));
    const pid_t zywy = ::getppid();
    testy::ZapiszPlik(folder / t(zywy, 0), "zywy");
    testy::ZapiszPlik(folder / NazwaZamiaru(zywy), ZakodujZamiar({{t(zywy, 0), "a.txt"}}));

    DokonczPrzerwaneZestawy(folder);
    const std::map<std::string, std::string> oczekiwane = {
        {"a.txt", "nowy a"},
        {"b.txt", "nowy b"},
        {"c.txt", "nowy c"},
        {t(zywy, 0), "zywy"},
        {NazwaZamiaru(zywy), ZakodujZamiar({{t(zywy, 0), "a.txt"}})},
    };
    EXPECT_EQ(testy::Migawka(folder), oczekiwane);
}

}  // namespace
}  // namespace ligomat
