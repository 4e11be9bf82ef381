// The fixed position pattern of one round: which positions meet on which matchday.
#pragma once

#include <span>

#include "losowanie/terminarz.hpp"

namespace ligomat {

// The n-1 matchdays of an odd-numbered round, in positions, for an even n >= 2.
Terminarz RundaNieparzysta(int n);
// The same, built once per n for 2..n_max and kept: a draw copies it instead of working it out.
const Terminarz& WzorzecRundy(int n);
// That round and its mirror, the even-numbered round, kept alike: in positions every season is
// these two rounds over and over, copied whole.
const Terminarz& WzorzecDwochRund(int n);

// Appends the first `kolejek` matchdays of `runda` to `sezon` (another schedule), positions turned
// into teams through the assignment position -> team `kto_na_pozycji` unless it is empty.
void DopiszRunde(Terminarz& sezon, const Terminarz& runda, std::size_t kolejek, std::span<const int> kto_na_pozycji);

// The complementary position: the one whose home/away sequence is the exact opposite.
int MozliwaParaDerbowa(int numer, int n);

}  // namespace ligomat
