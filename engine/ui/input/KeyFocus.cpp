/*
 * Keeps the component that has the keyboard and passes key, text and composition events to it.
 * Release, FocusNearest and BeginFrame all change the focus through Set, which tells the old
 * handler before the new one. WillingHandler is asked again before events are routed, as the
 * component may have stopped running or accepting since it got the focus.
 */
#include "engine/ui/input/KeyFocus.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

KeyHandler* WillingHandler(Component* component)
{
    auto* handler = dynamic_cast<KeyHandler*>(component);
    return handler && component->IsRunning() && handler->AcceptsKeyFocus() ? handler : nullptr;
}

} // namespace

void KeyFocus::Set(Handle<Component> component)
{
    KeyFocus& self = Get();
    if (!WillingHandler(component.Get()))
        component = nullptr;
    if (component == self.m_current)
        return;

    // Fetched without asking whether it is still willing, so a handler that has just stopped
    // accepting also hears of its loss.
    KeyHandler* previous = self.Handler();
    self.m_current = component;
    if (previous)
        Guarded("losing the keyboard", [&] { previous->OnKeyFocus(false); });
    // Losing it may have sent the focus elsewhere.
    if (component && component == self.m_current)
        Guarded("taking the keyboard", [&] { self.Handler()->OnKeyFocus(true); });
    if (self.IsCapturing())
        Input::Get().SetKeysCaptured(true);
}

void KeyFocus::Release(const Component& component)
{
    // Exists is asked first, because Current needs the service.
    if (Exists() && Current().Get() == &component)
        Set(nullptr);
}

void KeyFocus::FocusNearest(const Object* hit)
{
    // Climbs from the hit through its ancestors. With no hit the loop ends at once and the focus
    // is cleared.
    for (const Object* object = hit; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (WillingHandler(component)) {
                Set(component);
                return;
            }
        }
    }
    Set(nullptr);
}

// The keys are given back only here, so the key that ends an edit does not also act in the game.
void KeyFocus::BeginFrame()
{
    if (!WillingHandler(m_current.Get()))
        Set(nullptr);
    Input::Get().SetKeysCaptured(IsCapturing());
}

void KeyFocus::Route(const InputEvent& event)
{
    KeyHandler* handler = WillingHandler(m_current.Get());
    if (!handler)
        return;
    Guarded("key event", [&] {
        // A key going up matches none of these branches and is dropped.
        if (const auto* key = std::get_if<InputEvents::Keyboard>(&event); key && key->down)
            handler->OnKey(*key);
        else if (const auto* text = std::get_if<InputEvents::Text>(&event))
            handler->OnText(text->text);
        else if (const auto* composition = std::get_if<InputEvents::Composition>(&event))
            handler->OnComposition(composition->text);
    });
}

KeyHandler* KeyFocus::Handler() const
{
    return dynamic_cast<KeyHandler*>(m_current.Get());
}

bool KeyFocus::IsCapturing() const
{
    return Handler() && Handler()->CapturesKeys();
}

} // namespace engine
