/*
 * Turns keys, typed text and pointer positions into edits of one line. They act on m_editor;
 * Commit then copies its text to m_text, refreshes the label and reports a change. Text that an
 * input method is still composing stays in m_composition and is only shown at the caret. During an
 * edit, OnLateFrame draws selection, underline and caret and scrolls to the caret. Places in
 * m_text and in the label differ when masked, and DisplayedPlace and MoveNear convert between
 * them.
 */
#include "engine/ui/text/TextInput.h"

#include "engine/base/Time.h"
#include "engine/base/Utf8.h"
#include "engine/host/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

using Direction = LineEditor::Direction;

constexpr std::string_view MaskCharacter = "•";
constexpr float CaretWidth = 3;
constexpr float UnderlineHeight = 2;
constexpr double BlinkPeriod = 1;

// The cells of the glyphs that draw that range of bytes.
std::vector<Rect> CellsOf(const TextLayout& layout, std::size_t begin, std::size_t end)
{
    std::vector<Rect> cells;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.source < begin || glyph.source >= end)
            continue;
        // Joins neighbours into one rectangle. The exact comparison works because the next cell on
        // a line starts at the very sum where the last one ended.
        if (!cells.empty() && cells.back().max == Vec2(glyph.cell.min.x, glyph.cell.max.y))
            cells.back().max = glyph.cell.max;
        else
            cells.push_back(glyph.cell);
    }
    return cells;
}

} // namespace

void TextInput::Describe(TypeBuilder<TextInput>& type)
{
    type.Field("text", &TextInput::m_text)
        .Field("label", &TextInput::m_label)
        .Field("placeholder", &TextInput::m_placeholder)
        .Field("limit", &TextInput::m_limit)
        .Field("masked", &TextInput::m_masked)
        .Field("digitsOnly", &TextInput::m_digitsOnly)
        .Field("selectionColor", &TextInput::m_selectionColor)
        .Field("onValueChanged", &TextInput::m_valueChanged)
        .Field("onEndEdit", &TextInput::m_editEnded)
        .Field("onSubmit", &TextInput::m_submitted);
}

void TextInput::SetText(std::string_view text)
{
    m_editor.SetText(Accept(text, 0));
    Commit();
}

void TextInput::SetLimit(int limit)
{
    m_limit = limit;
    SetText(m_text);
}

void TextInput::SetMasked(bool masked)
{
    m_masked = masked;
    ShowText();
}

void TextInput::SetLabel(Handle<Text> label, Handle<Object> placeholder)
{
    m_label = label;
    m_placeholder = placeholder;
    ShowText();
}

void TextInput::OnEnabled()
{
    Selectable::OnEnabled();
    ShowText();
}

void TextInput::OnLateFrame()
{
    if (m_editing && m_label)
        ShowCaret();
}

void TextInput::OnPointerDown(const PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    MoveToPointer(event.position, Input::IsShiftHeld());
}

void TextInput::OnDrag(const PointerEventData& event)
{
    MoveToPointer(event.position, true);
}

void TextInput::OnKeyFocus(bool focused)
{
    // Set before Commit, because ShowText clears the highlights and the scroll only when m_editing
    // is false.
    m_editing = focused;
    m_composition.clear();
    m_editor.SetText(m_text);
    m_editor.MoveTo(m_text.size());
    Commit();
    if (focused) {
        m_textBeforeEdit = m_text;
        Window::Get().StartTextInput(GetRect().ScreenRect());
    } else {
        Window::Get().StopTextInput();
        m_editEnded(std::string(m_text));
    }
}

void TextInput::OnKey(const InputEvents::Keyboard& event)
{
    // While it composes, the keys are the input method's.
    if (!m_composition.empty())
        return;
    switch (event.key) {
    case Key::Escape: SetText(m_textBeforeEdit); return KeyFocus::Release(*this);
    case Key::Enter:
    case Key::KeypadEnter: KeyFocus::Release(*this); return m_submitted(std::string(m_text));
    case Key::Tab: return FocusNextInput();
    case Key::Backspace: m_editor.Erase(Direction::Back); break;
    case Key::Delete: m_editor.Erase(Direction::Forward); break;
    case Key::Home: m_editor.MoveTo(0, Input::IsShiftHeld()); break;
    case Key::End: m_editor.MoveTo(m_text.size(), Input::IsShiftHeld()); break;
    case Key::Left:
    case Key::Right: MoveSideways(event.key); break;
    case Key::Up:
    case Key::Down: MoveUpOrDown(event.key); break;
    default: RunShortcut(event.key);
    }
    Commit();
}

