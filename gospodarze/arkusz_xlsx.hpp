// The table of a workbook's sheet from the XML of its part and its workbook's shared strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/rodzaj_tabeli.hpp"
#include "gospodarze/tabela_pliku.hpp"

namespace ligomat {

// The shared strings in their order (rich text as its runs' text joined); none for XML that does
// not read or is no list of strings.
std::optional<std::vector<std::string>> CzytajWspolneTeksty(std::string& bajty);

// The sheet's rows that hold something, each cell where its reference puts it (a row or cell
// without a reference follows the one before). Texts of shared strings, inline strings and formulas,
// numbers, logical values and formula errors keep their kind. A part that does not read, a
// reference out of the sheet's bounds or out of order, an unknown kind of cell or a shared string
// that is not there is damage, told with the part's name (`nazwa_czesci`); more rows than
// `rodzaj.maks_wierszy` are refused.
WynikTabeli CzytajArkusz(std::string& bajty, const std::vector<std::string>& wspolne_teksty,
                         std::string_view nazwa_czesci, const RodzajTabeli& rodzaj);

// "B12" as its column (from 0) and row (from 1); none past the sheet's bounds (XFD1048576).
struct AdresKomorki {
    int kolumna = 0;
    int wiersz = 0;
};
std::optional<AdresKomorki> CzytajAdres(std::string_view adres);

}  // namespace ligomat
