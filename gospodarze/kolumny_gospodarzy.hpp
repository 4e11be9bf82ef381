// The columns of a host file and how their heads are recognised.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ligomat {

enum class KolumnaGospodarzy { druzyna, dzien, godzina, boisko };

// In the template's order.
inline constexpr std::array<KolumnaGospodarzy, 4> kolumny_gospodarzy = {
    KolumnaGospodarzy::druzyna, KolumnaGospodarzy::dzien, KolumnaGospodarzy::godzina, KolumnaGospodarzy::boisko};

// "Drużyna", "Dzień", "Godzina", "Boisko": the head as the template writes it.
std::string_view NaglowekKolumny(KolumnaGospodarzy kolumna);

// The column a head names: in any letter case, blanks around it aside, and with or without the Polish
// diacritics ("Druzyna", "DZIEN"), since a spreadsheet saved in a plain code page or retyped on a
// keyboard without them loses them. Anything else is a column of the club's own.
std::optional<KolumnaGospodarzy> RozpoznajNaglowek(std::string_view tekst);

}  // namespace ligomat
