/*
 * Maps the errno of a failed file write or folder creation to a reason text, then fills that
 * reason and the path into one message line. Several codes share a text, and a code without a case
 * of its own falls to the default one.
 */
#include "reports/plik_wynikowy.hpp"

#include <cerrno>

#include "engine/sciezka.hpp"
#include "texts/teksty.hpp"

namespace ligomat {
std::string_view PowodBleduZapisu(int kod_bledu) {
    switch (kod_bledu) {
        case ENOSPC:
#if defined(EDQUOT)  // a quota is POSIX's; Windows reports it as a full disk
        case EDQUOT:
#endif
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
        case EBUSY:
            return teksty::nk_042;
        default:
            // Every other code ends here, 0 included, so the message is never left without a
            // reason.
            return teksty::nk_037;
    }
}

std::string KomunikatBleduZapisu(const std::filesystem::path& sciezka, int kod_bledu) {
    return teksty::Wypelnij(teksty::nk_030, {TekstSciezki(sciezka), std::string(PowodBleduZapisu(kod_bledu))});
}

}  // namespace ligomat
