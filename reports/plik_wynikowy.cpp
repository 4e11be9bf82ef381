#include "reports/plik_wynikowy.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "texts/teksty.hpp"

namespace ligomat {
namespace {

// "a/b/" names the folder "a/b"; the closing separator would only confuse the checks below.
std::filesystem::path BezSeparatoraNaKoncu(const std::filesystem::path& folder) {
    if (!folder.empty() && !folder.has_filename()) {
        return folder.parent_path();
    }
    return folder;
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
    if (std::filesystem::is_symlink(sciezka, blad)) {
        return ENOLINK;  // the link stays: it is the user's, and its target may come back
    }
    std::filesystem::create_directories(sciezka, blad);
    if (blad) {
        // A file on the way ("a" in "a/b") makes mkdir fail with EEXIST or ENOTDIR: the same story.
        return blad.value() == EEXIST ? ENOTDIR : blad.value();
    }
    return 0;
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
        case ENOLINK:
            return teksty::nk_072;
        default:
            return teksty::nk_037;
    }
}

std::string KomunikatBleduZapisu(const std::filesystem::path& sciezka, int kod_bledu) {
    return teksty::Wypelnij(teksty::nk_030, {sciezka.string(), std::string(PowodBleduZapisu(kod_bledu))});
}

}  // namespace ligomat
