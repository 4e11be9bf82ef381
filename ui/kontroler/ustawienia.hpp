// The settings the event loop keeps for the life of the window, with their defaults.
#pragma once

#include <string>
#include <string_view>

#include "eksport/raporty.hpp"
#include "kalendarz/kalendarz.hpp"

namespace ligomat {

struct Ustawienia {
    int liczba_rund = 2;
    bool wszystkie_rundy_symetrycznie = false;
    std::string kodowanie_znakow = "utf-8-sig";
    bool takie_samo_kodowanie_wynikowe = false;
    // The "Kalendarz" tab: off, no draw reads its inputs and every report stays without dates.
    bool daty_kolejek = false;
    bool pomijaj_swieta = false;
    FormaTerminu forma_terminu = FormaTerminu::weekend;
    bool przeloz_w_dzien_bez_meczow = false;  // a change may take a date the calendar excludes
    // Handed to the reports as they are: the result files (with the output encoding derived from
    // the two above) and the report switches.
    UstawieniaWyjscia wyjscie;
    WlaczoneRaporty raporty;

    bool operator==(const Ustawienia&) const = default;
};

}  // namespace ligomat
