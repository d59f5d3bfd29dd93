#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace engine {

// The fill is stretched from the start of its parent to the value, and the handle is anchored at the value
// along its parent. Both are optional: without a handle and not interactable, it is a progress bar.
class Slider : public TrackControl {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

protected:
    float Constrain(float value) const override;
    void ShowValue() override;
    void OnMove(IVec2 direction) override;

private:
    Handle<RectTransform> m_fill;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
};

} // namespace engine
