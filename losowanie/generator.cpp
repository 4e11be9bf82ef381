#include "losowanie/generator.hpp"

#include <algorithm>
#include <limits>

namespace ligomat {

void SilnikXoshiro::Zasiej(std::uint64_t ziarno) {
    for (auto& slowo : stan_) {
        ziarno += 0x9E3779B97F4A7C15;
        std::uint64_t z = ziarno;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        slowo = z ^ (z >> 31);
    }
}

void SilnikXoshiro::Zasiej(const std::array<std::uint64_t, 4>& stan) {
    stan_ = stan;
    if (std::all_of(stan_.begin(), stan_.end(), [](std::uint64_t slowo) { return slowo == 0; })) {
        Zasiej(std::uint64_t{0});
    }
}

int GeneratorXoshiro::Losuj(int od, int do_) {
    // Our own reduction rather than std::uniform_int_distribution, whose algorithm each C++ library
    // picks for itself: one seed must give one season in the desktop program and in the page alike.
    // Lemire's multiply-and-shift on the word's upper half: the product's upper half is the number,
    // and products whose lower half falls below 2^32 mod zakres are drawn again, so every number has
    // the same count of halves. One multiplication, and a division only on a rare low product.
    const std::uint64_t zakres = static_cast<std::uint64_t>(static_cast<std::int64_t>(do_) - od) + 1;
    if (zakres > std::numeric_limits<std::uint32_t>::max()) {  // the whole int range: the half itself
        return static_cast<int>(od + static_cast<std::int64_t>(silnik_() >> 32));
    }
    std::uint64_t iloczyn = (silnik_() >> 32) * zakres;
    if (static_cast<std::uint32_t>(iloczyn) < zakres) {
        const auto odrzucane = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % zakres);
        while (static_cast<std::uint32_t>(iloczyn) < odrzucane) {
            iloczyn = (silnik_() >> 32) * zakres;
        }
    }
    return static_cast<int>(od + static_cast<std::int64_t>(iloczyn >> 32));
}

}  // namespace ligomat
