// A table from a .xlsx workbook: its first sheet, so that a club's or an association's spreadsheet
// needs no export step.
#pragma once

#include <string_view>

#include "gospodarze/rodzaj_tabeli.hpp"
#include "gospodarze/tabela_pliku.hpp"

namespace ligomat {

// The table of the workbook's first sheet in the order of its tabs. Bytes that are no zip archive,
// an old .xls, an OpenDocument spreadsheet, an archive of another kind or of more than
// granice::maks_czesci_skoroszytu entries, a part that unpacks past granice::maks_bajtow_czesci and a
// damaged part are each refused with their own line, and a sheet that is no table or holds more
// rows than its kind's bound in the words of `rodzaj`.
WynikTabeli TabelaZXlsx(std::string_view bajty, const RodzajTabeli& rodzaj);

}  // namespace ligomat
