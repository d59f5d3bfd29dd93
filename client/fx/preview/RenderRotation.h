#pragma once

#include "client/fx/preview/RenderObject.h"
#include "client/fx/preview/UIModelAnimator.h"
#include "engine/ui/input/PointerHandlers.h"

namespace client {

// Shows a preview in the raw image on its object, and turns the model when dragged.
class RenderRotation final : public UIModelAnimator, public DragHandler {
public:
    static void Describe(TypeBuilder<RenderRotation>& type);

    // Null shows nothing.
    void SetRenderObject(std::shared_ptr<RenderObject> obj);
    void StartPlayAnim();
    void OnDrag(const PointerEventData& eventData) override;

    // Whether dragging turns the model.
    bool rotation = true;
    // For each pixel: degrees for a template, radians for an avatar.
    float speed = 0.01f;
    // When false, the camera renders a third as often.
    bool deltaUpdate = true;
    // As if dragged by 100 pixels in every frame.
    bool autoRotate = false;

private:
    void OnEnabled() override { MarkActive(true); }
    void OnDisabled() override { MarkActive(false); }
    void OnFrame() override;
    void MarkActive(bool active);

    std::shared_ptr<RenderObject> m_renderObj;
};

} // namespace client
