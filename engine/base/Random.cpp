/*
 * Draws from the one generator held by the current Random; drawing from a non-empty range without
 * a running Random throws.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mersenne_twister_engine;
};

Random::Random(std::uint64_t seed) : m_generator(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::Range(int from, int to)
{
    // The distribution includes both ends, hence to - 1: Range(0, 3) gives 0, 1 or 2.
    return from < to ? std::uniform_int_distribution(from, to - 1)(*Get().m_generator) : from;
}

float Random::Range(float from, float to)
{
    return from < to ? std::uniform_real_distribution(from, to)(*Get().m_generator) : from;
}

std::uint64_t Random::Entropy()
{
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

} // namespace engine
