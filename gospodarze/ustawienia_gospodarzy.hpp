// What each club asks for its home matches, as the host file the clubs fill in gives it: the day of
// the term, the kick-off hour and the ground. A file is read whole or not at all: either these
// settings or the lines that say what is wrong in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gospodarze/tabela_pliku.hpp"
#include "kalendarz/daty.hpp"

namespace ligomat {

// The day of the weekend term a host plays its home matches on. A term is the association's
// weekend, so there is no Friday: a club that wants one asks for its match to be moved.
enum class DzienGospodarza { sobota, niedziela };

struct UstawieniaGospodarza {
    std::optional<DzienGospodarza> dzien;  // none: the term as the calendar makes it
    // The calendar's own type of a kick-off hour, so that a host's hour and the calendar's are one
    // kind of value wherever they meet; none: the calendar's hour.
    std::optional<Godzina> godzina;
    std::string boisko;  // name and address, one line; empty: none given

    bool CzyPuste() const { return !dzien && !godzina && boisko.empty(); }
    friend bool operator==(const UstawieniaGospodarza&, const UstawieniaGospodarza&) = default;
};

struct UstawieniaGospodarzy {
    // One per real team of the list, by its index; the rest placeholder has none.
    std::vector<UstawieniaGospodarza> druzyny;
    // The teams the file has no row for, ascending: they play as the calendar says.
    std::vector<int> bez_wiersza;
    std::vector<PominietaKolumna> pominiete_kolumny;  // in the file's order
    friend bool operator==(const UstawieniaGospodarzy&, const UstawieniaGospodarzy&) = default;
};

// A read host file: the settings, or one line per fault (row and column named) and none.
struct WynikOdczytuGospodarzy {
    std::optional<UstawieniaGospodarzy> ustawienia;
    std::vector<std::string> bledy;
};

}  // namespace ligomat
