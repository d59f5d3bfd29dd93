/*
 * Supplies entities with components and keeps destroyed ones for reuse, in one queue per type.
 * ComponentFactory::Create fetches or constructs one and introduces it to its entity;
 * Compoment::Destory later hands a pooled one back through Recycle.
 */
#include "client/world/ComponentFactory.h"

#include "client/core/GameEventManager.h"
#include "client/world/EntityManager.h"

namespace client {

std::shared_ptr<Compoment> ComponentQueue::Dequeue()
{
    if (m_queue.empty())
        return nullptr;
    std::shared_ptr<Compoment> first = std::move(m_queue.front());
    m_queue.pop_front();
    return first;
}

void ComponentQueue::Destory()
{
    while (const std::shared_ptr<Compoment> component = Dequeue()) {
        component->m_isFromPool = false;
        component->DestroyMarker();
    }
}

namespace logic {

void ObjectPool::Recycle(Compoment& component)
{
    // On a reference to a polymorphic class, typeid gives the object's actual type. Fetch relies
    // on this when it casts what Take finds without a check.
    const std::type_index type = typeid(component);
    m_dictionary.try_emplace(type, Managers::NameOf(type))
        .first->second.Enqueue(component.shared_from_this());
}

void ObjectPool::Clear()
{
    for (auto& [type, queue] : m_dictionary)
        queue.Destory();
    m_dictionary.clear();
}

std::shared_ptr<Compoment> ObjectPool::Take(std::type_index type)
{
    const auto found = m_dictionary.find(type);
    return found == m_dictionary.end() ? nullptr : found->second.Dequeue();
}

} // namespace logic

logic::ObjectPool& ComponentFactory::Pool()
{
    return EntityManager::ObjectPool();
}

void ComponentFactory::Introduce(Compoment& component, BaseEntity& entity)
{
    // Bound first, so the component has its entity before listeners hear of it.
    component.OnCreate(entity);
    GameEventManager::RaiseEvent(GameEventTypes::CompomentCreat, Managers::NameOf(typeid(component)));
}

} // namespace client
