#include "reports/plik_wynikowy.hpp"

#include <cerrno>

#include "texts/teksty.hpp"

namespace ligomat {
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
