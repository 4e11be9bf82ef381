// The host settings of a league's teams read from a host file's table, strictly: every fault of the
// table its own line naming the row and the column as the spreadsheet shows them.
#pragma once

#include <string_view>

#include "gospodarze/tabela_pliku.hpp"
#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "gospodarze/wartosci_komorek.hpp"
#include "losowanie/lista_druzyn.hpp"

namespace ligomat {

// The settings of every real team of `druzyny`, or the faults and none. The head is the table's
// first row; it must name the column "Drużyna", the others are optional. A team is named as on the
// list (letter case and blanks at the ends aside) or by its number from 1.
WynikOdczytuGospodarzy UstawieniaZTabeli(const TabelaPliku& tabela, const ListaDruzyn& druzyny);

}  // namespace ligomat
