#include "platforma/zestaw_plikow.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <thread>

#include "platforma/deskryptor.hpp"
#include "platforma/odzysk_zestawu.hpp"
#include "platforma/zamiar_zestawu.hpp"

namespace ligomat {
namespace {

// ENOLINK stands for a link whose target is gone; ENOENT for a folder that could be made again.
int OtworzFolder(const std::filesystem::path& folder, Deskryptor& deskryptor) {
    for (int proba = 0; proba < 2; ++proba) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            deskryptor.Przejmij(fd);
            return 0;
        }
        const int blad = errno;
        struct stat dane {};
        if (blad == ENOENT && ::lstat(folder.c_str(), &dane) == 0 && S_ISLNK(dane.st_mode)) {
            return ENOLINK;
        }
        if (blad != ENOENT || proba == 1) {
            return blad;
        }
        // The output folder was removed while the program ran: make it again, as at start.
        if (const int utworzenie = UtworzFolder(folder); utworzenie != 0) {
            return utworzenie;
        }
    }
    return ENOENT;
}

enum class Blokada { nasza, bez_blokad, zajeta };

// nasza once the lock is held; zajeta when another writer kept it for the whole patience.
Blokada Zablokuj(int folder, std::chrono::milliseconds cierpliwosc) {
    const auto koniec = std::chrono::steady_clock::now() + cierpliwosc;
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            return Blokada::nasza;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: writing unlocked beats never writing.
            return Blokada::bez_blokad;
        }
        if (std::chrono::steady_clock::now() >= koniec) {
            return Blokada::zajeta;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int ZapiszWszystko(int deskryptor, std::string_view bajty, OperacjeZapisu& operacje) {
    while (!bajty.empty()) {
        const long zapisane = operacje.Zapisz(deskryptor, bajty.data(), bajty.size());
        if (zapisane < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (zapisane == 0) {
            // A write that takes nothing and reports nothing: treat as a full device, never spin.
            return ENOSPC;
        }
        bajty.remove_prefix(static_cast<std::size_t>(zapisane));
    }
    return 0;
}

class Zestaw {
public:
    Zestaw(int folder, OperacjeZapisu& operacje) : folder_(folder), operacje_(operacje) {}
    // A failure before the record leaves nothing of this set behind; once the record is there, what
    // is left of the set stays with it, for the next writer to finish.
    ~Zestaw() {
        if (zamiar_zapisany_) {
            return;
        }
        for (const std::string& nazwa : tymczasowe_) {
            ::unlinkat(folder_, nazwa.c_str(), 0);
        }
    }
    Zestaw(const Zestaw&) = delete;
    Zestaw& operator=(const Zestaw&) = delete;

    int Przygotuj(const PlikZestawu& plik) {
        const std::string nazwa = plik.sciezka.filename().string();
        // What would make a rename of the set fail is found now, before any file is replaced.
        struct stat stary {};
        const bool jest_stary = ::fstatat(folder_, nazwa.c_str(), &stary, 0) == 0;
        if (!jest_stary && errno != ENOENT) {
            return errno;
        }
        if (jest_stary && S_ISDIR(stary.st_mode)) {
            return EISDIR;
        }
        Deskryptor tymczasowy;
        if (const int blad = OtworzTymczasowy(tymczasowy); blad != 0) {
            return blad;
        }
        docelowe_.push_back(nazwa);
        int blad = ZapiszWszystko(tymczasowy.fd(), plik.bajty, operacje_);
        // A file the user made private stays private: the new bytes take the old file's rights.
        // A new file gets 0666 less the umask, as any file the user makes.
        if (blad == 0 && jest_stary && S_ISREG(stary.st_mode) &&
            ::fchmod(tymczasowy.fd(), stary.st_mode & 07777) != 0) {
            blad = errno;
        }
        blad = blad != 0 ? blad : UtrwalIZamknij(tymczasowy);
        if (blad == 0) {
            operacje_.PoKroku();
        }
        return blad;
    }

    // Writes the record of the renames under a temporary name, syncs it, gives it its own name and
    // syncs the folder: from then on the new set is the one a kill leaves. Gives 0 or errno.
    int ZapiszZamiar() {
        std::vector<ZamianaPliku> zamiany;
        for (std::size_t i = 0; i < tymczasowe_.size(); ++i) {
            zamiany.push_back({tymczasowe_[i], docelowe_[i]});
        }
        Deskryptor plik;
        if (const int blad = OtworzTymczasowy(plik); blad != 0) {
            return blad;
        }
        // Until its rename the record is one more temporary file of the set, removed with them.
        const std::string tymczasowa_nazwa = tymczasowe_.back();
        tymczasowe_.pop_back();
        int blad = ZapiszWszystko(plik.fd(), ZakodujZamiar(zamiany), operacje_);
        blad = blad != 0 ? blad : UtrwalIZamknij(plik);
        if (blad == 0 &&
            ::renameat(folder_, tymczasowa_nazwa.c_str(), folder_, NazwaZamiaru(::getpid()).c_str()) != 0) {
            blad = errno;
        }
        if (blad != 0) {
            ::unlinkat(folder_, tymczasowa_nazwa.c_str(), 0);
            return blad;
        }
        if (::fsync(folder_) != 0) {
            // The record's name may not last: the set must not be replaced on its word.
            blad = errno;
            ::unlinkat(folder_, NazwaZamiaru(::getpid()).c_str(), 0);
            return blad;
        }
        zamiar_zapisany_ = true;
        operacje_.PoKroku();
        return 0;
    }

    // Renames every temporary file over its result, syncs the folder so the names last, then
    // removes the record. Gives the index of a file whose rename failed (with errno set), or -1.
    // Przygotuj has ruled out what makes a rename in one folder fail, so a set is cut short here
    // only by a failing device; its record and the files not yet renamed stay for the next writer.
    int Zamien() {
        for (std::size_t i = 0; i < tymczasowe_.size(); ++i) {
            if (::renameat(folder_, tymczasowe_[i].c_str(), folder_, docelowe_[i].c_str()) != 0) {
                return static_cast<int>(i);
            }
            operacje_.PoKroku();
        }
        tymczasowe_.clear();
        ::fsync(folder_);
        ::unlinkat(folder_, NazwaZamiaru(::getpid()).c_str(), 0);
        ::fsync(folder_);
        operacje_.PoKroku();
        return -1;
    }

private:
    // Some file systems report a full disk or a device error only on sync or close; the old file
    // must not be replaced by bytes that never arrived.
    int UtrwalIZamknij(Deskryptor& plik) {
        int blad = operacje_.Utrwal(plik.fd()) != 0 ? errno : 0;
        if (const int zamkniecie = plik.Zamknij(); blad == 0) {
            blad = zamkniecie;
        }
        return blad;
    }

    // O_EXCL keeps us off any file we did not make.
    int OtworzTymczasowy(Deskryptor& deskryptor) {
        for (int proba = 0; proba < 1000; ++proba) {
            std::string nazwa = NazwaTymczasowego(::getpid(), proba);
            const int fd = ::openat(folder_, nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                deskryptor.Przejmij(fd);
                tymczasowe_.push_back(std::move(nazwa));
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    int folder_;
    OperacjeZapisu& operacje_;
    std::vector<std::string> tymczasowe_;  // same order as docelowe_
    std::vector<std::string> docelowe_;
    bool zamiar_zapisany_ = false;
};

}  // namespace

WynikZestawu ZapiszZestaw(const std::filesystem::path& folder, const std::vector<PlikZestawu>& pliki,
                          OperacjeZapisu& operacje, std::chrono::milliseconds cierpliwosc) {
    WynikZestawu wynik;
    Deskryptor deskryptor;
    wynik.blad = OtworzFolder(folder, deskryptor);
    if (wynik.blad != 0) {
        // The user asked for files, not for the folder: name the first one that could not be saved.
        wynik.plik = pliki.empty() ? folder : pliki.front().sciezka;
        return wynik;
    }
    // The lock goes with the descriptor's close, on every path out.
    const Blokada blokada = Zablokuj(deskryptor.fd(), cierpliwosc);
    if (blokada == Blokada::zajeta) {
        wynik.folder_zajety = true;
        wynik.plik = folder;
        return wynik;
    }
    DokonczPrzerwaneZestawy(deskryptor.fd(), blokada == Blokada::nasza);
    if (pliki.empty()) {
        return wynik;
    }
    Zestaw zestaw(deskryptor.fd(), operacje);
    for (const PlikZestawu& plik : pliki) {
        wynik.blad = zestaw.Przygotuj(plik);
        if (wynik.blad != 0) {
            wynik.plik = plik.sciezka;
            return wynik;
        }
    }
    // The record is not one of the user's files: its failure is named by the set's first file.
    wynik.blad = zestaw.ZapiszZamiar();
    if (wynik.blad != 0) {
        wynik.plik = pliki.front().sciezka;
        return wynik;
    }
    if (const int nieudany = zestaw.Zamien(); nieudany >= 0) {
        wynik.blad = errno;
        wynik.plik = pliki[static_cast<std::size_t>(nieudany)].sciezka;
    }
    return wynik;
}

}  // namespace ligomat
