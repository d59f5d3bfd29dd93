#pragma once

#include "client/ui/framework/LoopViewPoolCell.h"

#include <deque>
#include <map>
#include <vector>

namespace client {

// Makes the cells of one list from templates, and keeps the free ones below its own object. A fetch is
// logged and gives no cell when the template is missing or is not a T.
class LoopViewPool final : public Component {
public:
    static void Describe(TypeBuilder<LoopViewPool>& type);

    // The caller activates the cell and gives it a parent.
    template <std::derived_from<LoopViewPoolCell> T = LoopViewPoolCell>
    Handle<T> FetchItem()
    {
        return FetchChild<T>(ItemIndex);
    }

    template <std::derived_from<LoopViewPoolCell> T = LoopViewPoolCell>
    Handle<T> FetchChild(int index)
    {
        return Fetch(index, &LoopViewPoolCell::IsA<T>).template As<T>();
    }

    // The cell leaves its parent at once.
    void PutItem(Target cell) { PutChild(cell, ItemIndex); }
    void PutChild(Target cell, int index);

    // Forgets the templates and the free cells.
    void ClearPool();

    Handle<LoopViewPoolCell> ItemTemplate() const { return m_cell; }
    void SetTemplates(Handle<LoopViewPoolCell> cell, std::vector<Handle<LoopViewPoolCell>> childTemps = {});

private:
    friend class LoopViewPoolCell;

    static constexpr int ItemIndex = -1;

    Handle<LoopViewPoolCell> Fetch(int index, LoopViewPoolCell::TypeTest isWanted);
    Handle<LoopViewPoolCell> TemplateOf(int index) const;
    void InitCell(LoopViewPoolCell& cell);

    // A queue holds one cell fewer than this.
    int m_maxCount = 50;
    Handle<LoopViewPoolCell> m_cell;
    std::vector<Handle<LoopViewPoolCell>> m_childTemps;
    // The free cells by template index.
    std::map<int, std::deque<Handle<LoopViewPoolCell>>> m_queues;
};

} // namespace client
