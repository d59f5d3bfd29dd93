#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

#include <string>

namespace engine {

class Object;
class Transform;

template <class T>
class TypeBuilder;

// A piece of behaviour on an Object. A constructor cannot reach the owner yet; OnCreated can.
// An exception that leaves a hook is logged and goes no further.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void Describe(TypeBuilder<Component>& type);

    Object& Owner() const { return *m_owner; }
    Transform& GetTransform() const;

    // Defined in Object.h.
    template <class T>
    Handle<T> GetComponent() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy: between OnEnabled and OnDisabled.
    bool IsRunning() const { return m_running; }

    // Runs the first step at once. The routine ends when the owner is deactivated or this component is
    // destroyed; on an inactive owner it does not start.
    RoutineHandle StartRoutine(Routine routine);
    // Does nothing for a routine that has ended.
    static void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    // Inside the add or instantiate call, or at the owner's first activation; also when not enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // At the start of the first frame in which the component is running.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    // Only if OnCreated ran. Handles into the dying tree are still good.
    virtual void OnDestroyed() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Lower orders update first, equal ones in creation order. Must not change.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Object;
    friend class Scene;

    // Calls the hooks that bring the component in line with its flag and its owner's state.
    void Refresh();
    void Finish();
    void CallHook(void (Component::*hook)());

    Object* m_owner = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_hadFirstFrame = false;
    bool m_hasRoutines = false;
    bool m_removed = false;
    bool m_finished = false;
};

} // namespace engine
