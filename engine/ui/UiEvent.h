#pragma once

#include "engine/base/CallbackList.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <vector>

namespace engine {

// A handler that an asset names: "@id Method", a registered method of any component of that object, or
// one of the built-in actions "@id show" and "@id hide". The method is looked up at each call, so its
// component may be added later.
struct NamedHandler {
    Handle<Object> target;
    std::string method;

    // The method takes all of the arguments or none. Empty when there is no such method.
    template <class... Args>
    Delegate<void(Args...)> Bind() const
    {
        if (!target)
            return {};
        if (auto full = TypeRegistry::Get().BindOn<Delegate<void(Args...)>>(*target, method))
            return full;
        if (const Delegate<void()> plain = BindPlain())
            return [plain] { plain(); };
        return {};
    }

    // Logs an error when the target is there and the method is not.
    void ReportUnbound() const;

private:
    Delegate<void()> BindPlain() const;
};

template <>
struct FieldCodec<NamedHandler> {
    static NamedHandler Parse(std::string_view text, FieldLinks& links);
    static void Remap(NamedHandler& handler, const CopyMap& copies) { RemapField(handler.target, copies); }
};

// What a widget announces. As a field it lists named handlers, "@panel CloseClick; @tips hide", which are
// called ahead of the callbacks that code adds. A copy of the widget keeps only the named ones.
template <class... Args>
class UiEvent : public CallbackList<Args...> {
public:
    void operator()(Args... args) const
    {
        for (const NamedHandler& handler : m_named) {
            if (const auto bound = handler.template Bind<Args...>())
                bound(args...);
            else
                handler.ReportUnbound();
        }
        CallbackList<Args...>::operator()(args...);
    }

    const std::vector<NamedHandler>& Named() const { return m_named; }

    // Whether every named handler leads to a method.
    bool IsBound() const
    {
        return std::ranges::all_of(
            m_named, [](const NamedHandler& each) { return static_cast<bool>(each.Bind<Args...>()); });
    }

private:
    friend struct FieldCodec<UiEvent>;

    std::vector<NamedHandler> m_named;
};

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static UiEvent<Args...> Parse(std::string_view text, FieldLinks& links)
    {
        UiEvent<Args...> event;
        event.m_named = ParseField<std::vector<NamedHandler>>(text, links);
        return event;
    }

    static void Remap(UiEvent<Args...>& event, const CopyMap& copies)
    {
        event.Clear();
        RemapField(event.m_named, copies);
    }
};

} // namespace engine
