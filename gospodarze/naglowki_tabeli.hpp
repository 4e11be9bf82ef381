// A table's head row read against the heads its kind knows: the same rules for every kind of file,
// so a club's host file and an association's file name their columns alike.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/lista_bledow.hpp"
#include "gospodarze/tabela_pliku.hpp"

namespace ligomat {

// What makes two typed words one: letter case, blanks around them and the Polish diacritics aside
// ("Druzyna", " DZIEN "), since a spreadsheet saved in a plain code page or retyped on a keyboard
// without them loses them. Text that is not UTF-8 is none.
std::optional<std::string> KluczWpisu(std::string_view tekst);

// Whether `tekst` names the column `naglowek` (as the kind spells it).
bool CzyNaglowek(std::string_view tekst, std::string_view naglowek);

// The index in `naglowki` of the head `tekst` names; none for a column the kind does not know.
std::optional<std::size_t> IndeksNaglowka(std::string_view tekst, std::span<const std::string_view> naglowki);

// Where each known column stands, by its head's index in the kind's list: its column (from 0) and
// its head as the file writes it.
struct UkladKolumn {
    std::vector<std::optional<int>> kolumna;
    std::vector<std::string> naglowek;
};

// The head row read against `naglowki`: the columns of unknown heads go to `pominiete`; a known
// head in more than one column is a line in `bledy` (nk_403, under the head as `naglowki` spells
// it), its first column kept.
UkladKolumn CzytajNaglowki(const WierszPliku& naglowki_pliku, std::span<const std::string_view> naglowki,
                           ListaBledow& bledy, std::vector<PominietaKolumna>& pominiete);

// Adds the columns with cells under an empty head to `pominiete` and puts them all in the file's order.
void DodajKolumnyBezNaglowka(const TabelaPliku& tabela, std::vector<PominietaKolumna>& pominiete);

// "Pominięte kolumny: „Uwagi” (kolumna E), kolumna G bez nagłówka.": what a reader left out, for a
// table with columns it does not take.
std::string LiniaPominietychKolumn(const std::vector<PominietaKolumna>& pominiete);

}  // namespace ligomat
