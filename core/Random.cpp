/*
 * Generates the mt19937_64 sequence in blocks of 312 draws and searches them for the first draw
 * below a bound. Seeding either marks the block as used up or refills at once from states made
 * side by side. A refill twists state_, tempers it into drawn_ and puts each draw's top 16 bits in
 * top_, by plain, AVX2 or AVX-512 code that must agree word for word. Single draws and searches
 * both advance index_, so they can be mixed within one sequence.
 */
#include "Random.h"
#include <algorithm>
#include <bit>
#include <chrono>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELMORA_X86 1
#endif

namespace {

constexpr int kWords = Random::kWords;
constexpr int kHalf = kWords / 2;
constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ULL;
constexpr std::uint64_t kLower = 0x7FFFFFFFULL;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t kSeedFactor = 6364136223846793005ULL;
constexpr int kWindow = Random::kWindow;

inline std::uint64_t twist(std::uint64_t a, std::uint64_t b, std::uint64_t far)
{
    const std::uint64_t y = (a & kUpper) | (b & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

inline std::uint64_t temper(std::uint64_t y)
{
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
    y ^= (y << 37) & 0xFFF7EEE000000000ULL;
    return y ^ (y >> 43);
}

// from may be state itself. The first half reads words 156 ahead, which must still be old; the
// second reads words 156 back, which must already be new. So k only rises, and the last word, with
// no successor in the block, takes the new state[0].
void refillPlain(const std::uint64_t *from, std::uint64_t *state, std::uint64_t *drawn)
{
    for (int k = 0; k < kHalf; ++k)
        state[k] = twist(from[k], from[k + 1], from[k + kHalf]);
    for (int k = kHalf; k < kWords - 1; ++k)
        state[k] = twist(from[k], from[k + 1], state[k - kHalf]);
    state[kWords - 1] = twist(from[kWords - 1], state[0], state[kHalf - 1]);
    // Tempered values go to drawn alone: the next twist needs the untempered words.
    for (int k = 0; k < kWords; ++k)
        drawn[k] = temper(state[k]);
}

void topsPlain(const std::uint64_t *drawn, std::int16_t *top)
{
    // Flipping the top bit makes signed order follow unsigned order: 0x0000 becomes -32768, 0x8000
    // becomes 0 and 0xFFFF becomes 32767.
    for (int k = 0; k < kWords; ++k)
        top[k] = std::int16_t(std::uint16_t(drawn[k] >> 48) ^ 0x8000U);
}

#ifdef ZELMORA_X86
#define AVX2 __attribute__((target("avx2")))
#define AVX512 __attribute__((target("avx512f")))

AVX2 inline __m256i twist4(__m256i a, __m256i b, __m256i far)
{
    const __m256i y = _mm256_or_si256(_mm256_and_si256(a, _mm256_set1_epi64x(std::int64_t(kUpper))),
                                      _mm256_and_si256(b, _mm256_set1_epi64x(std::int64_t(kLower))));
    const __m256i odd = _mm256_sub_epi64(_mm256_setzero_si256(), _mm256_and_si256(y, _mm256_set1_epi64x(1)));
    return _mm256_xor_si256(far, _mm256_xor_si256(_mm256_srli_epi64(y, 1), _mm256_and_si256(odd, _mm256_set1_epi64x(std::int64_t(kMatrix)))));
}

AVX2 inline __m256i temper4(__m256i y)
{
    y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_srli_epi64(y, 29), _mm256_set1_epi64x(0x5555555555555555LL)));
    y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi64(y, 17), _mm256_set1_epi64x(0x71D67FFFEDA60000LL)));
    y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi64(y, 37), _mm256_set1_epi64x(std::int64_t(0xFFF7EEE000000000ULL))));
    return _mm256_xor_si256(y, _mm256_srli_epi64(y, 43));
}

AVX2 inline __m256i load4(const std::uint64_t *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }

