// The window's inputs and check boxes described once: key, kind, texts, the field of the event's
// values each one fills, the setting a check box starts from and feeds, and where it stands in the
// layout. Building, reading back, connecting, the tab order and the controller all walk this table,
// so an input is one line here. No toolkit: any front end can build itself from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "texts/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/ustawienia.hpp"
#include "ui/kontroler/zdarzenie.hpp"

namespace ligomat {

enum class RodzajElementu { wejscie, pole_wyboru };

// The group an element belongs to. Within a group the elements follow the order of the table, and
// that order is also the order of the Tab key.
enum class Miejsce {
    plik_z_nazwami,   // tab 1: the path input, between its label and "Szukaj"
    wymagania,        // tab 2: one line each, label, input and example
    raporty,          // tab 2: the reports to show
    pliki,            // tab 2: the result files to write
    inne_kodowanie,   // tab 3: beside the "inne" radio button, named by its text
    pod_kodowaniami,  // tab 3: under the radio buttons
};

struct OpisElementu {
    std::string_view klucz;
    RodzajElementu rodzaj;
    Miejsce miejsce;
    std::string_view etykieta;                   // a check box's text, an input's label or accessible name
    std::string_view przyklad = {};              // an input's example, shown after it
    int znaki = 0;                               // an input's width in characters
    std::string WartosciOkna::*tekst = nullptr;  // an input's field of the event's values
    bool WartosciOkna::*zaznaczone = nullptr;    // a check box's field of the event's values
    bool& (*ustawienie)(Ustawienia&) = nullptr;  // the setting a check box starts from and feeds
};

// One line per element, in the order of the layout.
// clang-format off
inline constexpr auto elementy_okna = std::to_array<OpisElementu>({
    {klucz::wybor_pliku_z_nazwami, RodzajElementu::wejscie, Miejsce::plik_z_nazwami, teksty::no_001, {}, 60,
     &WartosciOkna::wybor_pliku_z_nazwami},
    {klucz::liczba_rund, RodzajElementu::wejscie, Miejsce::wymagania, teksty::no_011, {}, 5,
     &WartosciOkna::liczba_rund},
    {klucz::wszystkie_rundy_symetrycznie, RodzajElementu::pole_wyboru, Miejsce::wymagania, teksty::no_065, {}, 0,
     nullptr, &WartosciOkna::wszystkie_rundy_symetrycznie,
     [](Ustawienia& u) -> bool& { return u.wszystkie_rundy_symetrycznie; }},
    {klucz::naprzemienni, RodzajElementu::wejscie, Miejsce::wymagania, teksty::no_013, teksty::no_016, 5,
     &WartosciOkna::naprzemienni},
    {klucz::start_w_domu, RodzajElementu::wejscie, Miejsce::wymagania, teksty::no_014, teksty::no_017, 20,
     &WartosciOkna::start_w_domu},
    {klucz::pary_derbowe, RodzajElementu::wejscie, Miejsce::wymagania, teksty::no_015, teksty::no_018, 20,
     &WartosciOkna::pary_derbowe},
    {klucz::lista_wg_kolejek, RodzajElementu::pole_wyboru, Miejsce::raporty, teksty::no_020, {}, 0, nullptr,
     &WartosciOkna::lista_wg_kolejek, [](Ustawienia& u) -> bool& { return u.raporty.wynik_jako_lista_wg_kolejek; }},
    {klucz::lista_wg_klubow, RodzajElementu::pole_wyboru, Miejsce::raporty, teksty::no_021, {}, 0, nullptr,
     &WartosciOkna::lista_wg_klubow, [](Ustawienia& u) -> bool& { return u.raporty.wynik_jako_lista_wg_klubow; }},
    {klucz::tabela_kolejek, RodzajElementu::pole_wyboru, Miejsce::raporty, teksty::no_022, {}, 0, nullptr,
     &WartosciOkna::tabela_kolejek, [](Ustawienia& u) -> bool& { return u.raporty.wynik_jako_tabela_kolejek; }},
    {klucz::zapis_do_pliku_txt, RodzajElementu::pole_wyboru, Miejsce::pliki, teksty::no_006, {}, 0, nullptr,
     &WartosciOkna::zapis_do_pliku_txt, [](Ustawienia& u) -> bool& { return u.wyjscie.zapis_do_pliku_txt; }},
    {klucz::zapis_do_pliku_csv, RodzajElementu::pole_wyboru, Miejsce::pliki, teksty::no_064, {}, 0, nullptr,
     &WartosciOkna::zapis_do_pliku_csv, [](Ustawienia& u) -> bool& { return u.wyjscie.zapis_do_pliku_csv; }},
    {klucz::inny_kod_wartosc, RodzajElementu::wejscie, Miejsce::inne_kodowanie, teksty::no_066, {}, 16,
     &WartosciOkna::inny_kod_wartosc},
    {klucz::wynikowe_kodowanie, RodzajElementu::pole_wyboru, Miejsce::pod_kodowaniami, teksty::no_063, {}, 0, nullptr,
     &WartosciOkna::wynikowe_kodowanie, [](Ustawienia& u) -> bool& { return u.takie_samo_kodowanie_wynikowe; }},
});
// clang-format on

// The element with `klucz`, or nullptr when the table has none.
constexpr const OpisElementu* ZnajdzOpis(std::string_view klucz) {
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.klucz == klucz) {
            return &opis;
        }
    }
    return nullptr;
}

}  // namespace ligomat
