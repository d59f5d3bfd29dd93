/*
 * Appends entries to a capped list by raising its count up to the cap, and from then on by
 * shifting the indices down.
 */
#include "client/ui/framework/LoopScrollComponent.h"

namespace client {

void LoopScrollComponent::Add(bool /*isstart*/)
{
    constexpr float minoffect = 100;
    if (m_totalCount == 0)
        ShiftContent(-Tolerance);
    // Tested before the count grows: the new entry has no cell yet, so IsFull would be false
    // afterwards.
    if (IsFull() && !IsDragging()) {
        m_isChangeTotalCount = true;
        if (StartOverhang() > minoffect)
            PopFront();
    }
    if (m_totalCount < m_limintNum)
        ++m_totalCount;
    else
        DropOldestEntry();
}

} // namespace client
