/*
 * Turns pointer events and frame time into calls of the handlers bound to a button, and keeps its
 * sprite and scale in step with its state. A press sets the hold flags, OnFrame measures the time
 * and raises the repeat and the long press, and release or exit ends them. A click comes last and
 * uses the measured time to tell whether it still counts. For a toggle, the click also goes
 * through DoSelect or DoDeselect, and a group, if there is one, then deselects the tab selected
 * before.
 */
#include "client/ui/framework/TriggerListener.h"

#include "client/ui/framework/TriggerListenerGroup.h"
#include "client/ui/framework/WidgetHelpers.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <utility>

namespace client {

using enum EventTriggerType;

// Describe, FindEntry, NamesHandler and RemoveAllEventListener all work from this table, so a new
// entry needs a row here to be loaded, found and cleared. The hold is filed under UpdateSelected
// and the long press under Submit, the kinds that OnFrame raises for them.
const TriggerListener::EntryField TriggerListener::EntryFields[] = {
    {PointerEnter, "onEnter", &TriggerListener::m_onEnter},
    {PointerExit, "onExit", &TriggerListener::m_onExit},
    {PointerDown, "onDown", &TriggerListener::m_onDown},
    {PointerUp, "onUp", &TriggerListener::m_onUp},
    {PointerClick, "onClick", &TriggerListener::m_onClick},
    {Drop, "onDrop", &TriggerListener::m_onDrop},
    {UpdateSelected, "onHold", &TriggerListener::m_onHold},
    {Select, "onSelect", &TriggerListener::m_onSelect},
    {Deselect, "onDeselect", &TriggerListener::m_onDeselect},
    {Move, "onMove", &TriggerListener::m_onMove},
    {Submit, "onLongPress", &TriggerListener::m_onLongPress},
};

void TriggerListener::Describe(TypeBuilder<TriggerListener>& type)
{
    for (const EntryField& field : EntryFields)
        type.Field(field.name, field.entry);
    type.Field("targetGraphic", &TriggerListener::m_targetGraphic)
        .Field("slideSprite", &TriggerListener::m_slideSprite)
        .Field("selectSprite", &TriggerListener::m_selectSprite)
        .Field("pressedSprite", &TriggerListener::m_pressedSprite)
        .Field("disabledSprite", &TriggerListener::m_disabledSprite)
        .Field("selectTrans", &TriggerListener::m_selectTrans)
        .Field("deselectTrans", &TriggerListener::m_deselectTrans)
        .Field("triggerListenerGroup", &TriggerListener::m_triggerListenerGroup)
        .Field("istoggle", &TriggerListener::m_istoggle)
        .Field("isbothSprite", &TriggerListener::m_isbothSprite)
        .Field("isscale", &TriggerListener::m_isscale)
        .Field("scaling", &TriggerListener::m_scaling)
        .Field("enableAlphaThreshold", &TriggerListener::m_enableAlphaThreshold)
        .Field("eventAlphaThreshold", &TriggerListener::m_eventAlphaThreshold)
        .Field("custom", &TriggerListener::m_custom)
        .Field("pressdelay", &TriggerListener::m_pressdelay)
        .Field("longPressTotalTime", &TriggerListener::m_longPressTotalTime)
        .Method("DoSelect", &TriggerListener::DoSelect)
        .Method("DoDeselect", &TriggerListener::DoDeselect);
}

void TriggerListener::OnCreated()
{
    if (m_targetGraphic)
        SetTinting(false);
    // The asset has already filled the member, so this call leaves no group and just adds the
    // button to its own.
    SetTriggerListenerGroup(m_triggerListenerGroup);
    if (m_enableAlphaThreshold)
        SetEventAlphaThreshold();
}

void TriggerListener::OnDisabled()
{
    Selectable::OnDisabled();
    AbandonPress();
}

void TriggerListener::OnDestroyed()
{
    SetTriggerListenerGroup(nullptr);
    m_funcs.clear();
}

void TriggerListener::SetTriggerListenerGroup(Handle<TriggerListenerGroup> group)
{
    if (m_triggerListenerGroup && m_triggerListenerGroup != group)
        m_triggerListenerGroup->RemoveTrigger(*this);
    m_triggerListenerGroup = group;
    if (group)
        group->AddTrigger(*this);
}

TriggerListener::Entry* TriggerListener::FindEntry(EventTriggerType kind)
{
    const auto* field = std::ranges::find(EntryFields, kind, &EntryField::kind);
    // A kind without a row gives null, and AddHandler and Execute then have no entry to use.
    return field == std::end(EntryFields) ? nullptr : &(this->*field->entry);
}

void TriggerListener::AddHandler(EventTriggerType kind, ButtonHandler handler, Param triggerArg)
{
    // Stored even when the handler turns out to be a duplicate, and the group's DoFinish passes on
    // each stored value.
    m_triggerArg.push_back(std::move(triggerArg));
    if (Entry* entry = FindEntry(kind); entry && !entry->Contains(handler))
        entry->Add(std::move(handler));
}

void TriggerListener::RemoveAllEventListener()
{
    for (const EntryField& field : EntryFields)
        (this->*field.entry).Clear();
}

bool TriggerListener::NamesHandler(std::string_view method) const
{
    return std::ranges::any_of(EntryFields, [&](const EntryField& field) {
        return std::ranges::count((this->*field.entry).Named(), method, &NamedHandler::method) > 0;
    });
}

void TriggerListener::AddEventListener(EventTriggerType kind, ButtonHandler handler)
{
    // An empty handler is ignored and the one set before stays; RemoveEventListener is the way to
    // drop it.
    if (handler)
        m_funcs[kind] = std::move(handler);
}

void TriggerListener::Execute(EventTriggerType kind)
{
    // Handlers are called from this method alone, so this test silences a disabled button even
    // when code selects it. The selection itself still changes.
    if (m_disabled)
        return;
    if (const auto single = m_funcs.find(kind); single != m_funcs.end())
        single->second(kind, Owner());
    else if (const Entry* entry = FindEntry(kind))
        (*entry)(kind, Owner());
}

void TriggerListener::OnPointerEnter(const PointerEventData& event)
{
    Selectable::OnPointerEnter(event);
    Execute(PointerEnter);
}

void TriggerListener::OnPointerExit(const PointerEventData& event)
{
    Selectable::OnPointerExit(event);
    EndHold();
    // Cleared here but not on release: a press that leaves the button no longer counts as a long
    // one.
    m_longpressTime = 0;
    Execute(PointerExit);
}

void TriggerListener::OnPointerDown(const PointerEventData& event)
{
    if (m_disabled)
        return;
    Selectable::OnPointerDown(event);
    ShowPressed(true);
    m_isPointerDown = m_isLongPress = true;
    m_incrementaltime = m_longpressTime = 0;
    Execute(PointerDown);
}

void TriggerListener::OnPointerUp(const PointerEventData& event)
{
    // The base class hears of the release even when disabled, since the press may have begun
    // before that.
    Selectable::OnPointerUp(event);
    if (m_disabled)
        return;
    ShowPressed(false);
    EndHold();
    Execute(PointerUp);
}

void TriggerListener::OnPointerClick(const PointerEventData& /*event*/)
{
    // Reading the time also clears it, so it counts for one click. With a limit of 0.5, a press
    // measured at 0.6 drops its click and one at 0.3 goes on.
    if (m_crossDisabled || m_disabled || std::exchange(m_longpressTime, 0.0f) > m_longPressTotalTime)
        return;
    // A toggle without a group flips at each click, while one in a group stays selected when
    // clicked again. PointerClick follows in both cases.
    if (m_istoggle && !m_selected)
        DoSelect();
    else if (m_istoggle && !m_triggerListenerGroup)
        DoDeselect();
    Execute(PointerClick);
}

void TriggerListener::OnFrame()
{
    if (m_isPointerDown) {
        // Tested before this frame's time is added, so a delay of zero repeats from the first
        // frame of the hold, once a frame.
        if (m_incrementaltime >= m_pressdelay)
            Execute(UpdateSelected);
        m_incrementaltime += Time::Delta();
    }
    if (m_isLongPress) {
        // The flag drops before the call, so one press reports once. The time stays above the
        // limit, which is how OnPointerClick knows to drop the click that follows.
        if (m_longpressTime > m_longPressTotalTime) {
            m_isLongPress = false;
            Execute(Submit);
        }
        m_longpressTime += Time::Delta();
    }
}

void TriggerListener::ShowPressed(bool pressed)
{
    m_looksPressed = pressed;
    DoSpriteSwap(m_istoggle && m_selected ? m_selectSprite : pressed ? m_pressedSprite : nullptr);
    DoScaleButton(pressed ? m_scaling : 1);
}

void TriggerListener::EndHold()
{
    m_isPointerDown = m_isLongPress = false;
    m_incrementaltime = 0;
}

// A button that is hidden or disabled while held never hears of the release.
void TriggerListener::AbandonPress()
{
    EndHold();
    // Without a press on show, the sprite and the scale are left as they are.
    if (m_looksPressed)
        ShowPressed(false);
}

void TriggerListener::DoSelect()
{
    m_selected = true;
    DoSpriteSwap(m_selectSprite);
    Execute(Select);
    // The group is told after this tab's own Select handlers have run, so they come before the
    // Deselect handlers of the previous tab.
    if (m_triggerListenerGroup)
        m_triggerListenerGroup->SelectTrigger(*this);
    ChangeSelectTrans(true);
}

void TriggerListener::DoDeselect()
{
    m_selected = false;
    DoSpriteSwap(m_isbothSprite ? m_slideSprite : nullptr);
    Execute(Deselect);
    ChangeSelectTrans(false);
}

void TriggerListener::ChangeSelectTrans(bool isselected)
{
    WidgetHelpers::SetActive(m_selectTrans, isselected);
    WidgetHelpers::SetActive(m_deselectTrans, !isselected);
}

void TriggerListener::SetDisabled(bool disabled)
{
    m_disabled = disabled;
    // Has to come before the sprite swap below, since undoing a press sets a sprite too and would
    // replace the disabled one.
    if (disabled)
        AbandonPress();
    DoSpriteSwap(disabled ? m_disabledSprite : nullptr);
}

void TriggerListener::DoScaleButton(float scale)
{
    if (m_isscale)
        GetTransform().SetLocalScale(Vec3(scale));
}

void TriggerListener::DoSpriteSwap(std::shared_ptr<Sprite> sprite)
{
    if (m_targetGraphic)
        m_targetGraphic->SetOverrideSprite(std::move(sprite));
}

void TriggerListener::SetEventAlphaThreshold()
{
    // Looks for the image on this same object, which need not be m_targetGraphic.
    if (const Handle<Image> image = GetComponent<Image>())
        image->SetHitAlpha(m_eventAlphaThreshold);
}

} // namespace client
