/*
 * Supplies a scene's ambient light and haze, and paints the backdrop behind it. An enabled sky is
 * listed in RenderWorld by plain pointer until OnDisabled removes it. Enqueue adds it just for
 * cameras that clear to a sky; Draw then hands the shader the line of sight at one corner with its
 * change across and upwards, and covers the area that WhereAbove finds.
 */
#include "engine/render/Sky.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawKit.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/TypeRegistry.h"

#include <array>

namespace engine {

void Sky::Describe(TypeBuilder<Sky>& type)
{
    type.Field("zenith", &Sky::zenith)
        .Field("horizon", &Sky::horizon)
        .Field("fromSky", &Sky::fromSky)
        .Field("fromGround", &Sky::fromGround)
        .Field("hazeStart", &Sky::hazeStart)
        .Field("hazeEnd", &Sky::hazeEnd);
}

void Sky::OnEnabled()
{
    RenderWorld::Get().skies.push_back(this);
    SetShown(true);
}

void Sky::OnDisabled()
{
    std::erase(RenderWorld::Get().skies, this);
    SetShown(false);
}

void Sky::Illuminate(Lighting& lighting) const
{
    lighting.fromSky = fromSky;
    lighting.fromGround = fromGround;
    lighting.haze = horizon;
    lighting.hazeStart = hazeStart;
    lighting.hazeEnd = hazeEnd;
}

void Sky::Enqueue(DrawQueue& queue)
{
    if (queue.GetView().camera.GetClearMode() == ClearMode::Sky)
        queue.Add(*this, {Stage::Sky});
}

void Sky::Draw(const View& view)
{
    // At the corners of the camera's screen, which the target may show at another size.
    const auto sight = [&](float x, float y) {
        const Vec2 corner = Vec2(x, y) * Vec2(view.camera.PixelSize());
        // A direction, hence the w of 0. Its length is left as it is, because the sight at (x, y)
        // is worked out as corner + x * across + y * upwards.
        return Vec4(view.camera.ScreenToWorld(Vec3(corner, 1)) - view.position, 0);
    };
    const Vec4 corner = sight(0, 0);
    const Vec4 across = sight(1, 0) - corner;
    const Vec4 upwards = sight(0, 1) - corner;
    Material material("Scene/Sky");
    material.SetColor("_Zenith", zenith);
    material.SetColor("_Horizon", horizon);
    material.SetVector("_Corner", corner);
    material.SetVector("_Across", across);
    material.SetVector("_Upwards", upwards);
    // Below the horizon it is all the horizon's colour, which the camera cleared to.
    DrawKit::Get().Cover(material, 0, nullptr, WhereAbove(corner.y, across.y, upwards.y));
}

std::vector<Vec2> Sky::WhereAbove(float corner, float across, float upwards)
{
    const auto height = [&](const Vec2& point) { return corner + across * point.x + upwards * point.y; };
    constexpr std::array<Vec2, 4> Screen = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::vector<Vec2> above;
    // Walks the screen's edges, keeping corners above 0 and adding a point where an edge crosses
    // 0. With corner -1, across 0 and upwards 4 the result is (1, 0.25), (1, 1), (0, 1), (0,
    // 0.25). It is empty when no corner is above 0.
    for (std::size_t i = 0; i < Screen.size(); ++i) {
        const Vec2& from = Screen[i];
        const Vec2& to = Screen[(i + 1) % Screen.size()];
        if (height(from) > 0)
            above.push_back(from);
        // One height is above 0 and the other is not, so the divisor cannot be 0.
        if ((height(from) > 0) != (height(to) > 0))
            above.push_back(glm::mix(from, to, height(from) / (height(from) - height(to))));
    }
    return above;
}

} // namespace engine
