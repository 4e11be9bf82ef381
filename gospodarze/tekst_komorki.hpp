// Whether a table's cell holds text a reader can take: a spreadsheet's cell may hold a logical value
// or a formula's error, and a .csv field any character.
#pragma once

#include <optional>
#include <string>

#include "gospodarze/tabela_pliku.hpp"

namespace ligomat {

// Why the cell is no text its column takes (nk_411 to nk_413, lower case, to follow the cell's
// name): a logical value, a formula's error, or a control character, a line break aside where
// `z_podzialem_linii` (a cell typed on several lines). None for a text or a number.
std::optional<std::string> BladTekstuKomorki(const KomorkaPliku& komorka, bool z_podzialem_linii);

}  // namespace ligomat
