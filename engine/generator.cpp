/*
 * Fills the xoshiro engine's state from one number or four ready words, and draws bounded integers
 * from it.
 */
#include "engine/generator.hpp"

#include <algorithm>

namespace ligomat {

void SilnikXoshiro::Zasiej(std::uint64_t ziarno) {
    for (auto& slowo : stan_) {
        // Stepping before mixing gives non-zero words even for seed 0.
        ziarno += 0x9E3779B97F4A7C15;
        std::uint64_t z = ziarno;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        slowo = z ^ (z >> 31);
    }
}

void SilnikXoshiro::Zasiej(const std::array<std::uint64_t, 4>& stan) {
    stan_ = stan;
    // From an all-zero state xoshiro yields only zeros, so seed 0's expansion replaces it.
    if (std::all_of(stan_.begin(), stan_.end(), [](std::uint64_t slowo) { return slowo == 0; })) {
        Zasiej(std::uint64_t{0});
    }
}

void GeneratorSystemowy::Zasiej() {
    // A full state from the system, so no two assignments share one.
    std::array<std::uint64_t, 4> stan{};
    for (auto& slowo : stan) {
        slowo = (std::uint64_t{zrodlo_()} << 32) | zrodlo_();
    }
    silnik_.Zasiej(stan);
}

int GeneratorXoshiro::Losuj(int od, int do_) {
    // Built anew per draw, so only the engine carries state over.
    return std::uniform_int_distribution<int>(od, do_)(silnik_);
}

}  // namespace ligomat
