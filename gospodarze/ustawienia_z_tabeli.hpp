// The host settings of a league's teams read from a host file's table, strictly: every fault of the
// table its own line naming the row and the column as the spreadsheet shows them.
#pragma once

#include <optional>
#include <string_view>

#include "gospodarze/tabela_pliku.hpp"
#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "losowanie/lista_druzyn.hpp"

namespace ligomat {

// The settings of every real team of `druzyny`, or the faults and none. The head is the table's
// first row; it must name the column "Drużyna", the others are optional. A team is named as on the
// list (letter case and blanks at the ends aside) or by its number from 1.
WynikOdczytuGospodarzy UstawieniaZTabeli(const TabelaPliku& tabela, const ListaDruzyn& druzyny);

// A kick-off hour from a cell: a text as the calendar's hour reads ("15:00", "9:30"), or a number
// that is a spreadsheet's time of day, a fraction of a day (0.625 is 15:00) to the whole minute.
std::optional<Godzina> GodzinaZKomorki(const KomorkaPliku& komorka);

}  // namespace ligomat
