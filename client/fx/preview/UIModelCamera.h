#pragma once

#include "client/core/Client.h"
#include "engine/render/Camera.h"

namespace client {

// Has the camera on its object render only when a picture is due.
class UIModelCamera final : public Component {
public:
    static void Describe(TypeBuilder<UIModelCamera>& type);

    Handle<Camera> Cam() const { return m_cam; }
    // Renders, at most once a frame.
    void OnUpdate();
    // While allowed, it renders every frame without being asked.
    void SetAllowUpdate(bool allow) { m_allowUpdate = allow; }
    // Sets the field of view to suit a model that takes up that many degrees.
    void ZoomTo(float angle);

    // When false, only every third call renders.
    bool updateDelta = true;
    // The next render ends those that nobody asks for.
    bool renderOneTime = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    Handle<Camera> m_cam;
    int m_countTime = 0;
    bool m_allowUpdate = true;
    // The field of view for each degree of a model; 0 for a camera that does not zoom.
    float m_zoom = 0;
    std::int64_t m_renderedFrame = -1;
};

} // namespace client
