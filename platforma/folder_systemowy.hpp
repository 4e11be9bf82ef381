// What writing a result set and finishing an interrupted one need of the system, once for POSIX
// (platforma/posix) and once for Windows (platforma/windows): one open output folder, its files by
// their names inside it, and the lock that makes windows writing into it take turns. Names are
// UTF-8; every failure comes back as an errno value, whatever the system calls it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platforma/deskryptor.hpp"

namespace ligomat {

enum class RodzajPliku { zwykly, brak, folder, inny };

// One try at the folder's lock: nasza once held; zajeta while another writer holds it; bez_blokad
// on a file system without locks, where writing unlocked beats never writing.
enum class Blokada { nasza, bez_blokad, zajeta };

// What a result file about to be replaced hands on to the file that replaces it.
struct StaryPlik {
    bool jest = false;
    unsigned prawa = 0;  // POSIX permission bits; Windows keeps rights on the folder
};

class FolderSystemowy {
public:
    FolderSystemowy() = default;
    FolderSystemowy(const FolderSystemowy&) = delete;
    FolderSystemowy& operator=(const FolderSystemowy&) = delete;

    // 0 or errno. A folder removed while the program ran is made again, as at start; ENOLINK for a
    // link whose target is gone.
    int Otworz(const std::filesystem::path& folder);
    // The lock, once held, goes with this object, and with the process.
    Blokada ProbujZablokowac();

    std::vector<std::string> Nazwy() const;
    // Links are not followed: a link is `inny`.
    RodzajPliku Rodzaj(const std::string& nazwa) const;
    // Whether a rename can put a new file in place of `nazwa`, found before any file of a set is
    // replaced: 0, EISDIR for a folder, or what else would make the rename fail. Fills `stary`.
    int SprawdzCel(const std::string& nazwa, StaryPlik& stary) const;
    // A file the user made private stays private: the new file takes the old one's rights.
    int PrzeniesPrawa(const Deskryptor& nowy, const StaryPlik& stary) const;
    // Makes `nazwa` for writing, only if no file has that name (EEXIST): never someone else's file.
    int UtworzNowy(const std::string& nazwa, Deskryptor& plik);
    // Renames `z` over `na`, replacing it, in one step; 0 or errno.
    int Przemianuj(const std::string& z, const std::string& na);
    int Usun(const std::string& nazwa);
    // Makes the renames and removals so far survive a power cut; 0 or errno.
    int Utrwal();
    // A regular file of at most `limit` bytes, whole; nullopt for anything else.
    std::optional<std::string> CzytajMaly(const std::string& nazwa, std::size_t limit) const;

private:
    // Opens a folder that is there: 0, or errno (ENOENT when there is none).
    int OtworzIstniejacy(const std::filesystem::path& folder);

#if defined(_WIN32)
    std::filesystem::path sciezka_;
    Deskryptor blokada_;  // the open lock file
#else
    Deskryptor folder_;
#endif
};

// The id the files of this process carry in their names.
long NumerProcesu();
// True only when no process `pid` runs: a live one, or one we may not ask about, keeps its files.
bool CzyNieZyje(long pid);

}  // namespace ligomat
