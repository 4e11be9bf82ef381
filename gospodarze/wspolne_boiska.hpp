// Two teams of the league on one ground, whose home matches can fall on one day with kick-offs closer
// than a match lasts, must never both be at home in one kolejka. The draw keeps such a pair as a derby
// pair, which it does for every team count and round count, rests included; where it cannot (a team
// that would share its ground at once with two others, a team with another partner already), the draw
// is refused with a line per fault that says what to type.
#pragma once

#include <string>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/wymagania.hpp"

namespace ligomat {

struct WspolneBoisko {
    int pierwsza = 0;    // team index, below `druga`
    int druga = 0;       // team index
    std::string boisko;  // as the first team's row writes it

    friend bool operator==(const WspolneBoisko&, const WspolneBoisko&) = default;
};

// Every pair of real teams (of the first n_max) whose home matches can hold one ground at once, by
// the first team, then the second. One ground is one non-empty KluczBoiska. `kalendarz` is the
// season's, none when it is off; its terms decide the days and its hour stands for a host's own:
// - on a one-day term every host plays that day, at its own hour or the calendar's;
// - on a two-day term (and with no calendar) a host plays on its day, or on either day when it names
//   none, at its own hour; the calendar's hour only on its day, since a match left the whole weekend
//   has no kick-off said.
// Two teams clash when on some shape of term the season has their days can coincide and their hours
// clash: either unknown, or GodzinyKoliduja.
std::vector<WspolneBoisko> KolizjeBoisk(const ListaDruzyn& druzyny, const UstawieniaGospodarzy& gospodarze,
                                        const Kalendarz* kalendarz);

// The pairs a draw applies, or the lines that refuse it and no pair.
struct ParyBoisk {
    std::vector<WspolneBoisko> pary;
    std::vector<std::string> odmowa;
};

// KolizjeBoisk checked against the requirements as typed: a ground three teams or more share at once
// gives one line, and so does each team of a pair whose derby partner (typed, or the other alternating
// team) is another team; in the order of their first teams.
ParyBoisk ParyWspolnychBoisk(const ListaDruzyn& druzyny, const UstawieniaGospodarzy& gospodarze,
                             const Kalendarz* kalendarz, const Wymagania& jak_wpisane);

// `wymagania` with each of `pary` a derby pair: the set a draw is given in place of the typed one.
Wymagania ZParamiBoisk(Wymagania wymagania, const std::vector<WspolneBoisko>& pary);

// What the pane "Gospodarze drużyn" says of the pairs applied: a line per pair.
std::vector<std::string> OpisParBoisk(const ListaDruzyn& druzyny, const std::vector<WspolneBoisko>& pary);

}  // namespace ligomat
