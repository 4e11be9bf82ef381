// How a report's lines fall onto printed pages: blocks kept whole, the head line on every page.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raporty/linie_raportu.hpp"

namespace ligomat {

// One printed page of a report: its head line, when the report has one, then the head of a block
// that runs on from the page before, when one does, then lines [od, koniec).
struct StronaRaportu {
    StronaRaportu(std::size_t od_linii, std::size_t do_linii, std::optional<std::size_t> glowa_bloku = {})
        : od(od_linii), koniec(do_linii), ciag_dalszy(glowa_bloku) {}

    std::size_t od = 0;
    std::size_t koniec = 0;
    std::optional<std::size_t> ciag_dalszy;  // the continued block's head line

    bool operator==(const StronaRaportu&) const = default;
};

// The first line a printout shows below the head: the first block's, or without blocks the line after
// the head (the first line when there is no head). The opening lines before it (the empty line and the
// league) are left to the page's running head.
std::size_t PierwszaDrukowana(const LinieRaportu& linie);

// Splits the lines from PierwszaDrukowana on into pages of at most `linii_na_stronie` lines, the head
// line counted on each page. A block that does not fit in what is left of a page starts the next one;
// only a block longer than a page alone is split, across pages of its own, and each page it runs on
// to repeats the block's head (its first line that is not blank) when there is room for it besides a
// line of the block. Without blocks every line stands alone. Always at least one page, and at least
// one line besides the head on every page.
std::vector<StronaRaportu> PodzielNaStrony(const LinieRaportu& linie, std::size_t linii_na_stronie);

// What `strona` shows, top to bottom: the report's head line, the continued block's head followed by
// nh_036, then the page's own lines. Both front ends print these lines.
std::vector<std::string> LinieStrony(const LinieRaportu& linie, const StronaRaportu& strona);

// The lines as a printout lays them out: each line marked to wrap that is wider than `szerokosc`
// (as `miara` measures it) is broken at its blanks into lines that fit, a word wider than that alone
// on its line; the pieces stay in the block of their line. Every other line, the blocks and the head
// stay as they are.
LinieRaportu ZawinDoSzerokosci(const LinieRaportu& linie, double szerokosc,
                               const std::function<double(std::string_view)>& miara);

}  // namespace ligomat
