/*
 * Maps an errno and a direction, reading or writing, to the text that explains it, through one
 * table searched from the top.
 */
#include "losowanie/powod_bledu_pliku.hpp"

#include <cerrno>

#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

struct Powod {
    int kod_bledu;
    std::string_view odczyt;  // the reason of nk_060
    std::string_view zapis;   // written or made
};

// Used both inside the table, where a code has a specific reason in one direction only, and after
// the search, for codes without a row.
constexpr std::string_view ogolny_odczytu = teksty::nk_065;
constexpr std::string_view ogolny_zapisu = teksty::nk_037;

// clang-format off
constexpr Powod powody[] = {
    {EACCES, teksty::nk_061, teksty::nk_032},
    {EPERM, teksty::nk_061, teksty::nk_032},
    {ENOENT, teksty::nk_062, teksty::nk_034},
    {EISDIR, teksty::nk_033, teksty::nk_033},
    {EINVAL, teksty::nk_063, ogolny_zapisu},
    {ENXIO, teksty::nk_063, ogolny_zapisu},
    {EIO, teksty::nk_064, ogolny_zapisu},
    {EBUSY, teksty::nk_042, teksty::nk_042},
    {ENOSPC, ogolny_odczytu, teksty::nk_031},  // a user's quota too: the platform tells it so
    {ENAMETOOLONG, ogolny_odczytu, teksty::nk_035},
    {EROFS, ogolny_odczytu, teksty::nk_036},
    {ENOTDIR, ogolny_odczytu, teksty::nk_041},
    {ENOLINK, ogolny_odczytu, teksty::nk_072},
};
// clang-format on

}  // namespace

std::string_view PowodBleduPliku(int kod_bledu, DzialanieNaPliku dzialanie) {
    const bool odczyt = dzialanie == DzialanieNaPliku::odczyt;
    // ENOSPC gives nk_031 when writing but the general nk_065 when reading. The first matching row
    // wins, so a second row for the same code would never be reached.
    for (const Powod& powod : powody) {
        if (powod.kod_bledu == kod_bledu) {
            return odczyt ? powod.odczyt : powod.zapis;
        }
    }
    return odczyt ? ogolny_odczytu : ogolny_zapisu;
}

}  // namespace ligomat
