// The reasons of a team file that could not be read; those of writing are checked with the result
// files (tests/platforma/plik_wynikowy_test.cpp). Codes of one direction only must give the other
// direction's general reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "losowanie/powod_bledu_pliku.hpp"

namespace ligomat {
namespace {

TEST(PowodBleduPliku, KazdyRodzajBleduOdczytuMaSwojPowod) {
    const std::pair<int, std::string_view> przypadki[] = {
        {EACCES, "brak uprawnień do odczytu"},
        {EPERM, "brak uprawnień do odczytu"},
        {ENOENT, "plik nie istnieje"},
        {EISDIR, "w tym miejscu jest folder"},
        {EINVAL, "to nie jest zwykły plik"},
        {ENXIO, "to nie jest zwykły plik"},
        {EIO, "urządzenie zgłosiło błąd odczytu"},
        {EBUSY, "plik jest otwarty w innym programie; zamknij go i spróbuj ponownie"},
        {ENOSPC, "błąd odczytu"},
        {ENAMETOOLONG, "błąd odczytu"},
        {EROFS, "błąd odczytu"},
        {ENOTDIR, "błąd odczytu"},
        {ENOLINK, "błąd odczytu"},
        {ETXTBSY, "błąd odczytu"},
    };
    for (const auto& [kod, powod] : przypadki) {
        EXPECT_EQ(PowodBleduPliku(kod, DzialanieNaPliku::odczyt), powod) << kod;
    }
}

TEST(PowodBleduPliku, BledyOdczytuNieMajaWlasnegoPowoduWZapisie) {
    for (const int kod : {EINVAL, ENXIO, EIO}) {
        EXPECT_EQ(PowodBleduPliku(kod, DzialanieNaPliku::zapis), "błąd zapisu") << kod;
    }
}

}  // namespace
}  // namespace ligomat
