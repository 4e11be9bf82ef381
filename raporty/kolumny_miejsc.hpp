// A match's day, hour and ground as the two lists write them after the match once the hosts'
// settings apply: each in a column as wide as its longest text of the season, so that they line up
// from the first matchday to the last, and the ground, free text of any length, last.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "raporty/linie_raportu.hpp"
#include "raporty/szkielet_raportu.hpp"
#include "sezon/miejsca_meczow.hpp"

namespace ligomat {

class KolumnyMiejsc {
public:
    // The columns' widths over every match of `miejsca`, written with `slowa` (which must outlive
    // the object), after a match's line filled to `szerokosc` characters (code points): its list's
    // longest. A column that no match of the season fills has no width.
    KolumnyMiejsc(const MiejscaMeczow& miejsca, const SlowaRaportu& slowa, int szerokosc);

    // Fills `linia`, a match's line so far, with blanks to the width, then appends two blanks and the
    // day, "sob. 9.08.2025" with the mark of a host's day that fell to the other one, a blank and the
    // hour, two blanks and the ground. A column without width is left out with the blanks before it,
    // and the line never ends in blanks: a match with none of the three is its line as it was.
    void Dopisz(std::string& linia, const MiejsceMeczu& miejsce) const;

    // A match's line of `kawalki` joined by blanks, and its columns, as the next line of `linie`.
    void Dodaj(LinieRaportu& linie, std::initializer_list<std::string_view> kawalki, const MiejsceMeczu& miejsce);

    // About the most bytes Dopisz adds after the filled line, for reserving a report's text.
    std::size_t Bajtow() const { return bajtow_; }

private:
    void DopiszDzien(std::string& cel, const MiejsceMeczu& miejsce) const;

    const SlowaRaportu& slowa_;
    int szerokosc_ = 0;
    int szerokosc_dnia_ = 0;
    int szerokosc_godziny_ = 0;
    std::size_t bajtow_ = 0;
    std::string linia_;  // the line being made, kept for the next one's room
};

}  // namespace ligomat
