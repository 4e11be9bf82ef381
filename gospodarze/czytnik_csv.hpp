// A table from .csv or .txt text: fields as RFC 4180 quotes them, separated by ";", "," or a tab,
// whichever the head row is separated by.
#pragma once

#include <string_view>

#include "gospodarze/rodzaj_tabeli.hpp"
#include "gospodarze/tabela_pliku.hpp"

namespace ligomat {

// The table of UTF-8 `tekst`. A quote opens a field only at its start, a doubled quote inside it is
// a quote, and a quoted field may hold separators and line breaks; lines end at LF, CR LF or CR;
// each record is a row as a spreadsheet shows it, blank ones included. The separator is the one
// that splits the head (the first row that is not blank) into fields among which is the kind's main
// column (`rodzaj.kolumna_glowna`, "Drużyna"); a head of that one field takes ";". A head no
// separator splits so, or several do, is a fault, as is a row with more fields than the head (its
// trailing empty fields aside), a quote never closed, text after a closing quote, and more than
// `rodzaj.maks_wierszy` rows.
WynikTabeli TabelaZCsv(std::string_view tekst, const RodzajTabeli& rodzaj);

}  // namespace ligomat