AVX2 void refillAvx2(const std::uint64_t *from, std::uint64_t *state, std::uint64_t *drawn)
{
    // Four words at a time read only words not yet written (from itself may be state).
    int k = 0;
    for (; k < kHalf; k += 4) {
        const __m256i n = twist4(load4(from + k), load4(from + k + 1), load4(from + k + kHalf));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(state + k), n);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(drawn + k), temper4(n));
    }
    // Strictly less: a round at k = 308 would read from[312], past the state. The last round is at
    // 304, and words 308 to 311 are made one at a time.
    for (; k + 4 < kWords; k += 4) {
        const __m256i n = twist4(load4(from + k), load4(from + k + 1), load4(state + k - kHalf));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(state + k), n);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(drawn + k), temper4(n));
    }
    for (; k < kWords - 1; ++k) {
        state[k] = twist(from[k], from[k + 1], state[k - kHalf]);
        drawn[k] = temper(state[k]);
    }
    state[kWords - 1] = twist(from[kWords - 1], state[0], state[kHalf - 1]);
    drawn[kWords - 1] = temper(state[kWords - 1]);
}

// The tops of 16 draws at a time, gathered in order. The last round reads
// into the draws of 0 past the block and writes their tops, the lowest.
AVX2 void topsAvx2(const std::uint64_t *drawn, std::int16_t *top)
{
    // Bytes 6, 7 and 14, 15 of each half (the tops of its two draws) to
    // bytes 0 to 3, 4 to 7, 8 to 11 or 12 to 15 of it.
    const __m256i to0 = _mm256_setr_epi8(6, 7, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         6, 7, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i to4 = _mm256_setr_epi8(-1, -1, -1, -1, 6, 7, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, 6, 7, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i to8 = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 6, 7, 14, 15, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, 6, 7, 14, 15, -1, -1, -1, -1);
    const __m256i to12 = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 6, 7, 14, 15,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 6, 7, 14, 15);
    // Then the pairs of draws from the two halves in turn.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i flip = _mm256_set1_epi16(std::int16_t(0x8000U));
    for (int k = 0; k < kWords; k += 16) {
        // An index of -1 gives a zero byte, so the four shuffled registers fill separate quarters
        // and can be joined with or. The low half then holds draws 0, 1, 4, 5, 8, 9, 12, 13, the
        // high half the others.
        const __m256i both = _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(load4(drawn + k), to0), _mm256_shuffle_epi8(load4(drawn + k + 4), to4)),
                                             _mm256_or_si256(_mm256_shuffle_epi8(load4(drawn + k + 8), to8), _mm256_shuffle_epi8(load4(drawn + k + 12), to12)));
        const __m256i tops = _mm256_xor_si256(_mm256_permutevar8x32_epi32(both, order), flip);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(top + k), tops);
    }
}

AVX512 inline __m512i twist8(__m512i a, __m512i b, __m512i far)
{
    // Ternary logic 0xCA takes the first operand's bits from the second and the rest from the third.
    const __m512i y = _mm512_ternarylogic_epi64(_mm512_set1_epi64(std::int64_t(kUpper)), a, b, 0xCA);
    const __m512i shifted = _mm512_xor_si512(far, _mm512_srli_epi64(y, 1));
    return _mm512_mask_xor_epi64(shifted, _mm512_test_epi64_mask(y, _mm512_set1_epi64(1)), shifted,
                                 _mm512_set1_epi64(std::int64_t(kMatrix)));
}

AVX512 inline __m512i temper8(__m512i y)
{
    // Ternary logic 0x78 is first ^ (second & third).
    y = _mm512_ternarylogic_epi64(y, _mm512_srli_epi64(y, 29), _mm512_set1_epi64(0x5555555555555555LL), 0x78);
    y = _mm512_ternarylogic_epi64(y, _mm512_slli_epi64(y, 17), _mm512_set1_epi64(0x71D67FFFEDA60000LL), 0x78);
    y = _mm512_ternarylogic_epi64(y, _mm512_slli_epi64(y, 37), _mm512_set1_epi64(std::int64_t(0xFFF7EEE000000000ULL)), 0x78);
    return _mm512_xor_si512(y, _mm512_srli_epi64(y, 43));
}

