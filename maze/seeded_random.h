#pragma once

#include <cstdint>

// A small random number generator whose sequence depends on nothing but its seed: SplitMix64,
// integer operations only, so a seed gives the same maze on every machine and compiler. The
// standard library's engines would do for the bits, but its distributions differ between library
// makers, so numbers in a range are drawn here too.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // A number from 0 to bound - 1, every one equally likely; bound must be at least 1. Draws
    // that would favour the low numbers are thrown away.
    std::uint64_t Below(std::uint64_t bound)
    {
        const std::uint64_t unbiased = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t value = Next();
        while (value >= unbiased)
            value = Next();
        return value % bound;
    }

private:
    std::uint64_t state_;
};
