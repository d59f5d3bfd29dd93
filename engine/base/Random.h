#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <memory>

namespace engine {

// The shared random generator. Ranges are half-open; an empty range gives its lower bound.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    static int Range(int from, int to);
    static float Range(float from, float to);

    // Different in every run, whatever the seed.
    static std::uint64_t Entropy();

private:
    struct Generator;
    std::unique_ptr<Generator> m_generator;
};

} // namespace engine
