/*
 * Runs every change of the switch through Set, which ignores an unchanged value, fades the check
 * mark and announces the new state if asked.
 */
#include "client/ui/framework/CustomToggle.h"

namespace client {

void CustomToggle::Describe(TypeBuilder<CustomToggle>& type)
{
    type.Field("ChangeImage", &CustomToggle::m_changeImage)
        .Field("IsOn", &CustomToggle::m_isOn)
        .Field("toggleTransition", &CustomToggle::m_toggleTransition)
        .Field("onValueChanged", &CustomToggle::m_onValueChanged);
}

void CustomToggle::Set(bool value, bool sendCallback)
{
    if (value == m_isOn)
        return;
    m_isOn = value;
    PlayEffect(m_toggleTransition == ToggleTransition::None);
    if (sendCallback)
        m_onValueChanged(value);
}

void CustomToggle::PlayEffect(bool instant)
{
    constexpr float FadeSeconds = 0.1f;
    if (m_changeImage)
        m_changeImage->FadeAlpha(m_isOn ? 1 : 0, instant ? 0 : FadeSeconds);
}

void CustomToggle::OnEnabled()
{
    Selectable::OnEnabled();
    // Written directly, since Set would return early for a switch already off and leave the mark's
    // alpha as it was.
    m_isOn = false;
    PlayEffect(true);
}

void CustomToggle::OnDisabled()
{
    SetIsOn(false);
    Selectable::OnDisabled();
}

void CustomToggle::OnSubmit()
{
    if (IsRunning() && IsInteractable())
        Set(!m_isOn);
}

void CustomToggle::OnGraphicAnimated()
{
    if (!m_changeImage)
        return;
    const bool visible = !Approximately(m_changeImage->Tint().a, 0);
    if (visible != m_isOn) {
        // Gets Set past its equality check: with the switch on and alpha 0, this stores false,
        // then Set(true) fades the mark back in and announces true.
        m_isOn = visible;
        Set(!visible);
    }
}

} // namespace client
