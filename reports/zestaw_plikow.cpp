#include "reports/zestaw_plikow.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <thread>

#include "engine/deskryptor.hpp"

namespace ligomat {
namespace {

constexpr std::string_view przedrostek = ".ligomat-";
constexpr std::string_view przyrostek = ".tmp";

// The pid in ".ligomat-<pid>-<n>.tmp", or 0 for any other name: only our own pattern is touched.
pid_t PidTymczasowego(std::string_view nazwa) {
    if (!nazwa.starts_with(przedrostek) || !nazwa.ends_with(przyrostek)) {
        return 0;
    }
    nazwa.remove_prefix(przedrostek.size());
    nazwa.remove_suffix(przyrostek.size());
    const std::size_t kreska = nazwa.find('-');
    if (kreska == std::string_view::npos || kreska == 0 || kreska + 1 == nazwa.size()) {
        return 0;
    }
    for (const char znak : nazwa.substr(kreska + 1)) {
        if (znak < '0' || znak > '9') {
            return 0;
        }
    }
    long pid = 0;
    const auto [koniec, blad] = std::from_chars(nazwa.data(), nazwa.data() + kreska, pid);
    if (blad != std::errc() || koniec != nazwa.data() + kreska || pid <= 0 || pid > 0x3FFFFFFF) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

void UsunOsierocone(int folder) {
    const int kopia = ::dup(folder);  // fdopendir takes the descriptor it is given
    if (kopia < 0) {
        return;
    }
    DIR* katalog = ::fdopendir(kopia);
    if (katalog == nullptr) {
        ::close(kopia);
        return;
    }
    ::rewinddir(katalog);
    const pid_t ja = ::getpid();
    while (const dirent* wpis = ::readdir(katalog)) {
        const pid_t pid = PidTymczasowego(wpis->d_name);
        // ESRCH only: a live process, or one we may not signal (EPERM), keeps its file.
        if (pid != 0 && pid != ja && ::kill(pid, 0) != 0 && errno == ESRCH) {
            ::unlinkat(folder, wpis->d_name, 0);
        }
    }
    ::closedir(katalog);
}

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

// True once the lock is held; false when another writer kept it for the whole patience.
bool Zablokuj(int folder, std::chrono::milliseconds cierpliwosc) {
    const auto koniec = std::chrono::steady_clock::now() + cierpliwosc;
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: writing unlocked beats never writing.
            return true;
        }
        if (std::chrono::steady_clock::now() >= koniec) {
            return false;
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
    // A failure before the renames leaves nothing of this set behind.
    ~Zestaw() {
        for (const std::string& nazwa : tymczasowe_) {
            if (!nazwa.empty()) {
                ::unlinkat(folder_, nazwa.c_str(), 0);
            }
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
        int blad = ZapiszWszystko(tymczasowy.fd(), plik.bajty, operacje_);
        // A file the user made private stays private: the new bytes take the old file's rights.
        // A new file gets 0666 less the umask, as any file the user makes.
        if (blad == 0 && jest_stary && S_ISREG(stary.st_mode) &&
            ::fchmod(tymczasowy.fd(), stary.st_mode & 07777) != 0) {
            blad = errno;
        }
        // Some file systems report a full disk or a device error only on sync or close; the old file
        // must not be replaced by bytes that never arrived.
        if (blad == 0 && operacje_.Utrwal(tymczasowy.fd()) != 0) {
            blad = errno;
        }
        if (const int zamkniecie = tymczasowy.Zamknij(); blad == 0) {
            blad = zamkniecie;
        }
        docelowe_.push_back(nazwa);
        return blad;
    }

    // Renames every temporary file over its result, then syncs the folder so the names last. Gives
    // the index of a file whose rename failed (with errno set), or -1. Przygotuj has ruled out what
    // makes a rename in one folder fail, so a set is cut short here only by a failing device.
    int Zamien() {
        for (std::size_t i = 0; i < tymczasowe_.size(); ++i) {
            if (::renameat(folder_, tymczasowe_[i].c_str(), folder_, docelowe_[i].c_str()) != 0) {
                return static_cast<int>(i);
            }
            tymczasowe_[i].clear();
        }
        ::fsync(folder_);
        return -1;
    }

private:
    // O_EXCL keeps us off any file we did not make.
    int OtworzTymczasowy(Deskryptor& deskryptor) {
        const std::string poczatek = std::string(przedrostek) + std::to_string(::getpid()) + "-";
        for (int proba = 0; proba < 1000; ++proba) {
            std::string nazwa = poczatek + std::to_string(proba) + std::string(przyrostek);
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
    if (!Zablokuj(deskryptor.fd(), cierpliwosc)) {
        wynik.folder_zajety = true;
        wynik.plik = folder;
        return wynik;
    }
    UsunOsierocone(deskryptor.fd());
    Zestaw zestaw(deskryptor.fd(), operacje);
    for (const PlikZestawu& plik : pliki) {
        wynik.blad = zestaw.Przygotuj(plik);
        if (wynik.blad != 0) {
            wynik.plik = plik.sciezka;
            return wynik;
        }
    }
    if (const int nieudany = zestaw.Zamien(); nieudany >= 0) {
        wynik.blad = errno;
        wynik.plik = pliki[static_cast<std::size_t>(nieudany)].sciezka;
    }
    return wynik;
}

void UsunOsieroconeTymczasowe(const std::filesystem::path& folder) {
    const Deskryptor deskryptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (deskryptor.fd() >= 0) {
        UsunOsierocone(deskryptor.fd());
    }
}

}  // namespace ligomat
