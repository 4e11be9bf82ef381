// The bounds on a host file, met before the work they bound: a league has at most 32 teams, so a
// real file stays far below each of them, and a hostile one cannot freeze the window or exhaust memory.
#pragma once

#include <cstddef>

namespace ligomat::granice {

// 32 rows of a 60-letter name and a 200-letter ground, all in four-byte letters, are 34 KB; the rest
// leaves room for the columns clubs add of their own (contacts, notes).
inline constexpr std::size_t maks_bajtow_tekstu_gospodarzy = 256 * 1024;

// A club's spreadsheet is some 10 KB compressed; a logo pasted into it fits too.
inline constexpr std::size_t maks_bajtow_skoroszytu_gospodarzy = 1024 * 1024;

// The parts of a workbook: Excel writes about ten. Only the few the reader needs are unpacked.
inline constexpr long long maks_czesci_skoroszytu = 1000;

// Each part the reader unpacks (five at most): a sheet of 1000 rows of four cells is some 200 KB.
// Unpacking stops at the bound, so a small archive that inflates to gigabytes costs no more than this.
inline constexpr std::size_t maks_bajtow_czesci = 2 * 1024 * 1024;

// Rows that hold something, the head among them.
inline constexpr int maks_wierszy_gospodarzy = 1000;

// The columns of a spreadsheet (A to XFD): a .csv head split into more is no table a spreadsheet made.
inline constexpr int maks_kolumn_arkusza = 16384;

// The longest ground, name and address together.
inline constexpr int maks_znakow_boiska = 200;

// Faults listed one a line; the rest are counted in one more line.
inline constexpr std::size_t maks_linii_bledow = 20;

}  // namespace ligomat::granice
