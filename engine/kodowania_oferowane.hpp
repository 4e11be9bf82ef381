// The reading encodings that have a radio button of their own, declared once: the window builds its
// buttons from them, the loop tells "inne" from them, and a failed read names one of them as a hint.
#pragma once

#include <array>
#include <string_view>

#include "texts/teksty.hpp"

namespace ligomat {

struct KodowanieOferowane {
    int linia;                  // line of the encoding frame, from 0, in the order the line shows them
    std::string_view nazwa;     // as the settings hold it; the radio button's key is "KOD-" and this
    std::string_view etykieta;  // the radio button's text
};

inline constexpr std::array<KodowanieOferowane, 9> lista_kodowan_domyslnych = {{
    {0, "utf-8-sig", teksty::no_071},
    {0, "windows-1250", teksty::no_072},
    {0, "mac_latin2", teksty::no_073},
    {0, "iso-8859-2", teksty::no_074},
    {1, "windows-1251", teksty::no_075},
    {1, "windows-1252", teksty::no_076},
    {1, "windows-1257", teksty::no_077},
    {1, "iso-8859-1", teksty::no_078},
    {2, "ascii", teksty::no_079},
}};

// The offered encoding of exactly this name, or none (a name typed for "inne").
constexpr const KodowanieOferowane* ZnajdzKodowanieOferowane(std::string_view nazwa) {
    for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
        if (kodowanie.nazwa == nazwa) {
            return &kodowanie;
        }
    }
    return nullptr;
}

}  // namespace ligomat
