#pragma once

#include "client/core/Managers.h"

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
        OnCreateInstance();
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
