/*
 * Keeps its camera disabled and renders it by hand, from OnFrame while updates are allowed or from
 * a direct call to OnUpdate.
 */
#include "client/fx/preview/UIModelCamera.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeRegistry.h"

namespace client {
namespace {

constexpr int CallsPerSlowRender = 3;

} // namespace

void UIModelCamera::Describe(TypeBuilder<UIModelCamera>& type)
{
    type.Field("allowUpdate", &UIModelCamera::m_allowUpdate)
        .Field("updateDelta", &UIModelCamera::updateDelta)
        .Field("renderOneTime", &UIModelCamera::renderOneTime)
        .Field("zoom", &UIModelCamera::m_zoom);
}

void UIModelCamera::OnCreated()
{
    m_cam = GetComponent<Camera>();
    if (m_cam)
        m_cam->SetEnabled(false);
}

void UIModelCamera::OnFrame()
{
    if (m_allowUpdate)
        OnUpdate();
}

void UIModelCamera::OnUpdate()
{
    // With updateDelta false the count goes 1, 2, 0, so the third call is the one that gets past
    // the next check.
    m_countTime = updateDelta ? 0 : (m_countTime + 1) % CallsPerSlowRender;
    if (m_countTime != 0 || !m_cam || !Owner().IsActiveSelf())
        return;
    // The exchange marks the frame as rendered while comparing, so a second call in it finds equal
    // numbers.
    if (std::exchange(m_renderedFrame, Time::Frame()) != Time::Frame())
        m_cam->Render();
    if (renderOneTime)
        m_allowUpdate = false;
}

void UIModelCamera::ZoomTo(float angle)
{
    if (m_cam && m_zoom > 0)
        m_cam->SetFieldOfView(angle * m_zoom);
}

} // namespace client
