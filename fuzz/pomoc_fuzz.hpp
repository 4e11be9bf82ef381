// What every fuzz target shares: the trap for a broken promise and a seed drawn from the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ligomat::fuzz {

// A broken promise stops the run where the fuzzer sees it, in every build type.
inline void Wymagaj(bool warunek) {
    if (!warunek) {
        __builtin_trap();
    }
}

// A message that stays one line in a pane: no control character (C0, DEL, C1) and no line or paragraph
// separator, whatever text of the input it quotes.
inline bool JednaLinia(std::string_view komunikat) {
    for (std::size_t i = 0; i < komunikat.size(); ++i) {
        const auto bajt = static_cast<unsigned char>(komunikat[i]);
        const auto nastepny = i + 1 < komunikat.size() ? static_cast<unsigned char>(komunikat[i + 1]) : 0;
        const auto trzeci = i + 2 < komunikat.size() ? static_cast<unsigned char>(komunikat[i + 2]) : 0;
        if (bajt < 0x20 || bajt == 0x7F || (bajt == 0xC2 && nastepny >= 0x80 && nastepny <= 0x9F) ||
            (bajt == 0xE2 && nastepny == 0x80 && (trzeci == 0xA8 || trzeci == 0xA9))) {
            return false;
        }
    }
    return true;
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
