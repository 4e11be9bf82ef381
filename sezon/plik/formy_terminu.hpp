// How the season file spells the calendar's form of a term ("kalendarz.forma"): its writer and its
// reader share the one table, so that whatever is written reads back.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "kalendarz/kalendarz.hpp"

namespace ligomat {

inline constexpr std::array<std::pair<FormaTerminu, std::string_view>, 3> formy_terminu = {{
    {FormaTerminu::weekend, "weekend"},
    {FormaTerminu::sobota, "sobota"},
    {FormaTerminu::niedziela, "niedziela"},
}};

}  // namespace ligomat
