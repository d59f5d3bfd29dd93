#pragma once

#include "engine/base/Service.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {

// Lays out the rectangles that changed: before each frame is drawn, and whenever a size is read. Children
// that are not active themselves take no room; whether their ancestors are active does not matter.
class Layout : public Service<Layout> {
public:
    static void Invalidate(RectTransform& rect);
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
    static void Rebuild(RectTransform& root);
    static bool Arrange(RectTransform& rect, UiAxis axis);

    std::vector<Handle<RectTransform>> m_pending;
    bool m_running = false;
};

} // namespace engine
