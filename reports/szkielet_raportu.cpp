#include "szkielet_raportu.hpp"

#include <algorithm>

namespace ligomat {

int LiczbaKolejek(const DaneRaportu& dane) {
    return std::max(0, dane.liczba_rund * (dane.druzyny.n() - 1));
}

}  // namespace ligomat
