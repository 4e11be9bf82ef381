// The columns of a host file, how their heads are recognised, and the host file as a kind of table.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "gospodarze/granice_gospodarzy.hpp"
#include "gospodarze/rodzaj_tabeli.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {

enum class KolumnaGospodarzy { druzyna, dzien, godzina, boisko };

// In the template's order.
inline constexpr std::array<KolumnaGospodarzy, 4> kolumny_gospodarzy = {
    KolumnaGospodarzy::druzyna, KolumnaGospodarzy::dzien, KolumnaGospodarzy::godzina, KolumnaGospodarzy::boisko};

// Their heads as the template writes them, in the same order.
inline constexpr std::array<std::string_view, 4> naglowki_gospodarzy = {teksty::nh_080, teksty::nh_081, teksty::nh_082,
                                                                        teksty::nh_083};

// "Drużyna", "Dzień", "Godzina", "Boisko": the head as the template writes it.
std::string_view NaglowekKolumny(KolumnaGospodarzy kolumna);

// The column a head names: in any letter case, blanks around it aside, and with or without the Polish
// diacritics ("Druzyna", "DZIEN"; KluczWpisu). Anything else is a column of the club's own.
std::optional<KolumnaGospodarzy> RozpoznajNaglowek(std::string_view tekst);

// A host file: one row per team under its "Drużyna".
inline constexpr RodzajTabeli tabela_gospodarzy = {
    .kolumna_glowna = teksty::nh_080,
    .maks_bajtow_tekstu = granice::maks_bajtow_tekstu_gospodarzy,
    .maks_bajtow_skoroszytu = granice::maks_bajtow_skoroszytu_gospodarzy,
    .maks_wierszy = granice::maks_wierszy_gospodarzy,
    .pusty = teksty::nk_401,
    .bez_kolumny_glownej_csv = teksty::nk_439,
    .niejednoznaczny_separator = teksty::nk_415,
    .za_duzo_wierszy = teksty::nk_420,
    .arkusz_bez_tabeli = teksty::nk_429,
    .nieznany_rodzaj_pliku = teksty::nk_442,
    .za_duzy_plik = teksty::nk_443,
};

}  // namespace ligomat
