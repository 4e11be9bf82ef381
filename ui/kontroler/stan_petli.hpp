// What the event loop holds for the life of the window besides the window's own values: its settings,
// the team file and its list, the requirements as entered, and the hosts' settings for that list.
// Apart from the controller, so that what maps a season to this state and back (zdarzenie.hpp) needs
// no controller.
#pragma once

#include <optional>
#include <string>

#include "gospodarze/ustawienia_gospodarzy.hpp"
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
    std::string plik_gospodarzy;         // the host file input's last text, read or not
    // The hosts' settings for `druzyny`: the host file's last successful read against it, or an opened
    // season's; none without either, or once the list they were read for is replaced.
    std::optional<UstawieniaGospodarzy> gospodarze;
};

}  // namespace ligomat
