// An association's leagues read from its file's table, strictly: every fault its own line naming
// the league's row and name and the column as the spreadsheet shows them.
#pragma once

#include <filesystem>

#include "gospodarze/tabela_pliku.hpp"
#include "zwiazek/opis_zwiazku.hpp"

namespace ligomat {

// The leagues of the table, or the faults and none; the description's name is left for the caller.
// The head is the table's first row; it must name "Liga" and "Plik drużyn", the other columns are
// optional and a blank cell takes its default. A row of nothing but columns the reader does not know
// is the association's own. Paths are taken from `folder` (SciezkaZFolderu), the association file's,
// where the results also go when a row names no folder.
WynikOdczytuZwiazku LigiZTabeli(const TabelaPliku& tabela, const std::filesystem::path& folder);

}  // namespace ligomat
