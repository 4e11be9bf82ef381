// Lines of a report kept in one text: a report of 155,000 lines is a few allocations, where a list
// of strings would make one per line, and its file text is a piece of it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/iterator_po_indeksie.hpp"

namespace ligomat {

// Appends the pieces to `cel` with `odstep` between each two.
void DopiszZlozone(std::string& cel, std::initializer_list<std::string_view> kawalki, std::string_view odstep = " ");

class LinieRaportu {
public:
    using Iterator = IteratorPoIndeksie<LinieRaportu, std::string_view>;
    using iterator = Iterator;
    using const_iterator = Iterator;
    using value_type = std::string_view;

    LinieRaportu() = default;
    LinieRaportu(std::initializer_list<std::string_view> linie);

    std::size_t size() const { return poczatki_.size(); }
    bool empty() const { return poczatki_.empty(); }
    // Line i without its end.
    std::string_view operator[](std::size_t i) const {
        const std::size_t koniec = i + 1 < poczatki_.size() ? poczatki_[i + 1] : tekst_.size();
        return std::string_view(tekst_).substr(poczatki_[i], koniec - 1 - poczatki_[i]);
    }
    // Like [], but a line past the end throws std::out_of_range.
    std::string_view at(std::size_t i) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void reserve(std::size_t linii, std::size_t bajtow) {
        poczatki_.reserve(linii);
        tekst_.reserve(bajtow);
    }
    void push_back(std::string_view linia);
    void emplace_back() { push_back({}); }
    // One line of the pieces with `odstep` between each two, written straight into the text.
    void Dodaj(std::initializer_list<std::string_view> kawalki, std::string_view odstep = " ");

    // The next line begins a block: the lines from one block's start to the next one's (or the end) belong
    // together on paper. Lines before the first block open the report and are not part of any.
    void ZacznijBlok() { bloki_.push_back(poczatki_.size()); }
    const std::vector<std::size_t>& Bloki() const { return bloki_; }
    // The next line heads every page the report spans (a table's column heads); it is in no block.
    void ZacznijNaglowek() { naglowek_ = poczatki_.size(); }
    std::optional<std::size_t> Naglowek() const { return naglowek_; }
    // The next line is prose under a table, not one of its rows: a printout may break it at its
    // blanks rather than shrink the table to its length.
    void ZacznijZawijana() { zawijane_.push_back(poczatki_.size()); }
    const std::vector<std::size_t>& Zawijane() const { return zawijane_; }

    // Lines `od` onwards, each ended by "\n": what a pane receives in one piece.
    std::string_view TekstOd(std::size_t od) const {
        return od < poczatki_.size() ? std::string_view(tekst_).substr(poczatki_[od]) : std::string_view();
    }

    friend bool operator==(const LinieRaportu&, const LinieRaportu&) = default;
    friend bool operator==(const LinieRaportu& linie, const std::vector<std::string>& inne) {
        return std::equal(linie.begin(), linie.end(), inne.begin(), inne.end());
    }

private:
    std::string tekst_;                  // every line followed by "\n"
    std::vector<std::size_t> poczatki_;  // where each line begins in tekst_
    std::vector<std::size_t> bloki_;     // ascending line numbers
    std::optional<std::size_t> naglowek_;
    std::vector<std::size_t> zawijane_;  // ascending line numbers
};

}  // namespace ligomat
