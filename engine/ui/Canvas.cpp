#include "engine/ui/Canvas.h"

#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/DisplayList.h"

#include <utility>

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("clipped", &Canvas::m_clipped)
        .Field("camera", &Canvas::m_camera)
        .Field("referenceSize", &Canvas::m_referenceSize)
        .Field("cameraDistance", &Canvas::m_cameraDistance);
}

Canvas* Canvas::RootOf(const Object& object)
{
    Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.FindComponent<Canvas>();
}

void Canvas::SetCamera(Handle<Camera> camera)
{
    m_camera = camera;
    if (RootOf(Owner()) == this)
        FitToWindow();
}

float Canvas::PixelsPerUnit() const
{
    const Vec2 scale = Vec2(glm::max(Window::Size(), 1)) / m_referenceSize;
    return std::min(scale.x, scale.y);
}

void Canvas::FitToWindow()
{
    RectTransform& rect = GetRect();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(Vec2(glm::max(Window::Size(), 1)) / PixelsPerUnit());
    if (m_camera)
        StandBefore(*m_camera);
}

void Canvas::OnEnabled()
{
    Widget::OnEnabled();
    DisplayList::Get().AddCanvas(*this);
    // One that overrides sorting may be on its way to a parent, and must keep its anchors for that.
    if (!m_overrideSorting && RootOf(Owner()) == this)
        FitToWindow();
}

void Canvas::Display(DisplayState& state)
{
    if (m_overrideSorting)
        state.sortingOrder = m_sortingOrder;
    if (!m_clipped)
        state.clip = state.screen;
}

// This gives the meshes and particles below the canvas their place in the camera's view.
void Canvas::StandBefore(const Camera& camera)
{
    const Vec2 pixels(camera.PixelSize());
    const Vec3 bottom = camera.ScreenToWorld({pixels.x / 2, 0, m_cameraDistance});
    const Vec3 centre = camera.ScreenToWorld({pixels / 2.0f, m_cameraDistance});
    const Quat rotation = camera.GetTransform().Rotation();
    RectTransform& rect = GetRect();
    const Vec3 scale(2 * glm::distance(bottom, centre) / rect.Size().y);

    // Setting an unchanged pose would have everything drawn anew in each frame.
    const Mat4 pose = Compose(centre, rotation, scale);
    if (std::exchange(m_pose, pose) == pose)
        return;
    rect.SetPosition(centre);
    rect.SetRotation(rotation);
    rect.SetLocalScale(scale);
}

} // namespace engine
