// The league most tests of the controller and of the window load: a team file of four teams in
// UTF-8, and the list it loads to.
#pragma once

#include <string_view>

#include "losowanie/lista_druzyn.hpp"

namespace ligomat::testy {

inline constexpr std::string_view cztery_druzyny = "Orzeł\nSokół\nStart\nPogoń\n";

inline ListaDruzyn CzteryDruzyny() {
    return ListaZNazw({"Orzeł", "Sokół", "Start", "Pogoń"});
}

}  // namespace ligomat::testy
