#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Makes a T reachable as T::Get() for as long as its owner, usually the Engine, keeps it.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return s_current != nullptr; }

    static T& Get()
    {
        if (!s_current)
            throw std::logic_error(std::string("no running ") + typeid(T).name());
        return static_cast<T&>(*s_current);
    }

protected:
    Service() : m_previous(std::exchange(s_current, this)) {}
    ~Service() { s_current = m_previous; }

private:
    static inline Service* s_current = nullptr;
    Service* m_previous;
};

} // namespace engine
