#pragma once

#include <cstddef>

namespace tests {

// Counts what the program allocates on the calling thread while this object lives. Not under the address
// sanitizer, whose allocator would then miss the mistakes it is there to find: there the count stays 0.
class AllocationCount {
public:
    AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    ~AllocationCount();

    int Count() const;
    // All that was asked for, freed or not: a bound on the most that was held at once.
    std::size_t Bytes() const;
    static bool Works();

private:
    int m_start;
    std::size_t m_startBytes;
};

} // namespace tests
