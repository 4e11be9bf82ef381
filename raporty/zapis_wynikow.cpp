#include "raporty/zapis_wynikow.hpp"

namespace ligomat {

int ZapisWynikowWPamieci::ZapewnijFolder(const std::filesystem::path&) {
    return 0;
}

WynikZestawu ZapisWynikowWPamieci::ZapiszZestaw(const std::filesystem::path&, const std::vector<PlikZestawu>& pliki,
                                                std::chrono::milliseconds) {
    for (const PlikZestawu& plik : pliki) {
        pliki_.insert_or_assign(plik.sciezka, plik.bajty);
    }
    ostatni_zestaw_ = pliki;
    ++zestawow_;
    return {};
}

}  // namespace ligomat
