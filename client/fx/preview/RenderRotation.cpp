/*
 * Connects a preview to a raw image: setting one swaps the texture and restarts the avatar's
 * animations, and drags or automatic turning go to its SetOrient. The active flag, renewed in each
 * frame, tells RenderObjectMap whose camera to update.
 */
#include "client/fx/preview/RenderRotation.h"

#include "client/fx/preview/UIModelCamera.h"
#include "client/net/KzNetObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RawImage.h"

namespace client {

void RenderRotation::Describe(TypeBuilder<RenderRotation>& type)
{
    type.Field("rotation", &RenderRotation::rotation)
        .Field("speed", &RenderRotation::speed)
        .Field("deltaUpdate", &RenderRotation::deltaUpdate)
        .Field("autoRotate", &RenderRotation::autoRotate);
}

void RenderRotation::SetRenderObject(std::shared_ptr<RenderObject> obj)
{
    // A list's cell goes from one preview to the next; another widget that shows this one marks it again.
    if (obj != m_renderObj)
        MarkActive(false);
    m_renderObj = std::move(obj);

    // Without a preview, or with one that has no camera, the texture is cleared, so the image does
    // not go on showing the last model.
    const Handle<UIModelCamera> camera = m_renderObj ? m_renderObj->uiModelCam : nullptr;
    GetComponent<RawImage>()->SetTexture(camera ? camera->Cam()->Target() : nullptr);
    if (camera)
        camera->updateDelta = deltaUpdate;
    // PlayAnimOf does not stop a running routine, so the old preview's one is stopped before the
    // new one starts.
    StopPlayAnim();
    StartPlayAnim();
}

void RenderRotation::StartPlayAnim()
{
    // The routine holds the preview weakly and so does not keep it alive. Once the preview is gone
    // the source gives nullopt, which ends the routine; an unbound animator makes it wait.
    if (const std::shared_ptr<KzNetObject> avatar = m_renderObj ? m_renderObj->NetObj() : nullptr)
        PlayAnimOf(*avatar, [preview = std::weak_ptr(m_renderObj)]() -> std::optional<Handle<Animator>> {
            const std::shared_ptr<RenderObject> shown = preview.lock();
            return shown ? shown->AvatarAnimator() : std::nullopt;
        });
}

void RenderRotation::OnDrag(const PointerEventData& eventData)
{
    if (m_renderObj && rotation)
        m_renderObj->SetOrient(eventData, speed);
}

void RenderRotation::OnFrame()
{
    MarkActive(true);
    if (m_renderObj && autoRotate) {
        PointerEventData drag;
        // Not scaled by the frame time: at the default speed this is 100 * 0.01 = 1 unit of turn
        // in a frame.
        drag.delta.x = 100;
        m_renderObj->SetOrient(drag, speed);
    }
}

void RenderRotation::MarkActive(bool active)
{
    if (m_renderObj)
        m_renderObj->active = active;
}

} // namespace client
