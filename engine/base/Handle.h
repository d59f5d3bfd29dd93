#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

// Tells whether one particular Tracked object is still there.
class Life {
public:
    Life() = default;

    bool IsAlive() const { return m_cell && *m_cell == m_generation; }
    bool IsBound() const { return m_cell != nullptr; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;

    std::uint32_t* m_cell = nullptr;
    std::uint32_t m_generation = 0;
};

// The base of everything that a Handle or a Delegate can point at. A copy is another object.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Life& GetLife() const { return m_life; }

protected:
    // Kills every handle to this object ahead of its destructor.
    void Expire();

private:
    Life m_life;
};

[[noreturn]] void ThrowDeadHandle(const Life& life);

// A reference that tests false once its target is destroyed, and throws std::logic_error when
// dereferenced dead or unbound.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : m_target(target), m_life(target ? target->GetLife() : Life())
    {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : m_target(other.Get()), m_life(other.m_life)
    {}

    explicit operator bool() const { return m_life.IsAlive(); }
    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!m_life.IsAlive())
            ThrowDeadHandle(m_life);
        return *m_target;
    }

    // Unbound when the target is not a U.
    template <class U>
    Handle<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    // All dead and unbound handles are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Handle;

    T* m_target = nullptr;
    Life m_life;
};

} // namespace engine
