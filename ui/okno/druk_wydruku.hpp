// Laying a printout out on paper: each part from a new page under a running head, blocks whole, the
// type as large as the page allows.
#pragma once

#include <QFont>

#include "raporty/wydruk.hpp"

class QPrinter;

namespace ligomat {

// Prints every part of `wydruk` from a new page in the family of `czcionka` (fixed-width: the reports
// align their columns with blanks). Each page carries the league and the part's name at its head and
// "strona N z M" at its foot. A part's size is the largest from 8 to 12 points at which its widest
// line fits the page width; when it does not fit even at 8 points the part is scaled down to the
// width (never up), so a wide table keeps its columns. Pages break between blocks (PodzielNaStrony),
// and a head line opens every page of its part. Gives false when the printer could not be started
// or refused a page.
bool DrukujWydruk(const Wydruk& wydruk, const QFont& czcionka, QPrinter& drukarka);

}  // namespace ligomat
