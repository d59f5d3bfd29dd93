#pragma once

#include "client/core/Managers.h"
#include "engine/base/Log.h"

#include <exception>

namespace client {

// One T per run, made on demand on an object of its own that outlasts scenes. Its state lives in the
// instance, and its static operations forward to Self().
template <class T>
class ManagerSingleton : public Component {
public:
    ~ManagerSingleton() override
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

    // Null once the manager has been destroyed, or the run is ending and it was never made.
    static T* Instance()
    {
        CreateInstance();
        return HasInstance() ? static_cast<T*>(s_instance) : nullptr;
    }

    static bool HasInstance() { return s_instance && !s_instance->m_destroyed; }

    // True when it made the manager. A failure of the manager's own set-up is logged, as a hook's would be.
    static bool CreateInstance()
    {
        ManagerSingleton* manager = MakeInstance();
        if (!manager)
            return false;
        try {
            manager->OnCreateInstance();
        } catch (const std::exception& error) {
            Log::Error("{}: {}", manager->Owner().Path(), error.what());
        }
        return true;
    }

    // As CreateInstance, but a failure of the manager's own set-up reaches the caller. The manager stays, as
    // set up as it got.
    static bool CreateInstanceOrThrow()
    {
        ManagerSingleton* manager = MakeInstance();
        if (manager)
            manager->OnCreateInstance();
        return manager != nullptr;
    }

protected:
    // Stays usable through the whole teardown, so that managers can still unregister from one another.
    static T& Self()
    {
        CreateInstance();
        if (!s_instance)
            throw std::logic_error(Managers::NameOf(typeid(T)) + " is gone");
        return static_cast<T&>(*s_instance);
    }

    virtual void OnCreateInstance() {}
    virtual void OnDestroyInstance() {}

private:
    // Registers a new manager, or answers null when there is one already or the run is ending. Its set-up is
    // left to the caller: inside the creation hook a failure of it would go to the hook's log alone.
    static ManagerSingleton* MakeInstance()
    {
        if (s_instance || !Managers::MayCreate(typeid(T)))
            return nullptr;
        Object& object = Object::Create("_" + Managers::NameOf(typeid(T)));
        try {
            object.AddComponent<T>();
        } catch (...) {
            object.Destroy();
            throw;
        }
        return s_instance;
    }

    void OnCreated() final
    {
        if (s_instance)
            return Managers::RejectDuplicate(*this, typeid(T));
        s_instance = this;
        Managers::Get().Adopt(*this);
    }

    void OnDestroyed() final
    {
        if (s_instance != this)
            return;
        m_destroyed = true;
        OnDestroyInstance();
    }

    static inline ManagerSingleton* s_instance = nullptr;
    bool m_destroyed = false;
};

template <class T>
class ManagerTemplate : public ManagerSingleton<T> {
protected:
    // Runs once, inside the manager's creation.
    virtual void InitManager() = 0;

private:
    void OnCreateInstance() final { InitManager(); }
};

} // namespace client
