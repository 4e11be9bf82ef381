// The requirement texts as typed: the parse the loop applies on every edit of an input, and the
// reading a draw makes of what the inputs show, so that it applies exactly that or refuses.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/wymagania.hpp"

namespace ligomat {

// "1, 2" -> {0, 1}. One unreadable piece (an empty one included) makes the whole list empty.
std::vector<int> CzytajListeNumerow(std::string_view tekst);

// "2-3, 6-9" -> partner table. An en dash, em dash or minus sign counts as "-". Pieces without
// exactly one "-" are skipped; a part that is not a number, or a number outside 1..32, makes the
// whole table empty.
std::array<int, n_max> CzytajParyDerbowe(std::string_view tekst);

// The line of one requirement text that a draw for `liczba_druzyn` teams would not read, its input
// named by `etykieta` (the first "{}" of nk_021 to nk_023): a list of team numbers (BladListyNumerow)
// or of derby pairs (BladParDerbowych) that the parse cannot read or reads only in part, or a number
// outside 1..liczba_druzyn. None for a text that reads, a blank one among them.
std::optional<std::string> BladListyNumerow(std::string_view etykieta, std::string_view tekst, int liczba_druzyn);
std::optional<std::string> BladParDerbowych(std::string_view etykieta, std::string_view tekst, int liczba_druzyn);

// The three requirement inputs' texts as the window shows them.
struct TekstyWymagan {
    std::string naprzemienni;
    std::string start_dom;
    std::string pary_derbowe;

    friend bool operator==(const TekstyWymagan&, const TekstyWymagan&) = default;
};

// Why a draw would not apply the texts as shown: the code of the first input at fault and one line
// per input at fault, in the window's order. No line and kod::mozliwe when every text is applied.
struct OdmowaWymagan {
    int kod = kod::mozliwe;
    std::vector<std::string> komunikaty;
};

// Compares each text with what a draw for `liczba_druzyn` real teams applies from `jak_wpisane`.
// A blank text asks for nothing. A text the parse cannot read or reads only in part (a skipped
// derby piece), a number outside 1..liczba_druzyn, and derby pairs whose table was cleared by a
// later load are refused. A list the draw refuses whole (no team, more than n_max) is not checked:
// its own refusal names the cause, and its numbers have nothing to be compared with.
OdmowaWymagan SprawdzTekstyWymagan(const TekstyWymagan& pokazane, const Wymagania& jak_wpisane, int liczba_druzyn);

}  // namespace ligomat
