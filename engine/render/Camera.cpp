/*
 * Describes a view and converts between world, screen and clip space. HalfExtent is the common
 * base: the projection, both conversions and the rays take the size of the view from it, so they
 * agree for perspective and orthographic cameras. Enabled cameras are listed in RenderWorld, where
 * Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/host/Window.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("nearClip", &Camera::m_nearClip)
        .Field("farClip", &Camera::m_farClip)
        .Field("cullingMask", &Camera::m_cullingMask)
        .Field("clearMode", &Camera::m_clearMode)
        .Field("background", &Camera::m_background)
        .Field("order", &Camera::m_order)
        .Field("targetSize", &Camera::m_targetSize)
        .Field("targetSamples", &Camera::m_targetSamples);
}

Handle<Camera> Camera::Main()
{
    // The first enabled camera with the tag wins.
    for (Camera* camera : RenderWorld::Get().cameras)
        if (camera->Owner().Tag() == MainTag)
            return camera;
    return nullptr;
}

void Camera::OnCreated()
{
    // A target that has been set already is kept; a size of 0 by 0 means drawing to the window.
    if (!m_target && m_targetSize != IVec2(0))
        m_target = std::make_shared<RenderTexture>(m_targetSize, RenderTexture::FullDepth, m_targetSamples);
}

void Camera::OnEnabled()
{
    RenderWorld::Get().cameras.push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(RenderWorld::Get().cameras, this);
}

IVec2 Camera::PixelSize() const
{
    // A window without area counts as one pixel, which keeps Aspect from dividing by 0.
    return m_target ? m_target->Size() : glm::max(Window::Size(), 1);
}

float Camera::Aspect() const
{
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent(float depth) const
{
    // The field of view is the vertical angle: at 90 degrees and depth 2, half the height is 2 *
    // tan(45°) = 2. An orthographic view is equally large at any depth.
    const float height =
        m_orthographic ? m_orthographicSize : depth * std::tan(glm::radians(m_fieldOfView) / 2);
    return {height * Aspect(), height};
}

Mat4 Camera::WorldToClip() const
{
    const Vec2 half = HalfExtent(m_nearClip);
    const Mat4 projection = m_orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip);
    const Transform& pose = GetTransform();
    // Moves the camera to the origin, then undoes its rotation; the conjugate of a unit quaternion
    // is its inverse. The object's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(pose.Rotation())), -pose.Position());
}

Vec3 Camera::WorldToScreen(const Vec3& point) const
{
    const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    const Vec2 half = HalfExtent(local.z);
    // At depth 0 a perspective view has no extent, and the point is put at the centre instead of
    // dividing by 0.
    const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(local) / half;
    // Maps -1 to 1 onto the pixels, so 0 lands at 400 of 800. The z is the depth, negative behind
    // the camera.
    return {(fromCenter + 1.0f) / 2.0f * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const
{
    const Vec2 fromCenter = Vec2(point) / Vec2(PixelSize()) * 2.0f - 1.0f;
    return GetTransform().Position() +
           GetTransform().Rotation() * Vec3(fromCenter * HalfExtent(point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    const Vec2 fromCenter = Vec2(point) / Vec2(PixelSize()) * 2.0f - 1.0f;
    // The growth of the view per unit of depth. It is 0 for an orthographic camera, whose rays
    // therefore run parallel.
    const Vec3 sight(fromCenter * (HalfExtent(1) - HalfExtent(0)), 1);
    return {ScreenToWorld({point, m_nearClip}), GetTransform().Rotation() * glm::normalize(sight)};
}

void Camera::Render()
{
    if (Graphics::CanDraw())
        Graphics::Get().DrawCamera(*this);
}

} // namespace engine
