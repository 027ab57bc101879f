#include "Random.h"
#include <chrono>

void Random::seed(std::uint64_t s)
{
    word_[0] = s;
    for (int k = 1; k < kWords; ++k)
        word_[k] = 6364136223846793005ULL * (word_[k - 1] ^ (word_[k - 1] >> 62)) + std::uint64_t(k);
    index_ = kWords;
}

void Random::refill()
{
    constexpr std::uint64_t upper = 0xFFFFFFFF80000000ULL;
    constexpr std::uint64_t lower = 0x7FFFFFFFULL;
    constexpr std::uint64_t matrix = 0xB5026F5AA96619E9ULL;
    constexpr int half = kWords / 2;
    auto twist = [](std::uint64_t a, std::uint64_t b, std::uint64_t far) {
        const std::uint64_t y = (a & upper) | (b & lower);
        return far ^ (y >> 1) ^ ((0 - (y & 1)) & matrix);
    };
    for (int k = 0; k < half; ++k)
        word_[k] = twist(word_[k], word_[k + 1], word_[k + half]);
    for (int k = half; k < kWords - 1; ++k)
        word_[k] = twist(word_[k], word_[k + 1], word_[k - half]);
    word_[kWords - 1] = twist(word_[kWords - 1], word_[0], word_[half - 1]);
    index_ = 0;
}

void Random::reseedFromClock()
{
    if (pinned_) {
        seed(pinnedSeed_);
        return;
    }
    seed(clockSeed());
}

std::uint64_t Random::clockSeed()
{
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}
