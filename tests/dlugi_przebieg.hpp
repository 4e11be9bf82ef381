// How many seasons a property test draws: the default, or LIGOMAT_SEZONOW (say 100000) for the long run.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace ligomat::testy {

inline int LiczbaSezonow(int domyslna) {
    const char* wartosc = std::getenv("LIGOMAT_SEZONOW");
    return wartosc != nullptr ? std::max(1, std::atoi(wartosc)) : domyslna;
}

}  // namespace ligomat::testy
