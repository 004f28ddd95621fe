/*
 * Supplies the seeded generator and the steady clock that the engines are given. Seed spreads one
 * 64-bit seed over four state words, Next steps that state and gives a double in [0, 1), and Below
 * scales it to an integer range.
 */
#include "text/random_source.h"

#include <chrono>

namespace lexorin {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void RandomSource::Seed(std::uint64_t seed) {
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: fast, small and the same on every platform, so a seed gives the same puzzle everywhere.
double RandomSource::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    // The top 53 bits fill a double's mantissa exactly, so the result lies in [0, 1) in steps of
    // 2^-53.
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

int RandomSource::Below(int n) {
    if (n <= 0) return 0;
    const int v = static_cast<int>(Next() * n);
    // Guards against Next() * n rounding up to n, which would be out of range.
    return v < n ? v : n - 1;
}

std::uint64_t RandomSource::ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

double SteadyClock::Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace lexorin
