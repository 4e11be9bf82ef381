#include "platforma/odzysk_zestawu.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platforma/deskryptor.hpp"
#include "platforma/zamiar_zestawu.hpp"

namespace ligomat {
namespace {

// A record is a few hundred bytes; anything larger under its name is not ours to read.
constexpr std::size_t maks_bajtow_zamiaru = 64 * 1024;

std::vector<std::string> NazwyWFolderze(int folder) {
    std::vector<std::string> nazwy;
    const int kopia = ::dup(folder);  // fdopendir takes the descriptor it is given
    if (kopia < 0) {
        return nazwy;
    }
    DIR* katalog = ::fdopendir(kopia);
    if (katalog == nullptr) {
        ::close(kopia);
        return nazwy;
    }
    ::rewinddir(katalog);
    while (const dirent* wpis = ::readdir(katalog)) {
        nazwy.emplace_back(wpis->d_name);
    }
    ::closedir(katalog);
    return nazwy;
}

// ESRCH only: a live process, or one we may not signal (EPERM), keeps its files.
bool CzyNieZyje(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::optional<std::string> CzytajZamiar(int folder, const std::string& nazwa) {
    const Deskryptor plik(::openat(folder, nazwa.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat dane {};
    if (plik.fd() < 0 || ::fstat(plik.fd(), &dane) != 0 || !S_ISREG(dane.st_mode) ||
        static_cast<std::size_t>(dane.st_size) > maks_bajtow_zamiaru) {
        return std::nullopt;
    }
    std::string bajty(static_cast<std::size_t>(dane.st_size), '\0');
    std::size_t przeczytane = 0;
    while (przeczytane < bajty.size()) {
        const ssize_t ile = ::read(plik.fd(), bajty.data() + przeczytane, bajty.size() - przeczytane);
        if (ile < 0 && errno == EINTR) {
            continue;
        }
        if (ile <= 0) {
            return std::nullopt;
        }
        przeczytane += static_cast<std::size_t>(ile);
    }
    return bajty;
}

enum class Stan { jest, nie_ma, inny };

Stan StanPliku(int folder, const std::string& nazwa) {
    struct stat dane {};
    if (::fstatat(folder, nazwa.c_str(), &dane, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? Stan::nie_ma : Stan::inny;
    }
    return S_ISREG(dane.st_mode) ? Stan::jest : Stan::inny;
}

// The set still fits its record when every rename is either still to do (its temporary file is
// there and nothing but a file stands at its target) or done (the temporary file is gone, the
// result file is there).
bool CzyPasuje(int folder, const std::vector<ZamianaPliku>& zamiany) {
    for (const ZamianaPliku& zamiana : zamiany) {
        const Stan tymczasowy = StanPliku(folder, zamiana.tymczasowy);
        const Stan docelowy = StanPliku(folder, zamiana.docelowy);
        const bool do_zrobienia = tymczasowy == Stan::jest && docelowy != Stan::inny;
        const bool zrobiona = tymczasowy == Stan::nie_ma && docelowy == Stan::jest;
        if (!do_zrobienia && !zrobiona) {
            return false;
        }
    }
    return true;
}

// Rolls the record's set forward. False when the record stays (unusable, or a rename failed).
bool Dokoncz(int folder, const std::string& nazwa_zamiaru, long pid) {
    const auto bajty = CzytajZamiar(folder, nazwa_zamiaru);
    const auto zamiany = bajty ? OdczytajZamiar(*bajty, pid) : std::nullopt;
    if (!zamiany || !CzyPasuje(folder, *zamiany)) {
        return false;
    }
    for (const ZamianaPliku& zamiana : *zamiany) {
        if (StanPliku(folder, zamiana.tymczasowy) == Stan::jest &&
            ::renameat(folder, zamiana.tymczasowy.c_str(), folder, zamiana.docelowy.c_str()) != 0) {
            return false;
        }
    }
    // The renames last before the record that asked for them goes.
    ::fsync(folder);
    if (::unlinkat(folder, nazwa_zamiaru.c_str(), 0) != 0) {
        return false;
    }
    ::fsync(folder);
    return true;
}

}  // namespace

void DokonczPrzerwaneZestawy(int folder, bool blokada_nasza) {
    const long ja = ::getpid();
    const std::vector<std::string> nazwy = NazwyWFolderze(folder);
    std::set<long> z_zamiarem;  // processes whose record stays: their temporary files stay with it
    for (const std::string& nazwa : nazwy) {
        const long pid = PidZamiaru(nazwa);
        if (pid == 0) {
            continue;
        }
        const bool przerwany = pid == ja ? blokada_nasza : CzyNieZyje(pid);
        if (!przerwany || !Dokoncz(folder, nazwa, pid)) {
            z_zamiarem.insert(pid);
        }
    }
    for (const std::string& nazwa : nazwy) {
        const long pid = PidTymczasowego(nazwa);
        if (pid != 0 && pid != ja && !z_zamiarem.contains(pid) && CzyNieZyje(pid)) {
            ::unlinkat(folder, nazwa.c_str(), 0);
        }
    }
}

void DokonczPrzerwaneZestawy(const std::filesystem::path& folder) {
    // The lock goes with the descriptor's close.
    const Deskryptor deskryptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (deskryptor.fd() < 0) {
        return;
    }
    if (::flock(deskryptor.fd(), LOCK_EX | LOCK_NB) == 0) {
        DokonczPrzerwaneZestawy(deskryptor.fd(), true);
    } else if (errno != EWOULDBLOCK) {
        // A file system without locks: the records and files of the dead are still ours to finish.
        DokonczPrzerwaneZestawy(deskryptor.fd(), false);
    }
}

}  // namespace ligomat
