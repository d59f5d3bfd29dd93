#pragma once

#include "client/core/Client.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Widget.h"

namespace client {

// On a control or a banner over the 3D view: it fades while it stands over the local player's own model, its
// name tag or what it has just thrown, so that a player who turns the view still sees itself and its throw.
// A control is pressed as before.
class GiveWay final : public Widget {
public:
    // The seconds that fading the whole way takes.
    static constexpr float FadeTime = 0.2f;

    static void Describe(TypeBuilder<GiveWay>& type) { type.Field("faded", &GiveWay::m_faded); }

    float Alpha() const { return m_alpha; }
    // What it fades to: a control stays in sight, to be found.
    float Faded() const { return m_faded; }

private:
    void OnLateFrame() override;
    void Display(DisplayState& state) override;

    float m_faded = 0.3f;
    float m_alpha = 1;
};

} // namespace client
