#include "reports/szkielet_raportu.hpp"

#include <algorithm>

#include "reports/zamiana_znakow.hpp"
#include "texts/teksty.hpp"

namespace ligomat {

int LiczbaKolejek(const DaneRaportu& dane) {
    // Checked apart: with no entries, a negative count times -1 would come out positive.
    const int rund = std::max(0, dane.liczba_rund);
    return rund * std::max(0, dane.druzyny.n() - 1);
}

SlowaRaportu SlowaRaportu::Panelu() {
    return {std::string(teksty::nh_002), std::string(teksty::nh_003), std::string(teksty::nh_006),
            std::string(teksty::nh_007), std::string(teksty::nh_004), std::string(teksty::nh_005)};
}

SlowaRaportu SlowaRaportu::Pliku(const UstawieniaWyjscia& wyjscie) {
    const auto w_kodowaniu = [&wyjscie](std::string_view tekst) {
        return TekstStalyWKodowaniu(tekst, wyjscie.kodowanie_znakow_wynikowe, *wyjscie.konwerter);
    };
    return {w_kodowaniu(teksty::nh_002), w_kodowaniu(teksty::nh_003), w_kodowaniu(teksty::nh_006),
            w_kodowaniu(teksty::nh_007), w_kodowaniu(teksty::nh_004), w_kodowaniu(teksty::nh_005)};
}

}  // namespace ligomat
