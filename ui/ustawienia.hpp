// The settings the event loop keeps for the life of the window, with their defaults.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ligomat {

struct Ustawienia {
    int liczba_rund = 2;
    int wszystkie_rundy_symetrycznie = 0;
    int wynik_jako_lista_wg_kolejek = 1;
    int wynik_jako_lista_wg_klubow = 1;
    int wynik_jako_tabela_kolejek = 1;
    int zapis_do_pliku_txt = 1;
    int zapis_do_pliku_csv = 1;
    std::string kodowanie_znakow = "utf-8-sig";
    std::string kodowanie_znakow_wynikowe = "utf-8";
    int takie_samo_kodowanie_wynikowe = 0;

    bool operator==(const Ustawienia&) const = default;
};

// The reading encodings that have a radio button of their own. Used only when the window is built,
// to decide whether the current reading encoding is one of them or belongs to "inne".
inline constexpr std::array<std::string_view, 9> lista_kodowan_domyslnych = {
    "utf-8-sig",    "windows-1250", "iso-8859-2",   "mac_latin2", "iso-8859-1",
    "windows-1251", "windows-1252", "windows-1257", "ascii",
};

}  // namespace ligomat
