// The source of randomness of a draw, injected so tests can fix it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace ligomat {

// xoshiro256** (Blackman and Vigna): 256 bits of state, period 2^256 - 1, passes BigCrush and
// PractRand, where the Mersenne Twister fails the linear-complexity tests. Its four words come from
// one number, so a whole season's stream is named by the 55 bits of its draw number.
class SilnikXoshiro {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    // One number spread over the four words by SplitMix64, the seeding its authors recommend.
    explicit SilnikXoshiro(std::uint64_t ziarno = 0) { Zasiej(ziarno); }
    void Zasiej(std::uint64_t ziarno);
    // The whole state as given; an all-zero state, the one that never leaves zero, is replaced.
    void Zasiej(const std::array<std::uint64_t, 4>& stan);

    result_type operator()() {
        const std::uint64_t wynik = std::rotl(stan_[1] * 5, 7) * 9;
        const std::uint64_t t = stan_[1] << 17;
        stan_[2] ^= stan_[0];
        stan_[3] ^= stan_[1];
        stan_[1] ^= stan_[2];
        stan_[0] ^= stan_[3];
        stan_[2] ^= t;
        stan_[3] = std::rotl(stan_[3], 45);
        return wynik;
    }

private:
    std::array<std::uint64_t, 4> stan_{};
};

class Generator {
public:
    virtual ~Generator() = default;
    // Called at the start of every assignment.
    virtual void Zasiej() = 0;
    // A whole number drawn uniformly from od..do_ inclusive (od <= do_).
    virtual int Losuj(int od, int do_) = 0;
};

// Uniform numbers from one xoshiro256** engine: what the real generators share. They differ only in
// how they seed it.
class GeneratorXoshiro : public Generator {
public:
    int Losuj(int od, int do_) override;

protected:
    explicit GeneratorXoshiro(std::uint64_t ziarno = 0) : silnik_(ziarno) {}
    SilnikXoshiro silnik_;
};

// Where the seed of a new draw comes from: the front end's (the platform's ZrodloSystemowe on the
// desktop, the browser's crypto in the page), so that tests can fix it.
class ZrodloZiarna {
public:
    virtual ~ZrodloZiarna() = default;
    virtual std::uint64_t NoweZiarno() = 0;
};

// Tests: the words of one xoshiro256** stream from a fixed seed, so a run of draws can be replayed.
class ZrodloStale final : public ZrodloZiarna {
public:
    explicit ZrodloStale(std::uint64_t ziarno) : silnik_(ziarno) {}
    std::uint64_t NoweZiarno() override { return silnik_(); }

private:
    SilnikXoshiro silnik_;
};

// Tests: one fixed seed for the whole season, so a failing case can be replayed.
class GeneratorStaly final : public GeneratorXoshiro {
public:
    explicit GeneratorStaly(unsigned ziarno) : GeneratorXoshiro(ziarno) {}
    void Zasiej() override {}
};

}  // namespace ligomat
