#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Overrides what the object's other widgets ask of a layout, wherever its value is not negative.
class LayoutElement : public Widget {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    // An ignored object is left where its own anchors put it.
    bool IsIgnored() const { return m_ignored; }
    void SetIgnored(bool ignored);

    Vec2 Preferred() const { return m_preferred; }
    void SetMin(Vec2 size) { SetForLayout(m_min, size); }
    void SetPreferred(Vec2 size) { SetForLayout(m_preferred, size); }
    void SetPreferredWidth(float width) { SetPreferred({width, m_preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferred({m_preferred.x, height}); }
    void SetFlexible(Vec2 shares) { SetForLayout(m_flexible, shares); }

    LayoutSize Measure(UiAxis axis) const override
    {
        return {m_min[axis], m_preferred[axis], m_flexible[axis]};
    }

private:
    bool m_ignored = false;
    Vec2 m_min{-1};
    Vec2 m_preferred{-1};
    Vec2 m_flexible{-1};
};

} // namespace engine
