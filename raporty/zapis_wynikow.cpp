/*
 * Keeps saved files in memory: a path saved again takes its newest bytes, while the latest set is
 * also copied apart in its own order.
 */
#include "raporty/zapis_wynikow.hpp"

#include "losowanie/sciezka.hpp"

namespace ligomat {

int ZapisWynikowWPamieci::ZapewnijFolder(const std::filesystem::path&) {
    return 0;
}

WynikZestawu ZapisWynikowWPamieci::ZapiszZestaw(const std::filesystem::path&, const std::vector<PlikZestawu>& pliki,
                                                std::chrono::milliseconds) {
    for (const PlikZestawu& plik : pliki) {
        // Plain insert would leave the old bytes under a known path.
        pliki_.insert_or_assign(plik.sciezka, plik.bajty);
    }
    ostatni_zestaw_ = pliki;
    ++zestawow_;
    return {};
}

std::filesystem::path ZapisWynikowWPamieci::NazwijFolder(const std::filesystem::path& folder) const {
    return BezSeparatoraNaKoncu(folder);
}

}  // namespace ligomat
