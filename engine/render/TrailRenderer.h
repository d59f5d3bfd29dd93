#pragma once

#include "engine/render/LineRenderer.h"

#include <deque>

namespace engine {

// A line from its object back along the way that it came. It starts afresh when activated.
class TrailRenderer final : public LineRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    // Seconds.
    float lifetime = 0.5f;
    // The least distance between two points.
    float spacing = 0.1f;

protected:
    void OnDisabled() override;
    void OnLateFrame() override;
    int UpdateOrder() const override { return AfterMovement; }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    // The newest comes first.
    std::deque<Mark> m_marks;
};

} // namespace engine
