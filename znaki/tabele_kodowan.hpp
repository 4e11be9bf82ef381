// The 256-entry tables of the offered single-byte sets, generated from glibc's iconv.
#pragma once

#include <array>
#include <string_view>

#include "znaki/kodowania_oferowane.hpp"

namespace ligomat {

// The code point of every byte, or `znak_niezdefiniowany` where the set leaves the byte undefined.
struct TabelaKodowania {
    std::string_view zestaw;  // as KodowanieOferowane::zestaw
    std::array<char32_t, 256> znak;
};

inline constexpr char32_t znak_niezdefiniowany = 0xFFFFFFFF;

// One table per offered single-byte set, in the order of lista_kodowan_domyslnych.
extern const std::array<TabelaKodowania, liczba_tabel_kodowan> tabele_kodowan;

}  // namespace ligomat
