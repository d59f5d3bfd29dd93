#pragma once

#include "client/core/Managers.h"

#include <exception>
#include <utility>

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

    // True when it made the manager.
    static bool CreateInstance()
    {
        if (s_instance || !Managers::MayCreate(typeid(T)))
            return false;
        Object::Create("_" + Managers::NameOf(typeid(T))).template AddComponent<T>();
        return true;
    }

    // As CreateInstance, but a failure of the manager's own set-up reaches the caller, rather than the log of
    // the hook that runs it. The manager stays, as set up as it got.
    static bool CreateInstanceOrThrow()
    {
        s_passFailureOn = true;
        const bool made = CreateInstance();
        s_passFailureOn = false;
        if (const std::exception_ptr failure = std::exchange(s_creationFailure, nullptr))
            std::rethrow_exception(failure);
        return made;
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
    void OnCreated() final
    {
        if (s_instance)
            return Managers::RejectDuplicate(*this, typeid(T));
        s_instance = this;
        Managers::Get().Adopt(*this);
        if (!s_passFailureOn)
            return OnCreateInstance();
        try {
            OnCreateInstance();
        } catch (...) {
            s_creationFailure = std::current_exception();
        }
    }

    void OnDestroyed() final
    {
        if (s_instance != this)
            return;
        m_destroyed = true;
        OnDestroyInstance();
    }

    static inline ManagerSingleton* s_instance = nullptr;
    static inline bool s_passFailureOn = false;
    static inline std::exception_ptr s_creationFailure;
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
