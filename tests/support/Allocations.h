#pragma once

namespace tests {

// Counts what the program allocates on the calling thread while this object lives. Not under the address
// sanitizer, whose allocator would then miss the mistakes it is there to find: there the count stays 0.
class AllocationCount {
public:
    AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    ~AllocationCount();

    int Count() const;
    static bool Works();

private:
    int m_start;
};

} // namespace tests
