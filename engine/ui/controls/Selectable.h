#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/input/KeyFocus.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

// The base of the controls. It shows its state by tinting a graphic, and takes the keyboard when pressed.
class Selectable : public Widget, public HoverHandler, public PressHandler, public KeyHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // The one that the asset names, or else the object's own.
    Handle<Graphic> TintedGraphic() const;
    void SetTinting(bool tinting);
    ControlState State() const;

    void Focus() { KeyFocus::Set(this); }
    bool HasKeyFocus() const { return KeyFocus::Current().Get() == this; }

    // An override calls these too, or shows the state by itself.
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    bool AcceptsKeyFocus() const override { return m_interactable; }
    void OnKey(const InputEvents::Keyboard& event) override;

protected:
    // Enter, and the arrow keys.
    virtual void OnSubmit() {}
    virtual void OnMove(IVec2 /*direction*/) {}
    void ShowState(ControlState state, bool instantly = false);

    // An override calls these too.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetPointerFlag(bool& flag, bool value);

    bool m_interactable = true;
    bool m_tinting = true;
    Handle<Graphic> m_tinted;
    Color m_hoveredTint{0.96f, 0.96f, 0.96f};
    Color m_pressedTint{0.8f, 0.8f, 0.8f};
    Color m_disabledTint{0.8f, 0.8f, 0.8f, 0.5f};
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace engine
