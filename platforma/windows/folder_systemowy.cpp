// The output folder through the Windows calls, by wide paths: files made only if new, replaced by
// MoveFileExW with write-through, and a lock held on a hidden file in the folder, as a directory
// cannot be locked there.
#include "platforma/folder_systemowy.hpp"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "losowanie/sciezka.hpp"
#include "platforma/odczyt_pliku.hpp"
#include "platforma/operacje_zapisu.hpp"
#include "platforma/windows/bledy_windows.hpp"

namespace ligomat {
namespace {

// Hidden, so it never shows among the results; it stays, as removing a lock file opens a race.
constexpr std::string_view nazwa_blokady = ".ligomat-blokada";

HANDLE Systemowy(Deskryptor::Uchwyt uchwyt) {
    return reinterpret_cast<HANDLE>(uchwyt);
}

Deskryptor::Uchwyt Nasz(HANDLE uchwyt) {
    return reinterpret_cast<Deskryptor::Uchwyt>(uchwyt);
}

// INVALID_FILE_ATTRIBUTES with the errno of the failure, or the attributes and 0.
DWORD Atrybuty(const std::filesystem::path& sciezka, int& blad) {
    const DWORD atrybuty = ::GetFileAttributesW(sciezka.c_str());
    blad = atrybuty == INVALID_FILE_ATTRIBUTES ? OstatniBladWindows() : 0;
    return atrybuty;
}

}  // namespace

int Deskryptor::ZamknijUchwyt(Uchwyt uchwyt) {
    return ::CloseHandle(Systemowy(uchwyt)) ? 0 : OstatniBladWindows();
}

long OperacjeZapisu::Zapisz(Deskryptor::Uchwyt plik, const char* dane, std::size_t ile) {
    DWORD zapisane = 0;
    const DWORD teraz = static_cast<DWORD>(std::min<std::size_t>(ile, std::numeric_limits<DWORD>::max()));
    if (!::WriteFile(Systemowy(plik), dane, teraz, &zapisane, nullptr)) {
        OstatniBladWindows();
        return -1;
    }
    return static_cast<long>(zapisane);
}

int OperacjeZapisu::Utrwal(Deskryptor::Uchwyt plik) {
    if (!::FlushFileBuffers(Systemowy(plik))) {
        OstatniBladWindows();
        return -1;
    }
    return 0;
}

int FolderSystemowy::OtworzIstniejacy(const std::filesystem::path& folder) {
    int blad = 0;
    const DWORD atrybuty = Atrybuty(folder, blad);
    if (blad != 0) {
        return blad;
    }
    if ((atrybuty & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return ENOTDIR;
    }
    sciezka_ = folder;
    return 0;
}

Blokada FolderSystemowy::ProbujZablokowac() {
    if (!blokada_.otwarty()) {
        const HANDLE plik =
            ::CreateFileW((sciezka_ / SciezkaZTekstu(nazwa_blokady)).c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (plik == INVALID_HANDLE_VALUE) {
            // A folder we may not write into: the set's own files will say why.
            return Blokada::bez_blokad;
        }
        blokada_.Przejmij(Nasz(plik));
    }
    OVERLAPPED miejsce{};
    if (::LockFileEx(Systemowy(blokada_.uchwyt()), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &miejsce)) {
        return Blokada::nasza;
    }
    return ::GetLastError() == ERROR_LOCK_VIOLATION ? Blokada::zajeta : Blokada::bez_blokad;
}

std::vector<std::string> FolderSystemowy::Nazwy() const {
    std::vector<std::string> nazwy;
    WIN32_FIND_DATAW wpis{};
    const HANDLE szukanie = ::FindFirstFileW((sciezka_ / L"*").c_str(), &wpis);
    if (szukanie == INVALID_HANDLE_VALUE) {
        return nazwy;
    }
    do {
        nazwy.push_back(TekstSciezki(std::filesystem::path(wpis.cFileName)));
    } while (::FindNextFileW(szukanie, &wpis));
    ::FindClose(szukanie);
    return nazwy;
}

RodzajPliku FolderSystemowy::Rodzaj(const std::string& nazwa) const {
    int blad = 0;
    const DWORD atrybuty = Atrybuty(sciezka_ / SciezkaZTekstu(nazwa), blad);
    if (blad != 0) {
        return blad == ENOENT ? RodzajPliku::brak : RodzajPliku::inny;
    }
    if ((atrybuty & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0) {
        return RodzajPliku::inny;
    }
    return (atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0 ? RodzajPliku::folder : RodzajPliku::zwykly;
}

int FolderSystemowy::SprawdzCel(const std::string& nazwa, StaryPlik& stary) const {
    const std::filesystem::path sciezka = sciezka_ / SciezkaZTekstu(nazwa);
    // A name past what the calls take is reported by them as a missing folder, and only at the
    // rename: found here, for what it is. 255 UTF-16 units a name, MAX_PATH a whole path (the
    // program does not declare itself aware of longer ones).
    if (SciezkaZTekstu(nazwa).wstring().size() > 255 ||
        ::GetFullPathNameW(sciezka.c_str(), 0, nullptr, nullptr) > MAX_PATH) {
        return ENAMETOOLONG;
    }
    int blad = 0;
    const DWORD atrybuty = Atrybuty(sciezka, blad);
    if (blad != 0) {
        return blad == ENOENT ? 0 : blad;
    }
    if ((atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return EISDIR;
    }
    // MoveFileExW refuses to replace a read-only file.
    if ((atrybuty & FILE_ATTRIBUTE_READONLY) != 0) {
        return EACCES;
    }
    // Nor can it replace a file another program holds open without sharing its removal, as a
    // spreadsheet holds a .csv: found now, before any file of the set is replaced.
    const HANDLE proba = ::CreateFileW(sciezka.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (proba == INVALID_HANDLE_VALUE) {
        return OstatniBladWindows();
    }
    ::CloseHandle(proba);
    stary.jest = true;
    return 0;
}

// A file made in the folder takes the folder's inherited rights, as the one it replaces did.
int FolderSystemowy::PrzeniesPrawa(const Deskryptor&, const StaryPlik&) const {
    return 0;
}

int FolderSystemowy::UtworzNowy(const std::string& nazwa, Deskryptor& plik) {
    const HANDLE nowy = ::CreateFileW((sciezka_ / SciezkaZTekstu(nazwa)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (nowy == INVALID_HANDLE_VALUE) {
        return OstatniBladWindows();
    }
    plik.Przejmij(Nasz(nowy));
    return 0;
}

// Write-through: the call returns once the new name is on the disk, which is what Utrwal gives on
// POSIX.
int FolderSystemowy::Przemianuj(const std::string& z, const std::string& na) {
    if (!::MoveFileExW((sciezka_ / SciezkaZTekstu(z)).c_str(), (sciezka_ / SciezkaZTekstu(na)).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return OstatniBladWindows();
    }
    return 0;
}

int FolderSystemowy::Usun(const std::string& nazwa) {
    return ::DeleteFileW((sciezka_ / SciezkaZTekstu(nazwa)).c_str()) ? 0 : OstatniBladWindows();
}

// Windows cannot sync a folder; every rename is written through already. A removal that a power cut
// undoes leaves a record whose set is whole, which the next writer removes.
int FolderSystemowy::Utrwal() {
    return 0;
}

std::optional<std::string> FolderSystemowy::CzytajMaly(const std::string& nazwa, std::size_t limit) const {
    const Deskryptor plik(Nasz(::CreateFileW((sciezka_ / SciezkaZTekstu(nazwa)).c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
    BY_HANDLE_FILE_INFORMATION dane{};
    if (!plik.otwarty() || ::GetFileType(Systemowy(plik.uchwyt())) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(Systemowy(plik.uchwyt()), &dane) ||
        (dane.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        dane.nFileSizeHigh != 0 || dane.nFileSizeLow > limit) {
        return std::nullopt;
    }
    OdczytPliku odczyt = CzytajDoGranicy(
        limit, [&](char* bufor, std::size_t ile) { return CzytajZUchwytu(Systemowy(plik.uchwyt()), bufor, ile); });
    if (odczyt.blad != 0 || odczyt.za_duzy) {
        return std::nullopt;
    }
    return std::move(odczyt.bajty);
}

long NumerProcesu() {
    return static_cast<long>(::GetCurrentProcessId());
}

// Only a process id that names no process, or a process that has ended, is dead: one we may not
// ask about keeps its files.
bool CzyNieZyje(long pid) {
    const HANDLE proces =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (proces == nullptr) {
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    const bool zakonczony = ::WaitForSingleObject(proces, 0) == WAIT_OBJECT_0;
    ::CloseHandle(proces);
    return zakonczony;
}

}  // namespace ligomat
