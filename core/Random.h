#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class SeededStates;

// The game's one random source: the sequence of std::mt19937_64, generated
// here for speed. A refill twists the state and tempers the whole block at
// once (in vector registers where the processor has them), so that a draw is
// one load; a computer player's run looks for its restless draw a window of
// draws at a time. The title window reseeds it from the clock; tests pin a
// seed so that a game can be replayed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    // Rnd: uniform in [0, 1), from the top 53 bits of a draw; never reaches 1.0.
    double operator()() { return double(bits53()) * (1.0 / 9007199254740992.0); }
    // The same draw as a whole number: Rnd is bits53() / 2^53.
    std::uint64_t bits53() { return next() >> 11; }
    // A whole draw of the generator, all 64 bits.
    std::uint64_t next()
    {
        if (index_ >= kWords)
            refill();
        return drawn_[std::size_t(index_++)];
    }

    // Makes draws until one whose bits53() is below bound, or most draws
    // (at least 1): the number made, that draw included.
    std::int64_t drawsUntilBelow(std::uint64_t bound, std::int64_t most) { return Searches(*this).drawsUntilBelow(bound, most); }

    // Searches one after another, the place in the block and the window
    // held by the searcher (in registers, where the place does not pass
    // through memory from one search to the next) and handed back at the end.
    // Nothing else may draw from the source while it lives.
    class Searches {
    public:
        explicit Searches(Random &r) : r_(r), index_(r.index_), window_(r.window_), windowLimit_(r.windowLimit_), windowFrom_(r.windowFrom_) {}
        Searches(const Searches &) = delete;
        Searches &operator=(const Searches &) = delete;
        ~Searches() { handBack(); }

        std::int64_t drawsUntilBelow(std::uint64_t bound, std::int64_t most)
        {
            // Most searches end within the window last looked at, or a new one
            // from here: that case inline. A player's runs of a month all search
            // against its one bound, so one window serves several of them.
            if (index_ < kWords && bound - 1 < kEvery - 1) {
                const std::uint64_t limit = bound << 11;
                unsigned offset = unsigned(index_ - windowFrom_);
                if (limit != windowLimit_ || offset >= unsigned(kWindow))
                    offset = lookFrom(limit);
                for (;;) {
                    // The draws the window answers for, and the first that may be below.
                    const int span = std::min(kWindow - int(offset), kWords - index_);
                    const int at = std::countr_zero(window_ >> offset);
                    if (at < span || most <= span) {
                        if (most <= at) {
                            index_ += int(most);
                            return most;
                        }
                        if (r_.drawn_[std::size_t(index_ + at)] < limit) {
                            index_ += at + 1;
                            return at + 1;
                        }
                        break;
                    }
                    // What is left of an old window may be too short to tell.
                    if (offset == 0)
                        break;
                    offset = lookFrom(limit);
                }
            }
            handBack();
            const std::int64_t n = r_.drawsUntilBelowSlowly(bound, most);
            index_ = r_.index_;
            window_ = r_.window_;
            windowLimit_ = r_.windowLimit_;
            windowFrom_ = r_.windowFrom_;
            return n;
        }

    private:
        // A new window from the draw at hand; its offset there, 0.
        unsigned lookFrom(std::uint64_t limit)
        {
            window_ = r_.maybeBelow(index_, limit);
            windowFrom_ = index_;
            windowLimit_ = limit;
            return 0;
        }
        void handBack()
        {
            r_.index_ = index_;
            r_.window_ = window_;
            r_.windowLimit_ = windowLimit_;
            r_.windowFrom_ = windowFrom_;
        }

        Random &r_;
        int index_;
        std::uint64_t window_;
        std::uint64_t windowLimit_;
        int windowFrom_;
    };

    void seed(std::uint64_t s);
    // The state that states made for seed number k, as seed() would leave it.
    void seed(const SeededStates &states, int k);
    // Reseeds from the clock, unless a seed is pinned.
    void reseedFromClock();
    // A seed from the clock: a different one at every call.
    static std::uint64_t clockSeed();
    void pin(std::uint64_t s) { pinned_ = true; pinnedSeed_ = s; seed(s); }

    // The vector instructions a refill uses: the best the processor has
    // (found at run time) up to those asked for. Searches use SSE2, there
    // on every x86-64, unless none are asked for. Tests ask for each in turn
    // to hold each to the same sequence.
    enum class Vectors { None, Avx2, Avx512 };
    static Vectors vectors();
    static void useVectors(Vectors most);

    static constexpr int kWords = 312;
    // A search looks at this many draws at a time.
    static constexpr int kWindow = 64;

