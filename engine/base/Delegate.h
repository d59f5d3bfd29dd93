#pragma once

#include "engine/base/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {
namespace detail {

// Calls with as many of the trailing arguments as the function takes.
template <class Function>
decltype(auto) CallWithTail(Function&& function)
{
    return function();
}

template <class Function, class First, class... Rest>
decltype(auto) CallWithTail(Function&& function, First&& first, Rest&&... rest)
{
    if constexpr (std::is_invocable_v<Function, First, Rest...>)
        return function(std::forward<First>(first), std::forward<Rest>(rest)...);
    else
        return CallWithTail(function, std::forward<Rest>(rest)...);
}

template <class Function, class... Args>
constexpr bool TakesTail = std::is_invocable_v<Function>;

template <class Function, class First, class... Rest>
constexpr bool TakesTail<Function, First, Rest...> =
    std::is_invocable_v<Function, First, Rest...> || TakesTail<Function, Rest...>;

} // namespace detail

template <class Signature>
class Delegate;

// A callback that falls silent once its target is gone.
//
//     {this, &Panel::OnClick}       equal to any other delegate of that target and method
//     &Function                     equal to any other delegate of that function
//     {this, [this, row] { ... }}   equal only to its own copies
//     [] { ... }                    the same, and never falls silent
//
// The callee may leave out leading parameters that it has no use for. Copying never allocates.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    using Signature = Result(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Target, class Method, class Class>
        requires std::is_function_v<Method>
    Delegate(Target* target, Method Class::*method)
        : m_life(target->GetLife()), m_target(static_cast<Class*>(target)), m_call(&CallMethod<Class, Method>)
    {
        StoreCode(method);
    }

    template <class Function>
        requires(!std::same_as<Function, Delegate> && detail::TakesTail<Function&, Args...>)
    Delegate(Function function) : m_call(&CallFunction<Function>)
    {
        if constexpr (std::is_pointer_v<Function>)
            StoreCode(function);
        else
            m_closure = std::make_shared<Function>(std::move(function));
    }

    template <class Function>
        requires(!std::is_member_pointer_v<Function> && !std::same_as<Function, Delegate>)
    Delegate(const Tracked* owner, Function function) : Delegate(std::move(function))
    {
        m_life = owner->GetLife();
    }

    explicit operator bool() const { return m_call && (!m_life.IsBound() || m_life.IsAlive()); }

    // An empty or silent delegate gives the result's default value. The callee may reassign the delegate.
    Result operator()(Args... args) const
    {
        if (!*this)
            return Result();
        const Delegate self = *this;
        return self.m_call(self, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const
    {
        return m_life == other.m_life && m_code == other.m_code && m_closure == other.m_closure;
    }

private:
    template <class Code>
    void StoreCode(Code code)
    {
        static_assert(sizeof code <= sizeof m_code);
        std::memcpy(m_code.data(), &code, sizeof code);
    }

    template <class Code>
    Code LoadCode() const
    {
        Code code;
        std::memcpy(&code, m_code.data(), sizeof code);
        return code;
    }

    template <class Class, class Method>
    static Result CallMethod(const Delegate& self, Args... args)
    {
        auto* target = static_cast<Class*>(self.m_target);
        const auto method = self.LoadCode<Method Class::*>();
        const auto call = [&](auto&&... tail) -> decltype((target->*method)(decltype(tail)(tail)...)) {
            return (target->*method)(decltype(tail)(tail)...);
        };
        return Result(detail::CallWithTail(call, std::forward<Args>(args)...));
    }

    template <class Function>
    static Result CallFunction(const Delegate& self, Args... args)
    {
        if constexpr (std::is_pointer_v<Function>)
            return Result(detail::CallWithTail(self.LoadCode<Function>(), std::forward<Args>(args)...));
        else
            return Result(detail::CallWithTail(*static_cast<Function*>(self.m_closure.get()),
                                               std::forward<Args>(args)...));
    }

    Life m_life;
    void* m_target = nullptr;
    std::array<std::uintptr_t, 2> m_code{};
    std::shared_ptr<void> m_closure;
    Result (*m_call)(const Delegate&, Args...) = nullptr;
};

} // namespace engine
