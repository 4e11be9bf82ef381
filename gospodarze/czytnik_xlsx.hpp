// A host file's table from a .xlsx workbook: its first sheet, so that a club's spreadsheet needs no
// export step.
#pragma once

#include <string_view>

#include "gospodarze/tabela_pliku.hpp"

namespace ligomat {

// The table of the workbook's first sheet in the order of its tabs. Bytes that are no zip archive,
// an old .xls, an OpenDocument spreadsheet, an archive of another kind or of more than
// granice::maks_czesci_skoroszytu entries, a part that unpacks past granice::maks_bajtow_czesci and a
// damaged part are each refused with their own line.
WynikTabeli TabelaZXlsx(std::string_view bajty);

}  // namespace ligomat
