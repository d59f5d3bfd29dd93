#pragma once

#include "engine/base/Service.h"
#include "engine/host/Input.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

// A component that can have the keyboard. A press gives it to the nearest such component on or above what
// was hit, and otherwise takes it away; so does ceasing to run.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    virtual bool AcceptsKeyFocus() const { return true; }
    // True hides the keys from Input's queries for as long as it has the focus.
    virtual bool CapturesKeys() const { return false; }
    virtual void OnKeyFocus(bool /*focused*/) {}
    // A key went down, or repeats.
    virtual void OnKey(const InputEvents::Keyboard& /*event*/) {}
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnComposition(std::string_view /*text*/) {}
};

class KeyFocus : public Service<KeyFocus> {
public:
    static Handle<Component> Current() { return Get().m_current; }
    // A component that is no running KeyHandler, or none, clears the focus.
    static void Set(Handle<Component> component);
    // Clears the focus if that component has it.
    static void Release(const Component& component);

    void FocusNearest(const Object* hit);
    void BeginFrame();
    void Route(const InputEvent& event);

private:
    KeyHandler* Handler() const;
    bool IsCapturing() const;

    Handle<Component> m_current;
};

} // namespace engine
