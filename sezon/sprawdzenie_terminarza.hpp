// The draw's promises checked on a schedule it did not just make (a season file's): the schedule must
// be one the draw could have drawn for the season's list, rounds and requirements.
#pragma once

#include <optional>
#include <string>

#include "sezon/sezon_zapisany.hpp"

namespace ligomat {

// The sentence of the first promise `sezon.terminarz` breaks, for the requirement set as the draw
// prepares it: each round a single round robin, every return round the round before it mirrored, with
// symmetric rounds every later pair of rounds the first two again, home starts at home on the first
// matchday, derby partners never both at home, nor two teams whose home matches can hold one ground at
// once when the season holds the hosts' settings (KolizjeBoisk over its calendar), alternating teams
// resting only on a round's first or last matchday and never twice in a row at one venue. None when it
// keeps them all.
// The schedule has liczba_rund × (n − 1) matchdays of entries of Druzyny(), as the season file's
// reader makes sure before; another is the caller's fault: std::invalid_argument.
std::optional<std::string> SprawdzTerminarz(const SezonZapisany& sezon);

}  // namespace ligomat
