/*
 * Lets a cell host further cells from the same pool and hand them back when it is reset. HostChild
 * notes the template index on each child, and Reset uses it to return the child to the right
 * queue.
 */
#include "client/ui/framework/LoopViewPoolCell.h"

#include "client/ui/framework/LoopViewPool.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace client {

void LoopViewPoolCell::Reset()
{
    // The list is emptied before the loop, so a nested Reset of this cell finds no children to
    // return twice.
    for (const Handle<LoopViewPoolCell>& child : std::exchange(m_childcells, {})) {
        if (child && m_pool) {
            child->Reset();
            m_pool->PutChild(child, child->m_childindex);
        }
    }
}

RectTransform& LoopViewPoolCell::GetRectTransform() const
{
    return *GetComponent<RectTransform>();
}

Handle<LoopViewPoolCell> LoopViewPoolCell::HostChild(int index, TypeTest isWanted)
{
    const Handle<LoopViewPoolCell> child = m_pool->Fetch(index, isWanted);
    if (!child)
        return {};
    child->m_childindex = index;
    child->Owner().SetParent(&Owner());
    child->Owner().SetActive(true);

    // The vertical axis points up, so y = 1 is the top edge.
    constexpr Vec2 TopLeft{0, 1};
    RectTransform& rect = child->GetRectTransform();
    rect.SetAnchors(TopLeft, TopLeft);
    rect.SetPivot(TopLeft);
    rect.SetAnchoredPosition({0, 0});
    m_childcells.push_back(child);
    return child;
}

} // namespace client
