#pragma once

#include "client/core/Client.h"
#include "engine/scene/Object.h"

#include <concepts>
#include <string_view>

namespace client {

// The object that a widget helper acts on, given as a widget, as its transform or object, or as
// {parent, "path/below"}. It is empty for a dead handle and for a path that leads nowhere.
class Target {
public:
    Target(Object& object) : m_object(&object) {}
    Target(const Component& component) : m_object(&component.Owner()) {}
    Target(Target parent, std::string_view path) : m_object(parent ? parent->Find(path).Get() : nullptr) {}

    template <class T>
    Target(T* target) : m_object(target ? Target(*target).m_object : nullptr)
    {}

    template <class T>
    Target(const Handle<T>& target) : Target(target.Get())
    {}

    explicit operator bool() const { return m_object != nullptr; }
    // Throws when empty.
    Object* operator->() const { return &*Handle<Object>(m_object); }

    // Unbound when there is no object, or it has no T.
    template <class T>
    Handle<T> Get() const
    {
        return m_object ? m_object->GetComponent<T>() : nullptr;
    }

private:
    Object* m_object;
};

} // namespace client
