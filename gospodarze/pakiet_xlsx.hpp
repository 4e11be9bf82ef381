// Where a workbook keeps the table of its first sheet: the package's relationships lead from its
// root to the workbook, and from the workbook's first sheet, in the order of its tabs, to that
// sheet's part and to the shared strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/archiwum_zip.hpp"
#include "gospodarze/rodzaj_tabeli.hpp"

namespace ligomat {

struct CzesciSkoroszytu {
    std::string arkusz;
    std::optional<std::string> wspolne_teksty;  // a workbook without texts may have none
    bool daty_od_1904 = false;                  // <workbookPr date1904="1"/>
};

struct WynikPakietu {
    std::optional<CzesciSkoroszytu> czesci;
    std::vector<std::string> bledy;
};

// The parts of the first sheet, or the line that says why there are none: an OpenDocument
// spreadsheet, an archive of another kind, a first sheet that is a chart (told in the words of
// `rodzaj`), a damaged part.
WynikPakietu ZnajdzCzesci(ArchiwumZip& archiwum, const RodzajTabeli& rodzaj);

// A part of the workbook whole, up to granice::maks_bajtow_czesci; none with its line in `bledy`
// when it is missing, larger or damaged.
std::optional<std::string> CzytajCzesc(ArchiwumZip& archiwum, std::string_view nazwa, std::vector<std::string>& bledy);

// The part a relationship's target names, from the folder of the part that holds it ("xl/"): an
// absolute target from the package's root, "." and ".." resolved. None for a target that climbs
// above the root or names no part.
std::optional<std::string> SciezkaCzesci(std::string_view folder, std::string_view cel);

}  // namespace ligomat