// The tops of eight draws: their top 16 bits less 2^15.
AVX512 inline __m128i tops8(__m512i drawn)
{
    return _mm_xor_si128(_mm512_cvtepi64_epi16(_mm512_srli_epi64(drawn, 48)), _mm_set1_epi16(std::int16_t(0x8000U)));
}

AVX512 inline void store8(std::uint64_t *state, std::uint64_t *drawn, std::int16_t *top, int k, __m512i n)
{
    const __m512i t = temper8(n);
    _mm512_storeu_si512(state + k, n);
    _mm512_storeu_si512(drawn + k, t);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(top + k), tops8(t));
}

AVX512 void refillAvx512(const std::uint64_t *from, std::uint64_t *state, std::uint64_t *drawn, std::int16_t *top)
{
    // Eight words at a time read only words not yet written (from itself may be state).
    int k = 0;
    // 156 is no multiple of 8: a round at k = 152 would read from[308] to from[315], past the
    // state, so words 152 to 155 are made singly.
    for (; k + 8 <= kHalf; k += 8)
        store8(state, drawn, top, k, twist8(_mm512_loadu_si512(from + k), _mm512_loadu_si512(from + k + 1), _mm512_loadu_si512(from + k + kHalf)));
    // The eight tops stored from here, 152, reach draw 159, so they must wait until the second
    // vector loop has made draws 156 to 159.
    const int firstLeft = k;
    for (; k < kHalf; ++k) {
        state[k] = twist(from[k], from[k + 1], from[k + kHalf]);
        drawn[k] = temper(state[k]);
    }
    for (; k + 8 < kWords; k += 8)
        store8(state, drawn, top, k, twist8(_mm512_loadu_si512(from + k), _mm512_loadu_si512(from + k + 1), _mm512_loadu_si512(state + k - kHalf)));
    // This is 308: the eight tops stored from here also cover draws 312 to 315, the zeros past the
    // block, and give them the lowest top again.
    const int lastLeft = k;
    for (; k < kWords - 1; ++k) {
        state[k] = twist(from[k], from[k + 1], state[k - kHalf]);
        drawn[k] = temper(state[k]);
    }
    state[kWords - 1] = twist(from[kWords - 1], state[0], state[kHalf - 1]);
    drawn[kWords - 1] = temper(state[kWords - 1]);
    // The words made one at a time get their tops with their neighbours.
    for (int at : {firstLeft, lastLeft})
        _mm_storeu_si128(reinterpret_cast<__m128i *>(top + at), tops8(_mm512_loadu_si512(drawn + at)));
}

Random::Vectors best()
{
    // kBest is set during static initialisation, when the processor data that the checks below
    // read may not be filled in yet.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f"))
        return Random::Vectors::Avx512;
    if (__builtin_cpu_supports("avx2"))
        return Random::Vectors::Avx2;
    return Random::Vectors::None;
}
#else
Random::Vectors best() { return Random::Vectors::None; }
#endif

// Until its initialiser has run this is zero, that is None, so a refill during another file's
// static initialisation takes the plain path.
const Random::Vectors kBest = best();

} // namespace

#if defined(__SSE2__)
Random::Vectors Random::vectors_ = Random::Vectors::Avx512;
#else
Random::Vectors Random::vectors_ = Random::Vectors::None;
#endif

Random::Vectors Random::vectors() { return std::min(vectors_, kBest); }

// The limit is shared by every source. Changing it between draws disturbs no sequence, as each
// path makes the same words.
void Random::useVectors(Vectors most)
{
#if defined(__SSE2__)
    vectors_ = most;
#else
    (void)most;
#endif
}

Random::Random(std::uint64_t seed)
{
    // Sets the tops past the block, which topsPlain never writes. As draws of 0 they are -32768,
    // so a window that runs over the end finds a candidate there.
    top_.fill(topOf(0));
    this->seed(seed);
}

