// The columns of an association file and the file as a kind of table: one row per league, its
// heads matched as a host file's are (gospodarze/naglowki_tabeli.hpp).
#pragma once

#include <array>
#include <string_view>

#include "gospodarze/rodzaj_tabeli.hpp"
#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"

namespace ligomat {

// In the order of a league's inputs in the window; a row's faults are told in this order.
enum class KolumnaZwiazku {
    liga,
    plik_druzyn,
    rundy,
    naprzemienni,
    start_u_siebie,
    pary_derbowe,
    pierwsza_kolejka,
    forma,
    bez_meczow,
    dodatkowe_terminy,
    swieta,
    ostatni_termin,
    godzina,
    plik_gospodarzy,
    folder_wynikow,
    czas_meczu,
};

// Their heads, in the same order.
inline constexpr std::array<std::string_view, 16> naglowki_zwiazku = {
    teksty::nh_100, teksty::nh_101, teksty::nh_102, teksty::nh_103, teksty::nh_104, teksty::nh_105,
    teksty::nh_106, teksty::nh_107, teksty::nh_108, teksty::nh_109, teksty::nh_110, teksty::nh_111,
    teksty::nh_082, teksty::nh_112, teksty::nh_113, teksty::nh_114};

// An association file: one row per league under its "Liga".
inline constexpr RodzajTabeli tabela_zwiazku = {
    .kolumna_glowna = teksty::nh_100,
    .maks_bajtow_tekstu = granice::maks_bajtow_tekstu_zwiazku,
    .maks_bajtow_skoroszytu = granice::maks_bajtow_skoroszytu_zwiazku,
    .maks_wierszy = granice::maks_wierszy_zwiazku,
    .pusty = teksty::nk_622,
    .bez_kolumny_glownej_csv = teksty::nk_624,
    .niejednoznaczny_separator = teksty::nk_625,
    .za_duzo_wierszy = teksty::nk_626,
    .arkusz_bez_tabeli = teksty::nk_627,
    .nieznany_rodzaj_pliku = teksty::nk_628,
    .za_duzy_plik = teksty::nk_629,
};

}  // namespace ligomat
