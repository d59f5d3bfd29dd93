#pragma once

#include "tools/content/model/Recipe.h"

namespace tools {

// A map's solid boxes, which stand upright, as someone on foot meets them.
class Solids {
public:
    explicit Solids(const Recipe& recipe);

    // Around all the ground.
    const Bounds& Extent() const { return m_extent; }
    // The point on top of the ground; none beyond its edge.
    std::optional<Vec3> OnGround(const Vec3& point) const;
    // In a straight line over the ground, up and down steps, keeping that far from everything else.
    bool CanWalk(const Vec3& from, const Vec3& to, float clearance) const;

    // Three corners for each.
    std::vector<Vec3> Triangles() const;

private:
    struct Solid {
        Bounds local;
        Mat4 toWorld;
        Mat4 toLocal;
        Bounds world;
        bool ground;

        bool Covers(const Vec3& point, float margin) const;
    };

    std::vector<const Solid*> Near(const Vec3& from, const Vec3& to, float margin) const;
    static std::optional<float> Height(std::span<const Solid* const> solids, const Vec3& point);

    std::vector<Solid> m_solids;
    Bounds m_extent{Vec3(0), Vec3(0)};
};

} // namespace tools