void Random::seed(std::uint64_t s)
{
    state_[0] = s;
    // Each word follows from the one before, wrapping at 64 bits: seed 1 gives state_[1] =
    // 6364136223846793005 * 1 + 1 = 6364136223846793006.
    for (int k = 1; k < kWords; ++k)
        state_[k] = kSeedFactor * (state_[k - 1] ^ (state_[k - 1] >> 62)) + std::uint64_t(k);
    // Marks the block used up: the next draw or search refills, which also drops the old window.
    index_ = kWords;
}

// Makes the first block at once, straight from the seeded words, without copying them into state_.
// make() must have run before, and k must be below kAtOnce.
void Random::seed(const SeededStates &states, int k) { refillFrom(states.state_[size_t(k)].data()); }

// Fills all eight chains whatever count is; count is only remembered for the caller.
void SeededStates::make(std::uint64_t first, int count)
{
    count_ = count;
    std::array<std::uint64_t, kAtOnce> x;
    for (int n = 0; n < kAtOnce; ++n) {
        x[size_t(n)] = first + std::uint64_t(n);
        state_[size_t(n)][0] = x[size_t(n)];
    }
    for (int k = 1; k < Random::kWords; ++k) {
#pragma GCC unroll 8
        for (int n = 0; n < kAtOnce; ++n) {
            x[size_t(n)] = kSeedFactor * (x[size_t(n)] ^ (x[size_t(n)] >> 62)) + std::uint64_t(k);
            state_[size_t(n)][size_t(k)] = x[size_t(n)];
        }
    }
}

void Random::refillFrom(const std::uint64_t *state)
{
    const Vectors v = std::min(vectors_, kBest);
#ifdef ZELMORA_X86
    if (v == Vectors::Avx512) {
        refillAvx512(state, state_.data(), drawn_.data(), top_.data());
    } else if (v == Vectors::Avx2) {
        refillAvx2(state, state_.data(), drawn_.data());
        topsAvx2(drawn_.data(), top_.data());
    } else
#endif
    {
        refillPlain(state, state_.data(), drawn_.data());
        topsPlain(drawn_.data(), top_.data());
    }
    index_ = 0;
    // Puts the last window out of reach: at index_ 0 the offset is 0 + 64, not below kWindow, so
    // the next search looks afresh.
    windowFrom_ = -kWindow;
}

std::int64_t Random::drawsUntilBelowSlowly(std::uint64_t bound, std::int64_t most)
{
    if (bound == 0 || bound >= kEvery) {
        // No draw is below, or every one.
        const std::int64_t n = bound == 0 ? most : 1;
        // The draws are made although their values do not matter, so that the sequence stands
        // where testing them one by one would leave it.
        for (std::int64_t k = 0; k < n; ++k)
            next();
        return n;
    }
    // bits53() < bound is the same as draw < bound << 11, so whole draws can be compared. bound is
    // below 2^53 here, so the shift loses nothing.
    const std::uint64_t limit = bound << 11;
    std::int64_t made = 0;
    for (;;) {
        if (index_ >= kWords)
            refill();
        // The draws of 0 past the block end a window there.
        std::uint64_t maybe = maybeBelow(index_, limit);
        // Drops the lowest candidate while its draw is not really below, as equal top 16 bits
        // leave that open. A zero past the block is below any limit here and ends the loop.
        while (maybe != 0 && drawn_[std::size_t(index_ + std::countr_zero(maybe))] >= limit)
            maybe &= maybe - 1;
        const int at = std::countr_zero(maybe);
        const int window = std::min(kWords - index_, kWindow);
        const std::int64_t left = most - made;
        // A candidate at window or later is no hit in this block: from index_ 300 window is 12,
        // and the zero at 312 gives at = 12.
        if (at < window) {
            // left may run out before the hit: with at = 5 and left = 3, three draws are counted,
            // not six.
            const std::int64_t n = std::min<std::int64_t>(at + 1, left);
            index_ += int(n);
            return made + n;
        }
        if (left <= window) {
            index_ += int(left);
            return most;
        }
        made += window;
        index_ += window;
    }
}

void Random::reseedFromClock()
{
    // A pinned source starts the same sequence again at every call.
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
