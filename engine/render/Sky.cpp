#include "engine/render/Sky.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawKit.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/TypeRegistry.h"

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
    const auto sight = [&](int x, int y) {
        return Vec4(view.camera.ScreenToWorld(Vec3(x, y, 1)) - view.position, 0);
    };
    Material material("Scene/Sky");
    material.SetColor("_Zenith", zenith);
    material.SetColor("_Horizon", horizon);
    material.SetVector("_Corner", sight(0, 0));
    material.SetVector("_Across", sight(view.size.x, 0) - sight(0, 0));
    material.SetVector("_Upwards", sight(0, view.size.y) - sight(0, 0));
    DrawKit::Get().Cover(material, 0, nullptr);
}

} // namespace engine
