/*
 * Computes the matchday count of a season and fills the lists' fixed words, either as the pane
 * shows them or fitted to a file's encoding.
 */
#include "reports/szkielet_raportu.hpp"

#include <algorithm>

#include "reports/zamiana_znakow.hpp"
#include "texts/teksty.hpp"

namespace ligomat {

int LiczbaKolejek(const DaneRaportu& dane) {
    // Checked apart: with no entries, a negative count times -1 would come out positive.
    const int rund = std::max(0, dane.liczba_rund);
    // Two rounds of 10 entries give 2 * 9 = 18.
    return rund * std::max(0, dane.druzyny.n() - 1);
}

SlowaRaportu SlowaRaportu::Panelu() {
    // The values go in by position, in the order of the struct's fields; all are strings, so a
    // swapped pair would still compile.
    return {std::string(teksty::nh_002), std::string(teksty::nh_003), std::string(teksty::nh_006),
            std::string(teksty::nh_007), std::string(teksty::nh_004), std::string(teksty::nh_005)};
}

SlowaRaportu SlowaRaportu::Pliku(std::string_view kodowanie) {
    return {TekstStalyWKodowaniu(teksty::nh_002, kodowanie), TekstStalyWKodowaniu(teksty::nh_003, kodowanie),
            TekstStalyWKodowaniu(teksty::nh_006, kodowanie), TekstStalyWKodowaniu(teksty::nh_007, kodowanie),
            TekstStalyWKodowaniu(teksty::nh_004, kodowanie), TekstStalyWKodowaniu(teksty::nh_005, kodowanie)};
}

}  // namespace ligomat
