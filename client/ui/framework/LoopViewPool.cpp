/*
 * Lends out list cells and takes them back, so that scrolling reuses objects instead of building
 * new ones. A fetch checks the template, takes the oldest free cell of the same index or copies
 * the template, and then runs the cell's OnStart. A return resets the cell, switches it off and
 * parks it below the pool, or destroys it when the queue is full.
 */
#include "client/ui/framework/LoopViewPool.h"

#include "engine/base/Log.h"

#include <utility>

namespace client {

void LoopViewPool::Describe(TypeBuilder<LoopViewPool>& type)
{
    type.Field("maxCount", &LoopViewPool::m_maxCount)
        .Field("cell", &LoopViewPool::m_cell)
        .Field("childTemps", &LoopViewPool::m_childTemps);
}

void LoopViewPool::SetTemplates(Handle<LoopViewPoolCell> cell,
                                std::vector<Handle<LoopViewPoolCell>> childTemps)
{
    m_cell = cell;
    m_childTemps = std::move(childTemps);
}

Handle<LoopViewPoolCell> LoopViewPool::TemplateOf(int index) const
{
    if (index == ItemIndex)
        return m_cell;
    return index >= 0 && index < std::ssize(m_childTemps) ? m_childTemps[index] : nullptr;
}

Handle<LoopViewPoolCell> LoopViewPool::Fetch(int index, LoopViewPoolCell::TypeTest isWanted)
{
    const Handle<LoopViewPoolCell> original = TemplateOf(index);
    if (!original || !isWanted(original.Get())) {
        Log::Error("{}: cell template {} is missing or of another class", Owner().Path(), index);
        return {};
    }

    Handle<LoopViewPoolCell> cell;
    // The queue is popped after each look, the successful one included. Handles whose cell has
    // since been destroyed are skipped on the way.
    for (auto& queue = m_queues[index]; !cell && !queue.empty(); queue.pop_front())
        cell = queue.front();
    if (cell) {
        cell->Reset();
    } else {
        cell = original->Owner().Instantiate(&Owner()).GetComponent<LoopViewPoolCell>();
        cell->Owner().SetActive(true);
        InitCell(*cell);
    }
    cell->GetTransform().SetLocalScale(Vec3(1));
    cell->OnStart();
    return cell;
}

void LoopViewPool::InitCell(LoopViewPoolCell& cell)
{
    // Set before Init, because a cell that hosts children there fetches them through this pool.
    cell.m_pool = this;
    cell.ReadManifest();
    cell.Init();
}

void LoopViewPool::PutChild(Target cell, int index)
{
    const Handle<LoopViewPoolCell> returned = cell.Get<LoopViewPoolCell>();
    if (!returned)
        return;
    // A cell that fails to reset must still leave its list.
    Guarded(cell->Name(), [&] { returned->Reset(); });

    auto& queue = m_queues[index];
    // With a maximum of 50, 49 free cells are kept for each index and the next one returned is
    // destroyed.
    if (std::ssize(queue) >= m_maxCount - 1)
        return cell->Destroy();
    queue.push_back(returned);
    cell->SetActive(false);
    cell->SetParent(&Owner());
}

void LoopViewPool::ClearPool()
{
    SetTemplates(nullptr);
    m_queues.clear();
}

} // namespace client
