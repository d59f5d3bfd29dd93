/*
 * Runs the life of a preview for its subclasses: poll Load until it succeeds, present the model,
 * count down while it is hidden, and release it once. It also works out where the model stands and
 * faces.
 */
#include "client/fx/preview/RenderObject.h"

#include "client/fx/preview/UIModelCamera.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace client {

RenderObject::RenderObject(std::string name, UIModelCamera& camera, const RenderPose& pose)
    : key(std::move(name)), renderCamera(camera.Cam()), uiModelCam(&camera), rotation(pose.rotation),
      m_parentRoot(&camera.GetTransform()), m_offsetPos(pose.offsetPos), m_isOffset(pose.isOffset)
{}

void RenderObject::Update()
{
    if (m_isdone) {
        // Time runs only for a preview that is both loaded and hidden; Show sets it back to the
        // full 30 seconds.
        if (!m_isShow)
            m_lifeTime -= Time::Delta();
    } else if (!m_disposed && Load()) {
        m_isdone = true;
        // Passes on a Show or Hide that came while the model was still loading.
        Present(m_isShow);
    }
}

void RenderObject::Dispose()
{
    if (std::exchange(m_disposed, true))
        return;
    Release();
    Expire();
}

void RenderObject::Show(const Vec3& offsetPos, bool isOffset)
{
    m_offsetPos = offsetPos;
    m_isOffset = isOffset;
    m_isShow = true;
    m_lifeTime = LIFETIME;
    Present(true);
}

void RenderObject::Hide()
{
    m_isShow = false;
    Present(false);
}

Vec3 RenderObject::SizeOf(const Object& model)
{
    // Starts out empty instead of as a zero box, which would stretch the result to the world's
    // origin.
    std::optional<Bounds> box;
    for (const Handle<Renderer>& renderer : model.GetComponentsInChildren<Renderer>())
        box = box ? box->Joined(renderer->WorldBounds()) : renderer->WorldBounds();
    return box ? box->Size() : Vec3(0);
}

void RenderObject::Frame(float height, float distance)
{
    // Lowers the feet by half the height, which puts the model's middle level with the camera: a
    // height of 2 and a distance of 3 give an offset of (0, -1, 3).
    basePos = m_parentRoot->Position() + Vec3(0, -height / 2, distance);
}

Vec3 RenderObject::Position() const
{
    return (m_isOffset ? basePos : m_parentRoot->Position()) + m_offsetPos;
}

Vec3 RenderObject::Facing() const
{
    return Normalized(rotation) - Axis::Forward;
}

} // namespace client
