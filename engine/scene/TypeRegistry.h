#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Service.h"
#include "engine/scene/FieldCodec.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <typeindex>

namespace engine {

class FieldInfo {
public:
    explicit FieldInfo(std::string name) : m_name(std::move(name)) {}
    virtual ~FieldInfo() = default;

    const std::string& Name() const { return m_name; }

    virtual void Parse(Tracked& object, std::string_view text, FieldLinks& links) const = 0;
    virtual void Copy(const Tracked& from, Tracked& to, const CopyMap& copies) const = 0;

    // Whether the field is a vector.
    virtual bool IsList() const = 0;
    // Points a handle field at its one target, or a list of handles at all of them. A target that is null
    // or of another type leaves its handle unbound.
    virtual void Bind(Tracked& object, std::span<Tracked* const> targets) const = 0;
    // False for a handle field without a live target, and for a value whose own IsBound says so.
    virtual bool IsBound(const Tracked& object) const = 0;

private:
    std::string m_name;
};

struct MethodInfo {
    std::string name;
    // A std::function<Delegate<Signature>(Tracked&)>.
    std::any binder;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    // Null for a type that cannot be made by name.
    std::unique_ptr<Tracked> (*factory)() = nullptr;
    // Those of the bases come first.
    std::vector<std::shared_ptr<const FieldInfo>> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }
    const FieldInfo* FindField(std::string_view field) const;

    // Null when the type is not a T or has no factory.
    template <class T>
    std::unique_ptr<T> Create() const
    {
        std::unique_ptr<Tracked> made = factory ? factory() : nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(made.get()) ? static_cast<T*>(made.release()) : nullptr);
    }
};

namespace detail {

template <class T>
constexpr bool IsHandle = false;
template <class T>
constexpr bool IsHandle<Handle<T>> = true;

template <class T>
constexpr bool IsVector = false;
template <class T>
constexpr bool IsVector<std::vector<T>> = true;

template <class T>
void BindValue(T&, std::span<Tracked* const>)
{}

template <class T>
void BindValue(Handle<T>& handle, std::span<Tracked* const> targets)
{
    handle = targets.empty() ? nullptr : dynamic_cast<T*>(targets.front());
}

template <class T>
void BindValue(std::vector<Handle<T>>& handles, std::span<Tracked* const> targets)
{
    handles.clear();
    for (Tracked* target : targets)
        handles.emplace_back(dynamic_cast<T*>(target));
}

// Depends on the value's type alone, so that a thousand fields compile to a few dozen classes.
template <class Value>
class TypedField final : public FieldInfo {
public:
    TypedField(std::string name, Value Tracked::*member) : FieldInfo(std::move(name)), m_member(member) {}

    void Parse(Tracked& object, std::string_view text, FieldLinks& links) const override
    {
        object.*m_member = ParseField<Value>(text, links);
    }

    void Copy(const Tracked& from, Tracked& to, const CopyMap& copies) const override
    {
        to.*m_member = from.*m_member;
        RemapField(to.*m_member, copies);
    }

    bool IsList() const override { return IsVector<Value>; }

    void Bind(Tracked& object, std::span<Tracked* const> targets) const override
    {
        BindValue(object.*m_member, targets);
    }

    bool IsBound(const Tracked& object) const override
    {
        if constexpr (IsHandle<Value>)
            return static_cast<bool>(object.*m_member);
        else if constexpr (requires { (object.*m_member).IsBound(); })
            return (object.*m_member).IsBound();
        return true;
    }

private:
    Value Tracked::*m_member;
};

} // namespace detail

// Lists a type's fields and methods, inside its `static void Describe(TypeBuilder<T>&)`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : m_type(type) {}

    // Assets set the member directly, before OnCreated, and Object::Instantiate copies it.
    template <class Value, class Class>
    TypeBuilder& Field(std::string_view name, Value Class::*member)
    {
        static_assert(std::derived_from<T, Class>);
        const auto field = static_cast<Value Tracked::*>(member);
        m_type.fields.emplace_back(new detail::TypedField<Value>(std::string(name), field));
        return *this;
    }

    template <class Result, class Class, class... Args>
    TypeBuilder& Method(std::string_view name, Result (Class::*method)(Args...))
    {
        return MethodAs<Delegate<Result(Args...)>>(name, method);
    }

    // For a method that leaves out leading parameters of the delegate it will be bound as.
    template <class DelegateType, class Method>
    TypeBuilder& MethodAs(std::string_view name, Method method)
    {
        std::function<DelegateType(Tracked&)> binder = [method](Tracked& target) {
            return DelegateType(static_cast<T*>(&target), method);
        };
        m_type.methods.push_back({std::string(name), std::move(binder)});
        return *this;
    }

private:
    TypeInfo& m_type;
};

// Types by name, with their fields and methods. Filled by explicit calls at start-up.
class TypeRegistry : public Service<TypeRegistry> {
public:
    // The base, which must be registered already, hands down its fields and methods.
    template <std::derived_from<Tracked> T, class Base = void>
    void Add(std::string_view name)
    {
        TypeInfo& type = AddType(name, typeid(T), std::is_void_v<Base> ? nullptr : &typeid(Base));
        if constexpr (std::is_default_constructible_v<T>)
            type.factory = [] { return std::unique_ptr<Tracked>(new T); };
        TypeBuilder<T> builder(type);
        if constexpr (requires { T::Describe(builder); })
            T::Describe(builder);
    }

    // Null for a type that is not registered.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* TypeOf(const Tracked& object) const { return Find(typeid(object)); }
    const std::deque<TypeInfo>& All() const { return m_types; }

    // Equal to the delegate that code would make of that target and method. Empty when the target has no
    // method of that name that was registered for this kind of delegate.
    template <class DelegateType>
    DelegateType Bind(Tracked& target, std::string_view method) const
    {
        using Binder = std::function<DelegateType(Tracked&)>;
        const std::any* binder = FindBinder(target, method, typeid(Binder));
        return binder ? std::any_cast<const Binder&>(*binder)(target) : DelegateType();
    }

    // The same, from the first of the object's components that has the method.
    template <class DelegateType>
    DelegateType BindOn(const Object& object, std::string_view method) const
    {
        for (Component* component : object.Components())
            if (DelegateType bound = Bind<DelegateType>(*component, method))
                return bound;
        return {};
    }

private:
    TypeInfo& AddType(std::string_view name, std::type_index type, const std::type_info* base);
    const std::any* FindBinder(const Tracked& target, std::string_view method,
                               const std::type_info& binderType) const;

    std::deque<TypeInfo> m_types;
    std::map<std::string, const TypeInfo*, std::less<>> m_byName;
    std::unordered_map<std::type_index, const TypeInfo*> m_byType;
};

} // namespace engine
