/*
 * Draws debug lines each frame for what a camera sees. ViewAt computes a rectangle's corners at a
 * distance, DrawRectangle outlines two of them, and OnFrame joins the near and far corners by
 * index.
 */
#include "client/world/camera/CameraView.h"

#include "engine/render/Graphics.h"

#include <array>
#include <cmath>

namespace client {
namespace {

using Corners = std::array<Vec3, 4>;

// The rectangle that the camera sees at that distance, about its line of sight.
Corners ViewAt(const Camera& camera, float distance)
{
    const Transform& tx = camera.GetTransform();
    // Half the height: a 90 degree view at 8.5 gives 8.5 up and, with an aspect of 2, 17 to the
    // right.
    const float h = distance * std::tan(glm::radians(camera.FieldOfView() / 2));
    const Vec3 up = tx.Up() * h;
    const Vec3 right = tx.Right() * (h * camera.Aspect());
    const Vec3 centre = tx.Position() + tx.Forward() * distance;
    // In order round the edge, as DrawRectangle joins neighbours; another order would draw
    // diagonals.
    return {centre + up - right, centre + up + right, centre - up + right, centre - up - right};
}

void DrawRectangle(const Corners& corners, const Color& color)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        Graphics::DrawDebugLine(corners[i], corners[(i + 1) % corners.size()], color);
}

} // namespace

void CameraView::OnFirstFrame()
{
    if (!theCamera)
        theCamera = Camera::Main();
    if (theCamera)
        m_tx = &theCamera->GetTransform();
}

void CameraView::OnFrame()
{
    // A camera set after a first frame without one draws nothing, since m_tx is filled only in
    // OnFirstFrame.
    if (!theCamera || !m_tx)
        return;
    DrawRectangle(ViewAt(*theCamera, upperDistance), Color(1, 1, 0, 1));
    DrawRectangle(ViewAt(*theCamera, lowerDistance), Color(1, 0, 0, 1));
    const Corners nearPlane = ViewAt(*theCamera, theCamera->NearClip());
    const Corners farPlane = ViewAt(*theCamera, theCamera->FarClip());
    for (std::size_t i = 0; i < nearPlane.size(); ++i)
        Graphics::DrawDebugLine(nearPlane[i], farPlane[i], Color(0, 0, 1, 1));
}

} // namespace client
