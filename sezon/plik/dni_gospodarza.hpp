// How the season file spells a host's day ("gospodarze.druzyny[i].dzien", "" for none): its writer and
// its reader share the one table, so that whatever is written reads back.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "gospodarze/ustawienia_gospodarzy.hpp"

namespace ligomat {

inline constexpr std::array<std::pair<DzienGospodarza, std::string_view>, 2> dni_gospodarza = {{
    {DzienGospodarza::sobota, "sobota"},
    {DzienGospodarza::niedziela, "niedziela"},
}};

}  // namespace ligomat
