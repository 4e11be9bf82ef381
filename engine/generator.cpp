#include "generator.hpp"

#include <array>

namespace ligomat {

void GeneratorSystemowy::Zasiej() {
    // A full seed sequence from the system, so no two assignments share a state.
    std::random_device zrodlo;
    std::array<std::random_device::result_type, 8> ziarno{};
    for (auto& slowo : ziarno) {
        slowo = zrodlo();
    }
    std::seed_seq sekwencja(ziarno.begin(), ziarno.end());
    silnik_.seed(sekwencja);
}

int GeneratorSystemowy::Losuj(int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(silnik_); }

int GeneratorStaly::Losuj(int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(silnik_); }

}  // namespace ligomat
