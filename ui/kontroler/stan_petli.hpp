// What the event loop holds for the life of the window besides the window's own values: its settings,
// the team file and its list, and the requirements as entered. Apart from the controller, so that what
// maps a season to this state and back (zdarzenie.hpp) needs no controller.
#pragma once

#include <optional>
#include <string>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/wymagania.hpp"
#include "ui/kontroler/ustawienia.hpp"

namespace ligomat {

struct StanPetli {
    Ustawienia ustawienia;
    std::string plik_z_nazwami;          // the path input's last text, loaded or not
    std::string liga;                    // derived from plik_z_nazwami on every path event
    std::optional<ListaDruzyn> druzyny;  // the last successful load; none before the first
    bool plik_niewczytany = false;       // plik_z_nazwami names a file whose load failed
    Wymagania wymagania;                 // as entered: a draw works on a copy
};

}  // namespace ligomat
