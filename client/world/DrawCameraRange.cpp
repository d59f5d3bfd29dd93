/*
 * Draws, each frame, the rectangle of the camera's near plane, lines from the eye to its corners,
 * the view axis and two lines turned by half the field of view either way. Without a camera on the
 * same object nothing is drawn.
 */
#include "client/world/DrawCameraRange.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"

#include <cmath>

namespace client {

void DrawCameraRange::OnCreated()
{
    m_mainCam = GetComponent<Camera>();
    if (!m_mainCam)
        return;
    Log::Info("near clip {}", m_mainCam->NearClip());
    m_startheight = GetTransform().Position().y;
    m_length = glm::length(GetTransform().Forward()) * m_mainCam->NearClip();
}

void DrawCameraRange::OnFrame()
{
    if (!m_mainCam)
        return;
    const Transform& camera = GetTransform();
    const float nearClip = m_mainCam->NearClip();
    const float halfFov = glm::radians(m_mainCam->FieldOfView() / 2);
    // Half the rectangle's height, from which the aspect gives half its width. A near clip of 0.3
    // and a field of view of 60 degrees give 0.3 * tan(30) = 0.173, and at 16:9 a w of 0.308.
    const float h = nearClip * std::tan(halfFov);
    const float w = h * m_mainCam->Aspect();
    const Vec3 eye = camera.Position();
    const Vec3 centre = eye + camera.Forward() * nearClip;
    const Vec3 up = camera.Up() * h;
    const Vec3 right = camera.Right() * w;
    const Vec3 corners[] = {centre + up - right, centre + up + right, centre - up + right,
                            centre - up - right};
    for (int i = 0; i < 4; ++i) {
        // The corners are listed going round, so neighbours share a side, and the modulo joins
        // corner 3 to corner 0.
        Graphics::DrawDebugLine(corners[i], corners[(i + 1) % 4], Color(0, 0, 1, 1));
        Graphics::DrawDebugLine(eye, corners[i], Color(1, 0, 0, 1));
    }
    Graphics::DrawDebugLine(eye, centre, Color(0, 1, 0, 1));
    const float reach = std::sqrt(nearClip * nearClip + h * h);
    for (const float sign : {0.5f, -0.5f}) {
        const Quat turn = AngleAxis(sign * m_mainCam->FieldOfView(), Axis::Right);
        Graphics::DrawDebugLine(eye, eye + (turn * camera.Forward()) * reach, Color(1, 1, 0, 1));
    }
}

} // namespace client
