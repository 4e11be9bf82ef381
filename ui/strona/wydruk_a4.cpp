/*
 * Lays a printout out as A4 pages, part by part. Each part is wrapped first, then measured again,
 * because the wrapped lines decide its type size. That size sets how many lines a page holds, and
 * the split into pages follows from it. Footers come last.
 */
#include "ui/strona/wydruk_a4.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "raporty/strony_wydruku.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

// The width at the largest size: a character per code point (the bytes that do not continue one).
double Szerokosc(std::string_view linia) {
    const auto znakow = std::count_if(linia.begin(), linia.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return static_cast<double>(znakow) * a4::szerokosc_znaku * a4::najwiekszy_rozmiar;
}

// Without `z_zawijanymi`, lines listed in Zawijane() are skipped, so long prose cannot widen the
// limit it will be wrapped to. The binary search needs those indices in ascending order.
double Najszersza(const LinieRaportu& linie, bool z_zawijanymi) {
    double najszersza = linie.Naglowek() ? Szerokosc(linie[*linie.Naglowek()]) : 0;
    for (std::size_t i = PierwszaDrukowana(linie); i < linie.size(); ++i) {
        if (z_zawijanymi || !std::binary_search(linie.Zawijane().begin(), linie.Zawijane().end(), i)) {
            najszersza = std::max(najszersza, Szerokosc(linie[i]));
        }
    }
    return najszersza;
}

}  // namespace

std::vector<StronaA4> UlozWydrukA4(const Wydruk& wydruk) {
    const double obszar = a4::wysokosc - 4 * a4::rozmiar_glowy * a4::interlinia;
    std::vector<StronaA4> strony;
    for (const CzescWydruku& czesc : wydruk.czesci) {
        const LinieRaportu linie =
            ZawinDoSzerokosci(czesc.linie, std::max(Najszersza(czesc.linie, false), a4::szerokosc), Szerokosc);
        // Rounded down to a tenth of a point; below 8 points where the desktop scales its type down.
        const double najszersza = Najszersza(linie, true);
        // A widest line of 100 characters measures 720 at 12 points, so the type becomes 8.5; up
        // to 70 characters keep 12.
        const double punkty = najszersza > a4::szerokosc
                                  ? std::floor(10 * a4::najwiekszy_rozmiar * a4::szerokosc / najszersza) / 10
                                  : a4::najwiekszy_rozmiar;
        // The fraction is dropped: 706.02 points of height give 49 lines at 12 points.
        const auto linii = static_cast<std::size_t>(obszar / (punkty * a4::interlinia));
        for (const StronaRaportu& strona : PodzielNaStrony(linie, std::max<std::size_t>(1, linii))) {
            strony.push_back({wydruk.liga, czesc.tytul, {}, punkty, LinieStrony(linie, strona)});
        }
    }
    // Numbering runs across all parts and needs the final total.
    for (std::size_t s = 0; s < strony.size(); ++s) {
        strony[s].stopka = teksty::Wypelnij(teksty::no_098, {std::to_string(s + 1), std::to_string(strony.size())});
    }
    return strony;
}

}  // namespace ligomat
