// A table's file read whole by its name: a .csv or .txt text, or a .xlsx workbook's first sheet,
// each within its kind's bound, whatever the table is of (RodzajTabeli).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "gospodarze/rodzaj_tabeli.hpp"
#include "gospodarze/tabela_pliku.hpp"
#include "losowanie/pliki_druzyn.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

enum class RodzajPlikuTabeli { tekst, skoroszyt };

// By the extension of the name's last piece, in any letter case: ".csv" and ".txt" are text,
// ".xlsx" a workbook; anything else none.
std::optional<RodzajPlikuTabeli> RodzajPoNazwie(std::string_view nazwa);

// The most bytes a file of this kind may have.
std::size_t LimitPliku(RodzajPlikuTabeli rodzaj, const RodzajTabeli& tabela);

// The table of a file's bytes, read as its name says (a text in `kodowanie_znakow` unless it is
// UTF-8, see TekstZBajtow), or the lines that say why there is none. A name of another kind (an
// old .xls, an .ods, any other) and bytes past the kind's bound are refused before they are read.
WynikTabeli CzytajTabele(std::string_view nazwa_pliku, std::string_view bajty, const RodzajTabeli& tabela,
                         std::string_view kodowanie_znakow, const KonwerterSystemowy& konwerter);

// The same for the file at `sciezka`, read from `pliki` up to its kind's bound.
WynikTabeli WczytajTabele(PlikiDruzyn& pliki, std::string_view sciezka, const RodzajTabeli& tabela,
                          std::string_view kodowanie_znakow, const KonwerterSystemowy& konwerter);

}  // namespace ligomat
