#include "platforma/zrodlo_systemowe.hpp"

#include <cerrno>
#include <chrono>
#include <exception>

namespace ligomat {

std::uint64_t ZrodloSystemowe::NoweZiarno() {
    for (int proba = 0; proba < prob_po_przerwaniu; ++proba) {
        std::uint64_t ziarno = 0;
        const int blad = bajty_(&ziarno, sizeof ziarno);
        if (blad == 0) {
            return ziarno;
        }
        if (blad != EINTR) {
            break;
        }
    }
    try {
        if (!zapasowe_) {
            zapasowe_ = std::make_unique<std::random_device>();
        }
        return (std::uint64_t{(*zapasowe_)()} << 32) | (*zapasowe_)();
    } catch (const std::exception&) {
        // Ticks a draw apart differ, and SplitMix64 spreads them over all 64 bits; such a seed is
        // guessable by whoever knows the time, which a fixture draw can bear better than no draw.
        const auto teraz = std::chrono::steady_clock::now().time_since_epoch().count();
        return SilnikXoshiro(static_cast<std::uint64_t>(teraz))();
    }
}

}  // namespace ligomat
