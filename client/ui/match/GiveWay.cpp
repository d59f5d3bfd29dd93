#include "client/ui/match/GiveWay.h"

#include "client/ui/framework/PanelManager.h"
#include "client/ui/match/ModelTopPanel.h"
#include "client/ui/match/NewCombatPanel.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "engine/base/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/ui/DisplayList.h"

#include <array>

namespace client {
namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// An entity's model as the main camera draws it, in pixels from the lower left; none while any of it is
// behind the camera.
std::optional<Rect> Drawn(const Handle<BaseEntity>& entity)
{
    const Handle<Camera> camera = SceneManager::mainCamera();
    if (!entity || !entity->AvatarModel() || !camera)
        return std::nullopt;
    std::optional<Bounds> bounds;
    for (const Handle<Renderer>& renderer :
         entity->AvatarModel()->Owner().GetComponentsInChildren<Renderer>())
        if (!renderer.As<BlobShadow>())
            bounds = bounds ? bounds->Joined(renderer->WorldBounds()) : renderer->WorldBounds();
    if (!bounds)
        return std::nullopt;
    std::optional<Rect> seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at((corner & 1 ? bounds->max : bounds->min).x, (corner & 2 ? bounds->max : bounds->min).y,
                      (corner & 4 ? bounds->max : bounds->min).z);
        const Vec3 point = camera->WorldToScreen(at);
        if (point.z <= 0)
            return std::nullopt;
        const Vec2 flat(point);
        seen = seen ? Rect{glm::min(seen->min, flat), glm::max(seen->max, flat)} : Rect{flat, flat};
    }
    return seen;
}

// What the player would miss behind a control: its model, its name tag and what it threw last. Worked out
// once a frame, for every control that asks.
const std::vector<Rect>& OwnOnScreen()
{
    static std::int64_t frame = -1;
    static std::vector<Rect> rects;
    if (std::exchange(frame, Time::Frame()) == Time::Frame())
        return rects;
    rects.clear();
    const auto add = [](std::optional<Rect> rect) {
        if (rect)
            rects.push_back(*rect);
    };
    add(Drawn(EntityManager::MainPlayer()));
    if (const Handle<ModelTopPanel> tags = PanelManager::GetPanel<ModelTopPanel>("ModelTopPanel"))
        add(tags->OwnTagRect());
    if (const Handle<NewCombatPanel> display = PanelManager::GetPanel<NewCombatPanel>("NewCombatPanel"))
        add(Drawn(display->OwnThrow()));
    return rects;
}

} // namespace

void GiveWay::OnLateFrame()
{
    const Rect own = GetRect().ScreenRect();
    const bool inTheWay =
        std::ranges::any_of(OwnOnScreen(), [&](const Rect& at) { return Overlap(own, at); });
    const float step = Time::Delta() * (1 - m_faded) / FadeTime;
    const float alpha = inTheWay ? std::max(m_alpha - step, m_faded) : std::min(m_alpha + step, 1.0f);
    SetForDisplay(m_alpha, alpha);
}

void GiveWay::Display(DisplayState& state)
{
    state.alpha *= m_alpha;
}

} // namespace client
