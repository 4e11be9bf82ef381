// The lines a pane holds, kept apart from the widget: appended at the end, dropped from the top, each
// step costing only the lines it adds. Each appended text stays one block, so dropping lines frees
// one allocation per block gone, however many lines it held.
#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <deque>
#include <utility>

namespace ligomat {

// A place between two characters: the line and the UTF-16 code unit within it.
struct PozycjaWTekscie {
    qsizetype linia = 0;
    qsizetype kolumna = 0;
    auto operator<=>(const PozycjaWTekscie&) const = default;
};

class LinieWidoku {
public:
    qsizetype Liczba() const { return static_cast<qsizetype>(poczatki_.size()); }
    // Valid until the lines next change.
    QStringView Linia(qsizetype i) const;
    qsizetype Dlugosc(qsizetype i) const;
    // Each line counts its code units and one for its end, as a text document counts its characters.
    qsizetype Znakow() const { return poczatki_.empty() ? 0 : static_cast<qsizetype>(koniec_ - poczatki_.front()); }
    // The longest line's code units.
    qsizetype Najdluzsza() const { return najdluzsze_.empty() ? 0 : najdluzsze_.front().second; }
    // The lines appended (Dopisz) since the lines were last emptied, those dropped from the top
    // included and the line put in their place not: what a pane at its bound received, which its
    // count of lines no longer tells.
    std::int64_t Dopisane() const { return dopisane_; }

    // Appends the lines of `tekst`, split at "\n": an empty text is one empty line.
    void Dopisz(QString tekst);
    // Drops the first `ile` lines (at most all but the last) and puts `pierwsza` in their place.
    void ZastapPoczatek(qsizetype ile, QString pierwsza);
    void Wyczysc();

    // The text between two places (each clamped), its lines joined by "\n"; `od` must not come after `do_`.
    QString Tekst(PozycjaWTekscie od, PozycjaWTekscie do_) const;
    QString Calosc() const { return Tekst({}, Koniec()); }
    PozycjaWTekscie Koniec() const;
    // The nearest place inside the text: the line, then the column, clamped.
    PozycjaWTekscie Ogranicz(PozycjaWTekscie pozycja) const;
    // A place as an offset from the start of the whole text ("\n" between lines), and back.
    qsizetype Przesuniecie(PozycjaWTekscie pozycja) const;
    PozycjaWTekscie Pozycja(qsizetype przesuniecie) const;

private:
    // Appended text as it came, its lines joined by "\n"; where its first character stands, and where
    // the first of its lines still held starts (the places of lines dropped are given out again).
    struct Blok {
        QString tekst;
        std::int64_t poczatek;
        std::int64_t pierwsza;
    };
    // The block holding a place counted as in `poczatki_` (a line's end belongs to its block).
    std::deque<Blok>::const_iterator BlokZ(std::int64_t miejsce) const;

    // Places are counted since the pane was last emptied, across blocks as if they were one text with
    // "\n" between them; a dropped top shifts only the origin, so offsets are differences from the
    // first line's start. The oldest block may still hold lines already dropped.
    std::deque<Blok> bloki_;
    std::deque<std::int64_t> poczatki_;  // each line's start
    std::int64_t koniec_ = 0;            // where a line appended next would start
    // The candidates for the longest line as (start, length): starts rising, lengths falling. A line
    // shorter than a later one can never be the longest again, as the later one outlives it.
    std::deque<std::pair<std::int64_t, qsizetype>> najdluzsze_;
    std::int64_t dopisane_ = 0;
};

}  // namespace ligomat
