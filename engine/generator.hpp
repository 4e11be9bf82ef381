// The source of randomness of a draw, injected so tests can fix it.
#pragma once

#include <random>

namespace ligomat {

class Generator {
public:
    virtual ~Generator() = default;
    // Called at the start of every assignment.
    virtual void Zasiej() = 0;
    // A whole number drawn uniformly from od..do_ inclusive (od <= do_).
    virtual int Losuj(int od, int do_) = 0;
};

// Production: a fresh Mersenne Twister seeded from std::random_device for every assignment.
class GeneratorSystemowy final : public Generator {
public:
    void Zasiej() override;
    int Losuj(int od, int do_) override;

private:
    std::mt19937 silnik_;
};

// Tests: one fixed seed for the whole season, so a failing case can be replayed.
class GeneratorStaly final : public Generator {
public:
    explicit GeneratorStaly(unsigned ziarno) : silnik_(ziarno) {}
    void Zasiej() override {}
    int Losuj(int od, int do_) override;

private:
    std::mt19937 silnik_;
};

}  // namespace ligomat
