// A workbook (.xlsx) as bytes in memory: sheets of plain cells, each with a bold, frozen, filtered
// header row, printed on A4 with its header row on every page: one page wide, or a wide table on as
// many pages as keep it readable.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kalendarz/daty.hpp"

namespace ligomat {

// A number, a text (UTF-8), a day of the calendar, which the sheet shows as dd.mm.yyyy, or an hour
// of the day as the clock on the wall shows it, which the sheet shows as hh:mm.
using KomorkaSkoroszytu = std::variant<double, std::string, std::chrono::sys_days, Godzina>;

struct ArkuszSkoroszytu {
    // The sheet's tab: at most 31 characters, none of []:*?/\, unique in the workbook.
    std::string nazwa;
    // Printed at the top centre of every page.
    std::string naglowek_strony;
    // The header row; the rows below may be shorter or longer than it.
    std::vector<std::string> kolumny;
    std::vector<std::vector<KomorkaSkoroszytu>> wiersze;
    // A table whose heads are far longer than what stands under them (full names over matchday
    // numbers): the heads read upwards, each column as wide as its cells, and the print on as few
    // pages as keep its letters at three quarters of their size or more (8 pt of 11), in the
    // orientation that needs fewer, the first column on every page as the header row is. Otherwise
    // portrait, one page wide.
    bool tabela_krzyzowa = false;
};

// The characters a cell shows, which its column's width is made of: a number as %.15g writes it, a
// text by code points, a day as dd.mm.yyyy, an hour as hh:mm.
std::size_t SzerokoscKomorki(const KomorkaSkoroszytu& komorka);

// The workbook of `arkusze`, its document dates set to `czas`; the same sheets and time give the same
// bytes on every system and under every locale. The workbook is made in memory; the library's own
// scratch files pass through `folder_roboczy`, and only there, and are removed. Nothing when the
// library refuses the sheets (a bad or repeated name, a text past 32767 characters, too many rows)
// or the folder is empty or cannot be written.
std::optional<std::string> ZapiszSkoroszyt(const std::vector<ArkuszSkoroszytu>& arkusze, std::chrono::sys_seconds czas,
                                           const std::filesystem::path& folder_roboczy);

}  // namespace ligomat
