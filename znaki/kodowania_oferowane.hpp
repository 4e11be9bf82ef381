// The reading encodings that have a radio button of their own, declared once: the window builds its
// buttons from them, the loop tells "inne" from them, a failed read names one of them as a hint, and
// the character sets convert them with codecs of their own.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "teksty/teksty.hpp"

namespace ligomat {

// Which of our codecs serves an offered encoding.
enum class Kodek {
    utf8,          // the strict UTF-8 validator; under the offered name one leading byte-order mark is dropped
    jednobajtowy,  // the 256-entry table generated from glibc's set `zestaw` (znaki/tabele_kodowan.cpp)
};

// Plain UTF-8: what "utf-8-sig" writes (result files carry no byte-order mark) and reads back.
inline constexpr std::string_view nazwa_utf8 = "utf-8";

struct KodowanieOferowane {
    int linia;                  // line of the encoding frame, from 0, in the order the line shows them
    std::string_view nazwa;     // as the settings hold it; the radio button's key is "KOD-" and this
    std::string_view etykieta;  // the radio button's text
    // Other spellings people type for it under "inne"; the unused places are empty.
    std::array<std::string_view, 4> aliasy;
    std::string_view zestaw;  // glibc iconv's name of the character set
    Kodek kodek;
};

// clang-format off
inline constexpr std::array<KodowanieOferowane, 9> lista_kodowan_domyslnych = {{
    {0, "utf-8-sig", teksty::no_071, {nazwa_utf8, "utf8"}, "UTF-8", Kodek::utf8},
    {0, "windows-1250", teksty::no_072, {"cp1250", "win1250", "windows1250"}, "CP1250", Kodek::jednobajtowy},
    {0, "mac_latin2", teksty::no_073, {"maclatin2", "mac-centeuro", "mac-centraleurope"}, "MAC-CENTRALEUROPE",
     Kodek::jednobajtowy},
    {0, "iso-8859-2", teksty::no_074, {"iso8859-2", "latin2", "latin-2", "l2"}, "ISO-8859-2", Kodek::jednobajtowy},
    {1, "windows-1251", teksty::no_075, {"cp1251", "windows1251"}, "CP1251", Kodek::jednobajtowy},
    {1, "windows-1252", teksty::no_076, {"cp1252", "windows1252"}, "CP1252", Kodek::jednobajtowy},
    {1, "windows-1257", teksty::no_077, {"cp1257", "windows1257"}, "CP1257", Kodek::jednobajtowy},
    {1, "iso-8859-1", teksty::no_078, {"iso8859-1", "latin1", "latin-1", "l1"}, "ISO-8859-1", Kodek::jednobajtowy},
    {2, "ascii", teksty::no_079, {"us-ascii"}, "ASCII", Kodek::jednobajtowy},
}};
// clang-format on

// How many single-byte sets have a table.
inline constexpr std::size_t liczba_tabel_kodowan = static_cast<std::size_t>(
    std::count_if(lista_kodowan_domyslnych.begin(), lista_kodowan_domyslnych.end(),
                  [](const KodowanieOferowane& kodowanie) { return kodowanie.kodek == Kodek::jednobajtowy; }));

// The offered encoding of exactly this name, or none (a name typed for "inne").
constexpr const KodowanieOferowane* ZnajdzKodowanieOferowane(std::string_view nazwa) {
    for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
        if (kodowanie.nazwa == nazwa) {
            return &kodowanie;
        }
    }
    return nullptr;
}

// Names are compared ignoring ASCII case and with "_" taken for "-", as people type them.
constexpr char ZnakNazwy(char znak) {
    if (znak >= 'A' && znak <= 'Z') {
        return static_cast<char>(znak - 'A' + 'a');
    }
    return znak == '_' ? '-' : znak;
}

constexpr bool CzyTaSamaNazwa(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ZnakNazwy(x) == ZnakNazwy(y); });
}

// The offered encoding a typed name stands for: its name or an alias, in any case, "_" or "-".
constexpr const KodowanieOferowane* RozpoznajKodowanie(std::string_view nazwa) {
    for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
        const bool alias = std::any_of(kodowanie.aliasy.begin(), kodowanie.aliasy.end(),
                                       [&](std::string_view a) { return !a.empty() && CzyTaSamaNazwa(nazwa, a); });
        if (alias || CzyTaSamaNazwa(nazwa, kodowanie.nazwa)) {
            return &kodowanie;
        }
    }
    return nullptr;
}

// Whether decoding under `nazwa` drops one leading byte-order mark: the UTF-8 set under the offered
// name itself ("utf-8-sig", "UTF_8_SIG"), never under an alias ("utf-8" keeps the mark as text).
constexpr bool CzyPomijaZnacznikKolejnosci(std::string_view nazwa) {
    const KodowanieOferowane* kodowanie = RozpoznajKodowanie(nazwa);
    return kodowanie != nullptr && kodowanie->kodek == Kodek::utf8 && CzyTaSamaNazwa(nazwa, kodowanie->nazwa);
}

}  // namespace ligomat
