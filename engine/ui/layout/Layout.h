#pragma once

#include "engine/base/Service.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {

// Lays out the rectangles that changed: before each frame is drawn, and whenever a size is read. Children
// that are not active themselves take no room; whether their ancestors are active does not matter.
// Measures and arrangements are kept until something at or below the rectangle changes, or a width there
// does, so a widget whose Measure would answer differently calls InvalidateLayout.
class Layout : public Service<Layout> {
public:
    static void Invalidate(RectTransform& rect);
    // Its size changed: its members are placed again, and what depends on its width is measured again.
    static void Resized(RectTransform& rect, bool widthChanged, bool heightChanged);
    // Runs what is pending. Does nothing while layout is under way.
    static void Update();
    // Lays the rectangle out, changed or not, and then whatever else is pending.
    static void RebuildNow(RectTransform& rect);

    // The largest wishes of the object's enabled widgets, unless a LayoutElement has its own. No value
    // is negative, and preferred is at least min.
    static LayoutSize Measure(const RectTransform& rect, UiAxis axis);
    static float PreferredWidth(const RectTransform& rect) { return Measure(rect, AxisX).preferred; }
    static float PreferredHeight(const RectTransform& rect) { return Measure(rect, AxisY).preferred; }

private:
    void RunPending();
    static LayoutSize MeasureNow(const RectTransform& rect, UiAxis axis);
    static void Rebuild(RectTransform& root);
    // Skips the members that were arranged along that axis and have not changed since.
    static bool Arrange(RectTransform& rect, UiAxis axis);
    // Drops what was kept for the rectangle and for the groups that place it.
    static void Forget(RectTransform& rect);
    // What was measured along that axis there and in the groups that place it.
    static void ForgetMeasures(RectTransform* rect, UiAxis axis);
    static void Schedule(RectTransform& rect);

    std::vector<Handle<RectTransform>> m_pending;
    bool m_running = false;
};

} // namespace engine
