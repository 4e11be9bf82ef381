// The host settings as the pane "Gospodarze drużyn" lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "losowanie/lista_druzyn.hpp"

namespace ligomat {

// An empty line, the league, an empty line, the heads, then per real team its number, name, day,
// hour and ground in aligned columns ("—" for a setting not given); after an empty line, the teams
// the file has no row for and the columns it left out, each line only when there are some.
std::vector<std::string> ListingGospodarzy(std::string_view liga, const ListaDruzyn& druzyny,
                                           const UstawieniaGospodarzy& ustawienia);

}  // namespace ligomat
