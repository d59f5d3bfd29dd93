#pragma once

#include "client/core/Param.h"
#include "client/ui/framework/EventTriggerType.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"

#include <map>
#include <vector>

namespace client {

class TriggerListenerGroup;

// The client's button. It calls handlers by kind of event, repeats while held, reports a long press, and
// can be a tab that stays selected. It takes no drags, so that a list scrolls through it.
class TriggerListener final : public Selectable, public DropHandler {
public:
    // The handlers of one kind of event: those that the asset names, then those that code added.
    using Entry = UiEvent<EventTriggerType, Object&>;

    static void Describe(TypeBuilder<TriggerListener>& type);

    // Added when absent.
    static TriggerListener& Get(Object& go) { return go.GetOrAddComponent<TriggerListener>(); }

    // Adds to the entry of that kind, unless the handler is already there.
    void AddHandler(EventTriggerType kind, ButtonHandler handler, Param triggerArg = {});
    // Empties the entries of what code added.
    void RemoveAllEventListener();
    // Whether the asset binds a method of that name to any kind of event.
    bool NamesHandler(std::string_view method) const;
    // One value for each AddHandler.
    const std::vector<Param>& TriggerArg() const { return m_triggerArg; }

    // A single handler, which is then called in place of that kind's entry.
    void AddEventListener(EventTriggerType kind, ButtonHandler handler);
    void RemoveEventListener(EventTriggerType kind) { m_funcs.erase(kind); }
    void Execute(EventTriggerType kind);

    bool Selected() const { return m_selected; }
    void SetSelected(bool selected) { selected ? DoSelect() : DoDeselect(); }
    void DoSelect();
    void DoDeselect();
    void ChangeSelectTrans(bool isselected);
    void SetTriggerListenerGroup(Handle<TriggerListenerGroup> group);

    // Disabled ignores every event, cross-disabled only clicks.
    bool Disabled() const { return m_disabled; }
    void SetDisabled(bool disabled);
    bool CrossDisabled() const { return m_crossDisabled; }
    void SetCrossDisabled(bool disabled) { m_crossDisabled = disabled; }

    // A free value for the panel.
    int Custom() const { return m_custom; }
    void SetCustom(int custom) { m_custom = custom; }

    void DoScaleButton(float scale);
    // Null shows the image's own sprite.
    void DoSpriteSwap(std::shared_ptr<Sprite> sprite);
    void SetEventAlphaThreshold();

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnDrop(const PointerEventData& /*event*/) override { Execute(EventTriggerType::Drop); }

private:
    struct EntryField {
        EventTriggerType kind;
        std::string_view name;
        Entry TriggerListener::*entry;
    };

    static const EntryField EntryFields[];

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnSubmit() override { Execute(EventTriggerType::Submit); }
    void OnMove(IVec2 /*direction*/) override { Execute(EventTriggerType::Move); }

    // Null for the kinds that a button never raises.
    Entry* FindEntry(EventTriggerType kind);
    void ShowPressed(bool pressed);
    void EndHold();
    void AbandonPress();

    Entry m_onEnter, m_onExit, m_onDown, m_onUp, m_onClick, m_onDrop, m_onHold, m_onSelect, m_onDeselect,
        m_onMove, m_onLongPress;
    std::map<EventTriggerType, ButtonHandler> m_funcs;
    // Never filled: m_onEnter and the others above hold the entries.
    std::vector<Entry> m_delegates;
    std::vector<Param> m_triggerArg;

    // With this image the button swaps sprites; without, it tints.
    Handle<Image> m_targetGraphic;
    std::shared_ptr<Sprite> m_slideSprite;
    std::shared_ptr<Sprite> m_selectSprite;
    std::shared_ptr<Sprite> m_pressedSprite;
    std::shared_ptr<Sprite> m_disabledSprite;
    Handle<Transform> m_selectTrans;
    Handle<Transform> m_deselectTrans;
    Handle<TriggerListenerGroup> m_triggerListenerGroup;
    bool m_istoggle = false;
    // A deselected tab shows the slide sprite.
    bool m_isbothSprite = false;
    bool m_isscale = false;
    float m_scaling = 0.9f;
    bool m_enableAlphaThreshold = false;
    float m_eventAlphaThreshold = 0;
    int m_custom = 0;
    float m_pressdelay = 0;
    float m_longPressTotalTime = 0.5f;

    bool m_crossDisabled = false;
    bool m_disabled = false;
    bool m_selected = false;
    bool m_looksPressed = false;
    bool m_isPointerDown = false;
    bool m_isLongPress = false;
    float m_incrementaltime = 0;
    // Outlasts the release, for the click that follows.
    float m_longpressTime = 0;
};

} // namespace client
