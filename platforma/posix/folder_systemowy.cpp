// The output folder through the POSIX calls: an open descriptor of the folder, names relative to it
// (*at calls), flock on the folder itself, and fsync of the folder for the names.
#include "platforma/folder_systemowy.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platforma/odczyt_pliku.hpp"
#include "platforma/operacje_zapisu.hpp"

namespace ligomat {

// Zamknij forgets the descriptor before calling this, so a failed close is reported once and not
// tried again.
int Deskryptor::ZamknijUchwyt(Uchwyt uchwyt) {
    return ::close(uchwyt) != 0 ? errno : 0;
}

long OperacjeZapisu::Zapisz(Deskryptor::Uchwyt plik, const char* dane, std::size_t ile) {
    return static_cast<long>(::write(plik, dane, ile));
}

int OperacjeZapisu::Utrwal(Deskryptor::Uchwyt plik) {
    return ::fsync(plik);
}

int FolderSystemowy::OtworzIstniejacy(const std::filesystem::path& folder) {
    // O_DIRECTORY turns a plain file away with ENOTDIR. Later calls go through this descriptor, so
    // they stay in the same folder even if its path is renamed.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        folder_.Przejmij(fd);
        return 0;
    }
    // Kept before lstat can overwrite errno. A link without its target also opens as ENOENT; told
    // apart here as ENOLINK, it stops Otworz from trying to make the folder.
    const int blad = errno;
    struct stat dane {};
    if (blad == ENOENT && ::lstat(folder.c_str(), &dane) == 0 && S_ISLNK(dane.st_mode)) {
        return ENOLINK;
    }
    return blad;
}

Blokada FolderSystemowy::ProbujZablokowac() {
    if (::flock(folder_.uchwyt(), LOCK_EX | LOCK_NB) == 0) {
        return Blokada::nasza;
    }
    // The lock belongs to this opening of the folder, so a second FolderSystemowy in the same
    // process finds it taken too.
    return errno == EWOULDBLOCK || errno == EINTR ? Blokada::zajeta : Blokada::bez_blokad;
}

std::vector<std::string> FolderSystemowy::Nazwy() const {
    std::vector<std::string> nazwy;
    // The copy shares its read position with folder_, hence the rewind below: without it a second
    // listing would start where the first ended. Closing the copy leaves the flock held. A failure
    // gives an empty list.
    const int kopia = ::dup(folder_.uchwyt());  // fdopendir takes the descriptor it is given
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

RodzajPliku FolderSystemowy::Rodzaj(const std::string& nazwa) const {
    struct stat dane {};
    if (::fstatat(folder_.uchwyt(), nazwa.c_str(), &dane, AT_SYMLINK_NOFOLLOW) != 0) {
        // Only ENOENT means absent; were other errors `brak`, CzyPasuje could take an unreadable
        // temporary file for a finished rename.
        return errno == ENOENT ? RodzajPliku::brak : RodzajPliku::inny;
    }
    if (S_ISDIR(dane.st_mode)) {
        return RodzajPliku::folder;
    }
    return S_ISREG(dane.st_mode) ? RodzajPliku::zwykly : RodzajPliku::inny;
}

int FolderSystemowy::SprawdzCel(const std::string& nazwa, StaryPlik& stary) const {
    struct stat dane {};
    // Follows links, unlike Rodzaj, so a link to a folder is refused as well, and a link to a file
    // hands on its target's rights.
    if (::fstatat(folder_.uchwyt(), nazwa.c_str(), &dane, 0) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    if (S_ISDIR(dane.st_mode)) {
        return EISDIR;
    }
    stary.jest = S_ISREG(dane.st_mode);
    // Drops the file type bits: a mode of 0100640 leaves 0640.
    stary.prawa = dane.st_mode & 07777;
    return 0;
}

// A new file gets 0666 less the umask, as any file the user makes.
int FolderSystemowy::PrzeniesPrawa(const Deskryptor& nowy, const StaryPlik& stary) const {
    if (!stary.jest) {
        return 0;
    }
    // fchmod ignores the umask, so the old bits arrive unchanged.
    return ::fchmod(nowy.uchwyt(), static_cast<mode_t>(stary.prawa)) != 0 ? errno : 0;
}

int FolderSystemowy::UtworzNowy(const std::string& nazwa, Deskryptor& plik) {
    const int fd = ::openat(folder_.uchwyt(), nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    plik.Przejmij(fd);
    return 0;
}

int FolderSystemowy::Przemianuj(const std::string& z, const std::string& na) {
    return ::renameat(folder_.uchwyt(), z.c_str(), folder_.uchwyt(), na.c_str()) != 0 ? errno : 0;
}

int FolderSystemowy::Usun(const std::string& nazwa) {
    // Without AT_REMOVEDIR a folder is never removed, only a file or a link.
    return ::unlinkat(folder_.uchwyt(), nazwa.c_str(), 0) != 0 ? errno : 0;
}

int FolderSystemowy::Utrwal() {
    return ::fsync(folder_.uchwyt()) != 0 ? errno : 0;
}

std::optional<std::string> FolderSystemowy::CzytajMaly(const std::string& nazwa, std::size_t limit) const {
    const Deskryptor plik(::openat(folder_.uchwyt(), nazwa.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat dane {};
    // Checked on the open descriptor, so the file examined is the one read even if its name is
    // replaced meanwhile. The limit is applied again while reading, as the file may grow.
    if (!plik.otwarty() || ::fstat(plik.uchwyt(), &dane) != 0 || !S_ISREG(dane.st_mode) ||
        static_cast<std::size_t>(dane.st_size) > limit) {
        return std::nullopt;
    }
    OdczytPliku odczyt = CzytajDoGranicy(
        limit, [&](char* bufor, std::size_t ile) { return static_cast<long>(::read(plik.uchwyt(), bufor, ile)); });
    if (odczyt.blad != 0 || odczyt.za_duzy) {
        return std::nullopt;
    }
    // A member of a local is not moved on return by itself; without std::move the bytes would be
    // copied.
    return std::move(odczyt.bajty);
}

long NumerProcesu() {
    return ::getpid();
}

// ESRCH only: a live process, or one we may not signal (EPERM), keeps its files.
bool CzyNieZyje(long pid) {
    // Signal 0 only asks whether the process exists. `pid` must be positive, since kill takes 0
    // and negative numbers as process groups. A number reused by another process counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace ligomat
