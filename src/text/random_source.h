#pragma once
// Randomness and time are injected: engines take a RandomSource (uniform over [0, 1)) and a Clock,
// so the program seeds once from the clock while tests and `--seed` get repeatable results.

#include <cstdint>

namespace lexorin {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    /// Uniform over [0, 1).
    double Next();
    /// Uniform integer in [0, n) for n > 0 (the usual Int(Rnd * n)); 0 when n <= 0.
    int Below(int n);
    /// A seed from the system clock, for the program's one seeding at start-up.
    static std::uint64_t ClockSeed();

private:
    std::uint64_t state_[4]{};
};

/// Seconds on a steady clock; the retry bounds of the letter shuffles read it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() = 0;
};

class SteadyClock final : public Clock {
public:
    double Seconds() override;
};

} // namespace lexorin
