#pragma once

#include "client/ui/framework/EventTriggerType.h"
#include "engine/scene/TypeRegistry.h"

#include <string>
#include <string_view>
#include <type_traits>

// Inside Describe: lists the methods that assets bind by name, up to 64 of them.
//
//     HIDESEEK_HANDLERS(type, CloseClick, SureClick, EndEdit);
//
// A handler takes what its event carries, or nothing; a button's handler may also take just the object.
#define HIDESEEK_HANDLERS(type, ...) HIDESEEK_RESCAN(HIDESEEK_EACH_HANDLER(type, __VA_ARGS__))(void) 0

#define HIDESEEK_EACH_HANDLER(type, name, ...)                                                               \
    ::client::AddHandler(type, #name, &std::remove_pointer_t<decltype(::client::Described(type))>::name);    \
    __VA_OPT__(HIDESEEK_NEXT_HANDLER HIDESEEK_PARENTHESES(type, __VA_ARGS__))
#define HIDESEEK_NEXT_HANDLER() HIDESEEK_EACH_HANDLER
#define HIDESEEK_PARENTHESES ()
#define HIDESEEK_RESCAN(...)                                                                                 \
    HIDESEEK_RESCAN16(HIDESEEK_RESCAN16(HIDESEEK_RESCAN16(HIDESEEK_RESCAN16(__VA_ARGS__))))
#define HIDESEEK_RESCAN16(...)                                                                               \
    HIDESEEK_RESCAN4(HIDESEEK_RESCAN4(HIDESEEK_RESCAN4(HIDESEEK_RESCAN4(__VA_ARGS__))))
#define HIDESEEK_RESCAN4(...)                                                                                \
    HIDESEEK_RESCAN1(HIDESEEK_RESCAN1(HIDESEEK_RESCAN1(HIDESEEK_RESCAN1(__VA_ARGS__))))
#define HIDESEEK_RESCAN1(...) __VA_ARGS__

namespace client {

template <class T>
T* Described(const TypeBuilder<T>&);

// Registers the method as the delegate that its kind of event looks for.
template <class T, class Method>
void AddHandler(TypeBuilder<T>& type, std::string_view name, Method method)
{
    if constexpr (std::is_invocable_v<Method, T&>)
        type.template MethodAs<Delegate<void()>>(name, method);
    else if constexpr (std::is_invocable_v<Method, T&, Object&> ||
                       std::is_invocable_v<Method, T&, EventTriggerType, Object&>)
        type.template MethodAs<ButtonHandler>(name, method);
    else if constexpr (std::is_invocable_v<Method, T&, const std::string&>)
        type.template MethodAs<Delegate<void(const std::string&)>>(name, method);
    else
        type.Method(name, method);
}

} // namespace client
