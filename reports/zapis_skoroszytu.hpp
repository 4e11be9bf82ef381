// A workbook (.xlsx) as bytes in memory: sheets of plain cells, each with a bold, frozen, filtered
// header row, printed on A4 one page wide with its header row on every page.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ligomat {

// A number, a text (UTF-8), or a day of the calendar, which the sheet shows as dd.mm.yyyy.
using KomorkaSkoroszytu = std::variant<double, std::string, std::chrono::sys_days>;

struct ArkuszSkoroszytu {
    // The sheet's tab: at most 31 characters, none of []:*?/\, unique in the workbook.
    std::string nazwa;
    // Printed at the top centre of every page.
    std::string naglowek_strony;
    // The header row; the rows below may be shorter or longer than it.
    std::vector<std::string> kolumny;
    std::vector<std::vector<KomorkaSkoroszytu>> wiersze;
};

// The characters a cell shows, which its column's width is made of: a number as %.15g writes it, a
// text by code points, a day as dd.mm.yyyy.
std::size_t SzerokoscKomorki(const KomorkaSkoroszytu& komorka);

// The workbook of `arkusze`, its document dates set to `czas`; the same sheets and time give the same
// bytes on every system and under every locale. libxlsxwriter 1.1.4 writes only to a named file, so
// the workbook and the library's own scratch files pass through `folder_roboczy` and are removed.
// Nothing when the library refuses the sheets (a bad or repeated name, a text past 32767 characters,
// too many rows) or the folder is empty or cannot be written.
std::optional<std::string> ZapiszSkoroszyt(const std::vector<ArkuszSkoroszytu>& arkusze, std::chrono::sys_seconds czas,
                                           const std::filesystem::path& folder_roboczy);

}  // namespace ligomat
