#include "platforma/zapis_systemowy.hpp"

#include <cerrno>

#include "platforma/konwencje_platformy.hpp"
#include "platforma/odzysk_zestawu.hpp"
#include "platforma/zestaw_plikow.hpp"

namespace ligomat {
namespace {

// The core knows a full disk by ENOSPC. POSIX says the same of a user's quota with an errno of its
// own, which Windows has not: its quota is a full disk already.
int BladDlaRdzenia(int blad) {
#if defined(EDQUOT)
    return blad == EDQUOT ? ENOSPC : blad;
#else
    return blad;
#endif
}

}  // namespace

int ZapisWynikowSystemowy::ZapewnijFolder(const std::filesystem::path& folder) {
    const int blad = BladDlaRdzenia(UtworzFolder(folder));
    if (blad == 0) {
        DokonczPrzerwaneZestawy(folder);
    }
    return blad;
}

WynikZestawu ZapisWynikowSystemowy::ZapiszZestaw(const std::filesystem::path& folder,
                                                 const std::vector<PlikZestawu>& pliki,
                                                 std::chrono::milliseconds cierpliwosc) {
    WynikZestawu wynik = ligomat::ZapiszZestaw(folder, pliki, operacje_, cierpliwosc);
    wynik.blad = BladDlaRdzenia(wynik.blad);
    return wynik;
}

std::filesystem::path ZapisWynikowSystemowy::NazwijFolder(const std::filesystem::path& folder) const {
    return PelnaSciezkaFolderu(folder);
}

}  // namespace ligomat
