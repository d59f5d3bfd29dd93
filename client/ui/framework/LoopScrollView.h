#pragma once

#include "client/ui/framework/LoopViewPool.h"
#include "engine/ui/controls/ScrollArea.h"

#include <optional>

namespace client {

// A list that has cells only for the entries in sight, and a margin. It knows the entries by their count
// alone, and asks ItemShowHandler to fill a cell with one. Child i of the content shows entry start + i.
// The content needs a layout and a size fitter, and its pivot at the end from which it fills.
class LoopScrollView : public ScrollArea {
public:
    using UpdateItemHandler = Delegate<void(LoopViewPoolCell&, int index)>;

    static void Describe(TypeBuilder<LoopScrollView>& type);

    // For a method that takes the list's own class of cell.
    template <class Panel, class CellType>
    void SetItemShowHandler(Panel* panel, void (Panel::*show)(CellType&, int))
    {
        ItemShowHandler = {panel, [panel, show](LoopViewPoolCell& cell, int index) {
                               (panel->*show)(dynamic_cast<CellType&>(cell), index);
                           }};
    }

    // A negative count is an endless list.
    int TotalCount() const { return m_totalCount; }
    void SetTotalCount(int count) { m_totalCount = count; }
    // The entries that have a cell are [start, end).
    int ItemTypeStart() const { return m_itemTypeStart; }
    int ItemTypeEnd() const { return m_itemTypeEnd; }
    // The last entry has a cell.
    bool IsFull() const { return m_itemTypeEnd >= m_totalCount; }
    bool IsDrag() const { return IsDragging(); }

    // Starts afresh from that entry. The cells then appear over the next frames, a row at a time.
    void Resume(int count, int startidx = 0);
    void RefillCells(int startIdx = 0);
    void ClearCells();

    // The caller has inserted, removed or changed the entry at that index.
    void Add(int idx);
    void Remove(int idx);
    void Change(int idx);
    // Shows the entries from that one on again.
    void Refresh(int idx = 0);
    // Makes that entry the last one in sight.
    void Movement(int idx);

    // -1 for what is not a child of the content.
    int GetIndex(Target cell) const;
    // Unbound for an entry that has no cell.
    Handle<RectTransform> GetRect(int index) const { return GetLoopCell<RectTransform>(index); }
    using ScrollArea::GetRect;

    template <class T = LoopViewPoolCell>
    Handle<T> GetLoopCell(int index) const
    {
        return GetContentChild<T>(index - m_itemTypeStart);
    }

    template <class T = LoopViewPoolCell>
    Handle<T> GetContentChild(int siblingIndex) const
    {
        const bool exists = siblingIndex >= 0 && siblingIndex < CellCount();
        return exists ? Content()->Owner().Child(siblingIndex).GetComponent<T>() : nullptr;
    }

    int CellCount() const { return Content() ? Content()->Owner().ChildCount() : 0; }
    Handle<LoopViewPool> PrefabPool() const { return m_prefabPool; }
    void SetCustomParam(Vec2 offset) { ShiftOrigin(offset); }

    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnWheel(const PointerEventData& event) override;

    UpdateItemHandler ItemShowHandler;
    // After every step of a drag, with the range of entries that have a cell.
    Delegate<void(int start, int end)> onDrag;
    Delegate<void()> onDragEnded;
    // The list has come to rest.
    Delegate<void()> onDragFinished;
    // May refuse a step of a drag, given its delta.
    Delegate<bool(Vec2)> canDrag;
    // The list itself never calls this, nor reads the flag below; they are its owner's to use.
    Delegate<void()> onReady;
    bool IsInStart = false;

protected:
    // How close an edge of the content counts as being at the view's edge.
    static constexpr float Tolerance = 1;

    explicit LoopScrollView(UiAxis axis) : m_axis(axis) {}

    // Along the list, with the spacing.
    float GetSize(const LoopViewPoolCell& item) const;
    float GetDimension(Vec2 vector) const { return vector[m_axis]; }
    // That far towards the list's start.
    Vec2 GetVector(float value) const { return m_axis == AxisY ? Vec2(0, value) : Vec2(-value, 0); }
    // How far the content reaches beyond the view; negative when it falls short.
    float StartOverhang(const Rect& view, const Rect& content) const;
    float EndOverhang(const Rect& view, const Rect& content) const;
    float StartOverhang() const { return StartOverhang(View().LocalRect(), MeasureContent()); }
    float EndOverhang() const { return EndOverhang(View().LocalRect(), MeasureContent()); }

    // One cell each, with the range kept in step. They give the cell's size, or 0 when there is none.
    float PushFront();
    float PushBack();
    float PopFront();
    float PopBack();
    // Moves the content towards the list's start without disturbing a drag or a glide.
    void ShiftContent(float distance);
    // The caller's capped history has dropped its oldest entry, so every index is one less.
    void DropOldestEntry();

    // One row each; they give its size, or 0 when there was nothing to do.
    virtual float NewItemAtEnd();
    // True adds the rows at the end without waiting for them to come into sight.
    virtual bool IsFollowingEnd() const { return m_isChangeTotalCount; }

    void OnLateFrame() override;

    int m_totalCount = 0;
    bool m_limitCount = false;
    int m_limintNum = 30;
    // Pulls the list to its end, until it is there or the player moves it.
    bool m_isChangeTotalCount = false;

private:
    void OnFirstFrame() override;
    bool UpdateItems(const Rect& view, const Rect& content) override;
    bool HasMoreToSee(UiAxis axis) const override;
    Vec2 CalculateOffset(Vec2 delta) const override;
    void OnRest() override { onDragFinished(); }

    bool IsReady() const { return m_prefabPool && Content() && m_initInStart; }
    bool IsEndless() const { return m_totalCount < 0; }
    float ContentSpacing() const;
    int ContentConstraintCount() const;

    Handle<LoopViewPoolCell> FetchCell(int siblingIndex);
    float ShowItem(LoopViewPoolCell& cell, int index);
    float Recycle(int siblingIndex);
    float NewItemAtStart();
    float DeleteItemAtStart();
    float DeleteItemAtEnd();
    Routine AlignEnd(int idx);
    void CenterShortContent();

    UiAxis m_axis;
    Handle<LoopViewPool> m_prefabPool;
    // Shown while there are entries before, or after, those that have a cell.
    Handle<Transform> m_beforeTransform;
    Handle<Transform> m_afterTransform;
    // Shown while there are no entries at all, so that an empty list does not look like a blank box.
    Handle<Transform> m_emptyTransform;
    // Cells this far out of sight stay. It grows with the cells, so that a new one is not dropped at once.
    float m_threshold = 100;
    bool m_reverseDirection = false;
    // A list shorter than its view stands in the middle of it rather than at its start.
    bool m_centerShort = false;
    // The content's own room before its first cell, to which centring adds.
    std::optional<float> m_startPadding;
    bool m_initInStart = false;
    int m_itemTypeStart = 0;
    int m_itemTypeEnd = 0;
    mutable int m_contentConstraintCount = 0;
};

class LoopVerticalScrollView : public LoopScrollView {
public:
    LoopVerticalScrollView() : LoopScrollView(AxisY) {}
};

class LoopHorizontalScrollView final : public LoopScrollView {
public:
    LoopHorizontalScrollView() : LoopScrollView(AxisX) {}
};

} // namespace client
