/*
 * Turns the interactable, pressed and hovered flags into one control state and fades a graphic's
 * tint to match. The pointer handlers change a flag through SetPointerFlag, which shows the state
 * again; State ranks the flags and ShowState picks the tint. Keys come in through OnKey and go on
 * to the virtual OnMove and OnSubmit.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void Selectable::Describe(TypeBuilder<Selectable>& type)
{
    type.Field("interactable", &Selectable::m_interactable)
        .Field("tinting", &Selectable::m_tinting)
        .Field("tinted", &Selectable::m_tinted)
        .Field("hoveredTint", &Selectable::m_hoveredTint)
        .Field("pressedTint", &Selectable::m_pressedTint)
        .Field("disabledTint", &Selectable::m_disabledTint);
}

void Selectable::SetInteractable(bool interactable)
{
    // The flag changes first, so AcceptsKeyFocus already refuses while the focus is being
    // released.
    m_interactable = interactable;
    if (!interactable)
        KeyFocus::Release(*this);
    ShowState(State());
}

Handle<Graphic> Selectable::TintedGraphic() const
{
    return m_tinted ? m_tinted : GetComponent<Graphic>();
}

void Selectable::SetTinting(bool tinting)
{
    // The normal tint goes on while the old setting still holds. Once tinting is off, ShowState
    // does nothing, and the graphic would keep, say, its pressed tint.
    ShowState(ControlState::Normal, true);
    m_tinting = tinting;
    ShowState(State(), true);
}

ControlState Selectable::State() const
{
    if (!m_interactable)
        return ControlState::Disabled;
    // Pressed outranks hovered, so a held control still shows as pressed after the pointer has
    // left it.
    if (m_pressed)
        return ControlState::Pressed;
    return m_hovered ? ControlState::Hovered : ControlState::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/)
{
    SetPointerFlag(m_hovered, true);
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/)
{
    SetPointerFlag(m_hovered, false);
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/)
{
    SetPointerFlag(m_pressed, true);
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/)
{
    SetPointerFlag(m_pressed, false);
}

void Selectable::OnKey(const InputEvents::Keyboard& event)
{
    switch (event.key) {
    case Key::Left: OnMove({-1, 0}); break;
    case Key::Right: OnMove({1, 0}); break;
    case Key::Up: OnMove({0, 1}); break;
    case Key::Down: OnMove({0, -1}); break;
    case Key::Enter:
    case Key::KeypadEnter:
        // Holding enter submits once, while a held arrow moves again at each repeat.
        if (!event.repeat)
            OnSubmit();
        break;
    default: break;
    }
}

void Selectable::ShowState(ControlState state, bool instantly)
{
    constexpr float FadeSeconds = 0.1f;
    // The order is that of ControlState, whose value is the index: Pressed is 2 and picks
    // m_pressedTint.
    const std::array tints{Color::White, m_hoveredTint, m_pressedTint, m_disabledTint};
    if (const Handle<Graphic> graphic = m_tinting ? TintedGraphic() : nullptr)
        graphic->FadeTint(tints.at(static_cast<std::size_t>(state)), instantly ? 0 : FadeSeconds);
}

void Selectable::OnEnabled()
{
    Widget::OnEnabled();
    ShowState(State(), true);
}

void Selectable::OnDisabled()
{
    Widget::OnDisabled();
    // An up or exit may not arrive while it is disabled, so without this it could come back still
    // held.
    m_hovered = m_pressed = false;
    ShowState(State(), true);
    KeyFocus::Release(*this);
}

void Selectable::SetPointerFlag(bool& flag, bool value)
{
    flag = value;
    ShowState(State());
}

} // namespace engine
