#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/LineEditor.h"
#include "engine/ui/text/Text.h"

namespace engine {

// A text without line feeds that the player edits. The label shows it, wrapped if it wraps, and belongs below
// a ClipArea, since a long text scrolls. The placeholder is active while there is nothing to show.
class TextInput : public Selectable, public DragHandler {
public:
    using Event = UiEvent<const std::string&>;

    static void Describe(TypeBuilder<TextInput>& type);

    const std::string& GetText() const { return m_text; }
    // Leaves out what the player could not have typed.
    void SetText(std::string_view text);
    // In 16-bit units; 0 is no limit.
    void SetLimit(int limit);
    void SetMasked(bool masked);
    Handle<Text> Label() const { return m_label; }
    void SetLabel(Handle<Text> label, Handle<Object> placeholder = {});

    // Also for a change made by code.
    Event& ValueChanged() { return m_valueChanged; }
    // On Enter, and whenever else the focus goes. Escape first puts the earlier text back.
    Event& EditEnded() { return m_editEnded; }
    // On Enter only, after the edit has ended. Input's queries do not see that key.
    Event& Submitted() { return m_submitted; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool CapturesKeys() const override { return true; }
    void OnKeyFocus(bool focused) override;
    void OnKey(const InputEvents::Keyboard& event) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;

protected:
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    // What is left of the text in a line that already has that many 16-bit units.
    std::string Accept(std::string_view text, std::size_t used) const;
    void Type(std::string_view text);
    void RunShortcut(Key key);
    void MoveSideways(Key key);
    void MoveToPointer(Vec2 screen, bool select);
    void MoveUpOrDown(Key key);
    // The point is in the label's layout.
    void MoveNear(Vec2 point, bool select);
    void FocusNextInput();
    // After any edit or movement.
    void Commit();

    std::string Displayed(std::string_view text) const;
    std::size_t DisplayedPlace(std::size_t place) const;
    void ShowText();
    void ShowCaret();
    void ScrollTo(const Rect& caret);

    std::string m_text;
    Handle<Text> m_label;
    Handle<Object> m_placeholder;
    int m_limit = 0;
    bool m_masked = false;
    bool m_digitsOnly = false;
    Color m_selectionColor{0.35f, 0.65f, 1, 0.45f};
    Event m_valueChanged;
    Event m_editEnded;
    Event m_submitted;

    bool m_editing = false;
    LineEditor m_editor;
    std::string m_textBeforeEdit;
    std::string m_composition;
    Vec2 m_scroll{0};
    double m_blinkStart = 0;
};

} // namespace engine
