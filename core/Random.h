#pragma once
#include <cstdint>
#include <random>

// The game's one random source. The title window reseeds it from the clock;
// tests pin a seed so that a game can be replayed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

    // Rnd: uniform in [0, 1).
    double operator()();

    void seed(std::uint64_t s) { gen_.seed(s); }
    // Reseeds from the clock, unless a seed is pinned.
    void reseedFromClock();
    void pin(std::uint64_t s) { pinned_ = true; pinnedSeed_ = s; seed(s); }
    void unpin() { pinned_ = false; }

private:
    std::mt19937_64 gen_;
    bool pinned_ = false;
    std::uint64_t pinnedSeed_ = 0;
};
