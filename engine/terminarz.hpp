// Schedules: for every matchday of the season, the ordered pairs (home, away).
#pragma once

#include <vector>

namespace ligomat {

// Home side first. Holds positions in a position schedule and team indices in a team schedule.
struct Para {
    int gospodarz = -1;
    int gosc = -1;
    friend bool operator==(const Para&, const Para&) = default;
};

using Kolejka = std::vector<Para>;       // one matchday: k pairs in a fixed order the reports keep
using Terminarz = std::vector<Kolejka>;  // the season, matchday by matchday

}  // namespace ligomat
