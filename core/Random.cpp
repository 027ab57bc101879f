#include "Random.h"
#include <chrono>

double Random::operator()()
{
    // 53 random bits: never reaches 1.0.
    return double(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

void Random::reseedFromClock()
{
    if (pinned_) {
        seed(pinnedSeed_);
        return;
    }
    seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
         ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}