private:
    friend class SeededStates;
    friend class Searches;
    static constexpr std::uint64_t kEvery = std::uint64_t(1) << 53;
    // Past the block: draws of 0, whose tops are the lowest, so that a
    // window never reads outside the arrays and always stops at the block's end.
    static constexpr int kPast = kWindow + 16;
    static constexpr std::int16_t topOf(std::uint64_t draw) { return std::int16_t(std::uint16_t(draw >> 48) ^ 0x8000U); }

    // The next block from state into state_, drawn_ and top_; state may be state_ itself.
    void refillFrom(const std::uint64_t *state);
    void refill() { refillFrom(state_.data()); }
    std::int64_t drawsUntilBelowSlowly(std::uint64_t bound, std::int64_t most);

    // Bit j set where draw from + j may be below limit: its top 16 bits are
    // at most the limit's. Only those equal need a look at all 64.
    std::uint64_t maybeBelow(int from, std::uint64_t limit) const
    {
        const std::int16_t *t = top_.data() + from;
        const std::int16_t top = topOf(limit);
#if defined(__SSE2__)
        if (vectors_ != Vectors::None) {
            const __m128i bar = _mm_set1_epi16(top);
            auto above = [&](int q) {
                const __m128i a = _mm_cmpgt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(t + q)), bar);
                const __m128i b = _mm_cmpgt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(t + q + 8)), bar);
                return std::uint64_t(unsigned(_mm_movemask_epi8(_mm_packs_epi16(a, b))));
            };
            return ~(above(0) | above(16) << 16 | above(32) << 32 | above(48) << 48);
        }
#endif
        std::uint64_t maybe = 0;
        for (int j = 0; j < kWindow; ++j)
            maybe |= std::uint64_t(t[j] <= top) << j;
        return maybe;
    }

    static Vectors vectors_;

    alignas(32) std::array<std::uint64_t, kWords> state_;
    // The block of draws, tempered.
    alignas(32) std::array<std::uint64_t, kWords + kPast> drawn_{};
    // The top 16 bits of each draw less 2^15, so that a signed comparison
    // orders them, eight to a vector register: where a search looks first.
    alignas(32) std::array<std::int16_t, kWords + kPast> top_;
    int index_ = kWords;
    // The window a search looked at last: candidates from draw windowFrom_
    // of this block against windowLimit_; a refill forgets it.
    std::uint64_t window_ = 0;
    std::uint64_t windowLimit_ = 0;
    int windowFrom_ = -kWindow;
    bool pinned_ = false;
    std::uint64_t pinnedSeed_ = 0;
};

// The seeding of several sources at once, seeds first to first + count - 1:
// each seed's state is a chain of 311 multiplications, each waiting for the
// last, so chains side by side keep the multiplier busy where one alone
// leaves it idle. A thread that plays many games seeds them this way.
class SeededStates {
public:
    static constexpr int kAtOnce = 8;
    void make(std::uint64_t first, int count);
    int count() const { return count_; }
    std::uint64_t seedOf(int k) const { return state_[size_t(k)][0]; }

private:
    friend class Random;
    alignas(32) std::array<std::array<std::uint64_t, Random::kWords>, kAtOnce> state_;
    int count_ = 0;
};
