// The page's printout: the desktop's pages (PodzielNaStrony, LinieStrony) on A4 in a fixed-width
// font, laid out here because the browser cannot number pages "strona N z M" itself.
#pragma once

#include <string>
#include <vector>

#include "raporty/wydruk.hpp"

namespace ligomat {

// The sizes the page's style sheet prints with, in points: A4 less margins of 15 mm and a millimetre
// more of height (the browser's rounding never pushes a page onto two sheets), a band of two lines of
// the head's type above and below the lines, and a line 1.2 times its type's size. A character of a
// fixed-width font advances 0.6 of its size.
namespace a4 {
inline constexpr double szerokosc = 510.24;  // 180 mm
inline constexpr double wysokosc = 754.02;   // 266 mm
inline constexpr double rozmiar_glowy = 10;
inline constexpr double najwiekszy_rozmiar = 12;
inline constexpr double interlinia = 1.2;
inline constexpr double szerokosc_znaku = 0.6;
}  // namespace a4

struct StronaA4 {
    std::string liga;    // the running head's left side
    std::string tytul;   // its right side: the part's name
    std::string stopka;  // "strona N z M"
    double punkty = 0;   // the size of the lines' type
    std::vector<std::string> linie;

    bool operator==(const StronaA4&) const = default;
};

// Every part of `wydruk` from a new page. A part's type is the largest up to 12 points at which its
// widest line fits the width (prose under a table wraps to the table's width or the page's, as on
// the desktop), so a wide table keeps its columns; the page holds as many lines as fit at that size.
std::vector<StronaA4> UlozWydrukA4(const Wydruk& wydruk);

}  // namespace ligomat
