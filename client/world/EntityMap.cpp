/*
 * Keeps entities in a flat list that is searched from the front, so the cost of a lookup grows
 * with the number of entries. Set searches before it adds, which keeps ids unique. Remove and
 * RemoveAll take entries out of the list before calling Remove on the entities, so code run by
 * that call finds the map already up to date.
 */
#include "client/world/EntityMap.h"

#include <algorithm>

namespace client {

Handle<BaseEntity> EntityMap::Find(std::int64_t id) const
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found == m_entries.end() ? nullptr : found->entity;
}

std::vector<Handle<BaseEntity>> EntityMap::Entities() const
{
    std::vector<Handle<BaseEntity>> entities;
    entities.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        if (entry.entity)
            entities.push_back(entry.entity);
    return entities;
}

void EntityMap::Set(std::int64_t id, BaseEntity& entity)
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    if (found != m_entries.end())
        found->entity = &entity;
    else
        m_entries.push_back({id, &entity});
}

void EntityMap::Remove(std::int64_t id)
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    if (found == m_entries.end())
        return;
    // Copied before the erase, which invalidates the iterator it is read from.
    const Handle<BaseEntity> entity = found->entity;
    m_entries.erase(found);
    if (entity)
        entity->Remove(true);
}

void EntityMap::RemoveAll()
{
    // Removing one entity may remove another, so the map is emptied first.
    const std::vector<Entry> entries = std::exchange(m_entries, {});
    for (const Entry& entry : entries)
        if (entry.entity)
            entry.entity->Remove(true);
}

} // namespace client