void TextInput::OnText(std::string_view text)
{
    m_composition.clear();
    Type(text);
    Commit();
}

void TextInput::OnComposition(std::string_view text)
{
    // Composing replaces the selection, which stays deleted even if the composition is given up.
    if (!text.empty())
        m_editor.Insert({});
    m_composition = text;
    Commit();
}

std::string TextInput::Accept(std::string_view text, std::size_t used) const
{
    std::string accepted;
    // Line feeds and tabs become spaces and other control characters below the space go, so a
    // pasted carriage return and line feed make one space. With m_digitsOnly the spaces go too.
    for (char32_t character : Utf8::Decode(text)) {
        if (character == U'\n' || character == U'\t')
            character = U' ';
        if (m_digitsOnly ? character >= U'0' && character <= U'9' : character >= U' ' && character != 0x7F)
            Utf8::Append(accepted, character);
    }
    if (m_limit <= 0)
        return accepted;
    const auto limit = static_cast<std::size_t>(m_limit);
    // Caps the used units first, since an unsigned difference below zero would wrap to a huge
    // number: with a limit of 10, 8 used leave 2 and 12 used leave 0.
    return std::string(Utf8::Truncate16(accepted, limit - std::min(used, limit)));
}

void TextInput::Type(std::string_view text)
{
    // The selection is about to be replaced, so its room counts as free: at a limit of 5, "hello"
    // with "ell" selected uses 2 and takes 3 more.
    const std::string accepted = Accept(text, Utf8::Length16(m_text) - Utf8::Length16(m_editor.Selection()));
    // Inserting nothing would delete the selection, so text that is wholly rejected leaves it
    // alone.
    if (!accepted.empty())
        m_editor.Insert(accepted);
}

void TextInput::RunShortcut(Key key)
{
    if (!Input::IsControlHeld())
        return;
    if (key == Key::A)
        m_editor.SelectAll();
    if (key == Key::V)
        Type(Window::Get().Clipboard());
    if ((key == Key::C || key == Key::X) && m_editor.HasSelection() && !m_masked) {
        Window::Get().SetClipboard(std::string(m_editor.Selection()));
        if (key == Key::X)
            m_editor.Insert({});
    }
}

void TextInput::MoveSideways(Key key)
{
    const bool rightToLeft = m_label && m_label->GetLayout().StartsRightToLeft();
    // In a line that starts right to left, Left moves forward. The whole line follows this rule,
    // also across runs of the other direction.
    const bool forward = (key == Key::Right) != rightToLeft;
    m_editor.Move(forward ? Direction::Forward : Direction::Back, Input::IsShiftHeld());
}

void TextInput::MoveToPointer(Vec2 screen, bool select)
{
    if (!m_editing || !m_label || !m_composition.empty())
        return;
    const RectTransform& box = m_label->GetRect();
    // The label subtracts the scroll when it draws, so adding it here gives the point in the
    // layout.
    if (const std::optional<Vec2> local = box.ScreenToLocal(screen))
        MoveNear(*local - box.LocalRect().min + m_scroll, select);
    Commit();
}

void TextInput::MoveUpOrDown(Key key)
{
    if (!m_label)
        return;
    const Rect caret = m_label->GetLayout().CaretAt(DisplayedPlace(m_editor.Caret()));
    MoveNear(caret.Center() + Vec2(0, key == Key::Up ? caret.Height() : -caret.Height()),
             Input::IsShiftHeld());
}

void TextInput::MoveNear(Vec2 point, bool select)
{
    const std::size_t shown = m_label->GetLayout().CaretNearest(point);
    // Needs an empty composition, so that the label shows m_text alone. Unmasked, both places are
    // equal and the loop ends at once. Masked, each character takes three bytes on the label: for
    // "añb", a shown place of 6 is two bullets, so the loop stops after "ñ", at byte 3 of the
    // text.
    std::size_t place = m_masked ? 0 : shown;
    while (place < m_text.size() && DisplayedPlace(place) < shown)
        Utf8::Next(m_text, place);
    m_editor.MoveTo(place, select);
}

