// The desktop's seed of every new draw: 64 bits from the system's own source in one call
// (getrandom on Linux, getentropy elsewhere on POSIX, BCryptGenRandom on Windows). Not
// std::random_device: libstdc++'s asks the processor (rdseed), about 46 µs a call on some machines,
// six times the whole draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

#include "losowanie/generator.hpp"

namespace ligomat {

// One try at `ile` bytes (at most 256) from the system into `cel`: 0, or the errno value of the
// failure; EINTR when a signal came before the bytes did.
int BajtySystemu(void* cel, std::size_t ile);

class ZrodloSystemowe final : public ZrodloZiarna {
public:
    using Bajty = int (*)(void* cel, std::size_t ile);
    // `bajty` is the system's call; tests give one that fails.
    explicit ZrodloSystemowe(Bajty bajty = BajtySystemu) : bajty_(bajty) {}

    // Never fails: an interrupted call is made again; a source that refuses (a kernel older than
    // the call, a sandbox that forbids it) leaves the draw to std::random_device, and a library with
    // no device either to the clock's ticks, so that a draw is still made rather than none.
    std::uint64_t NoweZiarno() override;

    // How many interrupted calls in a row are made again before the source counts as refusing: a
    // storm of signals must not hold the draw.
    static constexpr int prob_po_przerwaniu = 16;

private:
    Bajty bajty_;
    std::unique_ptr<std::random_device> zapasowe_;  // opened only once the system has refused
};

}  // namespace ligomat
