// The settings the event loop keeps for the life of the window, with their defaults.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "reports/raporty.hpp"

namespace ligomat {

struct Ustawienia {
    int liczba_rund = 2;
    bool wszystkie_rundy_symetrycznie = false;
    std::string kodowanie_znakow = "utf-8-sig";
    bool takie_samo_kodowanie_wynikowe = false;
    // Handed to the reports as they are: the result files (with the output encoding derived from
    // the two above) and the report switches.
    UstawieniaWyjscia wyjscie;
    WlaczoneRaporty raporty;

    bool operator==(const Ustawienia&) const = default;
};

// The reading encodings that have a radio button of their own. Used only when the window is built,
// to decide whether the current reading encoding is one of them or belongs to "inne".
inline constexpr std::array<std::string_view, 9> lista_kodowan_domyslnych = {
    "utf-8-sig",    "windows-1250", "iso-8859-2",   "mac_latin2", "iso-8859-1",
    "windows-1251", "windows-1252", "windows-1257", "ascii",
};

}  // namespace ligomat
