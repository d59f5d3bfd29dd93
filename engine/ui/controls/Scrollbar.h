#pragma once

#include "engine/ui/controls/TrackControl.h"

#include <optional>

namespace engine {

// A value from 0 to 1, with a handle that covers a share of its parent.
class Scrollbar : public TrackControl {
public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    float HandleSize() const { return m_size; }
    void SetHandleSize(float share);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

protected:
    float Constrain(float value) const override;
    void ShowValue() override;
    void OnMove(IVec2 direction) override;

private:
    float ShownSize() const;
    std::optional<float> PointerFraction(const PointerEventData& event) const;

    float m_size = 0.2f;
    // Two or more allow only that many values.
    int m_steps = 0;
    // How far along the track the pointer holds the handle, from the handle's start.
    float m_grip = 0;
};

} // namespace engine
