// A match's day, hour and ground as the two lists write them after the match once the hosts'
// settings apply: each in a column as wide as its longest text of the season, so that they line up
// from the first matchday to the last, and the ground, free text of any length, last.
#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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
    // `miejsce` is a match of the season given (or its copy): a day or an hour no match of it has is
    // the caller's fault, std::out_of_range.
    void Dopisz(std::string& linia, const MiejsceMeczu& miejsce) const;

    // A match's line of `kawalki` joined by blanks, and its columns, as the next line of `linie`.
    void Dodaj(LinieRaportu& linie, std::initializer_list<std::string_view> kawalki, const MiejsceMeczu& miejsce);

    // About the most bytes Dopisz adds after the filled line, for reserving a report's text.
    std::size_t Bajtow() const { return bajtow_; }

private:
    // A column's text and its width in characters.
    struct Tekst {
        std::string tekst;
        int znakow = 0;
    };

    // Each text of the season is made once, for every line that shows it: a day's by its distance
    // from the season's first day, twice (plain, then with the mark of a host's other day), an hour's
    // by its minute of the day.
    std::size_t IndeksDnia(const MiejsceMeczu& miejsce) const;
    static std::size_t IndeksGodziny(Godzina godzina);
    void UlozDzien(const MiejsceMeczu& miejsce);
    void UlozGodzine(Godzina godzina);
    static const Tekst& Zapisany(const std::vector<Tekst>& teksty, std::size_t indeks);
    // The text, none for a blank cell, filled to `szerokosc` characters.
    static void DopiszKolumne(std::string& cel, const Tekst* tekst, int szerokosc);

    const SlowaRaportu& slowa_;
    int szerokosc_ = 0;
    int szerokosc_dnia_ = 0;
    int szerokosc_godziny_ = 0;
    std::size_t bajtow_ = 0;
    std::chrono::sys_days pierwszy_dzien_{};
    std::vector<Tekst> dni_;
    std::vector<Tekst> godziny_;
    std::string linia_;  // the line being made, kept for the next one's room
};

}  // namespace ligomat
