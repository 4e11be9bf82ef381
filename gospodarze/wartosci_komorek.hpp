// A kick-off hour and a date from a table's cell: typed as the calendar reads them, or stored by a
// spreadsheet as its numbers of time and days.
#pragma once

#include <chrono>
#include <optional>

#include "gospodarze/tabela_pliku.hpp"
#include "kalendarz/daty.hpp"

namespace ligomat {

// A kick-off hour from a cell: a text as the calendar's hour reads ("15:00", "9:30"), or a number
// that is a spreadsheet's time of day, a fraction of a day (0.625 is 15:00) to the whole minute.
std::optional<Godzina> GodzinaZKomorki(const KomorkaPliku& komorka);

// A date from a cell: a text as the calendar's date reads ("9.08.2025", "2025-08-09"), or a whole
// number that is a spreadsheet's date, days from 1900 (45878 is 9.08.2025; Excel's day 60, the 29th
// of February 1900, never was) or, in a workbook that counts from 1904, from the 1st of January 1904.
// A date with a time of day, and a year the calendar does not take, give none.
std::optional<std::chrono::sys_days> DataZKomorki(const KomorkaPliku& komorka, bool daty_od_1904);

}  // namespace ligomat
