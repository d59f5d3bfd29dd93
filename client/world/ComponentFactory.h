#pragma once

#include "client/core/CustomParam.h"
#include "client/core/Managers.h"
#include "client/world/Compoment.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace client {

// The idle logic components of one type, oldest first.
class ComponentQueue {
public:
    explicit ComponentQueue(std::string typeName) : m_typeName(std::move(typeName)) {}

    const std::string& TypeName() const { return m_typeName; }
    int Count() const { return static_cast<int>(m_queue.size()); }

    void Enqueue(std::shared_ptr<Compoment> component) { m_queue.push_back(std::move(component)); }
    // Both give null when the queue is empty.
    std::shared_ptr<Compoment> Peek() const { return m_queue.empty() ? nullptr : m_queue.front(); }
    std::shared_ptr<Compoment> Dequeue();

    void Destory();

private:
    std::string m_typeName;
    std::deque<std::shared_ptr<Compoment>> m_queue;
};

namespace logic {

// Keeps destroyed logic components for their next owner.
class ObjectPool {
public:
    // Of its last life, a reused component keeps only its marker.
    template <std::derived_from<Compoment> T>
    std::shared_ptr<T> Fetch()
    {
        auto component = std::static_pointer_cast<T>(Take(typeid(T)));
        if (component) {
            const auto marker = component->m_marker;
            *component = T();
            component->m_marker = marker;
        } else {
            component = std::make_shared<T>();
        }
        component->m_isFromPool = true;
        return component;
    }

    void Recycle(Compoment& component);
    void Clear();

private:
    std::shared_ptr<Compoment> Take(std::type_index type);

    std::map<std::type_index, ComponentQueue> m_dictionary;
};

} // namespace logic

class ComponentFactory {
public:
    template <std::derived_from<Compoment> T>
    static std::shared_ptr<T> Create(BaseEntity& entity, bool fromPool)
    {
        std::shared_ptr<T> component = fromPool ? Pool().Fetch<T>() : std::make_shared<T>();
        Introduce(*component, entity);
        return component;
    }

    // Whether these arguments of CompomentCreat tell of a T. Its entity does not have it yet.
    template <std::derived_from<Compoment> T>
    static bool Made(const CustomParam& args)
    {
        return args.GetString(0) == Managers::NameOf(typeid(T));
    }

private:
    static logic::ObjectPool& Pool();
    static void Introduce(Compoment& component, BaseEntity& entity);
};

} // namespace client
