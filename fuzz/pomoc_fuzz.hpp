// What every fuzz target shares: the trap for a broken promise and a seed drawn from the input.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ligomat::fuzz {

// A broken promise stops the run where the fuzzer sees it, in every build type.
inline void Wymagaj(bool warunek) {
    if (!warunek) {
        __builtin_trap();
    }
}

// FNV-1a of the whole input, so that every finding replays with the same random choices.
inline std::uint32_t Skrot(const std::uint8_t* dane, std::size_t rozmiar) {
    std::uint32_t skrot = 2166136261U;
    for (std::size_t i = 0; i < rozmiar; ++i) {
        skrot = (skrot ^ dane[i]) * 16777619U;
    }
    return skrot;
}

}  // namespace ligomat::fuzz
