#include "platforma/zapis_systemowy.hpp"

#include "platforma/konwencje_platformy.hpp"
#include "platforma/odzysk_zestawu.hpp"
#include "platforma/zestaw_plikow.hpp"

namespace ligomat {

int ZapisWynikowSystemowy::ZapewnijFolder(const std::filesystem::path& folder) {
    const int blad = UtworzFolder(folder);
    if (blad == 0) {
        DokonczPrzerwaneZestawy(folder);
    }
    return blad;
}

WynikZestawu ZapisWynikowSystemowy::ZapiszZestaw(const std::filesystem::path& folder,
                                                 const std::vector<PlikZestawu>& pliki,
                                                 std::chrono::milliseconds cierpliwosc) {
    return ligomat::ZapiszZestaw(folder, pliki, operacje_, cierpliwosc);
}

std::filesystem::path ZapisWynikowSystemowy::NazwijFolder(const std::filesystem::path& folder) const {
    return PelnaSciezkaFolderu(folder);
}

}  // namespace ligomat
