/*
 * Shows messages in a fixed set of slots and uses the sibling order under the parent as the record
 * of their age. m_shown holds the seconds that each slot has been visible: Show sets them to zero,
 * and Update adds to them and hides the slot at the limit. Without regular calls to Update, no
 * toast times out.
 */
#include "client/ui/framework/ToastSlots.h"

#include "client/ui/framework/WidgetHelpers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace client {

void ToastSlots::Init(Handle<Transform> parent, std::span<const Handle<Transform>> slots, std::string text,
                      double seconds)
{
    m_parent = parent;
    m_text = std::move(text);
    m_seconds = seconds;
    m_shown.clear();
    for (const Handle<Transform>& slot : slots)
        if (slot)
            m_shown.emplace_back(Handle<Object>(&slot->Owner()), 0);
}

Handle<Object> ToastSlots::GetMessageText() const
{
    if (!m_parent)
        return {};
    const Object& parent = m_parent->Owner();
    // Searched from the end for a hidden child. When all are showing, the first child is reused,
    // since Show moves each slot it fills to the end.
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        if (!parent.Child(i).IsActiveInHierarchy())
            return Handle<Object>(&parent.Child(i));
    return parent.ChildCount() > 0 ? Handle<Object>(&parent.Child(0)) : Handle<Object>();
}

void ToastSlots::Show(std::string_view message)
{
    // The same words again, as from each key past an input's limit, keep their line up rather than stack.
    for (auto& [shown, seconds] : m_shown)
        if (const Handle<Text> text = Target(Target(shown), m_text).Get<Text>();
            shown && shown->IsActiveSelf() && text && text->GetText() == message) {
            seconds = 0;
            return shown->SetAsLastSibling();
        }
    const Handle<Object> slot = GetMessageText();
    if (!slot)
        return;
    // A reused slot may still be showing: with a limit of 2 and 1.8 already counted, the new text
    // would vanish after 0.2 seconds.
    for (auto& [shown, seconds] : m_shown)
        if (shown == slot)
            seconds = 0;
    slot->SetActive(true);
    WidgetHelpers::SetText({*slot, m_text}, message);
    slot->SetAsLastSibling();
}

void ToastSlots::HideOlderThan(double seconds)
{
    for (auto& [slot, shown] : m_shown)
        if (slot && slot->IsActiveSelf() && shown >= seconds) {
            slot->SetActive(false);
            shown = 0;
        }
}

void ToastSlots::Update(double delta)
{
    for (auto& [slot, seconds] : m_shown) {
        if (!slot || !slot->IsActiveSelf())
            continue;
        seconds += delta;
        if (seconds >= m_seconds) {
            slot->SetActive(false);
            seconds = 0;
        }
    }
}

} // namespace client
