// The draw number: the whole randomness of one draw, written for people, so that anyone with the
// same team file and the same inputs can draw the same season again and compare. It holds 55 random
// bits (a seed for xoshiro256**, 3.6 * 10^16 seasons) and the count of real teams (5 bits, as the
// count less one), 60 bits in all, written in Crockford's base32 as 12 characters and his mod-37
// check character: "7K2M-9QXA-4TDR-C", groups of four and the rest with the check character last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "losowanie/generator.hpp"

namespace ligomat {

inline constexpr int bity_ziarna = 55;
inline constexpr std::uint64_t maska_ziarna = (std::uint64_t{1} << bity_ziarna) - 1;

struct NumerLosowania {
    std::uint64_t ziarno = 0;  // below 2^55
    int liczba_druzyn = 1;     // real teams, 1..32

    bool operator==(const NumerLosowania&) const = default;
};

// The number of a new draw of `liczba_druzyn` teams: the low 55 bits of `losowe`.
NumerLosowania NowyNumer(std::uint64_t losowe, int liczba_druzyn);

// The grouped text, e.g. "7K2M-9QXA-4TDR-C".
std::string TekstNumeru(const NumerLosowania& numer);

// The number or the line that says why a text is none; `pole` is the input's label, the line's head.
struct OdczytNumeru {
    std::optional<NumerLosowania> numer;
    std::string powod;
};

// What the text of a number reads as, whatever team count it carries, or its first fault.
struct RozbiorNumeru {
    enum class Blad {
        brak,
        obcy_znak,            // a character outside the alphabet
        symbol_przed_koncem,  // one of the check character's own symbols before the last place
        dlugosc,              // a count of characters other than 13
        kontrola,             // a check character that does not match the rest
    };
    std::optional<NumerLosowania> numer;
    Blad blad = Blad::brak;
    std::string znak;  // the character at fault, as written
};

// Reads a number as people type it: case does not matter, blanks and "-" are skipped, I and L read as
// 1 and O as 0 (Crockford's rule for what people mistype). The faults in the order of Blad.
RozbiorNumeru RozbierzNumer(std::string_view tekst);

// Reads a typed number for a list of `liczba_druzyn` real teams as RozbierzNumer does, and refuses
// besides a number drawn for another team count.
OdczytNumeru CzytajNumer(std::string_view tekst, std::string_view pole, int liczba_druzyn);

// One xoshiro256** stream from the number's seed for the whole season: its Zasiej() does nothing, so
// every assignment goes on where the last one stopped and the number alone fixes the season.
class GeneratorZNumeru final : public GeneratorXoshiro {
public:
    explicit GeneratorZNumeru(const NumerLosowania& numer) : GeneratorXoshiro(numer.ziarno) {}
    void Zasiej() override {}
};

}  // namespace ligomat
