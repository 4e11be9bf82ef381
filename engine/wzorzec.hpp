// The fixed position pattern of one round: which positions meet on which matchday.
#pragma once

#include <span>
#include <vector>

#include "engine/terminarz.hpp"

namespace ligomat {

// The n-1 matchdays of an odd-numbered round, in positions, for an even n >= 2.
Terminarz RundaNieparzysta(int n);
// The same, built once per n for 2..n_max and kept: a draw copies it instead of working it out.
const Terminarz& WzorzecRundy(int n);

// The round that mirrors `runda`: the same pairs in the same order, home and away exchanged.
Terminarz RundaParzystaSymetrycznie(const Terminarz& runda);

// Translates a round of positions into teams through the assignment position -> team.
Terminarz PrzetlumaczNaDruzyny(const Terminarz& runda, const std::vector<int>& kto_na_pozycji);

// Appends the first `kolejek` matchdays of `runda` to `sezon` (another schedule): home and away
// exchanged when `lustro`, and positions turned into teams through `kto_na_pozycji` unless it is
// empty. The two functions above in one pass, without a schedule in between.
void DopiszRunde(Terminarz& sezon, const Terminarz& runda, std::size_t kolejek, bool lustro,
                 std::span<const int> kto_na_pozycji);

// The complementary position: the one whose home/away sequence is the exact opposite.
int MozliwaParaDerbowa(int numer, int n);

// Exchanges home and away in place and returns the same pair.
Para& Odwroc(Para& parka);

}  // namespace ligomat