// Among the inputs on the same canvas, round and round.
void TextInput::FocusNextInput()
{
    const Handle<Canvas> canvas = Owner().GetComponentInParents<Canvas>();
    if (!canvas)
        return;
    std::vector<Handle<TextInput>> inputs = canvas->Owner().GetComponentsInChildren<TextInput>();
    if (Input::IsShiftHeld())
        std::ranges::reverse(inputs);
    // Brings this input to the front, so the search starts after it and wraps: from B among A B C
    // D the order is B C D A, and with Shift, B A D C.
    std::ranges::rotate(inputs, std::ranges::find(inputs, Handle<TextInput>(this)));
    for (const Handle<TextInput>& input : inputs)
        if (input.Get() != this && input->IsRunning() && input->IsInteractable())
            return input->Focus();
}

void TextInput::Commit()
{
    // Compares the old text with the new one. The callback comes last, when m_text and the label
    // already agree, because it may return here through SetText.
    const bool changed = std::exchange(m_text, m_editor.Text()) != m_editor.Text();
    m_blinkStart = Time::Now();
    ShowText();
    // A copy, since a callback may set the text again.
    if (changed)
        m_valueChanged(std::string(m_text));
}

std::string TextInput::Displayed(std::string_view text) const
{
    if (!m_masked)
        return std::string(text);
    std::string mask;
    for (std::size_t offset = 0; offset < text.size(); Utf8::Next(text, offset))
        mask += MaskCharacter;
    return mask;
}

std::size_t TextInput::DisplayedPlace(std::size_t place) const
{
    return Displayed(std::string_view(m_text).substr(0, place)).size();
}

void TextInput::ShowText()
{
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty() && m_composition.empty());
    if (!m_label)
        return;
    // Typed tags must show as typed, and without markup a source in the layout is a plain byte
    // offset into the displayed text.
    m_label->SetMarkup(false);
    TextFormat format = m_label->Format();
    format.minSize = 0;
    format.ellipsis = false;
    m_label->SetFormat(format);
    // Outside an edit the editor may not hold m_text, so its caret could lie past the end, where
    // insert throws.
    m_label->SetText(Displayed(std::string(m_text).insert(m_editing ? m_editor.Caret() : 0, m_composition)));
    if (!m_editing) {
        m_label->SetScroll(m_scroll = Vec2(0));
        m_label->SetHighlights({});
    }
}

void TextInput::ShowCaret()
{
    const TextLayout& layout = m_label->GetLayout();
    const std::size_t composing = DisplayedPlace(m_editor.Caret());
    const std::size_t caret = composing + Displayed(m_composition).size();
    const Color& ink = m_label->GetColor();

    std::vector<Text::Highlight> highlights;
    // Starting a composition deleted the selection, so these places are not shifted by the
    // composition's length.
    for (const Rect& cell :
         CellsOf(layout, DisplayedPlace(m_editor.SelectionBegin()), DisplayedPlace(m_editor.SelectionEnd())))
        highlights.push_back({cell, m_selectionColor});
    for (const Rect& cell : CellsOf(layout, composing, caret))
        highlights.push_back({{cell.min, {cell.max.x, cell.min.y + UnderlineHeight}}, ink});

    Rect bar = layout.CaretAt(caret);
    bar.max.x += CaretWidth;
    // With a period of 1 the caret shows at 0.3 after the last action and hides at 0.7. ScrollTo
    // gets the bar even while it is hidden, so blinking does not move the view.
    if (!m_editor.HasSelection() && std::fmod(Time::Now() - m_blinkStart, BlinkPeriod) < BlinkPeriod / 2)
        highlights.push_back({bar, ink});
    m_label->SetHighlights(highlights);
    ScrollTo(bar);
}

// As little as brings the caret into view, and never so far that room goes unused.
void TextInput::ScrollTo(const Rect& caret)
{
    const TextLayout& layout = m_label->GetLayout();
    const Vec2 box = m_label->GetRect().Size();
    // These start at 0 and only move apart, as clamp requires. A centred line of 250 in a box of
    // 100 spans -75 to 175, which gives -75 and, with the caret's width, 78.
    Vec2 least(0);
    Vec2 most(0);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        least = glm::min(least, glyph.cell.min);
        most = glm::max(most, glyph.cell.max + Vec2(CaretWidth, 0) - box);
    }
    // First back into the range, then far enough for the caret's right and top edges, then for its
    // left and bottom ones. The last step wins when the caret is larger than the box.
    m_scroll = glm::min(glm::max(glm::clamp(m_scroll, least, most), caret.max - box), caret.min);
    // A lone line stays put, even in a box lower than itself.
    if (layout.lineCount <= 1)
        m_scroll.y = 0;
    m_label->SetScroll(m_scroll);
}

} // namespace engine
