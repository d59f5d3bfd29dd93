#pragma once

#include "client/ui/framework/WidgetHost.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace client {

class LoopViewPool;

// One entry of a list: made from a template by a LoopViewPool, and recycled.
class LoopViewPoolCell : public WidgetHost {
public:
    // Clears the cell for reuse. An override calls this first: it gives the hosted children back.
    virtual void Reset();

    // Hosts a cell of the pool's child template of that index, at this cell's top left corner. Unbound when
    // there is no such template or it is not a T.
    template <std::derived_from<LoopViewPoolCell> T>
    Handle<T> GetChild(int index)
    {
        return HostChild(index, &IsA<T>).template As<T>();
    }

    const std::vector<Handle<LoopViewPoolCell>>& ChildCells() const { return m_childcells; }
    // -1 for a cell that is an item of the list itself.
    int ChildIndex() const { return m_childindex; }
    Handle<LoopViewPool> Pool() const { return m_pool; }
    RectTransform& GetRectTransform() const;

protected:
    // Once, when the cell has been made and its manifest bound.
    virtual void Init() {}
    // After every fetch from the pool.
    virtual void OnStart() {}

private:
    friend class LoopViewPool;

    using TypeTest = bool (*)(const LoopViewPoolCell*);

    template <class T>
    static bool IsA(const LoopViewPoolCell* cell)
    {
        return dynamic_cast<const T*>(cell) != nullptr;
    }

    Handle<LoopViewPoolCell> HostChild(int index, TypeTest isWanted);

    Handle<LoopViewPool> m_pool;
    std::vector<Handle<LoopViewPoolCell>> m_childcells;
    int m_childindex = -1;
};

// A cell with its widgets in m_manifest.
template <class ManifestType>
using Cell = WithManifest<LoopViewPoolCell, ManifestType>;

} // namespace client
