#include "services/random.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <time.h>
#endif

#include <utility>

namespace {

thread_local std::uint32_t generatorState = 1;
std::uint32_t seedMix = 0;

constexpr std::int32_t largestOutput = 0x7FFF;

std::int32_t NextRandomOutput()
{
    generatorState = generatorState * 214013u + 2531011u;
    return std::int32_t((generatorState >> 16) & largestOutput);
}

// The bounds as a draw uses them: the lower one, and how far above it the
// upper one lies.
struct DrawBounds {
    std::int32_t lo;
    std::int32_t span;
};

DrawBounds BoundsOf(std::int32_t lo, std::int32_t hi)
{
    if (lo < 0)
        lo = 0;
    if (hi < 0)
        hi = 0;
    if (lo > hi)
        std::swap(lo, hi);
    // The cap keeps span + 1 within 32 bits for the bounds 0 and 2^31 - 1.
    return {lo, hi - lo < 2147483646 ? hi - lo : 2147483646};
}

}  // namespace

std::uint32_t MillisecondTickCount()
{
#ifdef _WIN32
    return GetTickCount();
#elif defined(__EMSCRIPTEN__)
    // A page has no time since boot, and its monotonic clock starts near zero
    // at every load, which would seed every start alike: the wall clock's
    // milliseconds instead, wrapping as the tick count does.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::uint32_t(std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u);
#else
    // Time since boot, suspend included, like the tick count the seed has
    // always come from; it wraps after 49.7 days as that one does.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto milliseconds = std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u;
    return std::uint32_t(milliseconds);
#endif
}

void SeedRandom()
{
    SeedRandomFromTick(MillisecondTickCount());
}

void SeedRandomFromTick(std::uint32_t tickCount)
{
    const std::uint32_t seed = tickCount + seedMix;
    generatorState = seed;
    seedMix += (seed & 0xFF) + 100;
}

std::int32_t RandomInteger(std::int32_t lo, std::int32_t hi)
{
    const DrawBounds bounds = BoundsOf(lo, hi);
    if (bounds.span == 0)
        return bounds.lo;
    return bounds.lo + NextRandomOutput() % (bounds.span + 1);
}

RandomReach ReachOfRandomInteger(std::int32_t lo, std::int32_t hi)
{
    const DrawBounds bounds = BoundsOf(lo, hi);
    return {bounds.lo, bounds.lo + (bounds.span < largestOutput ? bounds.span : largestOutput)};
}

std::uint32_t RandomState()
{
    return generatorState;
}

void SetRandomState(std::uint32_t state)
{
    generatorState = state;
}

std::uint32_t SeedMix()
{
    return seedMix;
}

void SetSeedMix(std::uint32_t mix)
{
    seedMix = mix;
}
