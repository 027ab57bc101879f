#pragma once
#include <array>
#include <cstdint>

// The game's one random source: the sequence of std::mt19937_64, generated
// here so that a draw is inline and a refill has no branch per word (the
// standard library's refill branches on every word's low bit, which made a
// draw three times slower). The title window reseeds it from the clock;
// tests pin a seed so that a game can be replayed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { this->seed(seed); }

    // Rnd: uniform in [0, 1), from the top 53 bits of a draw; never reaches 1.0.
    double operator()() { return double(bits53()) * (1.0 / 9007199254740992.0); }
    // The same draw as a whole number: Rnd is bits53() / 2^53.
    std::uint64_t bits53() { return next() >> 11; }

    void seed(std::uint64_t s);
    // Reseeds from the clock, unless a seed is pinned.
    void reseedFromClock();
    // A seed from the clock: a different one at every call.
    static std::uint64_t clockSeed();
    void pin(std::uint64_t s) { pinned_ = true; pinnedSeed_ = s; seed(s); }

private:
    static constexpr int kWords = 312;

    std::uint64_t next()
    {
        if (index_ >= kWords)
            refill();
        std::uint64_t y = word_[index_++];
        y ^= (y >> 29) & 0x5555555555555555ULL;
        y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
        y ^= (y << 37) & 0xFFF7EEE000000000ULL;
        return y ^ (y >> 43);
    }
    void refill();

    std::array<std::uint64_t, kWords> word_;
    int index_ = kWords;
    bool pinned_ = false;
    std::uint64_t pinnedSeed_ = 0;
};
