#include "plik_wynikowy.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "teksty.hpp"

namespace ligomat {
namespace {

// "a/b/" names the folder "a/b"; the closing separator would only confuse the checks below.
std::filesystem::path BezSeparatoraNaKoncu(const std::filesystem::path& folder) {
    if (!folder.empty() && !folder.has_filename()) {
        return folder.parent_path();
    }
    return folder;
}

std::filesystem::path FolderPliku(const std::filesystem::path& sciezka) {
    const std::filesystem::path folder = sciezka.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Opens a new temporary file beside the result. O_EXCL keeps us off any file we did not make, and the
// mode 0666 lets the umask give the result the same rights as any file the user makes.
int OtworzTymczasowy(const std::filesystem::path& folder, int& deskryptor, std::filesystem::path& tymczasowy) {
    const std::string poczatek = ".ligomat-" + std::to_string(::getpid()) + "-";
    for (int proba = 0; proba < 100; ++proba) {
        tymczasowy = folder / (poczatek + std::to_string(proba) + ".tmp");
        deskryptor = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (deskryptor >= 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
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

}  // namespace

long OperacjeZapisu::Zapisz(int deskryptor, const char* dane, std::size_t ile) {
    return static_cast<long>(::write(deskryptor, dane, ile));
}

int OperacjeZapisu::Utrwal(int deskryptor) {
    return ::fsync(deskryptor);
}

int UtworzFolder(const std::filesystem::path& folder) {
    const std::filesystem::path sciezka = BezSeparatoraNaKoncu(folder);
    std::error_code blad;
    if (std::filesystem::is_directory(sciezka, blad)) {
        return 0;
    }
    if (std::filesystem::exists(sciezka, blad)) {
        return ENOTDIR;
    }
    std::filesystem::create_directories(sciezka, blad);
    if (blad) {
        // A file on the way ("a" in "a/b") makes mkdir fail with EEXIST or ENOTDIR: the same story.
        return blad.value() == EEXIST ? ENOTDIR : blad.value();
    }
    return 0;
}

int ZapiszPlikWynikowy(const std::filesystem::path& sciezka, std::string_view bajty, OperacjeZapisu& operacje) {
    const std::filesystem::path folder = FolderPliku(sciezka);
    int deskryptor = -1;
    std::filesystem::path tymczasowy;
    int blad = OtworzTymczasowy(folder, deskryptor, tymczasowy);
    if (blad == ENOENT) {
        // The output folder was removed while the program ran: make it again, as at start.
        blad = UtworzFolder(folder);
        if (blad == 0) {
            blad = OtworzTymczasowy(folder, deskryptor, tymczasowy);
        }
    }
    if (blad != 0) {
        return blad;
    }
    blad = ZapiszWszystko(deskryptor, bajty, operacje);
    // Some file systems report a full disk or a device error only on sync or close; the old file must
    // not be replaced by bytes that never arrived.
    if (blad == 0 && operacje.Utrwal(deskryptor) != 0) {
        blad = errno;
    }
    if (::close(deskryptor) != 0 && blad == 0) {
        blad = errno;
    }
    if (blad == 0 && ::rename(tymczasowy.c_str(), sciezka.c_str()) != 0) {
        blad = errno;
    }
    if (blad != 0) {
        ::unlink(tymczasowy.c_str());
    }
    return blad;
}

int ZapiszPlikWynikowy(const std::filesystem::path& sciezka, std::string_view bajty) {
    OperacjeZapisu systemowe;
    return ZapiszPlikWynikowy(sciezka, bajty, systemowe);
}

std::string_view PowodBleduZapisu(int kod_bledu) {
    switch (kod_bledu) {
        case ENOSPC:
        case EDQUOT:
            return teksty::nk_031;
        case EACCES:
        case EPERM:
            return teksty::nk_032;
        case EISDIR:
            return teksty::nk_033;
        case ENOENT:
            return teksty::nk_034;
        case ENAMETOOLONG:
            return teksty::nk_035;
        case EROFS:
            return teksty::nk_036;
        case ENOTDIR:
            return teksty::nk_041;
        default:
            return teksty::nk_037;
    }
}

std::string KomunikatBleduZapisu(const std::filesystem::path& sciezka, int kod_bledu) {
    return teksty::Wypelnij(teksty::nk_030, {sciezka.string(), std::string(PowodBleduZapisu(kod_bledu))});
}

}  // namespace ligomat
