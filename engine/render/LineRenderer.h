#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A ribbon through points in world space, turned towards the camera. Pairs of values run from first to last.
class LineRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }

    Bounds WorldBounds() const override;
    void Draw(const View& view) override;

    Vec2 width{0.1f};
    Color startColor;
    Color endColor;

protected:
    void EnqueueVisible(DrawQueue& queue, float depth) override;

private:
    std::vector<Vec3> m_points;
};

} // namespace engine
