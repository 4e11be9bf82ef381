/*
 * Turns a column into its head and back by position alone, so the enumerators, kolumny_gospodarzy
 * and naglowki_gospodarzy must keep one order.
 */
#include "gospodarze/kolumny_gospodarzy.hpp"

#include "gospodarze/naglowki_tabeli.hpp"

namespace ligomat {

std::string_view NaglowekKolumny(KolumnaGospodarzy kolumna) {
    return naglowki_gospodarzy[static_cast<std::size_t>(kolumna)];
}

std::optional<KolumnaGospodarzy> RozpoznajNaglowek(std::string_view tekst) {
    const std::optional<std::size_t> indeks = IndeksNaglowka(tekst, naglowki_gospodarzy);
    if (!indeks) {
        return std::nullopt;
    }
    return kolumny_gospodarzy[*indeks];
}

}  // namespace ligomat
