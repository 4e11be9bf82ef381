/*
 * Cuts a report's lines into page ranges by filling one open page block by block. The ranges are
 * half-open, follow each other without gaps and leave out the head line, whose room is taken off
 * beforehand.
 */
#include "reports/strony_wydruku.hpp"

#include <algorithm>

namespace ligomat {

std::size_t PierwszaDrukowana(const LinieRaportu& linie) {
    if (!linie.Bloki().empty()) {
        return linie.Bloki().front();
    }
    return linie.Naglowek() ? *linie.Naglowek() + 1 : 0;
}

std::vector<StronaRaportu> PodzielNaStrony(const LinieRaportu& linie, std::size_t linii_na_stronie) {
    const std::size_t glowa = linie.Naglowek() ? 1 : 0;
    // With a head, 50 lines leave 49; a limit of 0 or 1 still gives 1, without which the splitting
    // loop below would never advance.
    const std::size_t miejsce = linii_na_stronie > glowa ? linii_na_stronie - glowa : 1;
    const std::vector<std::size_t>& bloki = linie.Bloki();
    std::vector<StronaRaportu> strony;
    StronaRaportu strona{PierwszaDrukowana(linie), PierwszaDrukowana(linie)};
    const auto dodaj = [&](std::size_t od, std::size_t koniec) {
        if (strona.koniec > strona.od && strona.koniec - strona.od + (koniec - od) > miejsce) {
            strony.push_back(strona);
            strona = {od, od};
        }
        // Only on an empty page can a block still be too long: it fills whole pages of its own.
        while (koniec - od > miejsce) {
            strony.push_back({od, od + miejsce});
            od += miejsce;
            strona = {od, od};
        }
        strona.koniec = koniec;
    };
    if (bloki.empty()) {
        for (std::size_t i = strona.od; i < linie.size(); ++i) {
            dodaj(i, i + 1);
        }
    } else {
        for (std::size_t b = 0; b < bloki.size(); ++b) {
            dodaj(bloki[b], b + 1 < bloki.size() ? bloki[b + 1] : linie.size());
        }
    }
    // The open page is still unsaved here; pushing it even when empty gives a report without lines
    // its one page.
    strony.push_back(strona);
    return strony;
}

}  // namespace ligomat
