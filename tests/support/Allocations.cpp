/*
 * Replaces the global allocation operators with ones that add to per-thread totals while an
 * AllocationCount lives. Each object remembers the totals at its start and reports the difference.
 */
#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// A depth, not a flag: when a nested count ends, the outer one goes on counting.
thread_local int counting = 0;
thread_local int allocations = 0;
thread_local std::size_t allocatedBytes = 0;

} // namespace

// Defined here, the replacements reach only the programs that use the count.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size)
{
    allocations += counting > 0 ? 1 : 0;
    allocatedBytes += counting > 0 ? size : 0;
    // malloc may answer a size of 0 with null, which would pass for a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    // Counted once, in the operator this calls.
    return operator new(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
#endif

namespace tests {

AllocationCount::AllocationCount() : m_start(allocations), m_startBytes(allocatedBytes)
{
    ++counting;
}

AllocationCount::~AllocationCount()
{
    --counting;
}

int AllocationCount::Count() const
{
    return allocations - m_start;
}

std::size_t AllocationCount::Bytes() const
{
    return allocatedBytes - m_startBytes;
}

bool AllocationCount::Works()
{
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

} // namespace tests
