#pragma once

#include "client/core/Client.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace client {

enum class ToggleTransition { None, Fade };

constexpr std::string_view EnumNames(ToggleTransition)
{
    return "None Fade";
}

// An on/off switch whose check mark fades. It is off whenever it has just been enabled.
class CustomToggle final : public Selectable {
public:
    static void Describe(TypeBuilder<CustomToggle>& type);

    bool IsOn() const { return m_isOn; }
    // Announces nothing.
    void SetIsOn(bool value) { Set(value, false); }
    void Set(bool value, bool sendCallback = true);
    UiEvent<bool>& ValueChanged() { return m_onValueChanged; }

    // For an animation that has changed the check mark's tint.
    void OnGraphicAnimated();

    void OnPointerClick(const PointerEventData& /*event*/) override { OnSubmit(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSubmit() override;
    void PlayEffect(bool instant);

    Handle<Graphic> m_changeImage;
    bool m_isOn = false;
    ToggleTransition m_toggleTransition = ToggleTransition::Fade;
    UiEvent<bool> m_onValueChanged;
};

} // namespace client
