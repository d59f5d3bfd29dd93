#include "client/ui/framework/UIFollowTarget.h"

#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void UIFollowTarget::Describe(TypeBuilder<UIFollowTarget>& type)
{
    type.Field("offsetPosition", &UIFollowTarget::offsetPosition)
        .Field("range", &UIFollowTarget::range)
        .Field("maxDistance", &UIFollowTarget::m_maxDistance)
        .Field("minDistance", &UIFollowTarget::m_minDistance);
}

void UIFollowTarget::FollowTransform(Handle<Transform> target)
{
    const bool following = Active();
    m_state = target ? FollowState::Active : FollowState::Expired;
    if (target) {
        m_target = target;
        GetTransform().SetLocalScale(Vec3(1));
        // A new one keeps out of sight until the late frame puts it over its point: it would show where it
        // was made or last stood, and its point's place is known only after the frame's updates.
        if (!following)
            Park();
    }
}

void UIFollowTarget::Park()
{
    RectTransform& rect = *GetComponent<RectTransform>();
    // Out of sight, also when the window has fewer pixels than the canvas has units.
    if (const RectTransform* space = range ? range.Get() : rect.ParentRect())
        rect.SetAnchoredPosition(glm::max(Vec2(Window::Size()), space->Size()));
}

void UIFollowTarget::OnLateFrame()
{
    if (m_state == FollowState::None)
        return;
    if (!m_target) {
        m_state = FollowState::Expired;
        return;
    }
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return;

    RectTransform& rect = *GetComponent<RectTransform>();
    // Without a rectangle to place it in, it stays where it is.
    const RectTransform* space = range ? range.Get() : rect.ParentRect();
    if (!space)
        return;
    const Vec3 screen = camera->WorldToScreen(m_target->Position());
    if (screen.z < 0)
        return Park();

    constexpr float MinScale = 0.1f;
    const float distance = glm::distance(m_target->Position(), camera->GetTransform().Position());
    rect.SetLocalScale(Vec3(distance < m_minDistance ? 1 : std::max(MinScale, 1 - distance / m_maxDistance)));
    if (const std::optional<Vec2> local = space->ScreenToLocal(Vec2(screen)))
        rect.SetAnchoredPosition(*local + offsetPosition);
}

} // namespace client
